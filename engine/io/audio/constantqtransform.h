#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace KX {

class RealFft;

// Constant-Q spectrum: five octaves of logarithmically spaced bins from 65.406 Hz, each measured
// with a Hamming window whose length shrinks with the bin's frequency. One FFT of the signal
// window per call; every bin is then a short symmetric sum over the FFT bins around its centre,
// weighted by the spectrum of its window. Only the part of each kernel above the threshold is
// stored, so a column costs the FFT plus a few values per bin.
//
// Inputs are taken at the rate given to the constructor: the frequency of each bin and its window
// length follow it, so a 48 kHz signal is analysed at 48 kHz. The tables are built in the constructor and `transform`
// allocates nothing; an instance is used by one thread at a time (it keeps the last spectrum).
class ConstantQTransform
{
  public:
    static constexpr int DefaultSampleRate = 44100;

    // fftSize is rounded down to a power of two; a sampleRate of 0 or less takes the default.
    ConstantQTransform(int binsPerOctave, int fftSize, int sampleRate = DefaultSampleRate);
    ~ConstantQTransform();
    ConstantQTransform(const ConstantQTransform&) = delete;
    ConstantQTransform& operator=(const ConstantQTransform&) = delete;

    int bins() const { return m_bins; }
    int fftSize() const { return m_fftSize; }
    int sampleRate() const { return m_sampleRate; }
    float frequency(int bin) const { return m_frequencies[size_t(bin)]; }
    int kernelLength(int bin) const { return m_kernelLengths[size_t(bin)]; }
    // Window length in samples that built the kernel of `bin`.
    int windowLength(int bin) const { return m_windowLengths[size_t(bin)]; }

    // `window` holds fftSize() samples, `out` receives bins() values: magnitudes when `linear`,
    // else log10 of them, never below -90.
    void transform(const float* window, float* out, bool linear);

    // fftSize() floats a caller may fill and pass to `transform`, so that building a window
    // allocates nothing either.
    float* input() { return m_input.data(); }

  private:
    float m_resolution = 0.0f; // Hz per FFT bin
    std::vector<float> m_spectrum;
    std::vector<float> m_frequencies;
    // Kernel values of bin k are m_kernels[m_kernelStarts[k] .. + m_kernelLengths[k]).
    std::vector<float> m_kernels;
    std::vector<uint32_t> m_kernelStarts;
    std::vector<int32_t> m_kernelLengths;
    std::vector<int32_t> m_windowLengths;
    std::vector<int32_t> m_centres; // FFT bin of each centre frequency
    std::unique_ptr<RealFft> m_fft;
    std::vector<float> m_input;
    int32_t m_bins = 0;
    int32_t m_fftSize = 0;
    int32_t m_sampleRate = DefaultSampleRate;
};

} // namespace KX

/*
 * Computes a constant-Q spectrum over five octaves by weighting FFT values with kernels prepared
 * once. The constructor builds a Hamming window for each bin, transforms it and keeps the
 * significant values as one half of a symmetric kernel. transform then runs a single FFT of the
 * input and, for each bin, sums the values around the bin's centre with that kernel. It writes to
 * the shared m_spectrum, so one object must not run two transforms at the same time.
 */
#include "engine/io/audio/constantqtransform.h"

#include "engine/io/audio/realfft.h"

#include <algorithm>
#include <cmath>

namespace KX {

namespace {

constexpr double kLowestFrequency = 65.406; // C2
constexpr int kOctaves = 5;
// Kernel values at or below this magnitude are left out.
constexpr float kKernelThreshold = 0.0054f;
constexpr float kFloor = -90.0f;

} // namespace

ConstantQTransform::ConstantQTransform(int binsPerOctave, int fftSize, int sampleRate)
    : m_fft(new RealFft(std::max(fftSize, 1)))
{
    // A rate of 0 or less would leave no frequency axis: the usual rate stands in.
    const float rate = sampleRate > 0 ? float(sampleRate) : float(DefaultSampleRate);
    m_sampleRate = sampleRate > 0 ? sampleRate : DefaultSampleRate;
    const int b = std::max(binsPerOctave, 1);
    // Read back from the FFT object instead of taken from the argument, so that the buffers and
    // kernels match the size it really uses.
    m_fftSize = int32_t(m_fft->size());
    m_bins = kOctaves * b;
    const int m = m_fftSize;
    const int half = m / 2;
    m_resolution = rate / float(m);

    m_spectrum.assign(size_t(m), 0.0f);
    m_input.assign(size_t(m), 0.0f);
    m_frequencies.resize(size_t(m_bins));
    m_kernelStarts.resize(size_t(m_bins));
    m_kernelLengths.resize(size_t(m_bins));
    m_windowLengths.resize(size_t(m_bins));
    m_centres.resize(size_t(m_bins));

    const double base = std::pow(2.0, 1.0 / double(b));
    for (int k = 0; k < m_bins; ++k)
        m_frequencies[size_t(k)] = float(kLowestFrequency * std::pow(base, double(k)));

    // The ratio of a bin's frequency to its distance from the next bin: about 16.8 at 12 bins per
    // octave.
    const float q = float(1.0 / (base - 1.0));
    const double pi = 3.14159265358979323846;
    std::vector<float> buffer(static_cast<size_t>(m));
    std::vector<float> transformed(static_cast<size_t>(m));
    for (int k = 0; k < m_bins; ++k) {
        const float ratio = std::pow(2.0f, float(k) / float(b));
        // The window halves with each octave. At 44100 Hz and 12 bins per octave, bin 0 wants
        // 11339 samples and bin 24 wants 2835; an FFT size of 4096 cuts the first to 4096 and
        // leaves the second alone.
        const float exact = std::ceil(q * rate / (ratio * m_frequencies[0]));
        const int length = int(std::min(exact, float(m)));
        m_windowLengths[size_t(k)] = length;

        std::fill(buffer.begin(), buffer.end(), 0.0f);
        // Centres the window in the FFT block: length 2835 in 4096 starts at 631 and ends before
        // 3466.
        const int offset = int(std::ceil(float(m) / 2.0f - float(length) / 2.0f));
        for (int j = 0; j < length; ++j) {
            // A window of one sample would divide by zero in the cosine term.
            const double w = length > 1 ? 0.54 - 0.46 * std::cos(2.0 * pi * j / double(length - 1)) : 1.0;
            buffer[size_t(offset + j)] = float(w);
        }
        m_fft->forward(buffer.data(), transformed.data());

        // The count of values above the threshold; the values kept are the first that many,
        // which for a Hamming window is its main lobe.
        int count = 0;
        for (int j = 0; j <= half; ++j)
            if (std::fabs(transformed[size_t(j)] / float(length)) > kKernelThreshold)
                ++count;
        // Kernels lie back to back in m_kernels, each found by its start and count. A count of 0
        // is possible, and transform then gets magnitude 0 for that bin.
        m_kernelStarts[size_t(k)] = uint32_t(m_kernels.size());
        m_kernelLengths[size_t(k)] = count;
        for (int j = 0; j < count; ++j)
            m_kernels.push_back(transformed[size_t(j)] / float(length));

        // Rounded up to a whole FFT bin: 65.406 Hz at 44100 Hz and size 4096 is 6.07 bins, so the
        // centre is 7.
        m_centres[size_t(k)] = int32_t(std::ceil(m_frequencies[size_t(k)] / m_resolution));
    }
}

ConstantQTransform::~ConstantQTransform() = default;

void ConstantQTransform::transform(const float* window, float* out, bool linear)
{
    const int m = m_fftSize;
    const int half = m / 2;
    float* s = m_spectrum.data();
    m_fft->forward(window, s);

    // FFT value n of the real input; outside 0..N/2 the spectrum mirrors as its conjugate.
    auto value = [&](int n, float& re, float& im) {
        bool conjugate = false;
        // A kernel wider than its centre index reaches below 0. With size 4096, n = -3 reads value
        // 3 conjugated, and n = 3000 reads value 1096 conjugated.
        if (n < 0) {
            n = -n;
            conjugate = true;
        }
        n %= m;
        if (n > half) {
            n = m - n;
            conjugate = !conjugate;
        }
        re = s[n];
        // Both end values of a real input's spectrum are real. Index half + n would hit the real
        // part of value N/2 for n = 0 and run past the array for n = N/2.
        im = (n == 0 || n == half) ? 0.0f : s[half + n];
        if (conjugate)
            im = -im;
    };

    for (int k = 0; k < m_bins; ++k) {
        const float* kernel = m_kernels.data() + m_kernelStarts[size_t(k)];
        const int length = m_kernelLengths[size_t(k)];
        const int c = m_centres[size_t(k)];
        double re = 0.0, im = 0.0;
        if (length > 0) {
            float xr, xi;
            value(c, xr, xi);
            re += double(kernel[0] * xr);
            im += double(kernel[0] * xi);
        }
        // The kernel is symmetric, so one stored value weights the neighbours on both sides; the
        // centre was added above so that it counts once.
        for (int j = 1; j < length; ++j) {
            float ar, ai, br, bi;
            value(c - j, ar, ai);
            value(c + j, br, bi);
            re += double(kernel[j] * (ar + br));
            im += double(kernel[j] * (ai + bi));
        }
        const double magnitude = std::sqrt(re * re + im * im);
        if (linear) {
            out[k] = float(magnitude);
        } else {
            // The plain base-10 logarithm, so a magnitude of 0.001 gives -3. Zero has no finite
            // logarithm and takes the floor.
            const double l = magnitude > 0.0 ? std::log10(magnitude) : double(kFloor);
            out[k] = l < double(kFloor) ? kFloor : float(l);
        }
    }
}

} // namespace KX

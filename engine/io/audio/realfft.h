#pragma once

#include <cstdint>
#include <vector>

namespace KX {

// Forward FFT of real input for power-of-two sizes, not normalised. Output layout: position n
// holds Re X[n] for n = 0..N/2, position N/2 + n holds Im X[n] for n = 1..N/2 - 1.
//
// The N-point real transform is one N/2-point complex transform of the even and odd samples
// packed as real and imaginary parts, then split into the real spectrum. All tables are built in
// the constructor; forward allocates nothing. One instance serves one thread at a time.
class RealFft
{
  public:
    // A size that is not a power of two is rounded down to one (at least 1).
    explicit RealFft(long size);
    virtual ~RealFft();
    RealFft(const RealFft&) = delete;
    RealFft& operator=(const RealFft&) = delete;

    long size() const { return m_size; }
    // `input` and `output` hold size() floats each and may not overlap.
    void forward(const float* input, float* output);

  private:
    long m_size = 1;
    long m_half = 0;                   // N/2: size of the complex transform
    std::vector<uint32_t> m_bitReverse; // N/2 indices
    std::vector<float> m_twiddles;      // cos, sin of -2 pi k / (N/2) for k < N/4, interleaved
    std::vector<float> m_split;         // cos, sin of -2 pi k / N for k < N/2, interleaved
    std::vector<float> m_work;          // N/2 complex values
};

} // namespace KX

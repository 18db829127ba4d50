/*
 * Computes the spectrum of a real block with a half-length complex transform. The constructor
 * fixes the size and fills the tables; forward answers sizes 1, 2 and 4 directly and takes larger
 * ones through reordered loading, butterfly passes in m_work and a final split into the output.
 * Those larger calls overwrite m_work, which is why one instance cannot serve two threads at once.
 */
#include "engine/io/audio/realfft.h"

#include <cmath>

namespace KX {

namespace {

// 1000 gives 512; zero and negative sizes give 1.
long powerOfTwoAtMost(long size)
{
    long n = 1;
    while (size >= 2 * n && n < (1L << 30))
        n *= 2;
    return n;
}

} // namespace

RealFft::RealFft(long size) : m_size(powerOfTwoAtMost(size)), m_half(m_size / 2)
{
    // Sizes 1 and 2 need no tables, as forward returns before reading them.
    if (m_half < 2)
        return;
    int bits = 0;
    while ((1L << bits) < m_half)
        ++bits;
    m_bitReverse.resize(size_t(m_half));
    // Each index has its bits mirrored: with m_half = 8, 1 (001) maps to 4 (100).
    for (long i = 0; i < m_half; ++i) {
        uint32_t r = 0;
        for (int b = 0; b < bits; ++b)
            if (i & (1L << b))
                r |= 1u << (bits - 1 - b);
        m_bitReverse[size_t(i)] = r;
    }
    // Twiddles in double, stored as float: the error does not grow with the pass count.
    const double pi = 3.14159265358979323846;
    m_twiddles.resize(size_t(m_half));
    for (long k = 0; k < m_half / 2; ++k) {
        const double a = -2.0 * pi * double(k) / double(m_half);
        m_twiddles[size_t(2 * k)] = float(std::cos(a));
        m_twiddles[size_t(2 * k + 1)] = float(std::sin(a));
    }
    m_split.resize(size_t(m_size));
    for (long k = 0; k < m_half; ++k) {
        const double a = -2.0 * pi * double(k) / double(m_size);
        m_split[size_t(2 * k)] = float(std::cos(a));
        m_split[size_t(2 * k + 1)] = float(std::sin(a));
    }
    m_work.resize(size_t(m_size));
}

RealFft::~RealFft() = default;

void RealFft::forward(const float* input, float* output)
{
    const long n = m_size;
    if (n == 1) {
        output[0] = input[0];
        return;
    }
    if (n == 2) {
        output[0] = input[0] + input[1];
        output[1] = input[0] - input[1];
        return;
    }
    if (n == 4) {
        output[0] = input[0] + input[1] + input[2] + input[3];
        output[1] = input[0] - input[2];
        output[2] = input[0] - input[1] + input[2] - input[3];
        output[3] = input[3] - input[1];
        return;
    }

    // z[k] = x[2k] + i x[2k + 1], loaded in bit-reversed order.
    const long h = m_half;
    float* z = m_work.data();
    for (long k = 0; k < h; ++k) {
        const long s = long(m_bitReverse[size_t(k)]);
        z[2 * k] = input[2 * s];
        z[2 * k + 1] = input[2 * s + 1];
    }
    // Iterative radix-2 passes; the twiddle of a span is every (h / span)-th table entry.
    for (long span = 1; span < h; span *= 2) {
        // For h = 8 the strides are 4, 2 and 1, so the last pass uses the whole table.
        const long stride = h / (2 * span);
        for (long start = 0; start < h; start += 2 * span) {
            for (long j = 0; j < span; ++j) {
                const float wr = m_twiddles[size_t(2 * j * stride)];
                const float wi = m_twiddles[size_t(2 * j * stride + 1)];
                float* a = z + 2 * (start + j);
                float* b = z + 2 * (start + j + span);
                const float tr = b[0] * wr - b[1] * wi;
                const float ti = b[0] * wi + b[1] * wr;
                // b is written first because it needs the old a.
                b[0] = a[0] - tr;
                b[1] = a[1] - ti;
                a[0] += tr;
                a[1] += ti;
            }
        }
    }
    // X[k] = (Z[k] + conj Z[h - k]) / 2 - i/2 W^k (Z[k] - conj Z[h - k]), W = exp(-2 pi i / N).
    output[0] = z[0] + z[1];
    // z[0] and z[1] are the sums of the even and of the odd samples. Both end bins are real, so
    // the layout has no imaginary slot for them.
    output[h] = z[0] - z[1];
    for (long k = 1; k < h; ++k) {
        const float ar = z[2 * k], ai = z[2 * k + 1];
        const float br = z[2 * (h - k)], bi = -z[2 * (h - k) + 1];
        const float er = 0.5f * (ar + br), ei = 0.5f * (ai + bi);
        const float dr = 0.5f * (ar - br), di = 0.5f * (ai - bi);
        const float wr = m_split[size_t(2 * k)], wi = m_split[size_t(2 * k + 1)];
        // -i W^k d
        const float pr = wr * dr - wi * di, pi = wr * di + wi * dr;
        // Multiplying pr + i pi by -i gives pi - i pr, hence the crossed parts.
        const float xr = er + pi, xi = ei - pr;
        output[k] = xr;
        // h + k runs from h + 1 to N - 1, clear of the real parts.
        output[h + k] = xi;
    }
}

} // namespace KX

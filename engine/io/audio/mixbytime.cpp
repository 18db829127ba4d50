/*
 * Works out which destination frames the source reaches, then adds it there: sample by sample at
 * equal rates, otherwise walking the source in whole frames plus a remainder. The range is
 * computed in 128 bits and narrowed after clipping, so extreme offsets do not wrap. Nothing is
 * kept between calls; the start position comes from the offset afresh.
 */
#include "engine/io/audio/mixbytime.h"

#include "engine/base/saturating.h"
#include "engine/io/audio/audiobuffer.h"

#include <algorithm>

namespace KX {

namespace {

// Offsets come from document times; their sums must not wrap.

} // namespace

int64_t mixByTime(const AudioBuffer& source, int64_t offset, int64_t first, int64_t last,
                  AudioBuffer& destination)
{
    const Int128 rs = source.sampleRate();
    const Int128 rd = destination.sampleRate();
    if (rs <= 0 || rd <= 0)
        return 0;
    // The count below is rounded up: 481 frames at 48 kHz span 441.9 frames at 44.1 kHz, so
    // positions is 442.
    const Int128 m = source.frames();
    // Positions 0 .. positions - 1 fall inside the source: p x rs / rd < m.
    const Int128 positions = rs == rd ? m : (m * rd + rs - 1) / rs;
    // A negative offset delays the source: with -100, frame 100 is the first to play it.
    const Int128 j0 = std::max<Int128>({first, 0, -Int128(offset)});
    const Int128 j1 = std::min<Int128>({last, destination.frames(), positions - offset});
    if (j1 <= j0)
        return 0;
    const int64_t covered = int64_t(j1 - j0);
    const uint32_t k = std::min(source.channels(), destination.channels());
    if (k == 0 || !source.samples() || !destination.samples())
        return covered;

    const uint32_t a = source.channels();
    const uint32_t c = destination.channels();
    const float* src = source.samples();
    float* dst = destination.samples() + uint64_t(j0) * c;
    const int64_t count = covered;
    if (rs == rd) {
        const float* in = src + uint64_t(j0 + offset) * a;
        for (int64_t j = 0; j < count; ++j, in += a, dst += c)
            for (uint32_t ch = 0; ch < k; ++ch)
                dst[ch] += in[ch];
        return covered;
    }
    // Source position of the first frame as whole frames i and remainder r / rd.
    const Int128 start = (j0 + offset) * rs;
    uint64_t i = uint64_t(start / rd);
    int64_t r = int64_t(start % rd);
    const int64_t step = int64_t(rs);
    const int64_t denominator = int64_t(rd);
    const uint64_t lastFrame = uint64_t(m) - 1;
    for (int64_t j = 0; j < count; ++j, dst += c) {
        const float t = float(double(r) / double(denominator));
        const float* here = src + i * a;
        // The last source frame has no successor, so it is held instead of reading past the end.
        const float* next = i < lastFrame ? here + a : here;
        for (uint32_t ch = 0; ch < k; ++ch)
            dst[ch] += here[ch] + (next[ch] - here[ch]) * t;
        // From 48 to 44.1 kHz, r = 0 becomes 48000: i advances by 1 and 3900 remains. The integer
        // remainder keeps long blocks free of drift.
        r += step;
        i += uint64_t(r / denominator);
        r %= denominator;
    }
    return covered;
}

} // namespace KX

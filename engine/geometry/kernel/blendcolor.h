#pragma once

#include <cmath>
#include <cstdint>

namespace KX {

// Mix of two 0xAARRGGBB colours at t (0 gives from, 1 gives to): k = low byte of trunc(t·255),
// each channel (to·k + from·(255 − k)) / 255. Equal colours give from unchanged. Runs per
// sampled point, so it is inline and branch-light; a t that is not a number counts as 0.
inline uint32_t blendColor(uint32_t from, uint32_t to, double t)
{
    if (from == to)
        return from;
    double scaled = t * 255.0;
    if (!std::isfinite(scaled))
        scaled = 0.0;
    // The low byte of the integer part, also for values beyond the range of an int.
    else if (scaled >= 2147483647.0 || scaled <= -2147483648.0)
        scaled = std::fmod(std::trunc(scaled), 256.0);
    const uint32_t k = static_cast<uint32_t>(static_cast<int32_t>(scaled)) & 0xffu;
    const uint32_t ik = 255u - k;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t f = (from >> shift) & 0xffu;
        const uint32_t g = (to >> shift) & 0xffu;
        out |= ((g * k + f * ik) / 255u) << shift;
    }
    return out;
}

// Source-over compositing of c onto base with 8-bit integer arithmetic: alpha 255 replaces,
// alpha 0 leaves base, otherwise k = base alpha·(255 − a) div 255, new alpha a + k, each channel
// (c·a + base·k) div (a + k).
inline uint32_t blendOver(uint32_t base, uint32_t c)
{
    const uint32_t a = c >> 24;
    if (a == 255u)
        return c;
    if (a == 0u)
        return base;
    const uint32_t k = (base >> 24) * (255u - a) / 255u;
    const uint32_t na = a + k;
    uint32_t out = na << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t cc = (c >> shift) & 0xffu;
        const uint32_t bc = (base >> shift) & 0xffu;
        out |= ((cc * a + bc * k) / na) << shift;
    }
    return out;
}

}  // namespace KX

#pragma once

#include <cstdint>

namespace KX {

// Limits shared by the projector's setting objects.
namespace SettingValues {

// v limited to lo..hi; a NaN gives `fallback`.
inline double clamped(double v, double lo, double hi, double fallback)
{
    if (!(v == v))
        return fallback;
    return v < lo ? lo : (v > hi ? hi : v);
}

// A table entry: truncated toward zero and limited to 0..65535, so a curve value beyond full
// scale saturates instead of wrapping round in 16 bits; NaN gives 0.
inline uint16_t level16(double v)
{
    if (!(v > 0.0))
        return 0;
    if (v >= 65535.0)
        return 65535;
    return static_cast<uint16_t>(v);
}

// Delay lines never grow beyond this many samples (about 5 s at 200000 points per second),
// whatever rate a file names.
constexpr uint32_t MaxDelaySamples = 1u << 20;

// A sample count from a delay in samples: truncated, at least 0, at most MaxDelaySamples.
inline uint32_t delaySamples(double samples)
{
    if (!(samples > 0.0))
        return 0;
    if (samples >= static_cast<double>(MaxDelaySamples))
        return MaxDelaySamples;
    return static_cast<uint32_t>(samples);
}

}  // namespace SettingValues
}  // namespace KX

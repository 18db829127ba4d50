#pragma once

#include <cmath>
#include <cstdint>

namespace KX {

// Number conversions of the effect kinds, defined for every double a parameter can yield
// (waveforms overshoot; a damaged file can hold infinities and NaN).

// The low byte of the integer part of v (truncated toward zero), as the 32-bit conversion of
// the integer would give it; 0 for NaN and the infinities.
inline uint32_t lowByteOfIntegerPart(double v)
{
    if (!std::isfinite(v))
        return 0;
    // Exact for every double and within (-256, 256), so the conversion below is defined.
    const double rest = std::fmod(std::trunc(v), 256.0);
    return static_cast<uint32_t>(static_cast<int32_t>(rest)) & 0xffu;
}

// v held to [lo, hi]; NaN gives lo.
inline double clampedTo(double v, double lo, double hi)
{
    return v > hi ? hi : (v >= lo ? v : lo);
}

// Degrees of an effect parameter as radians with the sign turned, so that a positive angle
// turns clockwise in the y-up frame.
inline double effectAngleToRadians(double degrees)
{
    return degrees * 3.14159265358979323846 / -180.0;
}

} // namespace KX

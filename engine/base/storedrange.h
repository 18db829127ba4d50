#pragma once

#include <cmath>
#include <cstdint>

namespace KX {

// The range of the coordinate fields of the effect panels and the key framer (an origin, an
// axis, a direction, a key frame point), in frame units: a thousand times the frame's range.
constexpr double MinStoredCoordinate = -32768000.0;
constexpr double MaxStoredCoordinate = 32767000.0;

// The latest time the time fields of the timeline can show (23:59:59.999), in microseconds: no
// stored time of a timeline item, an act or a medium lies past it.
constexpr int64_t MaxStoredTime = 86399999000;

// A number taken from a file, checked against the range its editor allows: not a number gives
// `fallback`, anything else outside [lowest, highest] (infinities included) the nearest bound.
// `corrected` is set when the value was changed and left alone otherwise.
inline double storedInRange(double value, double lowest, double highest, double fallback, bool& corrected)
{
    if (std::isnan(value)) {
        corrected = true;
        return fallback;
    }
    if (value < lowest) {
        corrected = true;
        return lowest;
    }
    if (value > highest) {
        corrected = true;
        return highest;
    }
    return value;
}

inline int64_t storedInRange(int64_t value, int64_t lowest, int64_t highest, bool& corrected)
{
    if (value < lowest) {
        corrected = true;
        return lowest;
    }
    if (value > highest) {
        corrected = true;
        return highest;
    }
    return value;
}

} // namespace KX

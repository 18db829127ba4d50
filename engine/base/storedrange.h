#pragma once

#include <cmath>
#include <cstdint>

namespace KX {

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

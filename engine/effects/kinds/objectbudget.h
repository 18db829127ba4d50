#pragma once

#include <cmath>
#include <cstdint>

namespace KX {

// Limits of the effects that add objects to a frame (Multiply, Rotated Copies). Their counts come
// from parameter curves that overshoot and from files that can hold any range, and several such
// effects can be stacked, so each count is capped and a frame never grows past a fixed number
// of objects, whatever the values say.
constexpr int64_t kMaxCopyCount = 1000;
constexpr size_t kMaxFrameObjects = 20000;

// The nearest integer (a tie goes to the even one) held to [-1, kMaxCopyCount]; NaN gives 1
// (nothing added, nothing removed).
inline int64_t copyCountOf(double value)
{
    if (std::isnan(value))
        return 1;
    if (value >= double(kMaxCopyCount))
        return kMaxCopyCount;
    if (value <= -1.0)
        return -1;
    return static_cast<int64_t>(std::nearbyint(value));
}

} // namespace KX

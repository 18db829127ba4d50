#pragma once

// Integer arithmetic that saturates instead of overflowing: times in microseconds and frame
// counts reach the ends of the 64-bit range from values a file or a peer sets.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace KX {

// Wide enough for the product of two 64-bit values.
__extension__ typedef __int128 Int128;

// v clamped to the 64-bit range.
inline int64_t saturateToInt64(Int128 v)
{
    if (v > std::numeric_limits<int64_t>::max())
        return std::numeric_limits<int64_t>::max();
    if (v < std::numeric_limits<int64_t>::min())
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

// v clamped to the range of int (pixel coordinates, scroll values).
inline int saturateToInt(int64_t v)
{
    return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace KX

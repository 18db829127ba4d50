#pragma once

#include <cstdint>

namespace KX {

// Where a time lies within a span [start, end): 0 before the start, 1 at or after the end, 0 for
// an empty span, else (t - start) / (end - start). Clips, effects and key frames all measure
// their progress with it. The differences are taken unsigned, so no span of int64 times wraps.
inline double spanFraction(int64_t t, int64_t start, int64_t end)
{
    if (t < start)
        return 0.0;
    if (t >= end)
        return 1.0;
    if (start == end)
        return 0.0;
    const uint64_t done = static_cast<uint64_t>(t) - static_cast<uint64_t>(start);
    const uint64_t span = static_cast<uint64_t>(end) - static_cast<uint64_t>(start);
    return static_cast<double>(done) / static_cast<double>(span);
}

} // namespace KX

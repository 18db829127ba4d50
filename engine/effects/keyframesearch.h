#pragma once

#include "engine/effects/spanfraction.h"
#include "engine/effects/timearithmetic.h"

#include <cstddef>
#include <cstdint>

namespace KX {

// A key frame's place found by time: `index` of the first key frame within the tolerance (found
// true), else of the first key frame after the time, where a new one goes (found false).
// `position` is the time as a fraction of the span.
struct KeyFrameSlot
{
    size_t index;
    bool found;
    double position;
};

// The key-frame search of every item with key frames: `count` key frames whose positions
// (fractions of the span [start, end), ascending) `positionAt` gives, searched at `time` give or
// take `tolerance` microseconds. The sums saturate, so times near the ends of int64 find what
// lies there instead of wrapping.
template <class PositionAt>
KeyFrameSlot findKeyFrameSlot(int64_t start, int64_t end, int64_t time, int64_t tolerance, size_t count,
                              PositionAt positionAt)
{
    const double lo = spanFraction(saturatingSub(time, tolerance), start, end);
    const double at = spanFraction(time, start, end);
    const double hi = spanFraction(saturatingAdd(time, tolerance), start, end);
    for (size_t i = 0; i < count; ++i) {
        const double p = positionAt(i);
        if (lo <= p && p <= hi)
            return {i, true, at};
        if (p > at)
            return {i, false, at};
    }
    return {count, false, at};
}

} // namespace KX

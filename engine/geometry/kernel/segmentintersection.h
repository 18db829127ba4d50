#pragma once

#include <cstdint>

namespace KX {

// One meeting point of two segments. direction is the sign of (first's direction × second's
// direction) at the point, x, y plane, y up: +1 when the second crosses the first from its
// right to its left, -1 the other way, 0 for the ends of an overlap and undecided touches.
// The indices are the caller's (positions of the segments in their paths); -1 until set.
struct SegmentIntersection
{
    int32_t direction = 0;
    double t = 0.0;
    int32_t index = -1;
    double otherT = 0.0;
    int32_t otherIndex = -1;
};

}  // namespace KX

#pragma once

#include <cstdint>

namespace KX {

// One node of a path: an anchor, or a Bézier control point when `Handle` is set.
// colourIn is the colour at the end of the segment arriving here, colourOut at the start of
// the segment leaving here; handles' colours take no part in the colour along a segment.
struct PathNode
{
    enum Flag : int32_t {
        CurveStart = 1,
        BSplinePoint = 2,  // legacy, converted on load
        Handle = 8,
    };

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    uint32_t colourIn = 0xff000000u;
    uint32_t colourOut = 0xff000000u;
    uint32_t accentColour = 0;  // alpha 0: no accent
    float accentIntensity = 0.0f;
    int32_t flags = 0;

    bool isHandle() const { return (flags & Handle) != 0; }
};

static_assert(sizeof(PathNode) == 48, "KX::PathNode is a 48-byte record");

}  // namespace KX

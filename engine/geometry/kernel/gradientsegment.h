#pragma once

#include <cstdint>

namespace KX {

// One segment of a gradient (GIMP model): positions 0..1 with the blend half way at middle.
// Stored as a 40-byte record: three doubles, int32 blending, two ARGB colours, 4 zero bytes.
struct GradientSegment
{
    enum Blending : int32_t { Linear = 0, Curved = 1, Sine = 2, SphereIncreasing = 3, SphereDecreasing = 4 };

    double left = 0.0;
    double middle = 0.5;
    double right = 1.0;
    int32_t blending = Linear;
    uint32_t leftColor = 0xff000000u;
    uint32_t rightColor = 0xff000000u;
};

}  // namespace KX

#pragma once

#include "engine/geometry/kernel/vector.h"

#include <cstdint>

namespace KX {

// The state of a key-frame track at one moment: where the clip's origin is, how the motion
// curves on to the next key frame, and the rotation, scale and intensity of the clip there.
struct KeyFrameState
{
    // Shape of the motion from this key frame to the next; other numbers move straight.
    enum Interpolation : int32_t { Straight = 0, Quadratic = 1, Cubic = 2 };

    int32_t interpolation = Straight;
    Vector point;   // frame units, x right, y up
    Vector handle1; // control point of a quadratic starting here; second control of a cubic ending here
    Vector handle2; // first control point of a cubic starting here
    Vector scale{1.0, 1.0, 1.0};
    double rotation = 0.0;  // radians about z, counter-clockwise with y up
    Vector direction;       // direction of motion here; computed, never stored
    double intensity = 1.0; // brightness factor 0..1
};

} // namespace KX

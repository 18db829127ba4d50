#pragma once

#include "engine/effects/keyframestate.h"

namespace KX {

// One key frame: a moment of the owning item's span (a fraction 0..1) and the state there.
struct KeyFrame
{
    double position = 0.0;
    KeyFrameState state;
};

} // namespace KX

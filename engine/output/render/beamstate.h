#pragma once

#include "engine/output/render/outputpoint.h"

namespace KX {

// Where the beam is, carried from frame to frame by the projector thread: `last` is the last point
// handed to the output; the two further points are reset whenever `last` is set.
struct BeamState
{
    OutputPoint last;
    OutputPoint second;
    OutputPoint third;
};

}  // namespace KX

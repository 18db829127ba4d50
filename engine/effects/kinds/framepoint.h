#pragma once

#include "engine/geometry/kernel/vector.h"

namespace KX {

class Frame;

// The point at a fraction (held to 0..1) of the summed length of the frame's vector objects,
// with the path's colour there, and the path's direction when `direction` is given. Without
// vector objects: (0, 0, 0) in opaque black, direction (0, 0, 0).
Vector framePointAt(const Frame& frame, Vector* direction, double fraction);

} // namespace KX

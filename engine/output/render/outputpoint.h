#pragma once

#include "engine/geometry/kernel/vector.h"

#include <vector>

namespace KX {

// One laser output point: position in frame units, ARGB colour (opaque black 0xff000000 is beam
// off) and the flags of the path node it came from. The renderer's 32-byte point is the vector value.
using OutputPoint = Vector;

// A point list; n points take n / pointsPerSecond seconds to scan.
using OutputPointList = std::vector<OutputPoint>;

// Sampled parts, one point list per path, in drawing order.
using OutputPartList = std::vector<OutputPointList>;

static_assert(sizeof(OutputPoint) == 32, "output points are 32-byte records");

}  // namespace KX

#pragma once

#include "engine/output/render/beamstate.h"

#include <cstdint>

namespace KX {

class Frame;
class NamedValueList;
class ProjectionBus;

// The per-pass record handed down through the show while one projection region renders. A plain
// value: copying it copies the beam state and the three pointers; it owns nothing.
struct RenderContext
{
    BeamState beam;
    int32_t busIndexX = 0;               // the region's two integer fields, read by parameter fans
    int32_t busIndexY = 0;
    ProjectionBus* bus = nullptr;        // the bus of the region being rendered; null outside a region
    Frame* outputFrame = nullptr;        // receives the visible objects rendered per region when set
    NamedValueList* variables = nullptr; // current show variables by name, when any
};

}  // namespace KX

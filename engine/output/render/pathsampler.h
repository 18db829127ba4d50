#pragma once

#include "engine/output/render/outputpoint.h"
#include "engine/geometry/kernel/pathnode.h"

#include <cstddef>
#include <cstdint>

namespace KX {

class GradientFill;
struct RenderSettings;

// Turns a path's nodes into laser output points: smooth single-coloured stretches are sampled
// evenly at most maxLitStep apart, corners get a dwell that grows with the turn, accents dwell on
// their node, and each path is bracketed by blank and lit dwell points. Runs on the render thread,
// takes no locks, allocates only the part it appends and makes no virtual call per point; every
// count is bounded by the settings' point budget.
class PathSampler
{
public:
    // Samples `count` nodes (path flags as in KX::Path) into one new part appended to `parts`;
    // nothing for no nodes, or a single node without accent.
    static void sample(const PathNode* nodes, size_t count, int32_t pathFlags, const GradientFill* fill,
                       const RenderSettings& settings, OutputPartList& parts);
};

// The blank and lit dwell at the first node of a path.
void appendPathStart(const RenderSettings& settings, OutputPointList& out, const PathNode& node,
                     const GradientFill* fill);
// The lit and blank dwell at the last node of a path.
void appendPathEnd(const RenderSettings& settings, OutputPointList& out, const PathNode& node,
                   const GradientFill* fill);

}  // namespace KX

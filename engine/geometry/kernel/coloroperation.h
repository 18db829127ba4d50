#pragma once

#include "engine/geometry/kernel/pathnode.h"

#include <cstdint>

namespace KX {

// A colour functor handed to laser objects: maps single colours (raw points, gradient colours)
// and whole path nodes (every node that is not a handle). Kinds hold their data as members and
// live on the stack or inside their owner; they are never deleted through this base.
class ColorOperation
{
public:
    virtual uint32_t applyToColor(uint32_t colour) = 0;
    // The node with its colours (and for some kinds its accent intensity) replaced; position and
    // flags copied.
    virtual PathNode applyToNode(const PathNode& node) = 0;

protected:
    ColorOperation() = default;
    ColorOperation(const ColorOperation&) = default;
    ColorOperation& operator=(const ColorOperation&) = default;
    ~ColorOperation() = default;
};

}  // namespace KX

#pragma once

#include "engine/geometry/kernel/coloroperation.h"

namespace KX {

// Replaces red, green and blue by 255 minus themselves; alpha is kept. The animation editor's
// invert command.
class InvertColorOperation final : public ColorOperation
{
  public:
    uint32_t applyToColor(uint32_t colour) override { return colour ^ 0x00ffffffu; }
    // All three colours of the node.
    PathNode applyToNode(const PathNode& node) override;
};

} // namespace KX

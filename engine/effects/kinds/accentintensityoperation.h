#pragma once

#include "engine/geometry/kernel/coloroperation.h"

namespace KX {

// Scales or replaces the accent intensity of nodes; colours are left alone. Used by the accent
// intensity effects.
class AccentIntensityOperation final : public ColorOperation
{
  public:
    double factor = 1.0;
    // Set: a non-zero intensity becomes the factor (0 stays 0); clear: it is multiplied by it.
    bool replace = false;

    uint32_t applyToColor(uint32_t colour) override { return colour; }
    PathNode applyToNode(const PathNode& node) override;
};

} // namespace KX

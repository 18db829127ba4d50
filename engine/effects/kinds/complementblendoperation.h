#pragma once

#include "engine/geometry/kernel/coloroperation.h"

#include <cstdint>

namespace KX {

// Moves red, green and blue towards their complement by amount / 255 (255 inverts, 0 leaves the
// colour); alpha is kept. Used by the Complementary Color effect.
class ComplementBlendOperation final : public ColorOperation
{
  public:
    uint32_t amount = 0; // 0..255; larger values use their low byte
    bool applyToAccent = true;
    bool applyToColors = true;

    uint32_t applyToColor(uint32_t colour) override;
    // colourIn and colourOut when applyToColors, accentColour when applyToAccent.
    PathNode applyToNode(const PathNode& node) override;
};

} // namespace KX

#pragma once

#include "engine/geometry/kernel/coloroperation.h"

namespace KX {

// Shifts the hue and moves saturation and value of colours in HSV space; alpha is kept.
// Used by the Hue and Saturation effects and the animation editor's colour change.
class HsvAdjustOperation final : public ColorOperation
{
  public:
    double hueShift = 0.0; // degrees
    double saturationDelta = 0.0;
    double valueDelta = 0.0;
    bool applyToAccent = true;
    bool applyToColors = true;

    // A grey (no hue) takes the hue hueShift - 1, which shows once saturation is added.
    uint32_t applyToColor(uint32_t colour) override;
    // colourIn and colourOut when applyToColors, accentColour when applyToAccent.
    PathNode applyToNode(const PathNode& node) override;
};

} // namespace KX

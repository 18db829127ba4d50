/*
 * Recolours packed colours by a round trip through HSV. The node version sends the colours its
 * flags enable through the single-colour version, so both follow the same three deltas.
 */
#include "engine/effects/kinds/hsvadjustoperation.h"

#include "engine/effects/kinds/effectnumbers.h"
#include "engine/geometry/kernel/colorconversions.h"

#include <cmath>

namespace KX {

uint32_t HsvAdjustOperation::applyToColor(uint32_t colour)
{
    const double r = ((colour >> 16) & 0xffu) / 255.0;
    const double g = ((colour >> 8) & 0xffu) / 255.0;
    const double b = (colour & 0xffu) / 255.0;
    Hsv hsv = rgbToHsv(r, g, b);
    double hue = std::fmod(hsv.hue + hueShift, 360.0);
    // fmod keeps the sign of its first argument: hue 30 shifted by -90 gives -60, wrapped here to
    // 300.
    if (hue < 0.0)
        hue += 360.0;
    hsv.hue = hue;
    hsv.saturation = clampedTo(hsv.saturation + saturationDelta, 0.0, 1.0);
    hsv.value = clampedTo(hsv.value + valueDelta, 0.0, 1.0);
    return (hsvToRgb(hsv) & 0x00ffffffu) | (colour & 0xff000000u);
}

PathNode HsvAdjustOperation::applyToNode(const PathNode& node)
{
    PathNode out = node;
    if (applyToColors) {
        out.colourIn = applyToColor(node.colourIn);
        out.colourOut = applyToColor(node.colourOut);
    }
    if (applyToAccent)
        out.accentColour = applyToColor(node.accentColour);
    return out;
}

} // namespace KX

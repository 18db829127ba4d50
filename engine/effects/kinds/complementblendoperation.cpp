/*
 * Blends the three low bytes of a packed colour with their inverses, and does so for those colours
 * of a path node that the flags select.
 */
#include "engine/effects/kinds/complementblendoperation.h"

namespace KX {

uint32_t ComplementBlendOperation::applyToColor(uint32_t colour)
{
    const uint32_t a = amount & 0xffu;
    uint32_t out = colour & 0xff000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t c = (colour >> shift) & 0xffu;
        // The weights sum to 255, so the result fits a byte: amount 127 and channel 200 give 32585
        // / 255 = 127.
        out |= ((a * (255u - c) + (255u - a) * c) / 255u) << shift;
    }
    return out;
}

PathNode ComplementBlendOperation::applyToNode(const PathNode& node)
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

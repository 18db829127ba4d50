/*
 * Inverts a node's three colours on a copy, so the node passed in stays as it was.
 */
#include "engine/effects/kinds/invertcoloroperation.h"

namespace KX {

PathNode InvertColorOperation::applyToNode(const PathNode& node)
{
    PathNode out = node;
    out.colourIn = applyToColor(node.colourIn);
    out.colourOut = applyToColor(node.colourOut);
    out.accentColour = applyToColor(node.accentColour);
    return out;
}

} // namespace KX

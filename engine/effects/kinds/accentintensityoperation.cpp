/*
 * Returns a copy of the node in which only the accent intensity may differ, computed in double and
 * narrowed to float.
 */
#include "engine/effects/kinds/accentintensityoperation.h"

namespace KX {

PathNode AccentIntensityOperation::applyToNode(const PathNode& node)
{
    PathNode out = node;
    if (replace) {
        if (node.accentIntensity != 0.0f)
            out.accentIntensity = static_cast<float>(factor);
    } else {
        out.accentIntensity = static_cast<float>(node.accentIntensity * factor);
    }
    return out;
}

} // namespace KX

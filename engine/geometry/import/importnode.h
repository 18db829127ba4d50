#pragma once

#include <cstdint>

namespace KX {

// A path node as a foreign frame reader decodes it, before it becomes a PathNode of a path:
// the same fields, so a reader's parsing step needs nothing of the frame objects.
struct ImportNode
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    uint32_t colourIn = 0xff000000u;
    uint32_t colourOut = 0xff000000u;
    uint32_t accentColour = 0;
    float accentIntensity = 0.0f;
    int32_t flags = 0; // 8: a Bézier handle
};

} // namespace KX

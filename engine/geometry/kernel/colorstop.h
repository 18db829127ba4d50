#pragma once

#include <cstdint>

namespace KX {

// A colour at a position 0..1 of a gradient.
struct ColorStop
{
    double position = 0.0;
    uint32_t colour = 0xff000000u;
};

}  // namespace KX

#pragma once

namespace KX {

// Hue in degrees (any value, wrapped on use; -1 when undefined), saturation and value 0..1.
struct Hsv
{
    double hue = 0.0;
    double saturation = 0.0;
    double value = 0.0;
};

}  // namespace KX

#pragma once

#include "engine/geometry/kernel/hsv.h"
#include "engine/geometry/kernel/vector.h"

#include <cstdint>

namespace KX {

// Pure conversions between 0xAARRGGBB colours, HSV and the colour wheel. None allocates.

// 0xAARRGGBB from channels 0..255.
inline uint32_t packArgb(uint32_t alpha, uint32_t red, uint32_t green, uint32_t blue)
{
    return (alpha << 24) | (red << 16) | (green << 8) | blue;
}
// Squared distance of the 8-bit red, green and blue channels; alpha ignored.
int colorDistanceSquared(uint32_t a, uint32_t b);
// Opaque colour; the largest channel truncated, the others rounded half to even.
uint32_t hsvToRgb(const Hsv& hsv);
// The same as three doubles 0..value, unrounded.
void hsvToRgbComponents(const Hsv& hsv, double& r, double& g, double& b);
// From channels 0..1 (clamped); hue -1 for greys.
Hsv rgbToHsv(double r, double g, double b);
// Wheel position: hue 0 at (0, -1), 90 at (1, 0), the rim at radius 1.
Vector polarToVector(const Hsv& hsv);
Hsv hsvFromWheel(const Vector& p);

}  // namespace KX

#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace KX {

// An intensity limited to 0..1; not a number gives 0.
inline double clampedIntensity(double intensity)
{
    return std::isnan(intensity) ? 0.0 : std::clamp(intensity, 0.0, 1.0);
}

// The colour that fades what lies beneath it to intensity w when blended over it (clips, media
// clips and the intensity effect): black with alpha 255 - trunc(255 w), w limited first.
inline uint32_t fadeColor(double intensity)
{
    const double w = clampedIntensity(intensity);
    const uint32_t alpha = 255u - static_cast<uint32_t>(std::trunc(255.0 * w));
    return alpha << 24;
}

} // namespace KX

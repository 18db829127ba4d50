#pragma once

#include <cstdint>

namespace KX {

// The colour of one output point on its way to the lasers.
struct SampleColor
{
    // pointFlags bit 4: direct-channel mode, lighting only the laser whose index is in bits 0..3.
    static constexpr uint16_t DirectChannel = 0x10;
    static constexpr uint16_t DirectChannelMask = 0x0f;

    uint16_t intensity = 0;   // the intensity table at the largest of R, G, B
    uint16_t saturation = 0;  // (max - min) * 65535 / max; 0 for grey, black and white
    uint16_t hue = 0;         // tenths of a degree, 0..3599; red 0, green 1200, blue 2400
    uint16_t pointFlags = 0;  // the upper 16 bits of the point's flags word
};

}  // namespace KX

#pragma once

#include <cstdint>

namespace KX {

// The unit written to a laser output device: a signed 16-bit position (y up) and the drive
// levels of six laser channels (0 off, 65535 full scale), channel k driven by the projector's
// k-th laser source; channels without a source stay 0.
struct DeviceSample
{
    static constexpr unsigned ChannelCount = 6;

    int16_t x = 0;
    int16_t y = 0;
    uint16_t channel[ChannelCount] = {};
};

static_assert(sizeof(DeviceSample) == 16, "device samples are 16-byte records");

}  // namespace KX

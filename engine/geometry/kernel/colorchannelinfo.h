#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace KX {

// The default description of one colour channel of a projector's output connector (the pin
// pairs of the ILDA ISP-DB25 connector); one laser source setting is made from each. A plain
// value, copied whole.
struct ColorChannelInfo
{
    // How much of the channel a colour of a hue needs: weight 0..1 at a hue in degrees.
    struct HuePoint
    {
        double hue = 0.0;
        double weight = 0.0;
    };

    std::string longName;     // with the pin pair; the laser setting's label, by which channels match
    std::string shortName;    // the laser setting's show-object name
    std::string description;  // the same text as longName
    int32_t wavelength = 0;   // nanometres
    int32_t nominalHue = 0;   // degrees; not used by the laser settings
    double fullScaleVoltage = 5.2;
    double nominalVoltage = 5.0;
    std::vector<HuePoint> hueCurve;  // in table order, not sorted
};

// The first rows of the connector's table, as many as the device has colour channels: at least
// the first (red) and at most eight. The count is the device information's colour channel count.
std::vector<ColorChannelInfo> defaultIspChannels(uint32_t colorChannels);

}  // namespace KX

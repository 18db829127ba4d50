/*
 * Describes a projector's colour channels from a fixed table of eight rows. defaultIspChannels
 * copies the leading rows into new values, so a caller can change its list without touching the
 * shared table.
 */
#include "engine/geometry/kernel/colorchannelinfo.h"

#include <algorithm>

namespace KX {

namespace {

struct Row
{
    const char* longName;
    const char* shortName;
    int32_t wavelength;
    int32_t nominalHue;
    std::vector<ColorChannelInfo::HuePoint> hueCurve;
};

// Built on the first call and shared by later ones. The row order decides which channels a device
// gets, so moving a row changes the result for devices with fewer than eight.
const std::vector<Row>& ispRows()
{
    static const std::vector<Row> rows = {
        {"Red (ISP Pin 5-18)", "Red", 635, 0, {{60, 1}, {120, 0}, {240, 0}, {300, 1}}},
        {"Green (ISP Pin 6-19)", "Green", 532, 120, {{0, 0}, {60, 1}, {180, 1}, {240, 0}}},
        {"Blue (ISP Pin 7-20)", "Blue", 473, 240, {{120, 0}, {180, 1}, {300, 1}, {360, 0}}},
        {"Intensity (ISP Pin 3-16)", "Intensity", 612, 60, {{0, 1}}},
        {"User-defined 1 (Deep Blue; ISP Pin 8-21)", "User-defined 1", 445, 240, {{240, 0}, {300, 1}, {360, 0}}},
        {"User-defined 2 (Yellow; ISP Pin 9-22)", "User-defined 2", 568, 60, {{120, 0}, {180, 1}, {240, 0}}},
        {"User-defined 3 (Cyan or Beam-Brush; ISP Pin 10-23)", "User-defined 3", 488, 180, {{180, 1}}},
        {"User-defined 4 (X-Prime, Z or Field-Change; ISP Pin 11-24)", "User-defined 4", 671, 300, {{0, 1}}},
    };
    return rows;
}

}  // namespace

std::vector<ColorChannelInfo> defaultIspChannels(uint32_t colorChannels)
{
    const std::vector<Row>& rows = ispRows();
    // Raised to 1 first, then capped at the table size: 0 gives red alone, 3 gives red, green and
    // blue, 20 gives all eight rows.
    const size_t count = std::min<size_t>(rows.size(), std::max<uint32_t>(colorChannels, 1u));
    std::vector<ColorChannelInfo> channels;
    channels.reserve(count);
    for (size_t k = 0; k < count; ++k) {
        ColorChannelInfo info;
        info.longName = rows[k].longName;
        info.shortName = rows[k].shortName;
        info.description = rows[k].longName;
        info.wavelength = rows[k].wavelength;
        info.nominalHue = rows[k].nominalHue;
        info.fullScaleVoltage = 5.2;
        info.nominalVoltage = 5.0;
        info.hueCurve = rows[k].hueCurve;
        channels.push_back(std::move(info));
    }
    return channels;
}

}  // namespace KX

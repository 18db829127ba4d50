/*
 * Compares the default ISP colour channels built by KX::defaultIspChannels with a copy of the
 * expected rows written out by hand. One test compares the fields of all eight rows, the other
 * checks how many rows come back for a requested count and in what order. Both index the same
 * constant table, so reordering its rows changes what both of them expect.
 */
#include "engine/geometry/kernel/colorchannelinfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using KX::ColorChannelInfo;

namespace {

struct Row
{
    const char* longName;
    const char* shortName;
    int wavelength;
    int nominalHue;
    std::vector<std::pair<double, double>> curve;
};

const Row table[] = {
    {"Red (ISP Pin 5-18)", "Red", 635, 0, {{60, 1}, {120, 0}, {240, 0}, {300, 1}}},
    {"Green (ISP Pin 6-19)", "Green", 532, 120, {{0, 0}, {60, 1}, {180, 1}, {240, 0}}},
    {"Blue (ISP Pin 7-20)", "Blue", 473, 240, {{120, 0}, {180, 1}, {300, 1}, {360, 0}}},
    {"Intensity (ISP Pin 3-16)", "Intensity", 612, 60, {{0, 1}}},
    {"User-defined 1 (Deep Blue; ISP Pin 8-21)", "User-defined 1", 445, 240, {{240, 0}, {300, 1}, {360, 0}}},
    {"User-defined 2 (Yellow; ISP Pin 9-22)", "User-defined 2", 568, 60, {{120, 0}, {180, 1}, {240, 0}}},
    {"User-defined 3 (Cyan or Beam-Brush; ISP Pin 10-23)", "User-defined 3", 488, 180, {{180, 1}}},
    {"User-defined 4 (X-Prime, Z or Field-Change; ISP Pin 11-24)", "User-defined 4", 671, 300, {{0, 1}}},
};

}  // namespace

TEST(ColorChannelInfo, AllEightRows)
{
    const std::vector<ColorChannelInfo> channels = KX::defaultIspChannels(8);
    ASSERT_EQ(channels.size(), 8u);
    for (size_t k = 0; k < 8; ++k) {
        const ColorChannelInfo& c = channels[k];
        const Row& r = table[k];
        EXPECT_EQ(c.longName, r.longName);
        EXPECT_EQ(c.shortName, r.shortName);
        EXPECT_EQ(c.description, c.longName);
        EXPECT_EQ(c.wavelength, r.wavelength);
        EXPECT_EQ(c.nominalHue, r.nominalHue);
        // The comparison is exact: 5.2 has no finite binary form, so a value that had passed
        // through single precision would differ from this double and fail.
        EXPECT_EQ(c.fullScaleVoltage, 5.2);
        EXPECT_EQ(c.nominalVoltage, 5.0);
        // Stops the test on a length mismatch, because the loop below indexes both curves with the
        // same i.
        ASSERT_EQ(c.hueCurve.size(), r.curve.size()) << r.shortName;
        for (size_t i = 0; i < r.curve.size(); ++i) {
            EXPECT_EQ(c.hueCurve[i].hue, r.curve[i].first) << r.shortName << " point " << i;
            EXPECT_EQ(c.hueCurve[i].weight, r.curve[i].second) << r.shortName << " point " << i;
        }
    }
}

TEST(ColorChannelInfo, RowsByChannelCount)
{
    struct Case
    {
        // The count is unsigned. 0 still gives one row and anything above 8 gives eight;
        // 0x80000000 and 0xFFFFFFFF would turn negative in a signed 32-bit comparison and could
        // then be taken for the low end.
        uint32_t count;
        size_t rows;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {6, 6}, {7, 7}, {8, 8}, {9, 8}, {0x80000000u, 8}, {0xFFFFFFFFu, 8}};
    for (const Case& c : cases) {
        const std::vector<ColorChannelInfo> channels = KX::defaultIspChannels(c.count);
        ASSERT_EQ(channels.size(), c.rows) << c.count;
        for (size_t k = 0; k < c.rows; ++k)
            EXPECT_EQ(channels[k].shortName, table[k].shortName) << c.count;
    }
}

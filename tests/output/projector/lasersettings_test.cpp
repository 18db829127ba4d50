/*
 * Checks one laser's path from colour to channel level, and the settings that shape it. mapSamples
 * weighs a colour's intensity by hue and white level, looks the result up in the power table and
 * passes the level through a delay line that lasts across frames. Both tables are derived from the
 * curves: a setter marks them dirty and they must be rebuilt before their entries mean anything.
 * The Body helper writes a stored laser field by field, so that the reading tests can give it
 * values and counts that no setter would let through.
 */
#include "engine/geometry/kernel/colorchannelinfo.h"
#include "engine/geometry/kernel/colorscience.h"
#include "engine/model/container/blockfile.h"
#include "engine/output/devices/devicesample.h"
#include "engine/output/projector/lasersettings.h"
#include "engine/output/projector/projectortypes.h"
#include "engine/output/projector/samplecolor.h"

#include "tests/support/memorycontainer.h"
#include "tests/support/recordingobserver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using KX::CurvePointList;
using KX::DeviceSample;
using KX::LaserSettings;
using KX::SampleColor;

namespace {

const bool registered = (KX::registerProjectorTypes(), true);

// One laser's levels for a list of colours, in one frame.
std::vector<uint16_t> levels(LaserSettings& laser, const std::vector<SampleColor>& colors, unsigned k = 0,
                             uint32_t pps = 30000, double delay = 0.0)
{
    // The samples are new on each call, but the laser keeps its delay line, so successive calls
    // act as successive frames.
    std::vector<DeviceSample> samples(colors.size());
    laser.mapSamples(colors, samples, k, pps, delay);
    std::vector<uint16_t> out;
    for (const DeviceSample& s : samples)
        out.push_back(s.channel[k]);
    return out;
}

SampleColor color(uint16_t intensity, uint16_t saturation, uint16_t hue, uint16_t flags = 0)
{
    SampleColor c;
    c.intensity = intensity;
    c.saturation = saturation;
    c.hue = hue;
    c.pointFlags = flags;
    return c;
}

// A laser body as stored, with values `change` may alter before it is written.
struct Body
{
    std::string label = "Red (ISP Pin 5-18)";
    std::string description = "Red (ISP Pin 5-18)";
    double wavelength = 635;
    double fullScale = 5.2;
    double nominal = 5.0;
    bool blank = false;
    double white = 1.0;
    double delay = 0.0;
    CurvePointList power{{0.0, 0.0}, {1.0, 5.2}};
    CurvePointList hue{{0.0, 1.0}};
    int32_t powerCount = -1;  // count written; -1: the true one

    // The values carry no tags, so this order is the format: a field moved or left out here shifts
    // the meaning of those after it.
    void write(KX::BlockFile& f) const
    {
        f.writeString(label);
        f.writeString(description);
        f.writeDouble(wavelength);
        f.writeDouble(fullScale);
        f.writeDouble(nominal);
        f.writeBool(blank);
        f.writeDouble(white);
        f.writeDouble(delay);
        // A powerCount of 0 or more replaces the true count, while the points written stay the
        // same, so the body then contradicts itself.
        f.writeInt32(powerCount >= 0 ? powerCount : static_cast<int32_t>(power.size()));
        for (auto& p : power) {
            f.writeDouble(p.first);
            f.writeDouble(p.second);
        }
        f.writeInt32(static_cast<int32_t>(hue.size()));
        for (auto& p : hue) {
            f.writeDouble(p.first);
            f.writeDouble(p.second);
        }
    }
};

// Reads a body into a new laser inside a block of the given id and version.
std::unique_ptr<LaserSettings> readLaser(const Body& body, int id = LaserSettings::kTypeId, int version = 4)
{
    const std::string bytes = KXTest::writeContainer([&](KX::BlockFile& f) {
        f.beginBlock(id, version);
        body.write(f);
        f.endBlock();
    });
    auto f = KXTest::openContainer(bytes);
    auto laser = std::make_unique<LaserSettings>();
    if (f && f->nextBlock() == id)
        laser->readData(*f);
    return laser;
}

}  // namespace

TEST(LaserSettings, DefaultsAndTheConnectorChannelConstructor)
{
    LaserSettings plain;
    EXPECT_EQ(plain.wavelength(), 532.0);
    EXPECT_EQ(plain.displayColor(), KX::wavelengthToRgb(532));
    EXPECT_EQ(plain.powerCurve(), (CurvePointList{{0.0, 0.0}, {1.0, 5.2}}));
    EXPECT_EQ(plain.hueCurve(), (CurvePointList{{0.0, 1.0}}));
    EXPECT_EQ(plain.nominalVoltage(), 5.2);
    EXPECT_TRUE(plain.powerTableDirty() && plain.hueTableDirty());

    // The third of three channels is blue. The name is the label without its pin text, and the
    // nominal voltage is 5.0 here, not the 5.2 of a plain laser.
    const KX::ColorChannelInfo blue = KX::defaultIspChannels(3)[2];
    LaserSettings laser(blue);
    EXPECT_EQ(laser.label(), "Blue (ISP Pin 7-20)");
    EXPECT_EQ(laser.name(), "Blue");
    EXPECT_EQ(laser.description(), laser.label());
    EXPECT_EQ(laser.wavelength(), 473.0);
    EXPECT_EQ(laser.displayColor(), KX::wavelengthToRgb(473));
    EXPECT_EQ(laser.nominalVoltage(), 5.0);
    EXPECT_EQ(laser.hueCurve(), (CurvePointList{{120, 0}, {180, 1}, {300, 1}, {360, 0}}));
    EXPECT_EQ(laser.maxHueWeight(), 1.0);
}

TEST(LaserSettings, PowerTableFollowsTheCurve)
{
    LaserSettings laser;
    laser.rebuildPowerTable();
    EXPECT_FALSE(laser.powerTableDirty());
    EXPECT_EQ(laser.powerTableEntry(0), 0);
    // 3003 / 4095 is 11 / 15, which would give exactly 48059; the floating-point steps land just
    // below that and truncation makes it 48058. Reordering the arithmetic can therefore change
    // entries by one.
    EXPECT_EQ(laser.powerTableEntry(3003), 48058);
    EXPECT_EQ(laser.powerTableEntry(4095), 65535);
    for (unsigned i : {1u, 100u, 2047u, 4000u})
        EXPECT_EQ(laser.powerTableEntry(i), static_cast<uint16_t>(5.2 * (i / 4095.0) * 65535.0 / 5.2)) << i;

    // Entry 0 keeps the threshold voltage while blank only when asked to.
    laser.setPowerCurve({{0.0, 0.5}, {1.0, 5.2}});
    laser.rebuildPowerTable();
    EXPECT_EQ(laser.powerTableEntry(0), 0);
    laser.setMinimumWhenBlank(true);
    EXPECT_TRUE(laser.powerTableDirty());
    laser.rebuildPowerTable();
    // 0.5 V of 5.2 V full scale is 0.5 / 5.2 * 65535 = 6301.4, cut to 6301.
    EXPECT_EQ(laser.powerTableEntry(0), 6301);
}

TEST(LaserSettings, CurveValuesBeyondFullScaleSaturateInsteadOfWrapping)
{
    LaserSettings laser;
    // Unlimited, 10 V would give 10 / 5.2 * 65535 = 126028, too big for a 16-bit entry. The curve
    // is held to the full scale of 5.2 V.
    laser.setPowerCurve({{0.0, 0.0}, {1.0, 10.0}});
    EXPECT_EQ(laser.maximumVoltage(), 5.2);
    laser.rebuildPowerTable();
    EXPECT_EQ(laser.powerTableEntry(4095), 65535);
    // Angles are limited to 0 to 360 and weights to 0 to 1, so (400, -1) is stored as (360, 0).
    laser.setHueCurve({{0.0, 3.0}, {400.0, -1.0}});
    EXPECT_EQ(laser.hueCurve(), (CurvePointList{{0.0, 1.0}, {360.0, 0.0}}));
    laser.rebuildHueTable();
    EXPECT_EQ(laser.hueTableEntry(0), 65535);
    EXPECT_EQ(laser.hueTableEntry(3600), 0);
}

TEST(LaserSettings, HueTableAndWhiteEntry)
{
    LaserSettings laser;
    laser.setHueCurve({{120.0, 0.0}, {0.0, 1.0}});
    // The points were given in falling order; the setter sorts them, as the lookup needs.
    EXPECT_EQ(laser.hueCurve().front().first, 0.0);
    EXPECT_DOUBLE_EQ(laser.hueCurveValue(60.0), 0.5);
    EXPECT_DOUBLE_EQ(laser.hueCurveValue(300.0), 0.75);
    laser.rebuildHueTable();
    EXPECT_EQ(laser.hueTableEntry(600), 32767);
    // Entries are a tenth of a degree apart, so 3000 is 300 degrees. That lies past the last
    // point, and the weight on the way back to 0 degrees is 0.75, or 49151 of 65535.
    EXPECT_EQ(laser.hueTableEntry(3000), 49151);
    EXPECT_EQ(laser.whiteEntry(), 65535);
    laser.setWhiteLevel(0.5);
    EXPECT_TRUE(laser.hueTableDirty());
    // The white entry is rebuilt together with the hue table, which is why a new white level marks
    // that table dirty.
    laser.rebuildHueTable();
    EXPECT_EQ(laser.whiteEntry(), 32767);
    laser.setWhiteLevel(7.0);
    EXPECT_EQ(laser.whiteLevel(), 1.0);
}

TEST(LaserSettings, MapsColoursToLevels)
{
    LaserSettings laser;
    laser.setWhiteLevel(0.5);
    laser.setHueCurve({{0.0, 1.0}, {180.0, 0.0}});
    struct Case
    {
        const char* what;
        SampleColor c;
        unsigned k;
        unsigned index;  // of the power table
    };
    // An index is the weighted intensity divided by 16. At half saturation, half of the hue weight
    // 65535 and half of the white weight 32767 add up to about 49150, and 49150 / 16 gives 3071.
    // With flags 0x12 the laser at k = 2 takes 40000 / 16 = 2500 directly, even though its hue
    // weight at 1800 is zero, and the laser at k = 1 stays dark.
    const Case cases[] = {
        {"white takes the white level: w 32767", color(65535, 0, 0), 0, 2047},
        {"pure hue ignores white", color(65535, 65535, 0), 0, 4095},
        {"pure hue at the curve's zero", color(65535, 65535, 1800), 0, 0},
        {"half saturation blends: w 49150", color(65535, 32767, 0), 0, 3071},
        {"half intensity", color(32768, 65535, 0), 0, 2048},
        {"black", color(0, 0, 0), 0, 0},
        {"direct to this laser: I >> 4", color(40000, 0, 1800, 0x12), 2, 2500},
        {"direct to another laser", color(40000, 65535, 0, 0x12), 1, 0},
        {"bit 5 is no direct mode", color(65535, 65535, 0, 0x22), 1, 4095},
    };
    for (const Case& c : cases) {
        const uint16_t level = levels(laser, {c.c}, c.k)[0];
        // The table is read after the call to levels, because mapSamples is what rebuilds it in
        // this test.
        EXPECT_EQ(level, laser.powerTableEntry(c.index)) << c.what;
    }
    EXPECT_EQ(laser.powerTableEntry(2047), static_cast<uint16_t>(2047 * 65535.0 / 4095.0));
}

TEST(LaserSettings, DelayLineLengthIsTheNearestWholeSample)
{
    struct Case
    {
        double delay;
        double own;
        uint32_t pps;
        uint32_t length;
    };
    // The length is the sum of both delays times the rate: (0 + 2000) µs at 200000 per second is
    // 400 samples. A sum below zero gives no line, since a colour cannot come out before its
    // point. The last row would need over 17 million samples.
    const Case cases[] = {
        {100.0, 0.0, 30000, 3},  // 3 samples
        {50.0, 0.0, 30000, 1},   // 1.5 samples: 1, not 2
        {100.0, -50.0, 30000, 1},   {100.0, -300.0, 30000, 0},
        {0.0, 2000.0, 200000, 400}, {2000.0, 2000.0, 0xffffffffu, 1u << 20},  // capped
    };
    for (const Case& c : cases) {
        LaserSettings laser;
        laser.setColorDelay(c.own);
        laser.resizeDelayLine(c.pps, c.delay);
        EXPECT_EQ(laser.delayLength(), c.length) << c.delay << " + " << c.own << " at " << c.pps;
    }
}

TEST(LaserSettings, DelayLineRunsAcrossFramesAndKeepsTheNewestWhenResized)
{
    LaserSettings laser;
    laser.setHueCurve({{0.0, 1.0}});
    // Intensity i * 16 makes table index i; the default curve maps index i to i * 65535 / 4095.
    auto at = [](unsigned i) { return color(static_cast<uint16_t>(i * 16), 0, 0); };
    auto entry = [&](unsigned i) { return laser.powerTableEntry(i); };
    laser.rebuildPowerTable();
    // 100 µs at 30000 per second is 3 samples, so three zeros lead and levels 2, 3 and 4 are left
    // waiting.
    std::vector<uint16_t> first = levels(laser, {at(1), at(2), at(3), at(4)}, 0, 30000, 100.0);
    EXPECT_EQ(first, (std::vector<uint16_t>{0, 0, 0, entry(1)}));
    // Levels 2 and 3 come out; 4, 5 and 6 wait.
    std::vector<uint16_t> second = levels(laser, {at(5), at(6)}, 0, 30000, 100.0);
    EXPECT_EQ(second, (std::vector<uint16_t>{entry(2), entry(3)}));
    // Two samples now: the newest two waiting levels (5, 6) come out first.
    std::vector<uint16_t> third = levels(laser, {at(7), at(8), at(9)}, 0, 30000, 200.0 / 3.0);
    EXPECT_EQ(laser.delayLength(), 2u);
    // Level 4 was dropped by the shorter line; 8 and 9 now wait.
    EXPECT_EQ(third, (std::vector<uint16_t>{entry(5), entry(6), entry(7)}));
    // Longer again: zeros in front of the two kept levels.
    std::vector<uint16_t> fourth =
        levels(laser, {at(10), at(11), at(12), at(13)}, 0, 30000, 4 * 1000000.0 / 30000);
    // The four new levels all stay in the line, so the frame shows just its old contents.
    EXPECT_EQ(fourth, (std::vector<uint16_t>{0, 0, entry(8), entry(9)}));
}

TEST(LaserSettings, SetMaximumAndMinimumRescaleTheCurve)
{
    LaserSettings laser;
    laser.setPowerCurve({{0.0, 1.0}, {0.5, 2.0}, {1.0, 5.0}});
    EXPECT_EQ(laser.minimumVoltage(), 1.0);
    EXPECT_EQ(laser.maximumVoltage(), 5.0);
    // The span above the minimum is scaled, not the voltages themselves: from 1..5 to 1..3 the
    // middle point goes from 2 to 1 + (2 - 1) * 2 / 4 = 1.5.
    laser.setMaximum(3.0);
    EXPECT_EQ(laser.maximumVoltage(), 3.0);
    EXPECT_EQ(laser.minimumVoltage(), 1.0);
    EXPECT_DOUBLE_EQ(laser.powerCurve()[1].second, 1.5);
    EXPECT_DOUBLE_EQ(laser.powerCurve()[2].second, 3.0);
    // Below the minimum: the minimum moves to 0.01 under the new maximum.
    laser.setMaximum(0.5);
    // The two limits are kept 0.01 apart, so the curve does not collapse into a flat one that
    // could no longer be scaled back.
    EXPECT_DOUBLE_EQ(laser.maximumVoltage(), 0.5);
    EXPECT_DOUBLE_EQ(laser.minimumVoltage(), 0.49);
    laser.setMinimum(-3.0);
    EXPECT_EQ(laser.minimumVoltage(), 0.0);
    EXPECT_DOUBLE_EQ(laser.maximumVoltage(), 0.5);
    EXPECT_DOUBLE_EQ(laser.powerCurve()[0].second, 0.0);
    EXPECT_DOUBLE_EQ(laser.powerCurve()[2].second, 0.5);
    EXPECT_TRUE(laser.powerTableDirty());
    laser.setMaximum(100.0);
    EXPECT_EQ(laser.maximumVoltage(), 5.2);
    laser.setMinimum(6.0);
    // From the other side the minimum yields instead: 6.0 stops at 0.01 under the maximum.
    EXPECT_DOUBLE_EQ(laser.minimumVoltage(), 5.19);
    EXPECT_DOUBLE_EQ(laser.maximumVoltage(), 5.2);
}

TEST(LaserSettings, RescalingAFlatCurveSetsEveryVoltageToTheNewMinimum)
{
    LaserSettings laser;
    laser.setPowerCurve({{0.0, 2.0}, {1.0, 2.0}});
    // A flat curve has no span to divide by, so its points go to the minimum in force. The maximum
    // is stored apart from the curve: it reads 4.0 although no point is above 2.0.
    laser.setMaximum(4.0);
    EXPECT_EQ(laser.powerCurve(), (CurvePointList{{0.0, 2.0}, {1.0, 2.0}}));
    EXPECT_EQ(laser.maximumVoltage(), 4.0);
    laser.setPowerCurve({{0.0, 2.0}, {1.0, 2.0}});
    laser.setMinimum(1.0);
    EXPECT_EQ(laser.powerCurve(), (CurvePointList{{0.0, 1.0}, {1.0, 1.0}}));
    EXPECT_EQ(laser.maximumVoltage(), 2.0);
}

TEST(LaserSettings, SettersClampAndEqualValuesChangeNothing)
{
    // Declared before the laser it watches, so it is destroyed after it.
    KXTest::RecordingObserver observer;
    LaserSettings laser;
    observer.attach(&laser);
    laser.setWavelength(532.0);
    laser.setColorDelay(0.0);
    EXPECT_EQ(observer.count(KXTest::RecordingObserver::Kind::Changed), 0);
    laser.setWavelength(900.0);
    EXPECT_EQ(laser.wavelength(), 780.0);
    EXPECT_EQ(laser.displayColor(), KX::wavelengthToRgb(780));
    laser.setColorDelay(-2500.0);
    EXPECT_EQ(laser.colorDelay(), -2000.0);
    EXPECT_EQ(LaserSettings::maximumColorDelay(), 2000.0);
    EXPECT_EQ(observer.count(KXTest::RecordingObserver::Kind::Changed), 2);
    // Curve setters hold the tree's write lock while they store.
    const int locks = observer.outermostLocks();
    laser.setPowerCurve({{0.0, 0.0}, {1.0, 4.0}});
    laser.setHueCurve({{0.0, 1.0}});
    laser.setWhiteLevel(0.25);
    laser.setMinimumWhenBlank(true);
    EXPECT_GE(observer.outermostLocks() - locks, 4);
    EXPECT_FALSE(observer.unbalanced());
}

TEST(LaserSettings, WritesAndReadsItsBody)
{
    LaserSettings laser(KX::defaultIspChannels(6)[4]);
    laser.setColorDelay(-150.0);
    laser.setWhiteLevel(0.75);
    laser.setMinimumWhenBlank(true);
    laser.setPowerCurve({{0.0, 0.3}, {0.4, 1.0}, {1.0, 4.8}});
    auto back = KXTest::readFromBuffer(KXTest::writeToBuffer(laser));
    ASSERT_TRUE(back);
    auto* l = dynamic_cast<LaserSettings*>(back.get());
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->name(), "User-defined 1");
    EXPECT_EQ(l->label(), laser.label());
    EXPECT_EQ(l->description(), laser.description());
    EXPECT_EQ(l->wavelength(), 445.0);
    EXPECT_EQ(l->displayColor(), laser.displayColor());
    EXPECT_EQ(l->nominalVoltage(), 5.0);
    EXPECT_TRUE(l->minimumWhenBlank());
    EXPECT_EQ(l->whiteLevel(), 0.75);
    EXPECT_EQ(l->colorDelay(), -150.0);
    EXPECT_EQ(l->powerCurve(), laser.powerCurve());
    EXPECT_EQ(l->hueCurve(), laser.hueCurve());
    // The body as written by Body has no place for the two limits, so reading has to derive them
    // from the curve.
    EXPECT_EQ(l->minimumVoltage(), 0.3);
    EXPECT_EQ(l->maximumVoltage(), 4.8);
}

TEST(LaserSettings, ReadingClampsWhatTheFileHolds)
{
    struct Case
    {
        const char* what;
        std::function<void(Body&)> change;
        std::function<void(const LaserSettings&)> check;
    };
    // Each row spoils one part of a valid body and checks the matching result. Full scale must not
    // stay 0, because the power table divides by it, and the nominal voltage is held between 0.01
    // and full scale.
    const Case cases[] = {
        {"delay below", [](Body& b) { b.delay = -2500; },
         [](const LaserSettings& l) { EXPECT_EQ(l.colorDelay(), -2000.0); }},
        {"delay above", [](Body& b) { b.delay = 2500; },
         [](const LaserSettings& l) { EXPECT_EQ(l.colorDelay(), 2000.0); }},
        {"wavelength", [](Body& b) { b.wavelength = 300; },
         [](const LaserSettings& l) {
             EXPECT_EQ(l.wavelength(), 380.0);
             EXPECT_EQ(l.displayColor(), KX::wavelengthToRgb(380));
         }},
        {"full scale", [](Body& b) { b.fullScale = 0; },
         [](const LaserSettings& l) { EXPECT_EQ(l.fullScaleVoltage(), 0.01); }},
        {"nominal above full scale", [](Body& b) { b.nominal = 9; },
         [](const LaserSettings& l) { EXPECT_EQ(l.nominalVoltage(), 5.2); }},
        {"nominal below", [](Body& b) { b.nominal = 0; },
         [](const LaserSettings& l) { EXPECT_EQ(l.nominalVoltage(), 0.01); }},
        {"white", [](Body& b) { b.white = 1.5; },
         [](const LaserSettings& l) { EXPECT_EQ(l.whiteLevel(), 1.0); }},
        {"power values",
         [](Body& b) {
             b.power = {{-1.0, 9.0}, {2.0, -4.0}};
         },
         [](const LaserSettings& l) {
             EXPECT_EQ(l.powerCurve(), (CurvePointList{{0.0, 5.2}, {1.0, 0.0}}));
             EXPECT_EQ(l.maximumVoltage(), 5.2);
             EXPECT_EQ(l.minimumVoltage(), 0.0);
         }},
        {"hue values kept in stored order",
         [](Body& b) {
             // The reader limits the values but, unlike setHueCurve, does not sort them: 360 stays
             // in front of 0.
             b.hue = {{400.0, 2.0}, {-5.0, 0.5}};
         },
         [](const LaserSettings& l) {
             EXPECT_EQ(l.hueCurve(), (CurvePointList{{360.0, 1.0}, {0.0, 0.5}}));
             EXPECT_EQ(l.maxHueWeight(), 1.0);
         }},
        {"empty power curve", [](Body& b) { b.power.clear(); },
         [](const LaserSettings& l) {
             // With no points to search, the minimum ends up above the maximum, so code using the
             // two cannot assume they are in order.
             EXPECT_TRUE(l.powerCurve().empty());
             EXPECT_EQ(l.maximumVoltage(), 0.0);
             EXPECT_DOUBLE_EQ(l.minimumVoltage(), 6.2);
         }},
    };
    for (const Case& c : cases) {
        Body body;
        c.change(body);
        SCOPED_TRACE(c.what);
        // The temporary laser lives until the end of this statement, long enough for the check to
        // use the reference.
        c.check(*readLaser(body));
    }
}

TEST(LaserSettings, AnEmptyPowerCurveOutputsNothing)
{
    Body body;
    body.power.clear();
    body.blank = true;
    // Even with blank set there is no lowest point to take a threshold from, so full intensity and
    // black both give 0.
    auto laser = readLaser(body);
    EXPECT_EQ(levels(*laser, {color(65535, 0, 0), color(0, 0, 0)}), (std::vector<uint16_t>{0, 0}));
}

TEST(LaserSettings, ReadsOnlyItsOwnBlocksAndWarnsOfNewerOnes)
{
    Body body;
    body.label = "Other";
    EXPECT_EQ(readLaser(body, 0xB479AF)->label(), "");
    testing::internal::CaptureStderr();
    EXPECT_EQ(readLaser(body, LaserSettings::kTypeId, 5)->label(), "Other");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: newer!\n");
}

TEST(LaserSettings, ABodyWithImpossibleCountsLeavesTheLaserAsItWas)
{
    // A million points cannot fit in the block. A count of 3 is off by one, and clearing the hue
    // curve matters there: after the two real points only the 4-byte hue count is left, too short
    // for a third pair of doubles. The label comes before the curve, yet it stays empty, so
    // nothing is stored until the whole body has been read.
    for (int32_t count : {1000000, 3}) {
        Body body;
        body.label = "Broken";
        body.powerCount = count;
        body.hue.clear();
        auto laser = readLaser(body);
        EXPECT_EQ(laser->label(), "") << count;
        EXPECT_EQ(laser->powerCurve(), (CurvePointList{{0.0, 0.0}, {1.0, 5.2}})) << count;
    }
}

TEST(LaserSettings, CopiesCarryTheFieldsButNotTheDerivedState)
{
    LaserSettings laser(KX::defaultIspChannels(2)[1]);
    laser.setColorDelay(300.0);
    laser.rebuildPowerTable();
    laser.rebuildHueTable();
    laser.resizeDelayLine(30000, 0.0);
    // 300 µs at 30000 per second is 9 samples. The original must have a line and built tables
    // here, or the checks on the copy would prove nothing.
    ASSERT_EQ(laser.delayLength(), 9u);
    std::unique_ptr<KX::ShowFileItem> item(laser.clone());
    auto* copy = dynamic_cast<LaserSettings*>(item.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Green");
    EXPECT_EQ(copy->label(), laser.label());
    EXPECT_EQ(copy->colorDelay(), 300.0);
    EXPECT_EQ(copy->hueCurve(), laser.hueCurve());
    EXPECT_TRUE(copy->powerTableDirty() && copy->hueTableDirty());
    EXPECT_EQ(copy->delayLength(), 0u);

    LaserSettings other;
    other.copyData(laser);
    EXPECT_EQ(other.label(), laser.label());
    EXPECT_EQ(other.displayColor(), laser.displayColor());
    EXPECT_TRUE(other.hueTableDirty());
}

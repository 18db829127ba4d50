/*
 * Checks how ColorSettings turns output points into device samples and looks after its own values
 * and its child lasers. In convertToSamples a position is transformed, truncated and limited,
 * while the colour becomes intensity, saturation and hue for the lasers to map to channel levels.
 * A laser cannot run ahead of the beam, so a negative total delay makes the positions wait
 * instead, in a line that lasts from one frame to the next. The helpers write raw blocks in
 * memory, which lets the reading tests use values the setters would have clamped.
 */
#include "engine/geometry/kernel/matrix4.h"
#include "engine/model/container/blockfile.h"
#include "engine/output/devices/projectorinforecord.h"
#include "engine/output/projector/attenuation.h"
#include "engine/output/projector/colorsettings.h"
#include "engine/output/projector/lasersettings.h"
#include "engine/output/projector/projectortypes.h"

#include "tests/support/memorycontainer.h"
#include "tests/support/recordingobserver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <memory>
#include <string>

using KX::ColorSettings;
using KX::DeviceSample;
using KX::LaserSettings;
using KX::OutputPoint;
using KX::OutputPointList;

namespace {

// The comma operator makes the call an initializer, so the types are registered during static
// initialization, before the first test body runs.
const bool registered = (KX::registerProjectorTypes(), true);

std::string laserNames(const ColorSettings& c)
{
    std::string names;
    for (unsigned i = 0; i < c.childCount(); ++i)
        names += (i ? "," : "") + c.child(i)->name();
    return names;
}

KX::ProjectorInfoRecord channels(uint32_t n)
{
    KX::ProjectorInfoRecord info;
    info.colorChannels = n;
    return info;
}

// Puts the three values into a block without going through the setters, then reads them into a new
// object. If the block is not found, the object comes back with its defaults, not as null.
std::unique_ptr<ColorSettings> readColorSettings(double delay, double maximum, double gamma,
                                                 int id = ColorSettings::kTypeId, int version = 4)
{
    const std::string bytes = KXTest::writeContainer([&](KX::BlockFile& f) {
        f.beginBlock(id, version);
        f.writeDouble(delay);
        f.writeDouble(maximum);
        f.writeDouble(gamma);
        f.endBlock();
    });
    auto f = KXTest::openContainer(bytes);
    auto c = std::make_unique<ColorSettings>();
    // The comparison is with the id just written, not with kTypeId, so a foreign block reaches
    // readData too, which has to refuse it by itself.
    if (f && f->nextBlock() == id)
        c->readData(*f);
    return c;
}

}  // namespace

TEST(ColorSettings, StartsWithSixLasersAndTheDefaultValues)
{
    ColorSettings c;
    EXPECT_EQ(c.name(), "Lasers");
    EXPECT_EQ(laserNames(c), "Red,Green,Blue,Intensity,User-defined 1,User-defined 2");
    EXPECT_EQ(c.colorDelay(), 100.0);
    EXPECT_EQ(c.maximumIntensity(), 1.0);
    EXPECT_EQ(c.gamma(), 1.0);
    EXPECT_TRUE(c.intensityTableDirty());
    EXPECT_EQ(c.findLaser("Blue"), c.child(2));
    EXPECT_EQ(c.findLaser("Violet"), nullptr);
    EXPECT_EQ(c.laser(6), nullptr);
}

TEST(ColorSettings, ColoursBecomeIntensitySaturationAndHue)
{
    ColorSettings c;
    c.setMaximumIntensity(0.5);
    // sampleColor is called directly below, without convertToSamples, so the new maximum is worked
    // into the table first.
    c.rebuildIntensityTable();
    struct Case
    {
        uint32_t argb;
        uint16_t intensity, saturation, hue;
    };
    const uint16_t half = static_cast<uint16_t>(0.5 * 65535);
    // Hue counts tenths of a degree: yellow, at 60 degrees, is 600. For red 255 and blue 128 the
    // raw hue is -301, and a full turn added gives 3299. In the last row the channels are 128, 64
    // and 32, so saturation is 96 * 65535 / 128 = 49151 and hue is 32 * 600 / 96 = 200.
    const Case cases[] = {
        {0xff000000, 0, 0, 0},
        {0x00ffffff, half, 0, 0},  // alpha is ignored
        {0xffff0000, half, 65535, 0},
        {0xffffff00, half, 65535, 600},
        {0xff00ff00, half, 65535, 1200},
        {0xff00ffff, half, 65535, 1800},
        {0xff0000ff, half, 65535, 2400},
        {0xffff00ff, half, 65535, 3000},
        {0xffff0080, half, 65535, 3600 - 128 * 600 / 255},  // negative hue wraps
        {0xff804020, static_cast<uint16_t>(128 / 255.0 * (0.5 * 65535.0)), (0x80 - 0x20) * 65535 / 0x80,
         (0x40 - 0x20) * 600 / (0x80 - 0x20)},
    };
    for (const Case& k : cases) {
        const KX::SampleColor s = c.sampleColor(k.argb);
        EXPECT_EQ(s.intensity, k.intensity) << std::hex << k.argb;
        EXPECT_EQ(s.saturation, k.saturation) << std::hex << k.argb;
        EXPECT_EQ(s.hue, k.hue) << std::hex << k.argb;
        EXPECT_EQ(s.pointFlags, 0);
    }
}

// Gamma is the exponent applied to the level as a fraction of 255: for entry 128, (128 / 255)^2 *
// 65535 is 16512.5, cut to 16512. Squaring leaves 0 and 1 alone, so both ends of the table stay
// put.
TEST(ColorSettings, GammaShapesTheIntensityTable)
{
    ColorSettings c;
    c.setGamma(2.0);
    EXPECT_TRUE(c.intensityTableDirty());
    c.rebuildIntensityTable();
    EXPECT_FALSE(c.intensityTableDirty());
    EXPECT_EQ(c.intensityTableEntry(128), 16512);
    EXPECT_EQ(c.intensityTableEntry(255), 65535);
    EXPECT_EQ(c.intensityTableEntry(0), 0);
    c.setGamma(0.0);
    EXPECT_EQ(c.gamma(), 0.1);
    c.setGamma(50.0);
    EXPECT_EQ(c.gamma(), 10.0);
    c.setMaximumIntensity(3.0);
    EXPECT_EQ(c.maximumIntensity(), 1.0);
    c.reset();
    EXPECT_EQ(c.gamma(), 1.0);
    EXPECT_EQ(c.colorDelay(), 100.0);
}

TEST(ColorSettings, ColourDelaySetterClampsAndIgnoresEqualValues)
{
    KXTest::RecordingObserver observer;
    ColorSettings c;
    observer.attach(&c);
    c.setColorDelay(100.0);
    EXPECT_EQ(observer.count(KXTest::RecordingObserver::Kind::Changed), 0);
    c.setColorDelay(5000.0);
    EXPECT_EQ(c.colorDelay(), 2000.0);
    EXPECT_EQ(ColorSettings::maximumColorDelay(), 2000.0);
    EXPECT_EQ(observer.count(KXTest::RecordingObserver::Kind::Changed), 1);
}

TEST(ColorSettings, SyncChannelsKeepsMatchingLasersAndTheirSettings)
{
    ColorSettings c;
    c.laser(1)->setColorDelay(-40.0);
    // The pointer is held across syncChannels to show that the same object survives, not an equal
    // replacement.
    LaserSettings* green = c.laser(1);
    c.syncChannels(channels(3));
    EXPECT_EQ(laserNames(c), "Red,Green,Blue");
    EXPECT_EQ(c.laser(1), green);
    EXPECT_EQ(green->colorDelay(), -40.0);

    c.syncChannels(channels(8));
    EXPECT_EQ(laserNames(c),
              "Red,Green,Blue,Intensity,User-defined 1,User-defined 2,User-defined 3,User-defined 4");
    // A device that reports no colour channels still leaves one laser in the list.
    c.syncChannels(channels(0));
    EXPECT_EQ(laserNames(c), "Red");
}

// Lasers are matched by label, not by name. The renamed one keeps its place as "Mine", while the
// one without a label matches no channel and gives way to a new "Blue".
TEST(ColorSettings, SyncChannelsReplacesLasersOfUnknownLabels)
{
    ColorSettings c;
    c.syncChannels(channels(2));
    c.laser(0)->setName("Mine");
    c.appendChild(new LaserSettings);  // no label
    c.syncChannels(channels(3));
    EXPECT_EQ(laserNames(c), "Mine,Green,Blue");
}

TEST(ColorSettings, PositionDelayCoversTheMostNegativeTotalDelay)
{
    struct Case
    {
        double laserDelay;
        uint32_t pps;
        uint32_t length;
        double shift;
    };
    // The total is the laser's delay plus the default 100 µs. For -300 that is -200 µs, and at
    // 33.3 µs a sample the line needs 6 samples. For -110 it is -10 µs, less than one sample, yet
    // the line takes a whole one, so the shift is 33.3 µs and more than was asked for.
    const Case cases[] = {
        {0.0, 30000, 0, 0.0},       {-300.0, 30000, 6, 200.0},
        {-100.0, 30000, 0, 0.0},    {-110.0, 30000, 1, 1000000.0 / 30000},
        {-2000.0, 0, 1, 1000000.0},  // a rate of 0 counts as 1
    };
    for (const Case& k : cases) {
        ColorSettings c;
        c.laser(3)->setColorDelay(k.laserDelay);
        OutputPointList points(2);
        std::vector<DeviceSample> samples;
        c.convertToSamples(nullptr, k.pps, points, samples, KX::Matrix4());
        EXPECT_EQ(c.positionDelayLength(), k.length) << k.laserDelay;
        // A positive total is cut to 0, because the positions have to wait only when a laser would
        // need to lead them.
        double minDelay = std::min(0.0, k.laserDelay + 100.0);
        EXPECT_DOUBLE_EQ(c.updatePositionDelay(points, k.pps, minDelay), k.shift) << k.laserDelay;
    }
}

TEST(ColorSettings, APositionDelayLineGrowsAndShrinksKeepingTheNewest)
{
    ColorSettings c;
    c.syncChannels(channels(1));
    // Runs one frame and lists the x values that come out. A "?" marks a sample whose y has come
    // apart from its x.
    auto frame = [&](std::initializer_list<int> xs) {
        OutputPointList points;
        for (int x : xs)
            points.emplace_back(x, -x);
        std::vector<DeviceSample> samples;
        c.convertToSamples(nullptr, 1000000, points, samples, KX::Matrix4());
        std::string out;
        for (const DeviceSample& s : samples)
            out += std::to_string(s.x) + (s.y == -s.x ? " " : "? ");
        return out;
    };
    // 3 samples at 1 µs each; the line starts full of the first point.
    c.laser(0)->setColorDelay(-103.0);
    // The total is -103 + 100 = -3 µs. Three copies of 1 come out, then 1 and 2, while 3, 4 and 5
    // wait for the next frame.
    EXPECT_EQ(frame({1, 2, 3, 4, 5}), "1 1 1 1 2 ");
    // No points: the line stays as it was.
    EXPECT_EQ(frame({}), "");
    EXPECT_EQ(c.positionDelayLength(), 3u);
    // Shorter: the newest two stay.
    c.laser(0)->setColorDelay(-102.0);
    // Dropping 3 leaves 4 and 5 to come out before 6; now 7 and 8 wait.
    EXPECT_EQ(frame({6, 7, 8}), "4 5 6 ");
    // Longer: the oldest waiting position fills the front.
    c.laser(0)->setColorDelay(-104.0);
    EXPECT_EQ(frame({9, 10, 11, 12, 13}), "7 7 7 8 9 ");
}

TEST(ColorSettings, OnlyTheFirstSixLasersDriveChannels)
{
    ColorSettings c;
    c.syncChannels(channels(8));
    ASSERT_EQ(c.childCount(), 8u);
    for (unsigned k = 0; k < 8; ++k)
        c.laser(k)->setHueCurve({{0.0, 1.0}});
    // The seventh laser would want the positions far later; it is not used.
    c.laser(6)->setColorDelay(-2000.0);
    // With the default 100 µs the colours would wait 3 samples and this single point would come
    // out dark; at 0 its level shows in the same frame.
    c.setColorDelay(0.0);
    OutputPointList points{OutputPoint(0, 0, 0, 0xffffffff)};
    std::vector<DeviceSample> samples;
    c.convertToSamples(nullptr, 30000, points, samples, KX::Matrix4());
    EXPECT_EQ(c.positionDelayLength(), 0u);
    ASSERT_EQ(samples.size(), 1u);
    for (unsigned k = 0; k < 6; ++k)
        EXPECT_EQ(samples[0].channel[k], 65535) << k;
}

TEST(ColorSettings, WithoutLasersPositionsAreStillTransformed)
{
    ColorSettings c;
    c.clearChildren();
    OutputPointList points{OutputPoint(100, 200, 0, 0xffffffff), OutputPoint(-50000, 7.9, 0, 0xffffffff)};
    // The buffer arrives too long and holding an old level, to show that the call resizes it and
    // clears what it held.
    std::vector<DeviceSample> samples(5);
    samples[0].channel[0] = 99;
    c.convertToSamples(nullptr, 30000, points, samples, KX::Matrix4::translation(KX::Vector(10, 0, 0)));
    ASSERT_EQ(samples.size(), 2u);
    EXPECT_EQ(samples[0].x, 110);
    EXPECT_EQ(samples[0].y, 200);
    EXPECT_EQ(samples[0].channel[0], 0);
    EXPECT_EQ(samples[1].x, -32768);
    EXPECT_EQ(samples[1].y, 7);
}

TEST(ColorSettings, APointThatIsNoFinitePositionIsBlankedWhereTheBeamIs)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* what;
        OutputPoint bad;
        KX::Matrix4 matrix;
    };
    KX::Matrix4 nanMatrix;
    nanMatrix.m[0] = nan;
    // In the third row x and y are finite, so a bad z alone must blank the point. In the fourth
    // the point is good and the matrix is not.
    const Case cases[] = {
        {"x not a number", OutputPoint(nan, 10, 0, 0xffffffff), KX::Matrix4()},
        {"y infinite", OutputPoint(10, -inf, 0, 0xffffffff), KX::Matrix4()},
        {"z infinite", OutputPoint(10, 10, inf, 0xffffffff), KX::Matrix4()},
        {"matrix not a number", OutputPoint(10, 10, 0, 0xffffffff), nanMatrix},
        {"direct channel mode", OutputPoint(nan, nan, 0, 0xffffffff, int32_t(0x100000)), KX::Matrix4()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ColorSettings colors;
        colors.setColorDelay(0.0);
        for (unsigned k = 0; k < ColorSettings::MaxLasers; ++k)
            colors.laser(k)->setHueCurve({{0.0, 1.0}});
        // A lit point, the bad one, a lit point again.
        const OutputPointList points{OutputPoint(-1200, 3400, 0, 0xffffffff), c.bad,
                                     OutputPoint(500, 600, 0, 0xffffffff)};
        std::vector<DeviceSample> samples;
        colors.convertToSamples(nullptr, 30000, points, samples, KX::Matrix4());
        // NaN is unequal to itself, so this picks the row with the broken matrix. The frame before
        // ended at 500, 600 and the beam stays there, which shows that the last good position
        // outlives the call.
        if (c.matrix.m[0] != c.matrix.m[0]) {
            // Nothing of a frame through a broken matrix is lit, nor drawn at 0.
            colors.convertToSamples(nullptr, 30000, points, samples, c.matrix);
            for (const DeviceSample& sample : samples) {
                EXPECT_EQ(sample.x, 500);
                EXPECT_EQ(sample.y, 600);
                for (uint16_t level : sample.channel)
                    EXPECT_EQ(level, 0);
            }
            continue;
        }
        ASSERT_EQ(samples.size(), 3u);
        EXPECT_EQ(samples[0].channel[0], 65535);
        // The bad point takes the position of the point before it, so the beam rests there, dark,
        // instead of jumping.
        EXPECT_EQ(samples[1].x, -1200);
        EXPECT_EQ(samples[1].y, 3400);
        for (uint16_t level : samples[1].channel)
            EXPECT_EQ(level, 0);
        EXPECT_EQ(samples[2].x, 500);
        EXPECT_EQ(samples[2].channel[0], 65535);
    }
}

TEST(ColorSettings, EveryPositionIsClampedToTheDeviceRangeAndAClampedPointIsDark)
{
    struct Case
    {
        double x, y;
        int16_t outX, outY;
        bool lit;
    };
    // 1e300 fits no integer type, so the limit must come before the conversion, which would
    // otherwise be undefined. What counts is the truncated value: 32768.0 is one past the range
    // and goes dark, whereas 32767.9 becomes 32767 and stays lit.
    const Case cases[] = {
        {1e300, -1e300, 32767, -32768, false}, {1e300, 0, 32767, 0, false},
        {40000.7, -40000.7, 32767, -32768, false}, {0, 32768.0, 0, 32767, false},
        {-32769.0, 5, -32768, 5, false},
        // Truncation alone brings these inside: nothing was clamped.
        {32767.9, -32768.9, 32767, -32768, true}, {-7.9, 7.9, -7, 7, true},
    };
    ColorSettings colors;
    colors.setColorDelay(0.0);
    for (unsigned k = 0; k < ColorSettings::MaxLasers; ++k)
        colors.laser(k)->setHueCurve({{0.0, 1.0}});
    OutputPointList points;
    for (const Case& c : cases) {
        points.push_back(OutputPoint(c.x, c.y, 0, 0xffffffff));
        // A lit point inside after each one, so that a dark one is not dark by its neighbour.
        points.push_back(OutputPoint(100, 100, 0, 0xffffffff));
    }
    std::vector<DeviceSample> samples;
    colors.convertToSamples(nullptr, 30000, points, samples, KX::Matrix4());
    ASSERT_EQ(samples.size(), points.size());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const DeviceSample& sample = samples[2 * i];
        EXPECT_EQ(sample.x, cases[i].outX) << i;
        EXPECT_EQ(sample.y, cases[i].outY) << i;
        const bool lit = std::any_of(std::begin(sample.channel), std::end(sample.channel),
                                     [](uint16_t level) { return level != 0; });
        EXPECT_EQ(lit, cases[i].lit) << i;
        EXPECT_EQ(samples[2 * i + 1].channel[0], 65535) << i;
    }
}

TEST(ColorSettings, WritesAndReadsItsValues)
{
    ColorSettings c;
    c.setColorDelay(-250.0);
    c.setMaximumIntensity(0.8);
    c.setGamma(2.2);
    c.syncChannels(channels(3));
    auto back = KXTest::readFromBuffer(KXTest::writeToBuffer(c));
    auto* r = dynamic_cast<ColorSettings*>(back.get());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->colorDelay(), -250.0);
    EXPECT_EQ(r->maximumIntensity(), 0.8);
    EXPECT_EQ(r->gamma(), 2.2);
    EXPECT_EQ(laserNames(*r), "Red,Green,Blue");
}

TEST(ColorSettings, ReadingLimitsValuesThatWouldBreakTheTable)
{
    // As an exponent, 0 would turn every level into full output and a negative one would send
    // level 0 to infinity; both come back as 0.1, the setter's lower limit.
    auto c = readColorSettings(-3000.0, 2.0, 0.0);
    EXPECT_EQ(c->colorDelay(), -2000.0);
    EXPECT_EQ(c->maximumIntensity(), 1.0);
    EXPECT_EQ(c->gamma(), 0.1);
    c->rebuildIntensityTable();
    EXPECT_EQ(c->intensityTableEntry(255), 65535);
    c = readColorSettings(150.0, 0.5, -1.0);
    EXPECT_EQ(c->colorDelay(), 150.0);
    EXPECT_EQ(c->maximumIntensity(), 0.5);
    EXPECT_EQ(c->gamma(), 0.1);
}

TEST(ColorSettings, ReadsOnlyItsOwnBlocksAndWarnsOfNewerOnes)
{
    // The stored 5.0 is ignored under a foreign id, so the default 100 remains. A newer version of
    // the right block is still read.
    EXPECT_EQ(readColorSettings(5.0, 0.5, 2.0, 0xB479AE)->colorDelay(), 100.0);
    testing::internal::CaptureStdout();
    EXPECT_EQ(readColorSettings(5.0, 0.5, 2.0, ColorSettings::kTypeId, 5)->colorDelay(), 5.0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "warning: newer!\n");
}

TEST(ColorSettings, ACopyCarriesValuesAndLasersButNoDelayLine)
{
    ColorSettings c;
    c.setGamma(3.0);
    c.laser(0)->setColorDelay(-300.0);
    OutputPointList points(3);
    std::vector<DeviceSample> samples;
    c.convertToSamples(nullptr, 30000, points, samples, KX::Matrix4());
    // The original has 6 samples waiting (-300 + 100 = -200 µs at 30000 per second), so the 0
    // found in the copy shows that the line was left behind.
    ASSERT_EQ(c.positionDelayLength(), 6u);
    std::unique_ptr<KX::ShowFileItem> item(c.clone());
    auto* copy = dynamic_cast<ColorSettings*>(item.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gamma(), 3.0);
    EXPECT_EQ(copy->positionDelayLength(), 0u);
    EXPECT_TRUE(copy->intensityTableDirty());
    EXPECT_EQ(laserNames(*copy), laserNames(c));
    EXPECT_EQ(copy->laser(0)->colorDelay(), -300.0);
}

/*
 * Exercises ScannerSettings from three sides: the setters and what they refuse or limit, the
 * matrix built from amplitude, offset, mirroring and swapping, and the reading of stored blocks.
 * The matrix tests go through mapped(), which sends one point through a configured object. The
 * storage tests either write a current object and read it back, or let readVersion() assemble an
 * older block field by field. The type registration is done once for the whole program, before the
 * tests run.
 */
#include "engine/geometry/kernel/matrix4.h"
#include "engine/model/container/blockfile.h"
#include "engine/output/projector/projector.h"
#include "engine/output/projector/projectortypes.h"
#include "engine/output/projector/scannersettings.h"

#include "tests/support/memorycontainer.h"
#include "tests/support/recordingobserver.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

using KX::ScannerSettings;
using KX::Vector;

namespace {

// The comma operator discards the call's result and yields true, so the registration runs while
// this constant is initialised and needs no test fixture.
const bool registered = (KX::registerProjectorTypes(), true);

// The default z is deliberately not zero: the matrix tests expect z to come out as 0, which an
// input of 0 could not show.
Vector mapped(const ScannerSettings& s, double x, double y, double z = 5.0)
{
    return s.outputMatrix().map(Vector(x, y, z));
}

// A scanner body of the given block version, as older programs wrote it.
std::unique_ptr<ScannerSettings> readVersion(int version)
{
    // The block has no field names, so the order of these writes is the format. Version 2 adds the
    // return-to-centre flag, version 3 the two mirror flags and version 4 the point rate, each in
    // the middle of the block; a reader that misjudges one of them takes all later values from the
    // wrong place.
    const std::string bytes = KXTest::writeContainer([&](KX::BlockFile& f) {
        f.beginBlock(ScannerSettings::kTypeId, version);
        f.writeString("label");
        f.writeBool(true);  // swap
        if (version >= 3) {
            f.writeBool(true);
            f.writeBool(true);
        }
        for (double v : {25.0, 10.0, 1.0, -1.0})
            f.writeDouble(v);  // checked against the scanner page's ranges
        if (version >= 4)
            f.writeInt32(45000);
        f.writeBool(false);
        f.writeUInt32(400);
        if (version >= 2)
            f.writeBool(true);
        // Number of curve points; each follows as an x, y pair, here with coordinates outside 0 to
        // 1.
        f.writeInt32(2);
        for (double v : {0.7, 2.0, -0.5, 0.5})
            f.writeDouble(v);
        f.endBlock();
    });
    auto f = KXTest::openContainer(bytes);
    auto s = std::make_unique<ScannerSettings>();
    // If the container does not open or starts with another block, the object keeps its defaults
    // and the caller's expectations fail.
    if (f && f->nextBlock() == ScannerSettings::kTypeId)
        s->readData(*f);
    return s;
}

}  // namespace

TEST(ScannerSettings, Defaults)
{
    ScannerSettings s;
    EXPECT_EQ(s.name(), "Scanners");
    EXPECT_EQ(s.pointsPerSecond(), 30000);
    EXPECT_EQ(s.extraValue(), 40u);
    EXPECT_TRUE(s.extraValueEnabled());
    EXPECT_EQ(s.amplitudeX(), 20.0);
    EXPECT_FALSE(s.swapXY() || s.invertX() || s.invertY() || s.returnToCenter());
}

TEST(ScannerSettings, OutputMatrixScalesAboutTheMiddleOfTheRange)
{
    // The expected values follow from a range of -32768 to 32767 with its middle at -0.5.
    // Amplitude scales the distance from that middle by volts / 20: at 10 V, 32767 becomes 32767.5
    // * 0.5 - 0.5 = 16383.25. Offset then adds 3276.75 per volt, so 5 V moves the point by
    // 16383.75. With swapping, input y = 1000 becomes x and gives 1000.5 * 0.5 - 0.5 = 499.75.
    struct Case
    {
        const char* what;
        std::function<void(ScannerSettings&)> set;
        double x, y;
        double outX, outY;
    };
    const Case cases[] = {
        {"defaults keep the point", [](ScannerSettings&) {}, 1234, -567, 1234, -567},
        {"amplitude 10 V, top", [](ScannerSettings& s) { s.setAmplitudeX(10); }, 32767, 0, 16383.25, 0},
        {"amplitude 10 V, bottom", [](ScannerSettings& s) { s.setAmplitudeX(10); }, -32768, 0, -16384.25, 0},
        {"mirror about -0.5", [](ScannerSettings& s) { s.setInvertX(true); }, 100, 7, -101, 7},
        {"mirror y", [](ScannerSettings& s) { s.setInvertY(true); }, 100, 7, 100, -8},
        {"offset +10 V at amplitude 0",
         [](ScannerSettings& s) {
             s.setAmplitudeX(0);
             s.setOffsetX(10);
         },
         0, 0, 32767, 0},
        {"offset -10 V at amplitude 0",
         [](ScannerSettings& s) {
             s.setAmplitudeY(0);
             s.setOffsetY(-10);
         },
         0, 0, 0, -32768},
        {"offset +5 V at amplitude 10", [](ScannerSettings& s) { s.setAmplitudeX(10); s.setOffsetX(5); }, 32767, 0,
         16383.25 + 16383.75, 0},
        // The setter takes any offset up to 10 V, the output only what the page allows with
        // the amplitude: at full scale none, so the scan never leaves the device's range.
        {"offset beyond the amplitude's limit", [](ScannerSettings& s) { s.setOffsetX(10); }, 1234, 0, 1234, 0},
        {"offset limited to 5 V at amplitude 10", [](ScannerSettings& s) { s.setAmplitudeX(10); s.setOffsetX(8); },
         32767, 0, 16383.25 + 16383.75, 0},
        {"swap before scaling",
         [](ScannerSettings& s) {
             s.setSwapXY(true);
             s.setAmplitudeX(10);
         },
         300, 1000, 499.75, 300},
    };
    for (const Case& c : cases) {
        // A fresh object for each case, so no setting carries over to the next.
        ScannerSettings s;
        c.set(s);
        const Vector v = mapped(s, c.x, c.y);
        EXPECT_DOUBLE_EQ(v.x, c.outX) << c.what;
        EXPECT_DOUBLE_EQ(v.y, c.outY) << c.what;
        EXPECT_EQ(v.z, 0.0) << c.what;
    }
}

// A refused value leaves the old one in place and sends no notification. Amplitude may be
// negative, down to -20 V. NaN must be refused as well, although it compares false with both
// bounds.
TEST(ScannerSettings, SignalSettersRefuseValuesOutOfRange)
{
    KXTest::RecordingObserver observer;
    ScannerSettings s;
    observer.attach(&s);
    EXPECT_FALSE(s.setAmplitudeX(20.5));
    EXPECT_EQ(s.amplitudeX(), 20.0);
    EXPECT_TRUE(s.setAmplitudeX(-20.0));
    EXPECT_EQ(s.amplitudeX(), -20.0);
    EXPECT_TRUE(s.setAmplitudeY(3.0));
    EXPECT_FALSE(s.setOffsetY(10.01));
    EXPECT_FALSE(s.setOffsetX(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_TRUE(s.setOffsetX(-10.0));
    // Three setters succeeded so far: amplitude x, amplitude y and offset x. The refused calls add
    // nothing to the count.
    EXPECT_EQ(observer.count(KXTest::RecordingObserver::Kind::Changed), 3);
    EXPECT_TRUE(s.setAmplitudeY(3.0));  // an equal value is stored and reported too
    EXPECT_EQ(observer.count(KXTest::RecordingObserver::Kind::Changed), 4);
}

// Unlike the signal setters, the rate setter limits a value and still returns true. Inside a
// projector the upper bound is 200000 here; without one it is the largest signed 32-bit number.
// Zero is raised to 1.
TEST(ScannerSettings, RateIsLimitedByTheProjectorsDevice)
{
    KX::Projector projector;
    ScannerSettings* s = projector.scannerSettings();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->setPointsPerSecond(250000));
    EXPECT_EQ(s->pointsPerSecond(), 200000);
    EXPECT_TRUE(s->setPointsPerSecond(0));
    EXPECT_EQ(s->pointsPerSecond(), 1);
    ScannerSettings alone;
    alone.setPointsPerSecond(0xffffffffu);
    EXPECT_EQ(alone.pointsPerSecond(), 0x7fffffff);
}

TEST(ScannerSettings, ExtraValueAndCurve)
{
    ScannerSettings s;
    // The setter takes its argument by reference and writes the limited value back, hence a
    // variable instead of a literal.
    int v = 200;
    s.setExtraValue(v);
    EXPECT_EQ(v, 180);
    EXPECT_EQ(s.extraValue(), 180u);
    v = -4;
    s.setExtraValue(v);
    EXPECT_EQ(v, 0);
    // An extra value of 0 also switches the feature off; the default of 40 has it on.
    EXPECT_FALSE(s.extraValueEnabled());
    // The setter limits both coordinates to 0 to 1 and sorts by x. Between points the curve is
    // linear: 0.5 lies halfway from 0.2 to 0.8, so the value is halfway from 0.6 to 0.2, which is
    // 0.4. Left of the first point its value is held.
    s.setCurve({{0.8, 0.2}, {0.2, 0.6}, {1.5, -1.0}});
    EXPECT_EQ(s.curve(), (KX::CurvePointList{{0.2, 0.6}, {0.8, 0.2}, {1.0, 0.0}}));
    EXPECT_DOUBLE_EQ(s.curveValue(0.5), 0.4);
    EXPECT_DOUBLE_EQ(s.curveValue(0.0), 0.6);
}

TEST(ScannerSettings, WritesAndReadsEveryField)
{
    // The values differ from the defaults, and x differs from y, so a skipped or exchanged field
    // shows up. Both offsets stay within what their amplitude allows, for example 3 V against a
    // limit of 3.75 V at 12.5 V.
    ScannerSettings s;
    s.setAmplitudeX(12.5);
    s.setAmplitudeY(-7.0);
    s.setOffsetX(3.0);
    s.setOffsetY(-2.0);
    s.setInvertX(true);
    s.setSwapXY(true);
    s.setReturnToCenter(true);
    s.setPointsPerSecond(45000);
    int extra = 0;
    s.setExtraValue(extra);
    s.setCurve({{0.1, 0.2}, {0.9, 0.8}});
    auto back = KXTest::readFromBuffer(KXTest::writeToBuffer(s));
    auto* r = dynamic_cast<ScannerSettings*>(back.get());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->amplitudeX(), 12.5);
    EXPECT_EQ(r->amplitudeY(), -7.0);
    EXPECT_EQ(r->offsetX(), 3.0);
    EXPECT_EQ(r->offsetY(), -2.0);
    EXPECT_TRUE(r->invertX());
    EXPECT_FALSE(r->invertY());
    EXPECT_TRUE(r->swapXY());
    EXPECT_TRUE(r->returnToCenter());
    EXPECT_EQ(r->pointsPerSecond(), 45000);
    EXPECT_EQ(r->extraValue(), 0u);
    EXPECT_FALSE(r->extraValueEnabled());
    EXPECT_EQ(r->curve(), s.curve());
}

TEST(ScannerSettings, ReadsOlderVersions)
{
    // A field that a version does not contain keeps its default, such as the rate of 30000 before
    // version 4.
    for (int version : {1, 2, 3, 4}) {
        SCOPED_TRACE(version);
        auto s = readVersion(version);
        EXPECT_EQ(s->label(), "label");
        EXPECT_TRUE(s->swapXY());
        EXPECT_EQ(s->invertX(), version >= 3);
        EXPECT_EQ(s->invertY(), version >= 3);
        EXPECT_EQ(s->returnToCenter(), version >= 2);
        EXPECT_EQ(s->pointsPerSecond(), version >= 4 ? 45000 : 30000);
        // Beyond the page's ranges: the nearest bound; the offset at full scale has none left.
        EXPECT_EQ(s->amplitudeX(), 20.0);
        EXPECT_EQ(s->amplitudeY(), 10.0);
        EXPECT_EQ(s->offsetX(), 0.0);
        EXPECT_EQ(s->offsetY(), -1.0);
        EXPECT_EQ(s->extraValue(), 180u);
        // Reading limits the coordinates but keeps the stored order, whereas setCurve() would have
        // sorted these points.
        EXPECT_EQ(s->curve(), (KX::CurvePointList{{0.7, 1.0}, {0.0, 0.5}}));
    }
}

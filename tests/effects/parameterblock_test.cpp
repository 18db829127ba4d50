/*
 * Checks the stored form of a parameter curve: what ParameterBlock::write puts into a block and
 * what ParameterBlock::read makes of versions 1 to 4, whole or damaged. containerWith wraps a body
 * into an in-memory container, withBlock opens it at the block, and readCurve runs the reader with
 * the version found in the header. Bodies come from write or are put together field by field,
 * where the order of the calls is the format itself. Damage has two outcomes: a count or length
 * that does not fit makes read return false, while a number out of range is corrected, counted and
 * named.
 */
#include "engine/effects/parameterblock.h"
#include "engine/effects/parametercurve.h"
#include "engine/effects/waveform.h"
#include "engine/model/container/blockfile.h"
#include "tests/support/testpaths.h"
#include "tests/support/memorycontainer.h"
#include "tests/support/testfiles.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>

namespace {

using KX::BlockFile;
using KX::ParameterBlock;
using KX::ParameterCurve;
using KX::ParameterPoint;

constexpr int parameterType = 0xB4799F;

// A container holding one parameter block of the given version whose body `body` writes.
std::string containerWith(int version, const std::function<void(BlockFile&)>& body)
{
    // beginBlock and endBlock must enclose the body, and closeBuffer has to come last because it
    // delivers the bytes. Failures are reported with EXPECT, as ASSERT needs a function that
    // returns void.
    BlockFile f;
    EXPECT_EQ(f.createBuffer("KXCO", &KXTest::testKeys()), 1);
    f.beginBlock(parameterType, version);
    body(f);
    f.endBlock();
    std::string bytes;
    EXPECT_EQ(f.closeBuffer(bytes), 0);
    return bytes;
}

// Opens the container at its parameter block; `use` reads it.
void withBlock(const std::string& bytes, const std::function<void(BlockFile&)>& use)
{
    // A failed ASSERT leaves only this function and not the test: `use` is then not called, and
    // readCurve returns false.
    BlockFile f;
    ASSERT_EQ(f.openBuffer(bytes, "KXCO", &KXTest::testKeys()), 0);
    ASSERT_EQ(f.nextBlock(), parameterType);
    use(f);
}

// Returns what the reader reports. The variable name is passed through untouched, so a caller can
// preset it and see whether the block's version stored one.
bool readCurve(const std::string& bytes, ParameterCurve& curve, std::string& variable)
{
    bool ok = false;
    withBlock(bytes, [&](BlockFile& f) { ok = ParameterBlock::read(f, f.blockVersion(), curve, variable); });
    return ok;
}

std::string hexFixture(const std::string& name)
{
    const std::string text = KXTest::readFile(KXTest::dataPath(name));
    EXPECT_FALSE(text.empty()) << name;
    return KXTest::bytesFromHexText(text);
}

// The curve the fixture parameter_v4_body.hex describes.
ParameterCurve fixtureCurve()
{
    // The values set here are also in the fixture file, so changing one of them means changing the
    // fixture as well.
    ParameterCurve c;
    KX::ParameterDescriptor d;
    d.step = 9;
    d.clamp = true;
    d.minimum = -90;
    d.maximum = 90;
    d.defaultStart = 0;
    d.defaultEnd = 45;
    d.unit = "\u00b0";
    c.setDescriptor(d);
    c.setStartValue(12.5);
    c.setEndValue(87.25);
    c.setSourceKind(ParameterCurve::SourcePath);
    // The order is kind, position, value, then position and value of each handle. The value
    // repeats the start value of 12.5 set above.
    c.setPathPoint(0, ParameterPoint{34, 0, 12.5, 0.25, 20, 0.75, 30});
    c.insertPathPoint(2, 0.5, 50);
    c.setRepetition(2);
    c.setRepeatMode(ParameterCurve::RepeatReflect);
    c.setShift(-0.25);
    c.setWaveformType(17);
    c.setSampling(8);
    // Sixteen different bytes, so that a swapped or shifted key shows in the byte comparison.
    c.setRandomKey({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    c.setSmooth(true);
    c.setFanType(ParameterCurve::FanLayerIndex);
    c.setFanAmount(0.125);
    return c;
}

void expectSamePoints(const ParameterCurve& a, const ParameterCurve& b)
{
    // The loop indexes both lists by the length of the first, so it must not run when the sizes
    // differ. The doubles below are compared exactly because storing keeps their bits.
    ASSERT_EQ(a.points().size(), b.points().size());
    for (size_t i = 0; i < a.points().size(); ++i) {
        const ParameterPoint& p = a.points()[i];
        const ParameterPoint& q = b.points()[i];
        EXPECT_EQ(p.kind, q.kind) << i;
        EXPECT_EQ(p.position, q.position) << i;
        EXPECT_EQ(p.value, q.value) << i;
        EXPECT_EQ(p.handle1Position, q.handle1Position) << i;
        EXPECT_EQ(p.handle1Value, q.handle1Value) << i;
        EXPECT_EQ(p.handle2Position, q.handle2Position) << i;
        EXPECT_EQ(p.handle2Value, q.handle2Value) << i;
    }
}

TEST(ParameterBlockTest, WritesVersionFourByteExact)
{
    const std::string bytes =
        containerWith(ParameterBlock::version, [](BlockFile& f) { ParameterBlock::write(f, fixtureCurve(), "Speed"); });
    withBlock(bytes, [](BlockFile& f) {
        EXPECT_EQ(f.blockVersion(), 4);
        // immediateSize gives the length of the body. The string gets that size first because
        // readBytes fills it in place.
        std::string body(static_cast<size_t>(f.immediateSize()), '\0');
        f.readBytes(&body[0], body.size());
        const std::string expected = hexFixture("effects/parameter_v4_body.hex");
        EXPECT_EQ(body.size(), expected.size());
        // Compared as a bool so that a mismatch prints this message and not two binary strings.
        // The size check before it tells a wrong length from wrong contents.
        EXPECT_TRUE(body == expected) << "the body differs from the fixture";
    });
}

// A mistake made the same way in write and read would cancel out here; the comparison with the
// fixture above is what catches it.
TEST(ParameterBlockTest, VersionFourRoundTrips)
{
    const ParameterCurve original = fixtureCurve();
    const std::string bytes =
        containerWith(ParameterBlock::version, [&](BlockFile& f) { ParameterBlock::write(f, original, "Speed"); });
    ParameterCurve c;
    std::string variable;
    ASSERT_TRUE(readCurve(bytes, c, variable));
    EXPECT_EQ(variable, "Speed");
    EXPECT_EQ(c.sourceKind(), original.sourceKind());
    EXPECT_EQ(c.startValue(), 12.5);
    EXPECT_EQ(c.endValue(), 87.25);
    EXPECT_EQ(c.repetition(), 2);
    EXPECT_EQ(c.repeatMode(), 3u);
    EXPECT_EQ(c.shift(), -0.25);
    EXPECT_EQ(c.waveformType(), 17u);
    EXPECT_EQ(c.sampling(), 8u);
    EXPECT_EQ(c.randomKey(), original.randomKey());
    EXPECT_TRUE(c.smoothCurves());
    EXPECT_EQ(c.fanType(), 2u);
    EXPECT_EQ(c.fanAmount(), 0.125);
    EXPECT_EQ(c.descriptor().step, 9);
    EXPECT_TRUE(c.descriptor().clamp);
    EXPECT_EQ(c.descriptor().minimum, -90);
    EXPECT_EQ(c.descriptor().maximum, 90);
    EXPECT_EQ(c.descriptor().defaultEnd, 45);
    EXPECT_EQ(c.descriptor().unit, "\u00b0");
    expectSamePoints(c, original);
    // Evaluating both curves checks that nothing the calculation needs was left out of the block,
    // beyond the fields compared one by one.
    for (double p : {0.0, 0.2, 0.6, 0.95}) {
        bool v1, v2;
        EXPECT_EQ(c.valueAt(v1, p), original.valueAt(v2, p)) << p;
    }
}

// Older bodies written field by field as those versions stored them.
void writeCommonHead(BlockFile& f)
{
    // This head is the same in versions 1 to 4. Fan fields follow from version 3 on and the
    // variable name in version 4, then the descriptor, the point count and the points.
    f.writeInt32(2);      // waveform source
    f.writeDouble(10);    // start
    f.writeDouble(30);    // end
    f.writeDouble(2);     // repetition
    f.writeInt32(2);      // pad
    f.writeDouble(0.5);   // shift
    f.writeInt32(5);      // cubic in
    f.writeInt32(3);      // sampling
    // The words are stored low byte first, so 0x04030201 becomes the bytes 1, 2, 3, 4, and the
    // whole key runs from 1 to 16, as the loop over randomKey expects.
    f.writeUInt32(0x04030201u);
    f.writeUInt32(0x08070605u);
    f.writeUInt32(0x0c0b0a09u);
    f.writeUInt32(0x100f0e0du);
    f.writeBool(false);
}

void writeDescriptor(BlockFile& f)
{
    // In order: step, clamp, minimum, maximum, default start, default end and unit.
    f.writeDouble(2.5);
    f.writeBool(false);
    f.writeDouble(0);
    f.writeDouble(50);
    f.writeDouble(10);
    f.writeDouble(30);
    f.writeString("%");
}

// What sets the versions apart: version 2 gives the points handles, version 3 adds the fan fields
// and version 4 the variable name.
struct OldVersionCase
{
    int version;
    bool hasFan;
    bool hasVariable;
    bool legacyPoints;
};

TEST(ParameterBlockTest, ReadsVersionsOneToFour)
{
    const OldVersionCase cases[] = {
        {1, false, false, true},
        {2, false, false, false},
        {3, true, false, false},
        {4, true, true, false},
    };
    for (const OldVersionCase& vc : cases) {
        SCOPED_TRACE("version " + std::to_string(vc.version));
        const std::string bytes = containerWith(vc.version, [&](BlockFile& f) {
            writeCommonHead(f);
            // Fields have no tags, so writing one that the version does not have, or leaving one
            // out, would shift everything read after it.
            if (vc.hasFan) {
                f.writeInt32(1);
                f.writeDouble(0.05);
            }
            if (vc.hasVariable)
                f.writeString("Level");
            writeDescriptor(f);
            f.writeInt32(3);
            if (vc.legacyPoints) {
                // A version 1 point takes 20 bytes, two doubles and an int32, against 52 for the
                // later form with six doubles. The middle kind is 7 to reach the conversion for
                // kinds other than 1.
                const struct
                {
                    double position, value;
                    int32_t kind;
                } old[] = {{0, 10, 1}, {0.4, 20, 7}, {1, 30, 1}};
                for (const auto& p : old) {
                    f.writeDouble(p.position);
                    f.writeDouble(p.value);
                    f.writeInt32(p.kind);
                }
            } else {
                // The kind is first in the struct but last in the stored point, so the loop below
                // writes it after the handles.
                const ParameterPoint pts[] = {{2, 0, 10, 0, 0, 0, 0}, {34, 0.4, 20, 0.1, 21, 0.9, 29}, {2, 1, 30, 0, 0, 0, 0}};
                for (const ParameterPoint& p : pts) {
                    f.writeDouble(p.position);
                    f.writeDouble(p.value);
                    f.writeDouble(p.handle1Position);
                    f.writeDouble(p.handle1Value);
                    f.writeDouble(p.handle2Position);
                    f.writeDouble(p.handle2Value);
                    f.writeInt32(static_cast<int32_t>(p.kind));
                }
            }
        });

        ParameterCurve c;
        c.setFanType(ParameterCurve::FanBusIndexY);  // kept when the version has no fan fields
        c.setFanAmount(0.7);
        // No version stores this text, so finding it afterwards proves that the reader left the
        // variable alone.
        std::string variable = "kept";
        ASSERT_TRUE(readCurve(bytes, c, variable));
        EXPECT_EQ(c.sourceKind(), 2u);
        EXPECT_EQ(c.startValue(), 10);
        EXPECT_EQ(c.endValue(), 30);
        EXPECT_EQ(c.repetition(), 2);
        EXPECT_EQ(c.repeatMode(), 2u);
        EXPECT_EQ(c.shift(), 0.5);
        EXPECT_EQ(c.waveformType(), 5u);
        EXPECT_EQ(c.sampling(), 3u);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(c.randomKey()[i], i + 1);
        EXPECT_EQ(c.descriptor().maximum, 50);
        EXPECT_EQ(c.descriptor().step, 2.5);
        // Versions 1 and 2 leave the presets in place: 4 is FanBusIndexY, and the amount stays at
        // 0.7.
        EXPECT_EQ(c.fanType(), vc.hasFan ? 1u : 4u);
        EXPECT_EQ(c.fanAmount(), vc.hasFan ? 0.05 : 0.7);
        EXPECT_EQ(variable, vc.hasVariable ? "Level" : "kept");

        ASSERT_EQ(c.points().size(), 3u);
        const ParameterPoint& mid = c.points()[1];
        EXPECT_EQ(mid.position, 0.4);
        EXPECT_EQ(mid.value, 20);
        if (vc.legacyPoints) {
            // Stored kind 1 is an eased linear segment, anything else a curve on the point itself.
            EXPECT_EQ(c.points()[0].kind, 2u);
            EXPECT_EQ(mid.kind, 34u);
            EXPECT_EQ(mid.handle1Position, 0.4);
            EXPECT_EQ(mid.handle1Value, 20);
            EXPECT_EQ(mid.handle2Position, 0.4);
            EXPECT_EQ(mid.handle2Value, 20);
        } else {
            EXPECT_EQ(mid.kind, 34u);
            EXPECT_EQ(mid.handle1Position, 0.1);
            EXPECT_EQ(mid.handle2Value, 29);
        }
    }
}

TEST(ParameterBlockTest, PointsAreSortedAfterReading)
{
    // Version 2 has neither fan fields nor a variable name, so the descriptor follows the head
    // directly.
    const std::string unsorted = containerWith(2, [](BlockFile& f) {
        writeCommonHead(f);
        writeDescriptor(f);
        f.writeInt32(3);
        for (double pos : {1.0, 0.0, 0.5}) {
            // The first of the six doubles is the position. The other five, value and handles
            // alike, get ten times the position; only the positions are checked.
            for (int i = 0; i < 6; ++i)
                f.writeDouble(i == 0 ? pos : pos * 10);
            f.writeInt32(2);
        }
    });
    ParameterCurve c;
    std::string variable;
    ASSERT_TRUE(readCurve(unsorted, c, variable));
    ASSERT_EQ(c.points().size(), 3u);
    EXPECT_EQ(c.points()[0].position, 0);
    EXPECT_EQ(c.points()[1].position, 0.5);
    EXPECT_EQ(c.points()[2].position, 1);

    // An empty stored list stays empty: it evaluates to 0 rather than inventing points.
    const std::string empty = containerWith(4, [](BlockFile& f) {
        ParameterCurve none;
        none.setPoints({});
        ParameterBlock::write(f, none, "");
    });
    ParameterCurve e;
    ASSERT_TRUE(readCurve(empty, e, variable));
    EXPECT_TRUE(e.points().empty());
    // pathValueAt asks the path directly, so the result does not depend on the source kind of the
    // curve.
    EXPECT_EQ(e.pathValueAt(0.5), 0);
}

// count is what the block claims, pointsWritten is how many points really follow.
struct HostileCase
{
    const char* what;
    int32_t count;
    int pointsWritten;
};

TEST(ParameterBlockTest, CountsThatDoNotFitAreRefused)
{
    // The count has to be compared with the bytes that are left before memory is set aside for it.
    // At 52 bytes a point, 0x7FFFFFFF points would need about 111 GB, which 32-bit arithmetic
    // cannot hold, and INT32_MIN has no positive counterpart. In the last row 3 points need 156
    // bytes, but only 104 are there.
    const HostileCase cases[] = {
        {"huge count", 0x7FFFFFFF, 1},
        {"negative count", -1, 1},
        {"most negative count", INT32_MIN, 0},
        {"one point more than stored", 3, 2},
    };
    for (const HostileCase& hc : cases) {
        SCOPED_TRACE(hc.what);
        const std::string bytes = containerWith(4, [&](BlockFile& f) {
            writeCommonHead(f);
            // Fan type, fan amount and variable name, which version 4 expects between the head and
            // the descriptor.
            f.writeInt32(0);
            f.writeDouble(0);
            f.writeString("");
            writeDescriptor(f);
            f.writeInt32(hc.count);
            for (int i = 0; i < hc.pointsWritten; ++i) {
                for (int k = 0; k < 6; ++k)
                    f.writeDouble(0.5);
                f.writeInt32(2);
            }
        });
        ParameterCurve c;
        std::string variable;
        // The refusal comes at the points, after start and end were read. The points left in the
        // curve therefore carry 10 and 30 and not the values of a new curve.
        EXPECT_FALSE(readCurve(bytes, c, variable));
        // The default two points between the stored start and end values.
        ASSERT_EQ(c.points().size(), 2u);
        EXPECT_EQ(c.points()[0].value, 10);
        EXPECT_EQ(c.points()[1].value, 30);
    }
}

TEST(ParameterBlockTest, TruncatedBodiesEndCleanly)
{
    const std::string full =
        containerWith(4, [](BlockFile& f) { ParameterBlock::write(f, fixtureCurve(), "Speed"); });
    std::string body;
    withBlock(full, [&](BlockFile& f) {
        body.resize(static_cast<size_t>(f.immediateSize()));
        f.readBytes(&body[0], body.size());
    });
    // Steps of 7 share no factor with the field sizes 8 and 4, so cuts fall inside fields as well
    // as between them. The complete length is not tried, as cut stays below body.size().
    for (size_t cut = 0; cut < body.size(); cut += 7) {
        const std::string bytes = containerWith(4, [&](BlockFile& f) { f.writeBytes(body.data(), cut); });
        ParameterCurve c;
        std::string variable;
        EXPECT_FALSE(readCurve(bytes, c, variable)) << cut;
        // A curve whose reading broke off must still be usable, so it is evaluated once more. The
        // value itself is of no interest.
        bool valid;
        (void)c.valueAt(valid, 0.5);
    }
}

}  // namespace

namespace {

// Every stored number of a version 4 parameter, legitimate unless a case changes one.
struct StoredParameter
{
    // storedParameter writes start and end twice, as the values of the curve and as those of the
    // first and last point. Changing one of them therefore damages two stored fields.
    double start = 10, end = 30, repetition = 2, shift = 0.5, fanAmount = 0.05;
    int32_t sampling = 3;
    double step = 2.5, minimum = 0, maximum = 50, defaultStart = 10, defaultEnd = 30;
    // These belong to the middle one of the three points and its first handle; its second handle
    // is fixed at 0.9 and 29.
    double position = 0.4, value = 20, handlePosition = 0.1, handleValue = 21;
};

std::string storedParameter(const StoredParameter& s)
{
    return containerWith(4, [&](BlockFile& f) {
        f.writeInt32(3);
        f.writeDouble(s.start);
        f.writeDouble(s.end);
        f.writeDouble(s.repetition);
        f.writeInt32(4);
        f.writeDouble(s.shift);
        f.writeInt32(2);
        f.writeInt32(s.sampling);
        for (int i = 0; i < 4; ++i)
            f.writeUInt32(0);
        f.writeBool(false);
        f.writeInt32(1);
        f.writeDouble(s.fanAmount);
        f.writeString("");
        f.writeDouble(s.step);
        f.writeBool(true);
        f.writeDouble(s.minimum);
        f.writeDouble(s.maximum);
        f.writeDouble(s.defaultStart);
        f.writeDouble(s.defaultEnd);
        f.writeString("%");
        f.writeInt32(3);
        const ParameterPoint points[] = {{34, 0, s.start, 0, 0, 1, 0},
                                         {34, s.position, s.value, s.handlePosition, s.handleValue, 0.9, 29},
                                         {2, 1, s.end, 0, 0, 0, 0}};
        for (const ParameterPoint& p : points) {
            f.writeDouble(p.position);
            f.writeDouble(p.value);
            f.writeDouble(p.handle1Position);
            f.writeDouble(p.handle1Value);
            f.writeDouble(p.handle2Position);
            f.writeDouble(p.handle2Value);
            f.writeInt32(static_cast<int32_t>(p.kind));
        }
    });
}

} // namespace

TEST(ParameterBlockTest, StoredNumbersOutsideTheirEditorsRangeAreCorrectedAndCounted)
{
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* label;
        // Changes the stored numbers before they are written; `read` then picks the number to
        // compare with `expected` from the curve that was read.
        std::function<void(StoredParameter&)> damage;
        std::function<double(const ParameterCurve&)> read;
        double expected;
        const char* field; // null: nothing corrected
    };
    auto middle = [](const ParameterCurve& c) { return c.points()[1]; };
    // Infinite or oversized numbers go to the nearest limit, such as 1000 for a repetition of
    // 1e300, and NaN gets a fallback that depends on the field. Order matters in the -inf row: the
    // maximum first becomes -1e18, which lies below the minimum of 0, so the two are swapped and
    // -1e18 ends up as the minimum. Default, end and point values are held to the range 0 to 50,
    // so -500 becomes 0 and 1e300 becomes 50.
    const Case cases[] = {
        {"whole", [](StoredParameter&) {}, [](const ParameterCurve& c) { return c.startValue(); }, 10, nullptr},
        {"repetition NaN", [&](StoredParameter& s) { s.repetition = nan; },
         [](const ParameterCurve& c) { return c.repetition(); }, 1, "parameter repetition"},
        {"repetition 1e300", [](StoredParameter& s) { s.repetition = 1e300; },
         [](const ParameterCurve& c) { return c.repetition(); }, 1000, "parameter repetition"},
        {"shift -500", [](StoredParameter& s) { s.shift = -500; }, [](const ParameterCurve& c) { return c.shift(); },
         -1, "parameter shift"},
        {"fan amount inf", [&](StoredParameter& s) { s.fanAmount = inf; },
         [](const ParameterCurve& c) { return c.fanAmount(); }, 1, "parameter fan amount"},
        {"sampling negative", [](StoredParameter& s) { s.sampling = -7; },
         [](const ParameterCurve& c) { return double(c.sampling()); }, 0, "parameter sampling"},
        {"minimum NaN", [&](StoredParameter& s) { s.minimum = nan; },
         [](const ParameterCurve& c) { return c.descriptor().minimum; }, 0, "parameter minimum"},
        {"maximum inf", [&](StoredParameter& s) { s.maximum = inf; },
         [](const ParameterCurve& c) { return c.descriptor().maximum; }, 1e18, "parameter maximum"},
        {"maximum -inf gives the lowest bound, then the range is turned", [&](StoredParameter& s) { s.maximum = -inf; },
         [](const ParameterCurve& c) { return c.descriptor().minimum; }, -1e18, "parameter maximum"},
        {"inverted range", [](StoredParameter& s) { s.minimum = 50, s.maximum = 0; },
         [](const ParameterCurve& c) { return c.descriptor().maximum - c.descriptor().minimum; }, 50,
         "parameter range"},
        {"step NaN", [&](StoredParameter& s) { s.step = nan; },
         [](const ParameterCurve& c) { return c.descriptor().step; }, 2.5, "parameter step"},
        {"step 0", [](StoredParameter& s) { s.step = 0; },
         [](const ParameterCurve& c) { return c.descriptor().step; }, 2.5, "parameter step"},
        {"default start below the range", [](StoredParameter& s) { s.defaultStart = -500; },
         [](const ParameterCurve& c) { return c.descriptor().defaultStart; }, 0, "parameter default start"},
        {"default end NaN", [&](StoredParameter& s) { s.defaultEnd = nan; },
         [](const ParameterCurve& c) { return c.descriptor().defaultEnd; }, 50, "parameter default end"},
        {"end value 1e300", [](StoredParameter& s) { s.end = 1e300; },
         [](const ParameterCurve& c) { return c.points().back().value; }, 50, "parameter end value"},
        {"point position NaN", [&](StoredParameter& s) { s.position = nan; },
         [&](const ParameterCurve& c) { return c.points()[1].position; }, 0, "parameter point position"},
        {"point value -inf", [&](StoredParameter& s) { s.value = -inf; },
         [&](const ParameterCurve& c) { return middle(c).value; }, 0, "parameter point value"},
        {"handle position 1e300", [](StoredParameter& s) { s.handlePosition = 1e300; },
         [&](const ParameterCurve& c) { return middle(c).handle1Position; }, 1, "parameter handle position"},
        {"handle value NaN", [&](StoredParameter& s) { s.handleValue = nan; },
         [&](const ParameterCurve& c) { return middle(c).handle1Value; }, 0, "parameter handle value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        StoredParameter stored;
        c.damage(stored);
        const std::string bytes = storedParameter(stored);
        withBlock(bytes, [&](BlockFile& f) {
            ParameterCurve curve;
            std::string variable;
            // A number out of range is no reason to refuse the block: read still returns true,
            // unlike with a point count that does not fit.
            ASSERT_TRUE(ParameterBlock::read(f, f.blockVersion(), curve, variable));
            // NaN compares unequal to everything, so one that was left uncorrected fails here too.
            EXPECT_EQ(c.read(curve), c.expected);
            // Whatever was stored, the curve is made of numbers within its range.
            const KX::ParameterDescriptor& d = curve.descriptor();
            EXPECT_TRUE(std::isfinite(d.minimum) && std::isfinite(d.maximum) && d.minimum <= d.maximum);
            EXPECT_TRUE(std::isfinite(d.step) && d.step > 0);
            bool valid = false;
            // Start and end are read as stored in the curve, while valueAt and curveAt calculate
            // from its fields, so a number that is not finite can also surface here from a point
            // or a setting.
            for (double v : {curve.startValue(), curve.endValue(), curve.valueAt(valid, 0.3), curve.curveAt(0.7)}) {
                EXPECT_TRUE(std::isfinite(v)) << v;
            }
            if (c.field) {
                // One damaged number can cause several corrections: an end of 1e300 also sits in
                // the last point, and a corrected maximum can turn the range. The count is
                // therefore a lower limit, and only the first name is compared.
                EXPECT_GE(f.correctedValues(), 1u);
                EXPECT_EQ(f.correctedFields().front(), c.field);
            } else {
                // Numbers within their ranges must pass without any report, so that a count above
                // 0 means something was really changed.
                EXPECT_EQ(f.correctedValues(), 0u);
            }
        });
    }
}

/*
 * Checks how a ParameterCurve turns a position into a value, from a constant, a waveform or a path
 * of points, and how its setters limit what they store. The table tests build one curve per row
 * and compare valueAt or fannedPosition with a number worked out by hand. The path tests edit the
 * points step by step, so later index checks depend on the edits before them. Start and end values
 * are mirrored in the first and last path points, which several tests read from both sides. The
 * last test evaluates one shared set of curves on two threads and expects exactly the
 * single-threaded results.
 */
#include "engine/effects/parametercurve.h"
#include "engine/effects/waveform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>
#include <vector>

namespace {

using KX::ParameterCurve;
using KX::ParameterPoint;

// One row of the evaluation table: the curve settings, the position to evaluate, and the value and
// validity valueAt must give. Start and end have to stay within 0 to 100, because the setters
// clamp to a fresh curve's range.
struct EvalCase
{
    const char* what;
    uint32_t source;
    uint32_t waveform;
    double start, end;
    double repetition;
    uint32_t mode;
    double shift;
    // 0 leaves the curve continuous; n above 0 cuts a run into n steps.
    uint32_t sampling;
    double position;
    double expected;
    // Rows that expect false still have their value compared, and valueAt gives 0 there.
    bool valid;
};

constexpr uint32_t W = ParameterCurve::SourceWaveform;
constexpr uint32_t C = ParameterCurve::SourceConstant;
constexpr uint32_t None = ParameterCurve::RepeatNone;
constexpr uint32_t Pad = ParameterCurve::RepeatPad;
constexpr uint32_t Reflect = ParameterCurve::RepeatReflect;
constexpr uint32_t Restart = ParameterCurve::RepeatRestart;
constexpr uint32_t Lin = KX::Waveform::Linear;

// The position is scaled by the repetition and moved by the shift before the repeat mode folds it
// into one run. Restart x2 at 0.75 gives 1.5, so 0.5 of a run and 50. Reflect x2 at 0.625 gives
// 1.25, which runs back to 0.75 and 75. Repetition -1 at 0.25 gives -0.25, which wraps to 0.75.
// With 4 samples, 0.3 falls in step 1 of 0 to 3, so the value is a third of the way. 1e308 times
// 1000 overflows to infinity, which Pad must hold at the end value.
const EvalCase evalCases[] = {
    {"constant ignores the position", C, Lin, 0, 100, 1, Restart, 0, 0, 0.7, 0, true},
    {"constant ignores repeat None", C, Lin, 42, 100, 1, None, 0, 0, 5, 42, true},
    {"linear inside the run", W, Lin, 0, 100, 1, Restart, 0, 0, 0.25, 25, true},
    {"restart: 1 is the next run's start", W, Lin, 0, 100, 1, Restart, 0, 0, 1, 0, true},
    {"pad: 1 holds the end", W, Lin, 0, 100, 1, Pad, 0, 0, 1, 100, true},
    {"none: 1 is outside", W, Lin, 0, 100, 1, None, 0, 0, 1, 0, false},
    {"none: inside", W, Lin, 0, 100, 1, None, 0, 0, 0.999, 99.9, true},
    {"restart x2 at 0.25", W, Lin, 0, 100, 2, Restart, 0, 0, 0.25, 50, true},
    {"restart x2 at 0.75", W, Lin, 0, 100, 2, Restart, 0, 0, 0.75, 50, true},
    {"reflect x2 first run forwards", W, Lin, 0, 100, 2, Reflect, 0, 0, 0.125, 25, true},
    {"reflect x2 at 0.625", W, Lin, 0, 100, 2, Reflect, 0, 0, 0.625, 75, true},
    {"reflect x2 at 0.875", W, Lin, 0, 100, 2, Reflect, 0, 0, 0.875, 25, true},
    {"none shift 0.5 inside", W, Lin, 0, 100, 1, None, 0.5, 0, 0.25, 75, true},
    {"none shift 0.5 just inside", W, Lin, 0, 100, 1, None, 0.5, 0, 0.4999, 99.99, true},
    {"none shift 0.5 at 0.5", W, Lin, 0, 100, 1, None, 0.5, 0, 0.5, 0, false},
    {"none shift 0.5 beyond", W, Lin, 0, 100, 1, None, 0.5, 0, 0.8, 0, false},
    {"pad shift -0.5 before", W, Lin, 0, 100, 1, Pad, -0.5, 0, 0.25, 0, true},
    {"pad shift -0.5 from 0.5", W, Lin, 0, 100, 1, Pad, -0.5, 0, 0.75, 25, true},
    {"pad shift -0.5 at 1", W, Lin, 0, 100, 1, Pad, -0.5, 0, 1, 50, true},
    {"pad before the start", W, Lin, 0, 100, 1, Pad, 0, 0, -3, 0, true},
    {"sampling 4 at 0", W, Lin, 0, 100, 1, Restart, 0, 4, 0, 0, true},
    {"sampling 4 at 0.3", W, Lin, 0, 100, 1, Restart, 0, 4, 0.3, 100.0 / 3, true},
    {"sampling 4 at 0.6", W, Lin, 0, 100, 1, Restart, 0, 4, 0.6, 200.0 / 3, true},
    {"sampling 4 at 0.9", W, Lin, 0, 100, 1, Restart, 0, 4, 0.9, 100, true},
    {"sampling 1 everywhere the start", W, Lin, 10, 100, 1, Restart, 0, 1, 0.8, 10, true},
    {"negative repetition runs backwards", W, Lin, 0, 100, -1, Restart, 0, 0, 0.25, 75, true},
    {"start above end", W, Lin, 80, 20, 1, Restart, 0, 0, 0.5, 50, true},
    {"sin inout waveform", W, KX::Waveform::SinInOut, 0, 100, 1, Restart, 0, 0, 0.5, 50, true},
    {"unknown waveform holds the start", W, 99, 30, 100, 1, Restart, 0, 0, 0.5, 30, true},
    {"unknown source kind gives the start", 7, Lin, 30, 100, 1, Restart, 0, 0, 0.5, 30, true},
    {"unknown repeat mode restarts", W, Lin, 0, 100, 2, 9, 0, 0, 0.75, 50, true},
    {"NaN position is 0", W, Lin, 0, 100, 1, Restart, 0.25, 0, std::numeric_limits<double>::quiet_NaN(), 25,
     true},
    {"infinite position is 0", W, Lin, 0, 100, 1, Pad, 0, 0, std::numeric_limits<double>::infinity(), 0, true},
    {"overflowing run with pad", W, Lin, 0, 100, 1000, Pad, 0, 0, 1e308, 100, true},
    {"overflowing run with reflect", W, Lin, 0, 100, -1000, Reflect, 0, 0, 1e308, 0, true},
    {"huge position with none", W, Lin, 0, 100, 1, None, 0, 0, 1e300, 0, false},
};

ParameterCurve makeCurve(const EvalCase& c)
{
    ParameterCurve curve;
    curve.setSourceKind(c.source);
    curve.setWaveformType(c.waveform);
    curve.setStartValue(c.start);
    curve.setEndValue(c.end);
    curve.setRepetition(c.repetition);
    curve.setRepeatMode(c.mode);
    curve.setShift(c.shift);
    curve.setSampling(c.sampling);
    return curve;
}

TEST(ParameterCurveTest, EvaluationTable)
{
    for (const EvalCase& c : evalCases) {
        const ParameterCurve curve = makeCurve(c);
        // Starts as the opposite of the expected flag, so the check fails if valueAt leaves it
        // unwritten.
        bool valid = !c.valid;
        EXPECT_NEAR(curve.valueAt(valid, c.position), c.expected, 1e-9) << c.what;
        EXPECT_EQ(valid, c.valid) << c.what;
    }
}

TEST(ParameterCurveTest, FreshCurveHasTheDefaultDescriptor)
{
    ParameterCurve curve;
    bool valid = false;
    // A fresh curve is constant at its start value 0, so even 17 gives 0; only after the switch to
    // the waveform does the 0 to 100 ramp show.
    for (double p : {0.0, 0.3, 1.0, 17.0})
        EXPECT_EQ(curve.valueAt(valid, p), 0);
    curve.setSourceKind(ParameterCurve::SourceWaveform);
    for (double p : {0.0, 0.3, 0.5, 0.999})
        EXPECT_NEAR(curve.valueAt(valid, p), 100 * p, 1e-9);
    EXPECT_EQ(curve.descriptor().step, 5);
    EXPECT_FALSE(curve.descriptor().clamp);
    EXPECT_EQ(curve.descriptor().unit, "%");
    ASSERT_EQ(curve.points().size(), 2u);
    EXPECT_EQ(curve.points()[0].kind, 1u);
    EXPECT_EQ(curve.points()[1].position, 1);
}

TEST(ParameterCurveTest, ClampOnlyWhenTheDescriptorSaysSo)
{
    ParameterCurve curve;
    curve.setSourceKind(ParameterCurve::SourceWaveform);
    curve.setWaveformType(KX::Waveform::BackIn);  // dips below the start value
    bool valid;
    EXPECT_LT(curve.valueAt(valid, 0.4), 0);

    // Only the clamp flag differs from a fresh curve's descriptor, so the range stays 0 to 100 and
    // the dip now stops at 0.
    KX::ParameterDescriptor d;
    d.clamp = true;
    curve.setDescriptor(d);
    EXPECT_EQ(curve.valueAt(valid, 0.4), 0);

    curve.setWaveformType(KX::Waveform::BackOut);  // overshoots the end value
    EXPECT_EQ(curve.valueAt(valid, 0.6), 100);
}

TEST(ParameterCurveTest, NarrowerDescriptorClampsStoredValues)
{
    ParameterCurve curve;
    curve.setStartValue(5);
    curve.setEndValue(95);
    // Works on a copy, since a change reaches the curve only through setPathPoint. The copy
    // already holds the value 5 that setStartValue mirrored into the first point.
    ParameterPoint p = curve.points()[0];
    p.handle1Value = -50;
    p.handle2Value = 150;
    curve.setPathPoint(0, p);
    KX::ParameterDescriptor d;
    d.minimum = 10;
    d.maximum = 90;
    // Everything stored moves into 10 to 90: 5 becomes 10, 95 becomes 90, and the handles at -50
    // and 150 end on the two limits.
    curve.setDescriptor(d);
    EXPECT_EQ(curve.startValue(), 10);
    EXPECT_EQ(curve.endValue(), 90);
    EXPECT_EQ(curve.points()[0].value, 10);
    EXPECT_EQ(curve.points()[0].handle1Value, 10);
    EXPECT_EQ(curve.points()[0].handle2Value, 90);
    // The new minimum also holds for later calls, so -4 becomes 10.
    curve.setStartValue(-4);
    EXPECT_EQ(curve.startValue(), 10);
}

TEST(ParameterCurveTest, RangedDescriptorStepsInTwentieths)
{
    // The arguments are minimum, maximum, default start, default end, clamp and unit. The step is
    // a twentieth of the span: 360 / 20 = 18.
    const KX::ParameterDescriptor d = KX::ParameterDescriptor::ranged(-180, 180, 0, 90, true, "\u00b0");
    EXPECT_EQ(d.step, 18);
    EXPECT_TRUE(d.clamp);
    EXPECT_EQ(d.defaultEnd, 90);
    EXPECT_EQ(d.unit, "\u00b0");
    ParameterCurve curve;
    curve.setDescriptor(d);
    // The descriptor must be in place before reset, which takes start and end from its defaults.
    // Clamping alone would not give 90, because a fresh end value of 100 already fits into -180 to
    // 180.
    curve.reset(ParameterCurve::Key{});
    EXPECT_EQ(curve.startValue(), 0);
    EXPECT_EQ(curve.endValue(), 90);
    EXPECT_EQ(curve.points().back().value, 90);
}

TEST(ParameterCurveTest, SettersKeepTheirRanges)
{
    ParameterCurve curve;
    curve.setRepetition(5000);
    EXPECT_EQ(curve.repetition(), 1000);
    curve.setRepetition(-5000);
    EXPECT_EQ(curve.repetition(), -1000);
    // NaN cannot be clamped, so the setter ignores it and the -1000 from the call before stays.
    curve.setRepetition(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(curve.repetition(), -1000);
    curve.setShift(3);
    EXPECT_EQ(curve.shift(), 1);
    curve.setShift(-3);
    EXPECT_EQ(curve.shift(), -1);
    curve.setSampling(1001);
    EXPECT_EQ(curve.sampling(), 1000u);
}

// One fan setting with all four indices given at once; the type decides which of them counts.
struct FanCase
{
    uint32_t type;
    int32_t busX, busY;
    int64_t object, layer;
    double expected;
};

TEST(ParameterCurveTest, FanByObjectLayerAndBus)
{
    const FanCase cases[] = {
        {ParameterCurve::FanNone, 5, 6, 3, 4, 0.5},
        {ParameterCurve::FanObjectIndex, 5, 6, 3, 4, 0.5 - 0.3},
        {ParameterCurve::FanLayerIndex, 5, 6, 3, 4, 0.5 - 0.4},
        {ParameterCurve::FanBusIndexX, 5, 6, 3, 4, 0.5 - 0.5},
        {ParameterCurve::FanBusIndexY, 5, 6, 3, 4, 0.5 - 0.6},
        // A negative index runs ahead; it never turns into 2^32 - 2 steps.
        {ParameterCurve::FanBusIndexX, -2, 0, 0, 0, 0.5 + 0.2},
        {ParameterCurve::FanBusIndexY, 0, std::numeric_limits<int32_t>::min(), 0, 0,
         0.5 + 2147483648.0 * 0.1},
        {ParameterCurve::FanObjectIndex, 0, 0, -1, 0, 0.6},
        {17, 5, 6, 3, 4, 0.5},
    };
    // The chosen index times the amount is subtracted from the position: object 3 gives 0.5 - 3 *
    // 0.1 = 0.2. The four indices differ in the first rows, so picking the wrong one shows. Type
    // 17 is unknown and leaves 0.5 alone. The tolerance is 1e-6 because near 2e8, where the
    // INT32_MIN row lands, neighbouring doubles are already about 3e-8 apart.
    for (const FanCase& c : cases) {
        ParameterCurve curve;
        curve.setFanType(c.type);
        curve.setFanAmount(0.1);
        EXPECT_NEAR(curve.fannedPosition(c.busX, c.busY, c.object, c.layer, 0.5), c.expected, 1e-6) << c.type;
    }
    ParameterCurve curve;
    for (uint32_t t = 0; t <= 5; ++t) {
        curve.setFanType(t);
        EXPECT_EQ(curve.isFannedPerObject(), t == 1 || t == 2) << t;
    }
}

TEST(ParameterCurveTest, PathValues)
{
    ParameterCurve curve;
    curve.setStartValue(10);
    curve.setEndValue(20);
    curve.setSourceKind(ParameterCurve::SourcePath);
    ASSERT_EQ(curve.points()[0].value, 10);
    ASSERT_EQ(curve.points()[1].value, 20);

    // A segment takes its kind from the point it starts at, so point 0 shapes the whole path here.
    curve.setPathPointKind(0, KX::Waveform::Linear);
    bool valid;
    EXPECT_DOUBLE_EQ(curve.valueAt(valid, 0.5), 15);

    // A curve with handles on the chord is the same straight line.
    ParameterPoint p = curve.points()[0];
    // Handles are absolute positions and values, not offsets from their point. Set at thirds, with
    // 10 + 10/3 = 40/3 and 20 - 10/3 = 50/3, they make both position and value linear in the curve
    // parameter.
    p.kind = ParameterPoint::Curve;
    p.handle1Position = 1.0 / 3;
    p.handle1Value = 40.0 / 3;
    p.handle2Position = 2.0 / 3;
    p.handle2Value = 50.0 / 3;
    curve.setPathPoint(0, p);
    for (double x : {0.0, 0.2, 0.5, 0.8})
        EXPECT_NEAR(curve.pathValueAt(x), 10 + 10 * x, 1e-5) << x;

    // An eased cubic: handles flat at both ends.
    p.handle1Position = 0.5;
    p.handle1Value = 10;
    p.handle2Position = 0.5;
    p.handle2Value = 20;
    curve.setPathPoint(0, p);
    // By symmetry the middle is reached at half the parameter, hence 15. Near the ends the flat
    // handles hold the value back: at 0.1 it is only about 10.15, where a straight line would give
    // 11.
    EXPECT_NEAR(curve.pathValueAt(0.5), 15, 1e-6);
    EXPECT_LT(curve.pathValueAt(0.1), 11);
    EXPECT_GT(curve.pathValueAt(0.9), 19);

    // Handles far outside the segment fold x(s) back; the solve still ends.
    p.handle1Position = 5;
    p.handle2Position = -4;
    curve.setPathPoint(0, p);
    // Several parameters can now match one position, so no particular value is expected, only that
    // each result is a number.
    for (int i = 0; i <= 100; ++i)
        EXPECT_FALSE(std::isnan(curve.pathValueAt(i / 100.0)));
}

TEST(ParameterCurveTest, PathSegmentsAndEdges)
{
    ParameterCurve curve;
    curve.setStartValue(0);
    curve.setEndValue(100);
    curve.setSourceKind(ParameterCurve::SourcePath);
    curve.setPathPointKind(0, KX::Waveform::Linear);
    // The return value is the index of the new point. Halfway through the first segment, 0 to 80,
    // gives 40; halfway through the second, 80 to 100, gives 90.
    EXPECT_EQ(curve.insertPathPoint(KX::Waveform::Linear, 0.5, 80), 1u);
    EXPECT_DOUBLE_EQ(curve.pathValueAt(0.25), 40);
    EXPECT_DOUBLE_EQ(curve.pathValueAt(0.5), 80);  // a point at f ends the segment before it
    EXPECT_DOUBLE_EQ(curve.pathValueAt(0.75), 90);
    EXPECT_EQ(curve.pathValueAt(1.5), 0);  // beyond the last point

    // Kinds outside the waveform numbers hold the segment's start value.
    curve.setPathPointKind(1, 77);
    EXPECT_DOUBLE_EQ(curve.pathValueAt(0.75), 80);
    curve.setPathPointKind(1, 0xFFFFFFFFu);
    EXPECT_DOUBLE_EQ(curve.pathValueAt(0.75), 80);

    // A zero-length segment gives its start value.
    curve.setPoints({ParameterPoint{2, 0, 5}, ParameterPoint{2, 0.5, 7}, ParameterPoint{2, 0.5, 9},
                     ParameterPoint{2, 1, 11}});
    EXPECT_DOUBLE_EQ(curve.pathValueAt(0.5), 7);
    // Past the double point the segment starts from the later one: halfway from 9 to 11 is 10,
    // while at 0.5 itself the earlier point's 7 wins.
    EXPECT_DOUBLE_EQ(curve.pathValueAt(0.75), 10);
    // With two points at 0 the first segment has no length, so position 0 must give 5 without a
    // division by zero.
    curve.setPoints({ParameterPoint{2, 0, 5}, ParameterPoint{2, 0, 7}, ParameterPoint{2, 1, 11}});
    EXPECT_DOUBLE_EQ(curve.pathValueAt(0), 5);

    // One point forms no segment, so the result is 0 and not that point's value.
    curve.setPoints({ParameterPoint{2, 0, 5}});
    EXPECT_EQ(curve.pathValueAt(0.5), 0);
    curve.setPoints({});
    EXPECT_EQ(curve.pathValueAt(0.5), 0);
}

TEST(ParameterCurveTest, PathEditing)
{
    ParameterCurve curve;
    // Inserted points are kept strictly between the end points: 0 is moved to 1e-9 and 1 to
    // 0.999999999. The new point therefore lands at index 1, behind the fixed first one.
    EXPECT_EQ(curve.insertPathPoint(2, 0, 1), 1u);
    EXPECT_EQ(curve.points()[1].position, 1e-9);
    EXPECT_EQ(curve.insertPathPoint(2, 1, 2), 2u);
    EXPECT_EQ(curve.points()[2].position, 0.999999999);
    ASSERT_EQ(curve.points().size(), 4u);
    EXPECT_EQ(curve.points()[3].position, 1);
    // Equal positions go after the existing point.
    EXPECT_EQ(curve.insertPathPoint(2, 1e-9, 3), 2u);
    EXPECT_EQ(curve.points()[2].value, 3);

    // The two end points can't be removed, and an index past the end is refused as well.
    EXPECT_FALSE(curve.removePathPoint(0));
    EXPECT_FALSE(curve.removePathPoint(curve.points().size() - 1));
    EXPECT_FALSE(curve.removePathPoint(99));
    // Takes out the point with value 3 again. The remaining points lie at 0, 1e-9, 0.999999999 and
    // 1, and the indices below count on that.
    EXPECT_TRUE(curve.removePathPoint(2));
    EXPECT_EQ(curve.points().size(), 4u);

    // The first point stays at 0, the last at 1.
    curve.setPathPointPosition(0, 0.5);
    EXPECT_EQ(curve.points()[0].position, 0);
    curve.setPathPointPosition(3, 0.2);
    EXPECT_EQ(curve.points()[3].position, 1);
    // Moving a point re-sorts the path, so an index may name another point afterwards. The point
    // from 1e-9 goes to index 2, and the next call moves the one that was at 0.999999999.
    curve.setPathPointPosition(1, 7);
    EXPECT_EQ(curve.points()[1].position, 0.999999999);  // the moved point sorts after it
    // A move is limited to 0, not to 1e-9 as an insert is; the end point stays in front of it.
    curve.setPathPointPosition(1, -1);
    EXPECT_EQ(curve.points()[1].position, 0);

    // The last point's kind never changes.
    curve.setPathPointKind(curve.points().size() - 1, 34);
    EXPECT_EQ(curve.points().back().kind, 1u);

    // First and last point values follow into start and end values.
    curve.setPathPointValue(0, 12);
    EXPECT_EQ(curve.startValue(), 12);
    // The point keeps the raw 250 and only the end value is clamped, so the two can differ after
    // this call.
    curve.setPathPointValue(curve.points().size() - 1, 250);
    EXPECT_EQ(curve.endValue(), 100);  // clamped into the range
    EXPECT_EQ(curve.points().back().value, 250);

    curve.setPathPointValue(99, 1);  // out of range: ignored
    curve.setPathPointPosition(99, 1);
    curve.setPathPoint(99, ParameterPoint{});

    // An empty path takes nothing in.
    curve.setPoints({});
    EXPECT_EQ(curve.insertPathPoint(2, 0.5, 1), 0u);
    EXPECT_TRUE(curve.points().empty());
}

TEST(ParameterCurveTest, SortingIsStableAndSurvivesNaN)
{
    ParameterCurve curve;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The sorted values are 4, 1, 3, 5, 2: the two points at 0.5 keep their given order, and NaN,
    // which compares with nothing, goes last.
    curve.setPoints({ParameterPoint{2, 0.5, 1}, ParameterPoint{2, nan, 2}, ParameterPoint{2, 0.5, 3},
                     ParameterPoint{2, 0, 4}, ParameterPoint{2, 1, 5}});
    ASSERT_EQ(curve.points().size(), 5u);
    EXPECT_EQ(curve.points()[0].value, 4);
    EXPECT_EQ(curve.points()[1].value, 1);
    EXPECT_EQ(curve.points()[2].value, 3);
    EXPECT_EQ(curve.points()[3].value, 5);
    EXPECT_TRUE(std::isnan(curve.points()[4].position));
    // 0.7 lies between the points at 0.5 and 1, so the lookup finds its segment before it gets to
    // the NaN point.
    EXPECT_FALSE(std::isnan(curve.pathValueAt(0.7)));
}

TEST(ParameterCurveTest, SwitchingToThePathKeepsStartAndEnd)
{
    ParameterCurve curve;
    curve.setStartValue(30);
    curve.setEndValue(60);
    // The detour through the waveform shows that start and end reach the path's end points
    // whichever source was active before.
    curve.setSourceKind(ParameterCurve::SourceWaveform);
    curve.setSourceKind(ParameterCurve::SourcePath);
    EXPECT_EQ(curve.points().front().value, 30);
    EXPECT_EQ(curve.points().back().value, 60);
}

TEST(ParameterCurveTest, CurveAtIgnoresRepetitionAndShift)
{
    ParameterCurve curve;
    curve.setSourceKind(ParameterCurve::SourceWaveform);
    curve.setRepetition(3);
    curve.setShift(0.4);
    curve.setSampling(2);
    // curveAt gives the bare shape, without sampling either: two samples could only yield 0 or 100
    // here, not 30. At 1 it reaches the end value and doesn't wrap to the start.
    EXPECT_DOUBLE_EQ(curve.curveAt(0.3), 30);
    EXPECT_DOUBLE_EQ(curve.curveAt(1), 100);
    curve.setSourceKind(ParameterCurve::SourceConstant);
    EXPECT_EQ(curve.curveAt(0.3), 0);
}

}  // namespace

namespace {

// Every source and shaping the projector threads may evaluate; Random and Noise run the cipher.
std::vector<KX::ParameterCurve> concurrencyCurves()
{
    std::vector<KX::ParameterCurve> curves;
    const ParameterCurve::Key key = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 11, 22, 33, 44, 55, 66};
    for (uint32_t wave : {uint32_t(KX::Waveform::Random), uint32_t(KX::Waveform::Noise),
                          uint32_t(KX::Waveform::CycloidInOut), uint32_t(KX::Waveform::ElasticOut)}) {
        ParameterCurve c;
        // Sets a fixed key, so the keyed waveforms draw from the same input in every test run.
        c.setRandomKey(key);
        c.setSourceKind(ParameterCurve::SourceWaveform);
        c.setWaveformType(wave);
        c.setRepetition(3);
        c.setRepeatMode(ParameterCurve::RepeatReflect);
        c.setFanType(ParameterCurve::FanObjectIndex);
        c.setFanAmount(0.01);
        curves.push_back(c);
    }
    ParameterCurve path;
    path.setSourceKind(ParameterCurve::SourcePath);
    // Together with the fixed end points this makes three segments, with a Curve from 0.4 to 0.7
    // and Random from 0.7 to 1.
    path.insertPathPoint(ParameterPoint::Curve, 0.4, 70);
    path.insertPathPoint(KX::Waveform::Random, 0.7, 20);
    curves.push_back(path);
    return curves;
}

// Evaluates each curve at 2000 positions from 0 to 1 inclusive, in a fixed order, so two result
// vectors can be compared item by item. The object index cycles through 0 to 6, which moves the
// fanned curves by up to 0.06. The valid flag is not recorded.
std::vector<double> evaluateAll(const std::vector<KX::ParameterCurve>& curves)
{
    std::vector<double> out;
    out.reserve(curves.size() * 2000);
    for (const ParameterCurve& c : curves) {
        for (int i = 0; i < 2000; ++i) {
            bool valid;
            const double p = c.fannedPosition(0, 0, i % 7, 0, i / 1999.0);
            out.push_back(c.valueAt(valid, p));
        }
    }
    return out;
}

}  // namespace

TEST(ParameterCurveTest, TwoThreadsGetTheResultsOfOne)
{
    const std::vector<ParameterCurve> curves = concurrencyCurves();
    const std::vector<double> alone = evaluateAll(curves);
    std::vector<double> a, b;
    // Both threads read the same const curves, so evaluation must not change hidden state in them.
    // Each thread writes only its own vector, and both are joined before the vectors are read.
    std::thread ta([&] { a = evaluateAll(curves); });
    std::thread tb([&] { b = evaluateAll(curves); });
    ta.join();
    tb.join();
    // Compares for exact equality, with no tolerance. A NaN in the results would fail too, as it
    // never equals itself.
    EXPECT_EQ(a, alone);
    EXPECT_EQ(b, alone);
}

/*
 * Pins down what KX::Waveform gives for its numbered shapes: values, end points, joins between
 * branches, overshoot, odd inputs, names and editor order. Most tests pass a shape number, a key
 * and a position x to evaluate; a few call bounce and cycloid directly. The fixed shapes are
 * compared with a table, while Random and Noise, which depend on a key, are left out wherever a
 * fixed result is expected. The tests share only constant tables and may run in any order.
 */
#include "engine/effects/waveform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>

namespace {

// The positions mirror each other around 0.5, so an In shape can be checked against its Out shape:
// number 4 gives 0.01 at 0.1, and number 8 gives 1 - 0.01 = 0.99 at 0.9.
const double xs[] = {0, 0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9, 1};
// Sets the length of every row in shapeCases. If xs grows, the rows still compile but their
// missing last values become 0.0, so each row has to be extended as well.
constexpr int xCount = sizeof(xs) / sizeof(xs[0]);

// One table row: expected[i] is the value at xs[i], so the columns must stay in the order of xs.
struct ShapeCase
{
    int32_t number;
    double expected[xCount];
};

// Computed from the closed forms by a separate script; Random and Noise have tests of their own.
const ShapeCase shapeCases[] = {
    {1, {0.0, 0.024471741852423234, 0.1464466094067262, 0.3454915028125263, 0.49999999999999994, 0.6545084971874737, 0.8535533905932737, 0.9755282581475768, 1.0}},
    {2, {0.0, 0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9, 1.0}},
    {4, {0.0, 0.010000000000000002, 0.0625, 0.16000000000000003, 0.25, 0.36, 0.5625, 0.81, 1.0}},
    {5, {0.0, 0.0010000000000000002, 0.015625, 0.06400000000000002, 0.125, 0.21599999999999997, 0.421875, 0.7290000000000001, 1.0}},
    {6, {0.0, 0.00010000000000000002, 0.00390625, 0.025600000000000005, 0.0625, 0.1296, 0.31640625, 0.6561, 1.0}},
    {7, {0.0, 0.006181198295882817, 0.039063132158922986, 0.10220264344632968, 0.1631936935157723, 0.24192806252328392, 0.4028499172931481, 0.648639065851222, 1.0}},
    {8, {0.0, 0.19, 0.4375, 0.6400000000000001, 0.75, 0.84, 0.9375, 0.9900000000000001, 1.0}},
    {9, {0.0, 0.020000000000000004, 0.125, 0.32000000000000006, 0.5, 0.6799999999999999, 0.875, 0.98, 1.0}},
    {10, {0.0, 0.2709999999999999, 0.578125, 0.784, 0.875, 0.9359999999999999, 0.984375, 0.999, 1.0}},
    {11, {0.0, 0.004000000000000001, 0.0625, 0.25600000000000006, 0.5, 0.744, 0.9375, 0.996, 1.0}},
    {12, {0.0, 0.3439, 0.68359375, 0.8704000000000001, 0.9375, 0.9744, 0.99609375, 0.9999, 1.0}},
    {13, {0.0, 0.0008000000000000001, 0.03125, 0.20480000000000004, 0.5, 0.7951999999999999, 0.96875, 0.9992, 1.0}},
    {14, {0.0, 1.0000000000000003e-05, 0.0009765625, 0.010240000000000003, 0.03125, 0.07775999999999998, 0.2373046875, 0.5904900000000001, 1.0}},
    {15, {0.0, 0.40950999999999993, 0.7626953125, 0.9222400000000001, 0.96875, 0.98976, 0.9990234375, 0.99999, 1.0}},
    {16, {0.0, 0.00016000000000000004, 0.015625, 0.16384000000000004, 0.5, 0.83616, 0.984375, 0.99984, 1.0}},
    {17, {0.0, 0.07562500000000001, 0.47265625, 0.9099999999999999, 0.765625, 0.7725, 0.97265625, 0.9881249999999999, 1.0}},
    {18, {0.0, 0.01231165940486223, 0.07612046748871326, 0.19098300562505255, 0.2928932188134524, 0.41221474770752686, 0.6173165676349102, 0.843565534959769, 0.9999999999999999}},
    {19, {0.0, 0.15643446504023087, 0.3826834323650898, 0.5877852522924731, 0.7071067811865475, 0.8090169943749475, 0.9238795325112867, 0.9876883405951378, 1.0}},
    {20, {0.0, 0.001953125, 0.005524271728019903, 0.015625, 0.03125, 0.0625, 0.1767766952966369, 0.5000000000000001, 1.0}},
    {21, {0.0, 0.5, 0.8232233047033631, 0.9375, 0.96875, 0.984375, 0.99447572827198, 0.998046875, 1.0}},
    {22, {0.0, 0.001953125, 0.015625, 0.12500000000000003, 0.5, 0.875, 0.984375, 0.998046875, 1.0}},
    {23, {-0.0, -0.014314220000000002, -0.06413656250000001, -0.09935168000000003, -0.08769750000000004, -0.02902752000000009, 0.1825903124999999, 0.5911720199999999, 0.9999999999999998}},
    {24, {2.220446049250313e-16, 0.4088279800000001, 0.8174096875000001, 1.02902752, 1.0876975, 1.09935168, 1.0641365625, 1.01431422, 1.0}},
    {25, {-0.0, -0.037518552000000004, -0.09968184375, 0.0899257920000001, 0.5, 0.9100742079999999, 1.09968184375, 1.0375185519999999, 1.0}},
    {26, {0.0, 0.01187500000000008, 0.02734375, 0.22750000000000004, 0.234375, 0.09000000000000008, 0.52734375, 0.9243750000000001, 1.0}},
    {27, {0.0, 0.030000000000000027, 0.1171875, 0.34875000000000006, 0.5, 0.6512499999999999, 0.8828125, 0.97, 1.0}},
    {28, {0.0, 0.351360934148778, 0.5971500827068519, 0.7580719374767161, 0.8368063064842277, 0.8977973565536703, 0.960936867841077, 0.9938188017041172, 1.0}},
    {29, {0.0, 0.012440353415188565, 0.08159684675788614, 0.23601802640842656, 0.5, 0.7639819735915734, 0.9184031532421139, 0.9875596465848114, 1.0}},
    {30, {0.0, 0.001953125, -0.005524271728019903, 0.015625, -0.015625000000000045, -0.03125000000000004, 0.08838834764831845, -0.2500000000000001, 1.0}},
    {31, {0.0, 1.25, 0.9116116523516815, 1.03125, 1.015625, 0.984375, 1.00552427172802, 0.998046875, 1.0}},
    {32, {0.0, 0.0003391565970057254, 0.011969444423734025, -0.11746157759823855, 0.5, 1.1174615775982386, 0.988030555576266, 0.9996608434029943, 1.0}},
};

// A null key will do because the table has no row for 3 or 33. The tolerance leaves room for
// rounding between the script and the engine, and a failure prints name, number and position.
TEST(WaveformTest, ShapesMatchTheirFormulas)
{
    for (const ShapeCase& c : shapeCases) {
        for (int i = 0; i < xCount; ++i) {
            EXPECT_NEAR(KX::Waveform::evaluate(c.number, nullptr, xs[i]), c.expected[i], 1e-9)
                << KX::Waveform::name(c.number) << " (" << c.number << ") at " << xs[i];
        }
    }
}

// Loops over the numbers instead of the table, so a shape added to count is checked here even
// before it has a row.
TEST(WaveformTest, ShapesRunFromZeroToOne)
{
    for (int32_t n = 1; n <= KX::Waveform::count; ++n) {
        // These two draw their value from the key and x, so they have no fixed start or end.
        if (n == KX::Waveform::Random || n == KX::Waveform::Noise)
            continue;
        // Near, not equal, because some formulas miss the end by a rounding step: the table has
        // 2.2e-16 for number 24 at 0 and 0.9999999999999999 for number 18 at 1.
        EXPECT_NEAR(KX::Waveform::evaluate(n, nullptr, 0), 0, 1e-12) << n;
        EXPECT_NEAR(KX::Waveform::evaluate(n, nullptr, 1), 1, 1e-12) << n;
    }
}

TEST(WaveformTest, InOutShapesMeetAtTheMiddle)
{
    // The numbers whose table row holds 0.5 in the middle column, up to rounding; Linear (2) is
    // among them.
    const int32_t halves[] = {1, 2, 9, 11, 13, 16, 22, 25, 27, 29, 32};
    for (int32_t n : halves) {
        EXPECT_NEAR(KX::Waveform::evaluate(n, nullptr, 0.5), 0.5, 1e-12) << n;
        // The largest double below 0.5 falls in the lower half of a two-part formula, right at the
        // seam, so a jump between the halves would show. Evaluating at 0.5 alone tests just one of
        // them.
        const double below = KX::Waveform::evaluate(n, nullptr, std::nextafter(0.5, 0.0));
        EXPECT_NEAR(below, 0.5, 1e-9) << n << " is not continuous at 0.5";
    }
}

TEST(WaveformTest, EndpointsThatAreExact)
{
    // The table values for ExpIn follow 2^(10x - 10), for example 2^-9 = 0.001953125 at 0.1. At 0
    // that formula would give 2^-10, not 0, so an exact zero needs a case of its own. ExpOut has
    // the mirrored problem at 1.
    EXPECT_EQ(KX::Waveform::evaluate(KX::Waveform::ExpIn, nullptr, 0), 0.0);
    EXPECT_EQ(KX::Waveform::evaluate(KX::Waveform::ExpOut, nullptr, 1), 1.0);
    EXPECT_EQ(KX::Waveform::evaluate(KX::Waveform::ExpInOut, nullptr, 0), 0.0);
    EXPECT_EQ(KX::Waveform::evaluate(KX::Waveform::ExpInOut, nullptr, 1), 1.0);
    // The elastic shapes decay by the same kind of power, so their ends are also checked for
    // equality and not just closeness.
    for (int32_t n : {30, 31, 32}) {
        EXPECT_EQ(KX::Waveform::evaluate(n, nullptr, 0), 0.0) << n;
        EXPECT_EQ(KX::Waveform::evaluate(n, nullptr, 1), 1.0) << n;
    }
    EXPECT_EQ(KX::Waveform::cycloid(0), 0.0);
    EXPECT_EQ(KX::Waveform::cycloid(1), 1.0);
}

// Looks at the joints between the parabolas of bounce. Just below t1 = 4/11 the first one gives
// 7.5625 * 16/121 = 1; at t1 the second gives 7.5625 * 4/121 + 0.75 = 1. A strict comparison
// therefore changes which formula runs, but not the height of the curve.
TEST(WaveformTest, BounceThresholdsAreStrict)
{
    const double t1 = 0.36363636363636365;
    // The threshold itself takes the second branch; both sides reach 1 up to rounding.
    EXPECT_DOUBLE_EQ(KX::Waveform::bounce(t1), 7.5625 * (t1 - 0.5454545454545454) * (t1 - 0.5454545454545454) + 0.75);
    EXPECT_NEAR(KX::Waveform::bounce(std::nextafter(t1, 0.0)), 1, 1e-12);
    EXPECT_NEAR(KX::Waveform::bounce(t1), 1, 1e-12);
    const double t2 = 0.7272727272727273, t3 = 0.9090909090909091;
    // At the later joints the two sides are compared with each other, which catches a wrong offset
    // in either neighbouring parabola.
    EXPECT_NEAR(KX::Waveform::bounce(std::nextafter(t2, 0.0)), KX::Waveform::bounce(t2), 1e-12);
    EXPECT_NEAR(KX::Waveform::bounce(std::nextafter(t3, 0.0)), KX::Waveform::bounce(t3), 1e-12);
}

TEST(WaveformTest, ShapesThatLeaveTheUnitRange)
{
    // Each extreme starts at a value the curve must pass to count. The elastic pair begins at 0
    // and 1, so it moves only when a shape really leaves that range.
    double backInMin = 1;
    double backOutMax = 0;
    double elasticMin = 0, elasticMax = 1;
    for (int i = 0; i <= 1000; ++i) {
        // Dividing the index avoids the drift of adding 0.001 repeatedly and hits 0 and 1 exactly.
        const double x = i / 1000.0;
        backInMin = std::min(backInMin, KX::Waveform::evaluate(KX::Waveform::BackIn, nullptr, x));
        backOutMax = std::max(backOutMax, KX::Waveform::evaluate(KX::Waveform::BackOut, nullptr, x));
        for (int32_t n : {30, 31, 32}) {
            elasticMin = std::min(elasticMin, KX::Waveform::evaluate(n, nullptr, x));
            elasticMax = std::max(elasticMax, KX::Waveform::evaluate(n, nullptr, x));
        }
    }
    // The lowest point lies between the table's positions, whose smallest value for BackIn is
    // -0.09935 at 0.4, hence the finer grid.
    EXPECT_NEAR(backInMin, -0.1, 0.001);
    EXPECT_GT(backOutMax, 1.05);
    EXPECT_LT(elasticMin, -0.1);
    EXPECT_GT(elasticMax, 1.1);
}

// Estimates the slope at both ends from one small step. As the curve runs from 0 to 1, value(h) /
// h is the slope at the start and (1 - value(1 - h)) / h the slope at the end. CycloidOut must be
// steep at the start and CycloidIn at the end, so swapping the two shapes fails both checks.
TEST(WaveformTest, CycloidIsSteepAtItsStart)
{
    const double h = 1e-3;
    const double outStart = KX::Waveform::evaluate(KX::Waveform::CycloidOut, nullptr, h) / h;
    const double outEnd = (1 - KX::Waveform::evaluate(KX::Waveform::CycloidOut, nullptr, 1 - h)) / h;
    EXPECT_GT(outStart, 10 * outEnd);
    const double inStart = KX::Waveform::evaluate(KX::Waveform::CycloidIn, nullptr, h) / h;
    const double inEnd = (1 - KX::Waveform::evaluate(KX::Waveform::CycloidIn, nullptr, 1 - h)) / h;
    EXPECT_GT(inEnd, 10 * inStart);
}

TEST(WaveformTest, InputsOutsideTheUnitRangeStayFinite)
{
    // Runs from values barely outside 0..1 to ones whose square already overflows a double. Random
    // and Noise take part too, here with a null key.
    const double inputs[] = {-1e300, -2, -1e-300, 1 + 1e-12, 2, 1e300};
    for (int32_t n = 1; n <= KX::Waveform::count; ++n) {
        for (double x : inputs) {
            const double v = KX::Waveform::evaluate(n, nullptr, x);
            EXPECT_FALSE(std::isnan(v)) << n << " at " << x;
        }
    }
    // The cycloid has no answer outside 0..1 and saturates instead of iterating on garbage.
    EXPECT_EQ(KX::Waveform::cycloid(-0.5), 0.0);
    EXPECT_EQ(KX::Waveform::cycloid(3), 1.0);
}

TEST(WaveformTest, NonFiniteInputsAreTakenAsZero)
{
    const double inputs[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    // Random and Noise are included, so a key is needed. Random enciphers the bytes of x, so a NaN
    // or infinity that got through would give a different value from 0.
    const uint8_t key[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    for (int32_t n = 1; n <= KX::Waveform::count; ++n) {
        // The comparison also rejects a NaN result, since NaN is equal to nothing, itself
        // included.
        const double atZero = KX::Waveform::evaluate(n, key, 0);
        for (double x : inputs)
            EXPECT_EQ(KX::Waveform::evaluate(n, key, x), atZero) << n;
    }
}

TEST(WaveformTest, UnknownNumbersGiveZeroAndNoName)
{
    // 0 and 34 are the direct neighbours of the known numbers 1 to 33; the two extremes would
    // expose a table index computed before the range check.
    const int32_t unknown[] = {0, -1, 34, 35, 1000, std::numeric_limits<int32_t>::min(),
                               std::numeric_limits<int32_t>::max()};
    for (int32_t n : unknown) {
        EXPECT_FALSE(KX::Waveform::isKnown(n));
        EXPECT_STREQ(KX::Waveform::name(n), "") << n;
        for (double x : {0.0, 0.3, 0.5, 1.0})
            EXPECT_EQ(KX::Waveform::evaluate(n, nullptr, x), 0.0) << n;
    }
}

// Numbers and editor positions are separate orders: position 0 is Linear, number 2, and position 1
// is Quadratic In, number 4. Quadratic and Quadric are easily mixed up: at 0.5 the first In shape
// gives 0.25, the second 0.0625.
TEST(WaveformTest, NamesAndEditorOrder)
{
    struct NameCase
    {
        int32_t number;
        const char* name;
    };
    const NameCase cases[] = {
        {1, "Sin InOut"},        {2, "Linear"},         {3, "Random"},         {4, "Quadratic In"},
        {5, "Cubic In"},         {6, "Quadric In"},     {7, "Cycloid In"},     {8, "Quadratic Out"},
        {9, "Quadratic InOut"},  {10, "Cubic Out"},     {11, "Cubic InOut"},   {12, "Quadric Out"},
        {13, "Quadric InOut"},   {14, "Quintic In"},    {15, "Quintic Out"},   {16, "Quintic InOut"},
        {17, "Bounce Out"},      {18, "Sin In"},        {19, "Sin Out"},       {20, "Exp In"},
        {21, "Exp Out"},         {22, "Exp InOut"},     {23, "Back In"},       {24, "Back Out"},
        {25, "Back InOut"},      {26, "Bounce In"},     {27, "Bounce InOut"},  {28, "Cycloid Out"},
        {29, "Cycloid InOut"},   {30, "Elastic In"},    {31, "Elastic Out"},   {32, "Elastic InOut"},
        {33, "Noise"},
    };
    // Compares the text, as two equal strings need not share an address.
    for (const NameCase& c : cases)
        EXPECT_STREQ(KX::Waveform::name(c.number), c.name);

    // The name expected at each position of editorOrder, so a reordered list or a renamed shape
    // must be changed here too.
    const char* const listed[] = {
        "Linear",        "Quadratic In",  "Quadratic Out", "Quadratic InOut", "Cubic In",     "Cubic Out",
        "Cubic InOut",   "Quadric In",    "Quadric Out",   "Quadric InOut",   "Quintic In",   "Quintic Out",
        "Quintic InOut", "Sin In",        "Sin Out",       "Sin InOut",       "Random",       "Noise",
        "Bounce In",     "Bounce Out",    "Bounce InOut",  "Exp In",          "Exp Out",      "Exp InOut",
        "Back In",       "Back Out",      "Back InOut",    "Cycloid In",      "Cycloid Out",  "Cycloid InOut",
        "Elastic In",    "Elastic Out",   "Elastic InOut",
    };
    // Collects the numbers to show that none is listed twice: 33 different ones in 33 positions
    // means that every shape can be picked.
    std::set<int32_t> seen;
    for (int i = 0; i < KX::Waveform::count; ++i) {
        const int32_t n = KX::Waveform::editorOrder()[i];
        EXPECT_STREQ(KX::Waveform::name(n), listed[i]) << i;
        seen.insert(n);
    }
    EXPECT_EQ(seen.size(), 33u);
}

}  // namespace

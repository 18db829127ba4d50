/*
 * Pins down how a GridSnap moves times and shifts given in microseconds, which steps its painted
 * lines fall on, and what it answers when it has no usable step. Helpers fill a grid by hand, as a
 * fixed time grid or as one derived from tempo and subdivision, and tables of inputs with expected
 * results run against it. The two kinds round half steps differently in snapTime, while snapShift
 * rounds them away from zero for both, so expected values cannot be carried from one table to
 * another. The tests share no state and can run in any order.
 */
#include "app/timeline/gridsnap.h"

#include "engine/model/timeline/act.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using TimeLine::GridSnap;

// The offset is a fraction of the step: 0.5 of 100000 µs puts a grid point at 50000. musicalGrid
// is not set, so the time-grid tests also depend on its default being false.
GridSnap timeGrid(int64_t step, double offset)
{
    GridSnap g;
    g.snapEnabled = true;
    g.gridStep = step;
    g.gridOffset = offset;
    return g;
}

// The step is 240000000 / (tempo x subdivision) µs, so tempo 120 with subdivision 4 gives 500000.
// The offset is not a fraction of that step: 0.1 at tempo 120 moves the points by 200000 µs, a
// tenth of 240000000 / 120.
GridSnap musical(double tempo, uint32_t subdivision, double offset)
{
    GridSnap g;
    g.snapEnabled = true;
    g.musicalGrid = true;
    g.tempo = tempo;
    g.subdivision = subdivision;
    g.gridOffset = offset;
    return g;
}

struct Case
{
    GridSnap grid;
    int64_t time;
    int64_t snapped;
};

// The expected values follow base + trunc((t - base + step / 2) / step) x step. On the quarter
// grid 224999 gives 299999 / 300000, which truncates to 0 and lands on 75000; one µs more gives
// exactly 1 and lands on 375000.
TEST(GridSnap, TimeGrid)
{
    const GridSnap step = timeGrid(100000, 0.0);
    const GridSnap half = timeGrid(100000, 0.5);
    const GridSnap quarter = timeGrid(300000, 0.25); // base 75000
    // Truncation makes the rows below the base lopsided: -149999 + 50000 is -99999, which divides
    // to 0, so the time goes up to 0. A floor there would give -1 and break the negative rows.
    const Case cases[] = {
        {step, 0, 0},
        {step, 149999, 100000}, // 1 µs short of 1.5 steps
        {step, 150000, 200000}, // a half step goes to the later point
        {step, 49999, 0},
        {step, 50000, 100000},
        {step, -149999, 0}, // below the base the division truncates toward zero
        {step, -150000, -100000},
        {step, -50000, 0},
        {step, -50001, 0},
        {step, -250000, -200000},
        {half, 0, 50000},
        {half, 99999, 50000},
        {half, 100000, 150000},
        {half, 50000, 50000},
        {quarter, 0, 75000},
        {quarter, 224999, 75000},
        {quarter, 225000, 375000},
        {quarter, -74999, 75000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.grid.snapTime(c.time), c.snapped)
            << "step " << c.grid.gridStep << " offset " << c.grid.gridOffset << " t " << c.time;
}

TEST(GridSnap, MusicalGrid)
{
    const GridSnap quarters = musical(120.0, 4, 0.0);  // 500000 µs a step
    const GridSnap shifted = musical(120.0, 4, 0.1);   // points at 200000 + n x 500000
    const GridSnap triplets = musical(100.0, 12, 0.0); // 200000 µs a step
    const GridSnap odd = musical(90.0, 4, 0.0);        // 666666.67 µs a step
    // The shifted and triplet rows stay 1 µs or more away from a half step, so they do not depend
    // on how a tie is broken.
    const Case cases[] = {
        {quarters, 0, 0},
        {quarters, 749999, 500000},   // 1 µs short of 1.5 steps
        {quarters, 750000, 1000000},  // 1.5 steps: halves to even
        {quarters, 1250000, 1000000}, // 2.5 steps: halves to even
        {quarters, 1750000, 2000000},
        {quarters, -750000, -1000000},
        {quarters, -250000, 0}, // -0.5 step rounds to the even 0
        {shifted, 0, 200000},
        {shifted, 449999, 200000},
        {shifted, 450001, 700000},
        {shifted, -100000, -300000}, // -0.6 steps from the offset: -1
        {triplets, 299999, 200000},
        {triplets, 300001, 400000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.grid.snapTime(c.time), c.snapped)
            << "tempo " << c.grid.tempo << " sub " << c.grid.subdivision << " offset " << c.grid.gridOffset
            << " t " << c.time;
    }
    // A grid point that is no whole number of µs is truncated toward zero; 1.5 steps go to 2.
    EXPECT_EQ(odd.snapTime(1000000), 1333333);
    // 700000 is 1.05 steps, so the point is one step, 666666.67 µs, cut to 666666 and not rounded
    // to 666667. The negative time mirrors it, where a floor would give -666667.
    EXPECT_EQ(odd.snapTime(700000), 666666);
    EXPECT_EQ(odd.snapTime(-700000), -666666);
}

TEST(GridSnap, OffLeavesEveryTime)
{
    // Both grids have a valid step and offset, so the switch alone keeps the time. At the minimum,
    // subtracting the 50000 µs base would already overflow, so the time has to come back before
    // any such arithmetic.
    GridSnap off = timeGrid(100000, 0.5);
    off.snapEnabled = false;
    GridSnap musicalOff = musical(120.0, 4, 0.1);
    musicalOff.snapEnabled = false;
    for (int64_t t : {int64_t(0), int64_t(1), int64_t(-1), int64_t(149999), int64_t(-150000),
                      std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}) {
        EXPECT_EQ(off.snapTime(t), t);
        EXPECT_EQ(musicalOff.snapTime(t), t);
    }
}

// Snapping is on here, yet the time must come back as it went in. An infinite tempo makes the step
// 0, subdivision 0 leaves nothing to divide by, and offset 1e300 asks for a base of 1e305 µs.
TEST(GridSnap, GridsWithoutAStepDoNotSnap)
{
    const GridSnap grids[] = {
        timeGrid(0, 0.0),
        timeGrid(-100000, 0.0),
        timeGrid(100000, std::nan("")),
        timeGrid(100000, 1e300),
        musical(0.0, 4, 0.0),
        musical(-120.0, 4, 0.0),
        musical(120.0, 0, 0.0),
        musical(std::numeric_limits<double>::infinity(), 4, 0.0),
        musical(std::nan(""), 4, 0.0),
        musical(120.0, 4, std::numeric_limits<double>::infinity()),
    };
    for (const GridSnap& g : grids) {
        for (int64_t t : {int64_t(0), int64_t(123456), int64_t(-987654)})
            EXPECT_EQ(g.snapTime(t), t) << "step " << g.gridStep << " tempo " << g.tempo;
    }
}

TEST(GridSnap, FarTimesStayDefined)
{
    // Far outside any show: the results are whatever the grid's arithmetic gives, but defined.
    const int64_t far[] = {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
                           std::numeric_limits<int64_t>::max() - 40000};
    // The base of timeGrid(1, -1e18) fits in 64 bits, but the maximum minus that base does not.
    // Tempo 1e-300 asks for a step of 2.4e308 µs, more than a double can hold. Results are
    // discarded, so a run with undefined-behaviour checks is what would report an overflow.
    for (int64_t t : far) {
        (void)timeGrid(100000, 0.0).snapTime(t);
        (void)timeGrid(1, -1e18).snapTime(t);
        (void)musical(120.0, 4, 0.0).snapTime(t);
        (void)musical(1e-300, 1, 0.0).snapTime(t);
    }
    // The nearest grid point of either end lies outside the 64-bit range: the time stays.
    EXPECT_EQ(musical(120.0, 4, 0.0).snapTime(std::numeric_limits<int64_t>::min()),
              std::numeric_limits<int64_t>::min());
    // The maximum is 18446744073709.55 steps of 500000 µs. Rounded up, that point would be
    // 9223372036855000000, above the limit of 9223372036854775807.
    EXPECT_EQ(musical(120.0, 4, 0.0).snapTime(std::numeric_limits<int64_t>::max()),
              std::numeric_limits<int64_t>::max());
}

TEST(GridSnap, AnOffsetNoTimeHoldsStartsTheTimeGridAtZero)
{
    // A finite offset whose base no 64-bit time holds draws no lines; asked all the same, the
    // grid answers as if it had no offset instead of casting out of range.
    for (double offset : {1e300, -1e300, 1e17}) {
        SCOPED_TRACE(offset);
        // Even the smallest offset, 1e17, gives a base of 1e22 µs, while 64 bits end near 9.2e18.
        // With the base taken as 0, 149000 / 100000 is 1.49 steps and the index is 1.
        const GridSnap grid = timeGrid(100000, offset);
        EXPECT_FALSE(grid.drawsLines());
        EXPECT_DOUBLE_EQ(grid.stepsAt(149000), 1.49);
        EXPECT_EQ(grid.stepIndexAt(149000, grid.stepsAt(149000)), 1);
    }
    // An offset whose base fits still counts: (149000 - 50000) / 100000 is 0.99.
    EXPECT_DOUBLE_EQ(timeGrid(100000, 0.5).stepsAt(149000), 0.99);
}

TEST(GridSnap, FromActReadsTheGridRecord)
{
    // The field names differ between the two types: measureDenominator arrives as barSteps and
    // measureDivisor as subdivision. The values 3 and 8 differ so that a swap would show.
    KX::Act act;
    act.snapToGrid = true;
    act.measureGrid = true;
    act.timeGrid = 250000;
    act.gridOffset = 0.25;
    act.tempo = 140.0;
    act.measureDenominator = 3;
    act.measureDivisor = 8;
    GridSnap g = GridSnap::fromAct(act);
    EXPECT_TRUE(g.snapEnabled);
    EXPECT_TRUE(g.musicalGrid);
    EXPECT_EQ(g.gridStep, 250000);
    EXPECT_DOUBLE_EQ(g.gridOffset, 0.25);
    EXPECT_DOUBLE_EQ(g.tempo, 140.0);
    EXPECT_EQ(g.barSteps, 3u);
    EXPECT_EQ(g.subdivision, 8u);

    // Counts below 1 must come out as 1. A bare cast to unsigned would turn -4 into 4294967292,
    // and a subdivision of 0 would leave the grid without a step.
    act.measureDenominator = 0;
    act.measureDivisor = -4;
    g = GridSnap::fromAct(act);
    EXPECT_EQ(g.barSteps, 1u);
    EXPECT_EQ(g.subdivision, 1u);
    EXPECT_DOUBLE_EQ(g.musicalStep(), 240000000.0 / 140.0);
}

// The painted lines sit where snapping lands: a snapped time is a whole number of steps from the
// grid's first point, and the step index counts them (-1 before a time grid's first point).
TEST(GridSnap, LinesThinToEveryFewStepsWhereTheyWouldStandTooClose)
{
    struct Case
    {
        double pixelsPerStep;
        int64_t stride;
    };
    // The stride is the smallest of 1, 2, 5, 10, 20, 50 and so on that keeps lines at least 8
    // pixels apart. At 0.5 pixels a step, 10 steps give 5 pixels and 20 give 10, so the stride is
    // 20. Zero, negative, infinite and NaN widths fall back to 1.
    const Case cases[] = {{8.0, 1},   {25.0, 1},  {7.9, 2},        {4.0, 2},  {3.9, 5},  {1.6, 5},
                          {0.5, 20},  {0.1, 100}, {0.0004, 20000}, {0.0, 1},  {-3.0, 1},
                          {std::numeric_limits<double>::quiet_NaN(), 1}, {HUGE_VAL, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(GridSnap::lineStride(c.pixelsPerStep), c.stride) << c.pixelsPerStep;
}

TEST(GridSnap, LinesLieOnTheSnapPoints)
{
    struct LineCase
    {
        GridSnap grid;
        int64_t time;
        double steps;
        int64_t index;
    };
    // The index is the floor of the step count, not its truncation: 275000 lies (275000 - 50000) /
    // 100000 = 2.25 steps in and has index 2, while -0.2 steps has index -1.
    const LineCase cases[] = {
        {timeGrid(100000, 0.5), 50000, 0.0, 0},
        {timeGrid(100000, 0.5), 49999, -0.00001, -1},
        {timeGrid(100000, 0.5), 275000, 2.25, 2},
        {musical(120.0, 4, 0.0), 500000, 1.0, 1},
        {musical(120.0, 4, 0.1), 200000, 0.0, 0},
        {musical(120.0, 4, 0.1), 100000, -0.2, -1},
    };
    for (const LineCase& c : cases) {
        ASSERT_TRUE(c.grid.drawsLines());
        EXPECT_NEAR(c.grid.stepsAt(c.time), c.steps, 1e-9) << c.time;
        EXPECT_EQ(c.grid.stepIndexAt(c.time, c.grid.stepsAt(c.time)), c.index) << c.time;
        // Snapping and drawing must agree on the base and the step, otherwise a snapped time would
        // fall between two lines. Here 275000 snaps to 250000, exactly 2 steps in.
        const double atSnap = c.grid.stepsAt(c.grid.snapTime(c.time));
        EXPECT_NEAR(atSnap, std::round(atSnap), 1e-9) << c.time;
    }
    GridSnap noTempo = musical(0.0, 4, 0.0);
    GridSnap noStep = timeGrid(0, 0.0);
    GridSnap badOffset = timeGrid(100000, std::numeric_limits<double>::quiet_NaN());
    // The step itself is valid; the base, twice the 64-bit maximum, is what cannot be held.
    GridSnap hugeBase = timeGrid(std::numeric_limits<int64_t>::max(), 2.0);
    for (const GridSnap& g : {noTempo, noStep, badOffset, hugeBase})
        EXPECT_FALSE(g.drawsLines());
}

} // namespace

namespace {

struct ShiftCase
{
    GridSnap grid;
    int64_t raw;
    int64_t shift;
};

// A shift is a distance, so the grid's offset plays no part and ties are symmetric. snapTime would
// send -50000 to 0 on the plain grid, but snapShift gives -100000, so moving by a shift and then
// by its negative ends where it began.
TEST(GridSnap, ShiftsAreWholeStepsAndAShiftBackCancelsIt)
{
    GridSnap off;
    const GridSnap step = timeGrid(100000, 0.0);
    const GridSnap odd = timeGrid(333333, 0.4);
    const GridSnap quarter = musical(120.0, 4, 0.0); // 500000 µs
    const GridSnap thirds = musical(130.0, 3, 0.1);  // 615384.6 µs
    // Musical ties differ from snapTime too: 1250000 is 2.5 steps and becomes 3 steps here, not
    // the even 2. Fractions of a µs are cut: 1000000 on the thirds grid is 1.6 steps, so two
    // steps, 1230769.23, give 1230769.
    const ShiftCase cases[] = {
        {off, 0, 0},
        {off, 12345, 12345},
        {off, -7, -7},
        {step, 0, 0},
        {step, 49999, 0},
        {step, 50000, 100000}, // a half step goes away from zero, both ways
        {step, 149999, 100000},
        {step, 150000, 200000},
        {step, 3600000, 3600000},
        {odd, 166666, 0},
        {odd, 166667, 333333},
        {odd, 1000000, 999999},
        {quarter, 249999, 0},
        {quarter, 250000, 500000},
        {quarter, 1250000, 1500000},
        {quarter, 3600000, 3500000},
        {thirds, 307693, 615384},
        {thirds, 1000000, 1230769},
    };
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "musical " << c.grid.musicalGrid << " step " << c.grid.gridStep
                                        << " raw " << c.raw);
        EXPECT_EQ(c.grid.snapShift(c.raw), c.shift);
        EXPECT_EQ(c.grid.snapShift(-c.raw), -c.shift);
    }
}

TEST(GridSnap, ShiftsOfGridsWithoutAStepOrOfFarTimesStayDefined)
{
    GridSnap none = timeGrid(0, 0.0);
    EXPECT_EQ(none.snapShift(12345), 12345);
    GridSnap nan = timeGrid(100000, std::nan(""));
    EXPECT_EQ(nan.snapShift(12345), 12345);
    GridSnap silent = musical(0.0, 4, 0.0);
    EXPECT_EQ(silent.snapShift(-5), -5);
    const GridSnap step = timeGrid(100000, 0.0);
    const int64_t far = std::numeric_limits<int64_t>::max();
    // The maximum is 92233720368547.76 steps of 100000 µs, so the next whole step lies past the
    // 64-bit range and the raw shift is kept.
    EXPECT_EQ(step.snapShift(far), far);
    EXPECT_EQ(step.snapShift(std::numeric_limits<int64_t>::min()), std::numeric_limits<int64_t>::min());
}

} // namespace

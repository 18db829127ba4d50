/*
 * Checks how a TimeAxis converts between times and pixel columns by the ratio of its two spans, a
 * length of time and a number of columns. Tables of cases go through the axis() helper, which
 * makes an axis with given spans; other tests start from the default axis and change it by zooming
 * or fitting. The cases dwell on truncation, on saturation at the ends of the integer types, and
 * on refused spans, which must leave the axis as it was.
 */
#include "app/timeline/timeaxis.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using TimeLine::TimeAxis;

// A refused pair of spans is recorded as a failure but does not end the test: the axis comes back
// with the spans it had before.
TimeAxis axis(int64_t timeSpan, int64_t pixelSpan)
{
    TimeAxis a;
    EXPECT_TRUE(a.setSpans(timeSpan, pixelSpan));
    return a;
}

struct Conversion
{
    int64_t timeSpan;
    int64_t pixelSpan;
    int64_t time;
    uint32_t column; // timeToPixel(time)
};

TEST(TimeAxis, TimeToPixelTruncatesAndClamps)
{
    constexpr int64_t maxTime = std::numeric_limits<int64_t>::max();
    const Conversion cases[] = {
        {60000000, 1000, 60000000, 1000},
        {60000000, 1000, 59999, 0}, // 0.99983 of a column
        {60000000, 1000, 60000, 1},
        {60000000, 1000, -1, 0}, // before time 0
        {60000000, 1000, -60000000, 0},
        {1000000, 3, 333334, 1}, // 1.000002
        {1000000, 3, 333333, 0},
        {1, 1000, 4294967, 4294967000u},
        {1, 1000, 4294968, 4294967295u}, // 4294968000 is past 2^32 - 1
        {1, 1, maxTime, 4294967295u},    // no overflow of the product
        {1, 4294967295, maxTime, 4294967295u},
    };
    for (const Conversion& c : cases) {
        const TimeAxis a = axis(c.timeSpan, c.pixelSpan);
        EXPECT_EQ(a.timeToPixel(c.time), c.column) << c.timeSpan << "/" << c.pixelSpan << " t " << c.time;
    }
}

// The column is signed here, unlike in Conversion, because distances to the left of a point are
// converted too.
struct Reverse
{
    int64_t timeSpan;
    int64_t pixelSpan;
    int32_t column;
    int64_t time;
};

TEST(TimeAxis, PixelToTimeTruncatesTowardZeroInBothDirections)
{
    // Two columns of 1000000/3 are 666666.67, cut to 666666; the same distance to the left gives
    // -666666, where rounding down would give -666667.
    const Reverse cases[] = {
        {60000000, 1000, 1, 60000},
        {60000000, 1000, -1, -60000},
        {60000000, 1000, 0, 0},
        {60000000, 1000, 1000, 60000000},
        {1000000, 3, 1, 333333},
        {1000000, 3, -1, -333333},
        {1000000, 3, 2, 666666},
        {1000000, 3, -2, -666666},
        {std::numeric_limits<int64_t>::max(), 1, 2, std::numeric_limits<int64_t>::max()}, // saturates
        {std::numeric_limits<int64_t>::max(), 1, -2, std::numeric_limits<int64_t>::min()},
    };
    for (const Reverse& c : cases) {
        const TimeAxis a = axis(c.timeSpan, c.pixelSpan);
        EXPECT_EQ(a.pixelToTime(c.column), c.time) << c.timeSpan << "/" << c.pixelSpan << " x " << c.column;
        // A width is converted by the same rule as a column, down to the sign and the saturation.
        EXPECT_EQ(a.widthToDuration(c.column), c.time);
    }
}

TEST(TimeAxis, DefaultAxis)
{
    const TimeAxis a;
    EXPECT_EQ(a.timeSpan(), 60000000);
    EXPECT_EQ(a.pixelSpan(), 1000u);
    EXPECT_EQ(a.timeToPixel(60000000), 1000u);
    EXPECT_EQ(a.timeToPixel(-1), 0u);
    EXPECT_EQ(a.pixelToTime(1), 60000);
    EXPECT_EQ(a.pixelToTime(-1), -60000);
    // Three columns of 60000 each.
    EXPECT_EQ(a.pickTolerance(), 180000);
    // One column is 60000 microseconds, or 60 ms, so a millisecond is a sixtieth of a column.
    EXPECT_DOUBLE_EQ(a.pixelsPerMillisecond(), 1.0 / 60.0);
}

TEST(TimeAxis, PickToleranceIsThreePixelsTruncated)
{
    EXPECT_EQ(axis(1000000, 3).pickTolerance(), 1000000);
    EXPECT_EQ(axis(1000000, 7).pickTolerance(), 428571); // 3000000 / 7 = 428571.43
    EXPECT_EQ(axis(1000, 1000).pickTolerance(), 3);
}

TEST(TimeAxis, ZoomInStopsAtOneMillisecondPerPixel)
{
    TimeAxis a;
    // Each step halves the span until 1875000 would become 937500. That is less than 1000 per
    // column over 1000 columns, so the span stops at 1000000 and stays there.
    const int64_t expected[] = {30000000, 15000000, 7500000, 3750000, 1875000, 1000000, 1000000, 1000000};
    for (int64_t span : expected) {
        a.zoomIn();
        EXPECT_EQ(a.timeSpan(), span);
    }
    EXPECT_EQ(a.pixelSpan(), 1000u);
    // A span already finer than the limit (after a fit) is raised to it.
    TimeAxis fine = axis(500, 1000);
    fine.zoomIn();
    EXPECT_EQ(fine.timeSpan(), 1000000);
}

TEST(TimeAxis, ZoomOutDoublesAndNeverOverflows)
{
    TimeAxis a;
    a.zoomOut();
    EXPECT_EQ(a.timeSpan(), 120000000);
    a.zoomIn();
    EXPECT_EQ(a.timeSpan(), 60000000);

    // This span is 2^62. Doubled it would be 2^63, one past the largest int64_t, so zooming out
    // must leave it alone.
    TimeAxis huge = axis(std::numeric_limits<int64_t>::max() / 2 + 1, 1000);
    huge.zoomOut();
    EXPECT_EQ(huge.timeSpan(), std::numeric_limits<int64_t>::max() / 2 + 1);

    // Spans just below half the range double to 2^63 in double arithmetic, one past the range.
    for (const int64_t span : {std::numeric_limits<int64_t>::max() / 2, std::numeric_limits<int64_t>::max() / 2 - 100}) {
        TimeAxis edge = axis(span, 1000);
        edge.zoomOut();
        // The exact result is left open here; it must stay positive and must not shrink.
        EXPECT_GT(edge.timeSpan(), 0) << span;
        EXPECT_GE(edge.timeSpan(), span) << span;
    }
}

TEST(TimeAxis, FitToViewTakesTheShowAndTheViewport)
{
    TimeAxis a;
    // The time span becomes the length of the show, 62000000 - 2000000, and the width becomes the
    // pixel span. The start is not kept, so the duration itself lands on column 800.
    EXPECT_TRUE(a.fitToView(2000000, 62000000, 800));
    EXPECT_EQ(a.timeSpan(), 60000000);
    EXPECT_EQ(a.pixelSpan(), 800u);
    EXPECT_EQ(a.timeToPixel(60000000), 800u);
}

struct BadFit
{
    int64_t start;
    int64_t end;
    int32_t width;
};

TEST(TimeAxis, FitRefusesSpansThatCannotBeDividedBy)
{
    constexpr int64_t maxTime = std::numeric_limits<int64_t>::max();
    constexpr int64_t minTime = std::numeric_limits<int64_t>::min();
    // In order: an empty show, an end before the start, no width, a negative width, and a length
    // that does not fit in int64_t.
    const BadFit cases[] = {
        {1000, 1000, 800}, {1000, 0, 800}, {0, 1000, 0}, {0, 1000, -5}, {minTime, maxTime, 800},
    };
    for (const BadFit& c : cases) {
        // These spans differ from the defaults, so a refusal that reset the axis would be noticed.
        TimeAxis a = axis(5000000, 300);
        EXPECT_FALSE(a.fitToView(c.start, c.end, c.width)) << c.start << ".." << c.end << " w " << c.width;
        EXPECT_EQ(a.timeSpan(), 5000000);
        EXPECT_EQ(a.pixelSpan(), 300u);
    }
    TimeAxis a;
    EXPECT_FALSE(a.setSpans(0, 10));
    EXPECT_FALSE(a.setSpans(10, 0));
    EXPECT_FALSE(a.setSpans(-10, 10));
    // 2^32 is one more than the largest pixel span accepted, 4294967295.
    EXPECT_FALSE(a.setSpans(10, int64_t(1) << 32));
    EXPECT_EQ(a.timeSpan(), TimeAxis::DefaultTimeSpan);
}

TEST(TimeAxis, ZoomingOutUntilTheShowIsNarrowerThanTheViewportCallsForAFit)
{
    // A 60 s show in a viewport of 1000 columns at the default axis fills it exactly.
    TimeAxis a;
    EXPECT_FALSE(a.showNarrowerThan(60000000, 1000));
    // The span is now 120000000, so the 60 s show takes 500 of the 1000 columns.
    a.zoomOut();
    ASSERT_TRUE(a.showNarrowerThan(60000000, 1000));
    ASSERT_TRUE(a.fitToView(0, 60000000, 1000));
    EXPECT_EQ(a.timeSpan(), 60000000);
    EXPECT_EQ(a.pixelSpan(), 1000u);
}

} // namespace

/*
 * Checks the arithmetic behind the ruler without a widget or a painter. The zoom, in pixels per
 * millisecond, picks a tick and a label interval. Those intervals then bound the ticks to walk for
 * a repainted part, from the right edge down to a label at or before the left edge. Colour and
 * length of a tick follow from its time alone, except that minute ticks scale with the band.
 */
#include "app/timeline/rulerscale.h"

#include "app/timeline/timeaxis.h"

#include <gtest/gtest.h>

namespace {

using TimeLine::RulerScale;
using Colour = RulerScale::TickColour;

// The expected tick is the smallest step that is not below the time covered by five pixels, so
// ticks stay at least five pixels apart: 600001 passes the 600000 step and gets 1800000.
TEST(RulerScale, SpacingByMillisecondsPerFivePixels)
{
    struct Case
    {
        double msPer5Pixels;
        int32_t tick;
        int32_t label;
    };
    const Case cases[] = {
        {3000000, 3600000, 86400000}, {1800001, 3600000, 86400000}, {1800000, 1800000, 43200000},
        {600001, 1800000, 43200000},  {400000, 600000, 21600000},   {100000, 300000, 7200000},
        {40000, 60000, 1800000},      {20000, 30000, 600000},       {6000, 10000, 300000},
        {3000, 5000, 120000},         {1500, 2000, 60000},          {600, 1000, 30000},
        {300, 500, 10000},            {150, 200, 5000},             {60, 100, 2000},
        {30, 50, 1000},               {15, 20, 500},                {6, 10, 200},
        {5, 5, 100},                  {3, 5, 100},                  {2, 2, 50},
        {1.5, 2, 50},                 {1, 1, 20},                   {0.2, 1, 20},
    };
    for (const Case& c : cases) {
        // Turns the row into pixels per millisecond, so 300 becomes 1/60. Rows such as 1800000 and
        // 5 sit exactly on a step, and rounding here must not push them to the next one.
        const RulerScale::Spacing s = RulerScale::spacingFor(5.0 / c.msPer5Pixels);
        EXPECT_EQ(s.tickInterval, c.tick) << c.msPer5Pixels << " ms per 5 px";
        EXPECT_EQ(s.labelInterval, c.label) << c.msPer5Pixels << " ms per 5 px";
    }
}

TEST(RulerScale, SpacingAtTheAxisZooms)
{
    TimeLine::TimeAxis axis;  // 60 ms per pixel: 300 ms per 5 px
    RulerScale::Spacing s = RulerScale::spacingFor(axis.pixelsPerMillisecond());
    EXPECT_EQ(s.tickInterval, 500);
    EXPECT_EQ(s.labelInterval, 10000);
    ASSERT_TRUE(axis.setSpans(1000000, 1000));  // 1 ms per pixel
    s = RulerScale::spacingFor(axis.pixelsPerMillisecond());
    EXPECT_EQ(s.tickInterval, 5);
    EXPECT_EQ(s.labelInterval, 100);
}

// 1500 divides by 500 but not by 1000, so it stays grey at full length; 0 divides by everything
// and counts as a minute. Negative times are styled like positive ones.
TEST(RulerScale, TickStyleByTheLargestDivisor)
{
    struct Case
    {
        int32_t m;
        Colour colour;
        int32_t length;
    };
    // A band from row 0 to row 19: minutes are 19 x 2 / 3 = 12 pixels long.
    const Case cases[] = {
        {1, Colour::Grey, 3},          {7, Colour::Grey, 3},         {4, Colour::Grey, 5},
        {15, Colour::Grey, 7},         {30, Colour::Grey, 9},        {40, Colour::Grey, 11},
        {150, Colour::Grey, 13},       {300, Colour::Grey, 15},      {400, Colour::Grey, 17},
        {500, Colour::Grey, 19},       {1500, Colour::Grey, 19},     {1000, Colour::White, 5},
        {3000, Colour::White, 5},      {4000, Colour::White, 7},     {5000, Colour::White, 9},
        {10000, Colour::White, 11},    {20000, Colour::White, 11},   {90000, Colour::White, 13},
        {30000, Colour::White, 13},    {60000, Colour::Red, 12},     {120000, Colour::Red, 12},
        {300000, Colour::Red, 12},     {3600000, Colour::Red, 12},   {0, Colour::Red, 12},
        {-1000, Colour::White, 5},     {-60000, Colour::Red, 12},
    };
    for (const Case& c : cases) {
        const RulerScale::TickStyle style = RulerScale::tickStyle(c.m, 0, 19);
        EXPECT_EQ(style.colour, c.colour) << c.m << " ms";
        EXPECT_EQ(style.length, c.length) << c.m << " ms";
    }
    // The span is 10 - 5 = 5 rows, and 5 x 2 / 3 truncates to 3.
    EXPECT_EQ(RulerScale::tickStyle(60000, 5, 10).length, 3);  // a repainted part of the band
    EXPECT_EQ(RulerScale::argb(Colour::Grey), 0xFF808080u);
    EXPECT_EQ(RulerScale::argb(Colour::White), 0xFFFFFFFFu);
    EXPECT_EQ(RulerScale::argb(Colour::Red), 0xFFFF0000u);
}

TEST(RulerScale, TickRangeOfARepaintedPart)
{
    struct Case
    {
        int32_t leftMs;
        int32_t rightMs;
        RulerScale::Spacing spacing;
        // The right edge rounded up to a tick, also below zero: -501 gives -500. In the last row
        // the next hour, 2149200000, exceeds int32_t, so the limit itself is expected.
        int32_t first;
        // The left edge rounded down to a label interval, not a tick, so a label starting further
        // left is still reached: 12345 gives 10000 and -700 gives -10000.
        int32_t lowest;
        bool firstHasLabel;
    };
    const Case cases[] = {
        {12345, 17000, {500, 10000}, 17000, 10000, false},
        {12345, 17001, {500, 10000}, 17500, 10000, false},
        {0, 59999, {500, 10000}, 60000, 0, true},
        {20000, 20000, {500, 10000}, 20000, 20000, true},
        {-700, -120, {500, 10000}, 0, -10000, true},
        {-700, -501, {500, 10000}, -500, -10000, false},
        {3, 17, {5, 100}, 20, 0, false},
        {2147483000, 2147483600, {3600000, 86400000}, 2147483647, 2073600000, false},  // clamped
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RulerScale::firstTick(c.rightMs, c.spacing), c.first) << c.leftMs << ".." << c.rightMs;
        EXPECT_EQ(RulerScale::lowestTick(c.leftMs, c.spacing), c.lowest) << c.leftMs << ".." << c.rightMs;
        EXPECT_EQ(RulerScale::hasLabel(c.first, c.spacing), c.firstHasLabel) << c.first;
    }
}

}  // namespace

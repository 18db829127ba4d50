/*
 * Picks the spacing of the ruler's ticks and labels from the zoom, and the look of a tick from its
 * time. A caller takes a Spacing from spacingFor, passes it to firstTick and lowestTick for the
 * range to walk, and to hasLabel for each tick in it. No state is kept between calls. Both tables
 * are searched in order, so the order of their rows matters.
 */
#include "app/timeline/rulerscale.h"
#include "engine/base/saturating.h"

#include <limits>

namespace TimeLine {

namespace {

struct SpacingRow
{
    double above; // ms per 5 pixels
    int32_t tick;
    int32_t label;
};

// Sorted from coarse to fine. Each label interval is a multiple of its tick interval, so a label
// always falls on a tick. From the second row on, the tick equals the limit of the row before,
// which keeps ticks at least 5 pixels apart.
const SpacingRow spacingRows[] = {
    {1800000, 3600000, 86400000},
    {600000, 1800000, 43200000},
    {300000, 600000, 21600000},
    {60000, 300000, 7200000},
    {30000, 60000, 1800000},
    {10000, 30000, 600000},
    {5000, 10000, 300000},
    {2000, 5000, 120000},
    {1000, 2000, 60000},
    {500, 1000, 30000},
    {200, 500, 10000},
    {100, 200, 5000},
    {50, 100, 2000},
    {20, 50, 1000},
    {10, 20, 500},
    {5, 10, 200},
    {2, 5, 100},
    {1, 2, 50},
};

struct TickRow
{
    int32_t divisor;
    RulerScale::TickColour colour;
    int32_t length; // 0: two thirds of the band
};

// The last row whose divisor divides m wins.
const TickRow tickRows[] = {
    {1, RulerScale::TickColour::Grey, 3},       {2, RulerScale::TickColour::Grey, 5},
    {5, RulerScale::TickColour::Grey, 7},       {10, RulerScale::TickColour::Grey, 9},
    {20, RulerScale::TickColour::Grey, 11},     {50, RulerScale::TickColour::Grey, 13},
    {100, RulerScale::TickColour::Grey, 15},    {200, RulerScale::TickColour::Grey, 17},
    {500, RulerScale::TickColour::Grey, 19},    {1000, RulerScale::TickColour::White, 5},
    {2000, RulerScale::TickColour::White, 7},   {5000, RulerScale::TickColour::White, 9},
    {10000, RulerScale::TickColour::White, 11}, {30000, RulerScale::TickColour::White, 13},
    {60000, RulerScale::TickColour::Red, 0},    {300000, RulerScale::TickColour::Red, 0},
    {600000, RulerScale::TickColour::Red, 0},   {3600000, RulerScale::TickColour::Red, 0},
};

// Rounds towards minus infinity, where plain division goes towards zero: -130 with step 50 gives
// -3 * 50 = -150, not -100.
int64_t floorTo(int64_t v, int64_t step)
{
    const int64_t q = v / step;
    return (v % step != 0 && v < 0 ? q - 1 : q) * step;
}


} // namespace

RulerScale::Spacing RulerScale::spacingFor(double pixelsPerMillisecond)
{
    const double x = 5.0 / pixelsPerMillisecond;
    for (const SpacingRow& row : spacingRows) {
        // The limit is strict: at 0.5 pixels per ms x is 10, so the row with limit 10 is passed
        // over and the next one gives ticks every 10 ms and labels every 200.
        if (x > row.above)
            return {row.tick, row.label};
    }
    return {1, 20};
}

RulerScale::TickStyle RulerScale::tickStyle(int32_t m, int32_t top, int32_t bottom)
{
    const TickRow* chosen = &tickRows[0];
    // The loop must run to the end: 15000 matches many rows and ends on 5000, white and 9 pixels
    // long. 0 matches every row and so takes the last, red one.
    for (const TickRow& row : tickRows) {
        if (m % row.divisor == 0)
            chosen = &row;
    }
    const int32_t length = chosen->length != 0 ? chosen->length : (bottom - top) * 2 / 3;
    return {chosen->colour, length};
}

uint32_t RulerScale::argb(TickColour colour)
{
    switch (colour) {
    case TickColour::White:
        return 0xFFFFFFFFu;
    case TickColour::Red:
        return 0xFFFF0000u;
    case TickColour::Grey:
        break;
    }
    return 0xFF808080u;
}

bool RulerScale::hasLabel(int32_t m, const Spacing& spacing)
{
    return m % spacing.labelInterval == 0;
}

int32_t RulerScale::firstTick(int32_t rightMs, const Spacing& spacing)
{
    // Worked in 64 bits because below + step can pass the 32-bit range. For 1234 and step 50,
    // below is 1200 and the result 1250.
    const int64_t step = spacing.tickInterval;
    const int64_t below = floorTo(rightMs, step);
    return KX::saturateToInt(below == rightMs ? below : below + step);
}

int32_t RulerScale::lowestTick(int32_t leftMs, const Spacing& spacing)
{
    return KX::saturateToInt(floorTo(leftMs, spacing.labelInterval));
}

} // namespace TimeLine

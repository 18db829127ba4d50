/*
 * Checks how rows map to pixels and back: a row takes its height plus a one-pixel gap, 41 pixels
 * at the height of 40 used at the start.
 */
#include "app/timeline/rowgeometry.h"

#include <gtest/gtest.h>

namespace {

using TimeLine::RowGeometry;

TEST(RowGeometry, RowUnderContentY)
{
    struct Case
    {
        int32_t y;
        int32_t row;
    };
    // y 40 is the gap below row 0 and 41 the top of row 1. Negative values round down and not
    // towards zero: -41 is the top of row -1, and -42 belongs to row -2.
    const Case cases[] = {{0, 0}, {39, 0}, {40, 0}, {41, 1}, {81, 1}, {82, 2},
                          {-1, -1}, {-41, -1}, {-42, -2}, {-82, -2}, {-83, -3}};
    RowGeometry rows;
    for (const Case& c : cases)
        EXPECT_EQ(rows.rowAt(c.y), c.row) << "y " << c.y;
}

TEST(RowGeometry, RowBounds)
{
    RowGeometry rows;
    EXPECT_EQ(rows.rowTop(0), 0);
    EXPECT_EQ(rows.rowBottom(0), 39);
    EXPECT_EQ(rows.rowTop(3), 123);
    EXPECT_EQ(rows.rowBottom(3), 162);
    EXPECT_EQ(rows.contentHeight(53), 53 * 41);
    for (int32_t row = -3; row < 4; ++row) {
        EXPECT_EQ(rows.rowAt(rows.rowTop(row)), row);
        EXPECT_EQ(rows.rowAt(rows.rowBottom(row) + 1), row);  // the gap belongs to the row above it
    }
}

TEST(RowGeometry, HeightsAreClamped)
{
    enum Op { Set, Increase, Decrease };
    struct Case
    {
        int32_t from;
        Op op;
        int32_t value;
        int32_t expected;
    };
    // Heights stay within 20 to 160, and the two step operations double and halve: 100 doubles to
    // 200 and is cut to 160, while half of 25 is raised to 20. They ignore value.
    const Case cases[] = {
        {40, Set, 10, 20},       {40, Set, 500, 160},    {40, Set, 77, 77},     {160, Increase, 0, 160},
        {100, Increase, 0, 160}, {40, Increase, 0, 80},  {25, Decrease, 0, 20}, {41, Decrease, 0, 20},
        {160, Decrease, 0, 80},  {20, Decrease, 0, 20},
    };
    for (const Case& c : cases) {
        RowGeometry rows;
        rows.setRowHeight(c.from);
        ASSERT_EQ(rows.rowHeight(), c.from);
        if (c.op == Set)
            rows.setRowHeight(c.value);
        else if (c.op == Increase)
            rows.increaseRowHeight();
        else
            rows.decreaseRowHeight();
        EXPECT_EQ(rows.rowHeight(), c.expected) << "from " << c.from << " op " << c.op;
    }
}

}  // namespace

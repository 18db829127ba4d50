/*
 * Checks the lookup of a value on a curve of x and value pairs, and the sorting of such curves.
 * One table drives both lookups: curveValue holds the end values outside the curve, while
 * wrappedCurveValue treats x as an angle and interpolates from the last point across 360 degrees
 * to the first.
 */
#include "engine/output/projector/curvevalue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using KX::CurvePointList;

namespace {

struct Case
{
    const char* what;
    CurvePointList curve;
    double x;
    double plain;    // curveValue
    double wrapped;  // wrappedCurveValue
};

const double notANumber = std::numeric_limits<double>::quiet_NaN();

// Across the seam, a curve from 0 to 120 leaves a gap of 240 degrees; 300 lies 180 into it, so the
// weight climbs from 0 to 180 / 240 = 0.75. Two points at the same x span nothing to divide by,
// hence the mean.
const Case cases[] = {
    {"empty", {}, 0.5, 0.0, 0.0},
    {"one point", {{0.3, 2.0}}, 0.9, 2.0, 2.0},
    {"below the first",
     {{0.2, 1.0}, {0.8, 4.0}},
     0.1,
     1.0,
     4.0 - 3.0 * (360.0 - 0.8 + 0.1) / (0.2 + 360.0 - 0.8)},
    {"above the last", {{0.2, 1.0}, {0.8, 4.0}}, 0.9, 4.0, 4.0 - 3.0 * (0.9 - 0.8) / (0.2 + 360.0 - 0.8)},
    {"between", {{0.0, 0.0}, {1.0, 5.2}}, 0.25, 1.3, 1.3},
    {"on an inner point", {{0.0, 0.0}, {0.5, 1.0}, {1.0, 5.2}}, 0.5, 1.0, 1.0},
    {"equal levels give the mean", {{0.5, 1.0}, {0.5, 3.0}, {1.0, 5.0}}, 0.5, 2.0, 2.0},
    {"the first point not below x decides", {{0.0, 0.0}, {0.5, 1.0}, {0.5, 3.0}, {1.0, 5.0}}, 0.5, 1.0, 1.0},
    {"hue between", {{0.0, 1.0}, {120.0, 0.0}}, 60.0, 0.5, 0.5},
    {"hue across the seam", {{0.0, 1.0}, {120.0, 0.0}}, 300.0, 0.0, 0.75},
    {"hue below the first", {{60.0, 1.0}, {120.0, 0.0}, {240.0, 0.0}, {300.0, 1.0}}, 0.0, 1.0, 1.0},
    {"hue seam of two weights",
     {{90.0, 1.0}, {180.0, 0.0}},
     45.0,
     1.0,
     0.0 + 1.0 * (360.0 - 180.0 + 45.0) / 270.0},
    {"hue seam of no span", {{0.0, 0.2}, {360.0, 0.6}}, 0.0, 0.2, 0.2},
    {"NaN takes the last value", {{0.0, 0.0}, {1.0, 5.0}}, notANumber, 5.0, 5.0},
};

}  // namespace

TEST(CurveValue, LooksUpEveryKindOfPlace)
{
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(KX::curveValue(c.curve, c.x), c.plain) << c.what;
        EXPECT_DOUBLE_EQ(KX::wrappedCurveValue(c.curve, c.x), c.wrapped) << c.what;
    }
}

TEST(CurveValue, ASeamOfZeroSpanGivesTheMeanOutsideTheCurve)
{
    // First point at 0, last at 360: nothing lies outside; a curve from 10 to 370 has span 0.
    const CurvePointList curve{{10.0, 0.2}, {370.0, 0.6}};
    EXPECT_DOUBLE_EQ(KX::wrappedCurveValue(curve, 5.0), 0.4);
}

// NaN breaks the ordering a sort relies on when compared with a plain less-than, so it needs a
// fixed place, here the front. The two points at 0.5 keep their input order.
TEST(CurveValue, SortsByXKeepingTiesAndNaNsSafely)
{
    CurvePointList curve{{0.5, 1.0}, {0.1, 2.0}, {0.5, 3.0}, {notANumber, 4.0}, {0.0, 5.0}};
    KX::sortCurve(curve);
    ASSERT_EQ(curve.size(), 5u);
    EXPECT_TRUE(std::isnan(curve[0].first));
    EXPECT_EQ(curve[1], std::make_pair(0.0, 5.0));
    EXPECT_EQ(curve[2], std::make_pair(0.1, 2.0));
    EXPECT_EQ(curve[3], std::make_pair(0.5, 1.0));
    EXPECT_EQ(curve[4], std::make_pair(0.5, 3.0));
}

/*
 * Checks how PreviewGeometry turns lines, curves and accents into vertex lists, without any
 * drawing. Each segment adds two points to segmentPoints; where one does not continue the last in
 * both place and colour, two points of colour 0 bridge the gap, so the list stays one unbroken
 * strip. Filled lines are cut into steps by length and bent curves are halved until flat, both up
 * to a limit. Accents go to a list of their own. Calls add to what is there until clearGeometry or
 * collectFrame starts afresh.
 */
#include "app/preview/previewgeometry.h"

#include "engine/geometry/kernel/blendcolor.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/geometry/kernel/vector.h"
#include "tests/app/preview/support/previewscene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using KX::Vector;

// A point to be matched exactly, without tolerance. Colour 0 marks a point of a blank join.
struct Expected
{
    float x;
    float y;
    uint32_t colour;
};

void expectPoints(const PreviewGeometry& g, const std::vector<Expected>& expected)
{
    // Stops before the loop can index past the end. It leaves only this helper; the calling test
    // goes on.
    ASSERT_EQ(g.segmentPoints.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(g.segmentPoints[i].x, expected[i].x) << "point " << i;
        EXPECT_EQ(g.segmentPoints[i].y, expected[i].y) << "point " << i;
        EXPECT_EQ(g.segmentPoints[i].colour, expected[i].colour) << "point " << i;
    }
}

// Counts the points that are not part of a join. Useful where rounding decides whether
// neighbouring steps get a join, so that the full count is not fixed. It needs line colours other
// than 0.
size_t litPoints(const PreviewGeometry& g)
{
    size_t n = 0;
    for (const PreviewSegmentPoint& p : g.segmentPoints)
        n += p.colour != 0u ? 1 : 0;
    return n;
}

// Both stops have the same colour, so the result does not depend on where in the gradient a point
// falls.
KX::GradientFill solidFill(uint32_t colour)
{
    KX::GradientFill fill;
    fill.gradient().setStops({{0.0, colour}, {1.0, colour}});
    return fill;
}

constexpr uint32_t kRed = 0xffff0000u;
constexpr uint32_t kBlue = 0xff0000ffu;

// Two segments drawn one after the other, a0 to a1 and then b0 to b1, with the whole list they
// must leave.
struct RunCase
{
    const char* name;
    Vector a0, a1, b0, b1;
    std::vector<Expected> expected;
};

TEST(PreviewGeometry, RunsAndBlankJoins)
{
    // A join repeats the last end and the next start in colour 0, so a broken run has 2 + 2 + 2
    // points and an unbroken one 4. The last case shows that ends are compared in double
    // precision: 0.1 and 0.1 + 1e-12 become the same float, yet a join is made.
    const RunCase cases[] = {
        {"shared end and colour: one run",
         Vector(0, 0, 0, kRed), Vector(100, 0, 0, kRed), Vector(100, 0, 0, kRed), Vector(100, 50, 0, kRed),
         {{0, 0, kRed}, {100, 0, kRed}, {100, 0, kRed}, {100, 50, kRed}}},
        {"same point, other colour: transparent join",
         Vector(0, 0, 0, kRed), Vector(100, 0, 0, kRed), Vector(100, 0, 0, kBlue), Vector(100, 50, 0, kBlue),
         {{0, 0, kRed}, {100, 0, kRed}, {100, 0, 0}, {100, 0, 0}, {100, 0, kBlue}, {100, 50, kBlue}}},
        {"separate segments: join spans the gap",
         Vector(0, 0, 0, kRed), Vector(100, 0, 0, kRed), Vector(-300, 20, 0, kRed), Vector(-200, 20, 0, kRed),
         {{0, 0, kRed}, {100, 0, kRed}, {100, 0, 0}, {-300, 20, 0}, {-300, 20, kRed}, {-200, 20, kRed}}},
        {"sub-float difference still breaks the run",
         Vector(0, 0, 0, kRed), Vector(0.1, 0, 0, kRed), Vector(0.1 + 1e-12, 0, 0, kRed), Vector(1, 0, 0, kRed),
         {{0, 0, kRed}, {0.1f, 0, kRed}, {0.1f, 0, 0}, {0.1f, 0, 0}, {0.1f, 0, kRed}, {1, 0, kRed}}},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        PreviewGeometry g;
        g.drawLine(c.a0, c.a1);
        g.drawLine(c.b0, c.b1);
        expectPoints(g, c.expected);
    }
}

TEST(PreviewGeometry, FirstSegmentHasNoJoinAndDirectionsFollowTheLine)
{
    PreviewGeometry g;
    // The direction is end minus start, 40 - 10 and 60 - 20, not brought to unit length.
    g.drawLine(Vector(10, 20, 0, kRed), Vector(40, 60, 0, kBlue));
    ASSERT_EQ(g.segmentPoints.size(), 2u);
    EXPECT_EQ(g.segmentPoints[0].dx, 30.0f);
    EXPECT_EQ(g.segmentPoints[0].dy, 40.0f);
    EXPECT_EQ(g.segmentPoints[1].colour, kBlue);
    // Joins carry no direction.
    g.drawLine(Vector(0, 0, 0, kRed), Vector(1, 1, 0, kRed));
    EXPECT_EQ(g.segmentPoints[2].dx, 0.0f);
    EXPECT_EQ(g.segmentPoints[3].dy, 0.0f);
}

TEST(PreviewGeometry, ZeroLengthLineIsAPointPair)
{
    PreviewGeometry g;
    const Vector p(5, 5, 0, kRed);
    g.drawLine(p, p);
    expectPoints(g, {{5, 5, kRed}, {5, 5, kRed}});
    const KX::GradientFill fill = solidFill(kBlue);
    // Without this the filled line would be appended to the two points above.
    g.clearGeometry();
    g.drawLine(p, p, &fill);
    // Two steps over nothing: still finite points in the fill's colour.
    ASSERT_EQ(g.segmentPoints.size(), 4u);
    for (const PreviewSegmentPoint& q : g.segmentPoints) {
        EXPECT_EQ(q.x, 5.0f);
        EXPECT_EQ(q.colour, kBlue);
    }
}

TEST(PreviewGeometry, FilledLinesAreSplitByLength)
{
    struct Case
    {
        double length;
        size_t steps;
    };
    // One step per full 1000 units, but never fewer than two: 2999 gives 2, 3000 gives 3 and 10999
    // still gives 10.
    const Case cases[] = {{500.0, 2}, {2999.0, 2}, {3000.0, 3}, {10000.0, 10}, {10999.0, 10}, {65535.0, 65}};
    const KX::GradientFill fill = solidFill(0x00000000u);  // transparent: colours stay, joins stand out
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        PreviewGeometry g;
        g.drawLine(Vector(0, 0, 0, kRed), Vector(c.length, 0, 0, kRed), &fill);
        // Every step is a segment of its own. Steps whose end is not exact in single precision
        // are bridged by a transparent join, as any other break of a run.
        ASSERT_EQ(litPoints(g), 2 * c.steps);
        // Point 1 ends the first step. The steps share the length evenly, so 10999 in 10 steps
        // ends the first at 1099.9, not at 1000.
        EXPECT_FLOAT_EQ(g.segmentPoints[1].x, float(c.length / double(c.steps)));
        EXPECT_FLOAT_EQ(g.segmentPoints.back().x, float(c.length));
    }
}

TEST(PreviewGeometry, FillIsLaidOverTheInterpolatedColour)
{
    struct Case
    {
        const char* name;
        uint32_t fill;
        uint32_t point;
        uint32_t expected;
    };
    const uint32_t half = (uint32_t(0x80) << 24) | 0x00ff00u;
    // Half green over opaque red: red 255 * 127 / 255 = 127 and green 255 * 128 / 255 = 128, so
    // 0xff7f8000. Over a point of alpha 0 the fill comes out unchanged, its own alpha included.
    const Case cases[] = {
        {"transparent fill keeps the point colour", 0x0000ff00u, 0xffff0000u, 0xffff0000u},
        {"opaque fill replaces it", 0xff00ff00u, 0xffff0000u, 0xff00ff00u},
        {"half fill over opaque", half, 0xffff0000u,
         0xff000000u | (((0xffu * 127u) / 255u) << 16) | (((0xffu * 128u) / 255u) << 8)},
        {"half fill over transparent", half, 0x00ff0000u, half},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KX::GradientFill fill = solidFill(c.fill);
        PreviewGeometry g;
        g.drawLine(Vector(0, 0, 0, c.point), Vector(100, 0, 0, c.point), &fill);
        ASSERT_FALSE(g.segmentPoints.empty());
        for (const PreviewSegmentPoint& q : g.segmentPoints)
            EXPECT_EQ(q.colour, c.expected);
    }
    // The interpolated colour runs from the start colour to the end colour before the fill.
    const KX::GradientFill none = solidFill(0u);
    PreviewGeometry g;
    g.drawLine(Vector(0, 0, 0, kRed), Vector(100, 0, 0, kBlue), &none);
    // A length of 100 gives the minimum of two steps: point 1 is the middle of the line and point
    // 3 its end.
    ASSERT_EQ(g.segmentPoints.size(), 4u);
    EXPECT_EQ(g.segmentPoints[1].colour, KX::blendColor(kRed, kBlue, 0.5));
    EXPECT_EQ(g.segmentPoints[3].colour, kBlue);
}

TEST(PreviewGeometry, QuadraticFlatness)
{
    struct Case
    {
        const char* name;
        double bend;  // control point's offset from the chord's midpoint
        size_t points;
    };
    // e = (2 bend)^2: flat up to bend 273.86.
    const Case cases[] = {{"control on the chord", 0.0, 2}, {"just flat", 273.8, 2}, {"just bent", 274.0, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreviewGeometry g;
        // The control point has no colour of its own here; the colours along the curve come from
        // its two ends.
        g.drawQuadratic(Vector(0, 0, 0, kRed), Vector(500, c.bend), Vector(1000, 0, 0, kBlue), nullptr);
        ASSERT_EQ(g.segmentPoints.size(), c.points);
        if (c.points == 4) {
            // Halved at t = 0.5: the middle point lies at the curve's midpoint, half-way in colour.
            EXPECT_FLOAT_EQ(g.segmentPoints[1].x, 500.0f);
            // At t = 0.5 a quadratic lies at (start + 2 * control + end) / 4: a bend of 274 gives
            // 137.
            EXPECT_FLOAT_EQ(g.segmentPoints[1].y, float(c.bend / 2.0));
            EXPECT_EQ(g.segmentPoints[1].colour, KX::blendColor(kRed, kBlue, 0.5));
            // Both halves share this point and its colour, so no join comes between them and the
            // count stays 4.
            EXPECT_EQ(g.segmentPoints[2].colour, g.segmentPoints[1].colour);
        }
    }
}

TEST(PreviewGeometry, CubicFlatness)
{
    struct Case
    {
        double bend;
        size_t points;
    };
    // Controls at the thirds lifted by bend: e = 9 bend^2, flat up to 182.57.
    const Case cases[] = {{0.0, 2}, {182.5, 2}, {183.0, 4}, {3000.0, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bend);
        PreviewGeometry g;
        g.drawCubic(Vector(0, 0, 0, kRed), Vector(300, c.bend), Vector(600, c.bend), Vector(900, 0, 0, kRed),
                    nullptr);
        EXPECT_EQ(g.segmentPoints.size(), c.points);
    }
}

TEST(PreviewGeometry, CurveDirectionsComeFromTheControls)
{
    PreviewGeometry g;
    // Flat enough to stay one piece, yet the directions are not the chord's (40, 0): the first is
    // first control minus start, the last is end minus second control, (40 - 30, 0 - 20).
    g.drawCubic(Vector(0, 0), Vector(10, 20), Vector(30, 20), Vector(40, 0), nullptr);
    ASSERT_EQ(g.segmentPoints.size(), 2u);
    EXPECT_EQ(g.segmentPoints[0].dx, 10.0f);
    EXPECT_EQ(g.segmentPoints[0].dy, 20.0f);
    EXPECT_EQ(g.segmentPoints[1].dx, 10.0f);
    EXPECT_EQ(g.segmentPoints[1].dy, -20.0f);
}

TEST(PreviewGeometry, FilledCurvesTakeTheFillOutright)
{
    const KX::GradientFill fill = solidFill((uint32_t(0x80) << 24) | 0x00ff00u);
    PreviewGeometry g;
    g.drawQuadratic(Vector(0, 0, 0, kRed), Vector(50, 0), Vector(100, 0, 0, kRed), &fill);
    // Unlike a filled line, a flat filled curve is not cut into steps, and its colour is the
    // fill's, with no red mixed in. A line of this length would give 4 points.
    ASSERT_EQ(g.segmentPoints.size(), 2u);
    EXPECT_EQ(g.segmentPoints[0].colour, (uint32_t(0x80) << 24) | 0x00ff00u);
}

TEST(PreviewGeometry, CurvesThatNeverFlattenStayBounded)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double huge = 1e300;
    PreviewGeometry g;
    // A control point that is not a number must not set off halving: the curve stays one piece.
    g.drawCubic(Vector(0, 0), Vector(nan, 0), Vector(0, nan), Vector(1, 1), nullptr);
    EXPECT_EQ(g.segmentPoints.size(), 2u);
    g.clearGeometry();
    // Squaring 1e300 overflows to infinity, so no number of halvings makes this curve flat and
    // only kMaxHalvings ends the splitting.
    g.drawQuadratic(Vector(0, 0), Vector(huge, huge), Vector(1, 0), nullptr);
    // Two points per piece, and a join between pieces whose ends do not survive single precision.
    EXPECT_LE(g.segmentPoints.size(), size_t(4) << PreviewGeometry::kMaxHalvings);
    g.clearGeometry();
    const KX::GradientFill fill = solidFill(0u);
    // At one step per 1000 units this would never finish; the count is capped at kMaxFillSteps.
    g.drawLine(Vector(0, 0), Vector(huge, 0), &fill);
    EXPECT_EQ(litPoints(g), size_t(2 * PreviewGeometry::kMaxFillSteps));
}

TEST(PreviewGeometry, AccentsAddSixteenNumberedVertices)
{
    PreviewGeometry g;
    g.drawAccent(Vector(100, -200, 0, 0xff00ff00u), 0.75);
    g.drawAccent(Vector(5, 6, 0, kRed), 1.0);
    ASSERT_EQ(g.accentVertices.size(), 32u);
    for (size_t i = 0; i < 32; ++i)
        EXPECT_EQ(g.accentVertices[i].corner, float(i));
    // All 16 vertices of an accent carry the same place, colour and intensity; only the corner
    // number tells them apart.
    EXPECT_EQ(g.accentVertices[15].x, 100.0f);
    EXPECT_EQ(g.accentVertices[15].y, -200.0f);
    EXPECT_EQ(g.accentVertices[15].intensity, 0.75f);
    EXPECT_EQ(g.accentVertices[15].colour, 0xff00ff00u);
    EXPECT_EQ(g.accentVertices[16].colour, kRed);
    EXPECT_TRUE(g.segmentPoints.empty());
}

TEST(PreviewGeometry, CollectFrameStartsAfreshFromTheVisibleObjects)
{
    KXPlaybackTest::registerPlaybackTypes();
    KX::Frame frame;
    KXPreviewTest::addLine(frame, -1000, 1000, 500, kRed);
    KXPreviewTest::addAccent(frame, 0, -500, 0xff00ff00u, 1.0f);
    PreviewGeometry g;
    // A leftover that collectFrame has to drop; otherwise the list below would begin with it.
    g.drawLine(Vector(0, 0), Vector(1, 1));
    g.collectFrame(frame);
    expectPoints(g, {{-1000, 500, kRed}, {1000, 500, kRed}});
    ASSERT_EQ(g.accentVertices.size(), 16u);
    EXPECT_EQ(g.accentVertices[0].colour, 0xff00ff00u);
    EXPECT_EQ(g.accentVertices[0].corner, 0.0f);
    // A frame without objects must empty both lists, or the previous picture would stay.
    g.collectFrame(KX::Frame());
    EXPECT_TRUE(g.segmentPoints.empty());
    EXPECT_TRUE(g.accentVertices.empty());
}

}  // namespace

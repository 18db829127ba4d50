// Snapping, clamping, view directions and the grid's drawn steps of the animation editor.

#include "app/animationeditor/grid/drawinggrid.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace AnimationEditor;

TEST(DrawingGridTest, SnapsToSquareAndPolarGrids)
{
    struct Case
    {
        int step;
        int kind;
        bool snap;
        double x, y;
        double ex, ey;
    };
    const double diagonal = 8192.0 * std::sqrt(0.5);
    const Case cases[] = {
        {2048, SquareGrid, true, 1023, -1025, 0, -2048},
        // Halves go to the even multiple.
        {2048, SquareGrid, true, 1024, 3072, 0, 4096},
        {8192, PolarGrid, true, 5000, 5000, diagonal, diagonal},
        {8192, PolarGrid, true, 0, 0, 0, 0},
        {8192, PolarGrid, true, 0, 100, 0, 0},
        // Eight directions 45 degrees apart: a point just off the x axis lands on it exactly.
        {8192, PolarGrid, true, 8000, 300, 8192, 0},
        // A step of 1 never snaps, nor does snapping off.
        {1, SquareGrid, true, 10.4, -3.6, 10.4, -3.6},
        {2048, SquareGrid, false, 1023, -1025, 1023, -1025},
    };
    for (const Case& c : cases) {
        const Node n = snapToGrid(c.x, c.y, c.snap, c.step, c.kind);
        EXPECT_NEAR(n.x, c.ex, 1e-6) << c.step << " " << c.x << "," << c.y;
        EXPECT_NEAR(n.y, c.ey, 1e-6) << c.step << " " << c.x << "," << c.y;
        EXPECT_EQ(n.z, 0.0);
        EXPECT_EQ(n.colour, 0xff000000u);
    }
}

TEST(DrawingGridTest, ClampsToTheAreaAndTheFrameRange)
{
    struct Case
    {
        AreaRect area;
        double x, y;
        double ex, ey;
    };
    const Case cases[] = {
        {{-32768, -32768, 65536, 65536}, 40000, -40000, 32767, -32768},
        {{-16384, -32768, 32768, 65536}, -20000, 100, -16384, 100},
        {{-32768, -16384, 65536, 32768}, 5, 30000, 5, 16384},
    };
    for (const Case& c : cases) {
        const Node n = clampToArea(Node(c.x, c.y), c.area);
        EXPECT_EQ(n.x, c.ex);
        EXPECT_EQ(n.y, c.ey);
    }
}

TEST(DrawingGridTest, ViewDirectionsMapFrameToSceneAndBack)
{
    // A frame point and where each view shows it, with the coordinate that becomes the depth.
    const KX::Vector p(1, 2, 3);
    struct Case
    {
        int direction;
        KX::Vector expected;
        int depthAxis;
    };
    const Case cases[] = {
        {0, {1, 2, 3}, 2},    {1, {-3, 2, 1}, 0}, {2, {1, -3, 2}, 1},
        {3, {-1, -3, -2}, 1}, {4, {3, 2, -1}, 0}, {5, {-1, 2, -3}, 2},
    };
    for (const Case& c : cases) {
        const KX::Matrix4 m = viewMatrixFor(c.direction);
        const KX::Vector q = m.map(p);
        EXPECT_EQ(q.x, c.expected.x) << c.direction;
        EXPECT_EQ(q.y, c.expected.y) << c.direction;
        EXPECT_EQ(q.z, c.expected.z) << c.direction;
        EXPECT_EQ(depthAxisFor(c.direction), c.depthAxis);
        bool ok = false;
        const KX::Vector back = KX::Matrix4::inverted(m, ok).map(q);
        EXPECT_TRUE(ok);
        EXPECT_NEAR(back.x, 1, 1e-9);
        EXPECT_NEAR(back.y, 2, 1e-9);
        EXPECT_NEAR(back.z, 3, 1e-9);
    }
    // In the right view a point at scene (x', y') with depth d is the frame point (d, y', -x').
    bool ok = false;
    const KX::Vector frame = KX::Matrix4::inverted(viewMatrixFor(1), ok).map(KX::Vector(100, 200, 50));
    EXPECT_NEAR(frame.x, 50, 1e-9);
    EXPECT_NEAR(frame.y, 200, 1e-9);
    EXPECT_NEAR(frame.z, -100, 1e-9);
}

TEST(DrawingGridTest, DrawingAreaFollowsAspectRatioAndView)
{
    struct Case
    {
        double aspect;
        int direction;
        double w, h;
    };
    const Case cases[] = {
        {1.0, 0, 65536, 65536},
        {2.0, 0, 65536, 32768},
        {0.5, 0, 32768, 65536},
        // The top view shows width against depth.
        {2.0, 2, 65536, 65536},
        {0.5, 1, 65536, 65536},
    };
    for (const Case& c : cases) {
        const AreaRect r = drawingAreaRect(c.aspect, viewMatrixFor(c.direction));
        EXPECT_EQ(r.w, c.w) << c.aspect << " " << c.direction;
        EXPECT_EQ(r.h, c.h) << c.aspect << " " << c.direction;
        EXPECT_EQ(r.x, -c.w / 2);
        EXPECT_EQ(r.y, -c.h / 2);
    }
}

TEST(DrawingGridTest, GridValuesAndThinning)
{
    const std::vector<int> v = gridValues(8192);
    ASSERT_EQ(v.size(), 8u);
    EXPECT_EQ(v.front(), -32768);
    EXPECT_EQ(v[1], -24576);
    EXPECT_EQ(v.back(), 24576);
    EXPECT_EQ(polarRadiusLimit(8192), 40960);
    EXPECT_EQ(gridValues(3000).front(), 32768 % 3000 - 32768);

    struct Case
    {
        int step;
        double unitsPerPixel;
        int drawn;
    };
    const Case cases[] = {
        {8192, 65536.0 / 900, 8192},
        // A step of 1 seen whole would be 4 billion dots: drawn as a coarser multiple instead.
        {1, 65536.0 / 900, 292},
        {1024, 1.0, 1024},
        {1024, 2000.0, 8192},
        {1024, 20000.0, 0},
        {0, 10.0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drawnGridStep(c.step, c.unitsPerPixel, 4.0), c.drawn) << c.step;
}

TEST(DrawingGridTest, LengthColourRunsFromGreenToRed)
{
    struct Case
    {
        double total;
        Rgb colour;
    };
    const Case cases[] = {
        {0, {0, 255, 0}},       {250000, {128, 255, 0}}, {500000, {255, 255, 0}},
        {1000000, {255, 0, 0}}, {1e12, {255, 0, 0}},
    };
    for (const Case& c : cases) {
        const Rgb got = lengthColour(c.total);
        EXPECT_EQ(got.r, c.colour.r) << c.total;
        EXPECT_EQ(got.g, c.colour.g) << c.total;
        EXPECT_EQ(got.b, c.colour.b) << c.total;
    }
}

} // namespace

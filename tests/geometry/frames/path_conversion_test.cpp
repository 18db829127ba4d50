/*
 * Checks what Path makes of its nodes: polygons, warped and morphed shapes, boxes and ellipses,
 * overlapped loops, accents and painted pieces. Paths are built from literal node lists by
 * anchor(), handle() and makePath(), with red as the usual anchor colour and black handles, and
 * results are compared by node count, coordinates, colours and flags. The painting cases draw into
 * a recorder that keeps just the order of the calls.
 */
#include "engine/geometry/kernel/identitywarp.h"
#include "engine/geometry/kernel/paintable.h"
#include "engine/geometry/frames/path.h"
#include "engine/output/render/rendersettings.h"
#include "engine/geometry/kernel/spherewarp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace KX;

namespace {

constexpr uint32_t B = 0xff000000u;
constexpr uint32_t R = 0xffff0000u;

PathNode anchor(double x, double y, uint32_t in = R, uint32_t out = R)
{
    PathNode n;
    n.x = x;
    n.y = y;
    n.colourIn = in;
    n.colourOut = out;
    return n;
}

PathNode handle(double x, double y)
{
    PathNode n = anchor(x, y, B, B);
    n.flags = PathNode::Handle;
    return n;
}

std::unique_ptr<Path> makePath(const PathNodeList& nodes, int32_t flags = 0)
{
    std::unique_ptr<Path> p(new Path());
    p->setNodeList(nodes);
    p->setFlags(flags);
    return p;
}

BoundingBox box(double x0, double y0, double x1, double y1, double z0 = 0, double z1 = 0)
{
    return BoundingBox::fromCorners(Vector(x0, y0, z0), Vector(x1, y1, z1));
}

TEST(PathConversion, EllipseFlattensToCeilOfCircumferenceOverStep)
{
    auto e = Path::ellipseInBox(box(-10000, -10000, 10000, 10000), R);
    ASSERT_EQ(e->nodeCount(), 12u);
    EXPECT_TRUE(e->isClosed());
    const double c = e->length3D();
    for (double step : {1000.0, 777.0, 5000.0}) {
        auto poly = e->toPolygon(step);
        // The circumference is about 62830, so the steps 1000, 777 and 5000 give 63, 81 and 13
        // nodes; rounding up keeps the pieces no longer than the step.
        const size_t expected = static_cast<size_t>(std::ceil(c / step));
        ASSERT_EQ(poly->nodeCount(), expected) << step;
        EXPECT_TRUE(poly->isClosed());
        // Evenly spaced by arc length: every chord is about C / n.
        for (size_t i = 0; i < poly->nodeCount(); ++i) {
            const PathNode& a = poly->node(i);
            const PathNode& b = poly->node((i + 1) % poly->nodeCount());
            // Chords are a little shorter than their arcs. The tolerance of one percent is just
            // enough for 13 nodes, where the difference is about 0.97 percent.
            EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), c / static_cast<double>(expected), c / expected * 0.01)
                << step << " " << i;
            EXPECT_FALSE(a.isHandle());
        }
    }
}

TEST(PathConversion, PolygonKeepsSingleColouredLinesAndRefusesBadSteps)
{
    // Both lines have one colour from end to end, red and then green, so they need no cut; a step
    // of 100 would otherwise split 5000 into 50 pieces.
    auto poly = makePath({anchor(0, 0, B, R), anchor(5000, 0, R, 0xff00ff00u), anchor(5000, 5000, 0xff00ff00u, B)});
    auto out = poly->toPolygon(100);
    ASSERT_EQ(out->nodeCount(), 3u);
    EXPECT_EQ(out->node(1).x, 5000.0);
    EXPECT_EQ(out->node(0).colourIn, B);
    EXPECT_EQ(out->node(1).colourIn, R);
    auto curve = makePath({anchor(0, 0), handle(0, 1000), anchor(1000, 1000)});
    // Steps that are zero, negative or not a number return the path with its handle intact. NaN
    // needs care because every ordered comparison with it is false.
    for (double bad : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN()}) {
        auto same = curve->toPolygon(bad);
        EXPECT_EQ(same->nodeCount(), 3u) << bad;
        EXPECT_TRUE(same->node(1).isHandle());
    }
}

TEST(PathConversion, IdentityWarpChangesNothing)
{
    const PathNodeList nodes = {anchor(0, 0), handle(0, 30000), handle(30000, 30000), anchor(30000, 0),
                                anchor(-20000, -1000, R, 0xff00ff00u), handle(-25000, 5000), anchor(0, 0)};
    auto p = makePath(nodes);
    p->warp(IdentityWarp());
    ASSERT_EQ(p->nodeCount(), nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(p->node(i).x, nodes[i].x) << i;
        EXPECT_EQ(p->node(i).y, nodes[i].y) << i;
        EXPECT_EQ(p->node(i).colourIn, nodes[i].colourIn) << i;
        EXPECT_EQ(p->node(i).colourOut, nodes[i].colourOut) << i;
        // Flags are the one thing that may change: warping marks the anchors that begin a curve,
        // here node 0 before the cubic and node 4 before the quadratic. Node 3 begins no curve and
        // stays unmarked.
        const int32_t curveStart = (i == 0 || i == 4) ? PathNode::CurveStart : 0;
        EXPECT_EQ(p->node(i).flags, nodes[i].flags | curveStart) << i;
    }
}

// Moving the two end nodes alone would leave a straight line, so the warp has to insert nodes
// before the line can bend.
TEST(PathConversion, NonLinearWarpRefinesLongCurves)
{
    auto p = makePath({anchor(-30000, 0), anchor(30000, 0)});
    p->warp(SphereWarp());
    EXPECT_GT(p->nodeCount(), 2u);
    for (const PathNode& n : p->nodes())
        EXPECT_TRUE(std::isfinite(n.x) && std::isfinite(n.y) && std::isfinite(n.z));
}

// Weight 0 gives the first path's node count and weight 1 the second's. At 0.5 between an open and
// a closed path the result is open, and node 0 lies halfway between y 0 and y 1000.
TEST(PathConversion, MorphEndsAndClosure)
{
    auto a = makePath({anchor(0, 0), anchor(1000, 0)});
    auto b = makePath({anchor(0, 1000), anchor(1000, 1000), anchor(500, 2000)}, Path::Closed);
    auto at0 = a->morphed(*b, 0.0);
    EXPECT_EQ(at0->nodeCount(), 2u);
    auto at1 = a->morphed(*b, 1.0);
    EXPECT_EQ(at1->nodeCount(), 3u);
    EXPECT_TRUE(at1->isClosed());
    auto half = a->morphed(*b, 0.5);
    EXPECT_FALSE(half->isClosed());
    ASSERT_GE(half->nodeCount(), 2u);
    EXPECT_NEAR(half->node(0).y, 500.0, 1e-9);
}

TEST(PathConversion, BoxAndEllipseBuilders)
{
    auto r = Path::fromBox(box(-10, -20, 30, 40, 5, 9), R);
    ASSERT_EQ(r->nodeCount(), 4u);
    EXPECT_TRUE(r->isClosed());
    const double xs[4] = {-10, -10, 30, 30}, ys[4] = {-20, 40, 40, -20};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(r->node(i).x, xs[i]);
        EXPECT_EQ(r->node(i).y, ys[i]);
        // The rectangle lies at the lower z of the box, 5 and not 9; the ellipse below ignores the
        // z range and lies at 0.
        EXPECT_EQ(r->node(i).z, 5.0);
    }
    auto e = Path::ellipseInBox(box(0, 0, 200, 100, 7, 9), R);
    for (const PathNode& n : e->nodes())
        EXPECT_EQ(n.z, 0.0);
    EXPECT_EQ(e->node(9).flags, PathNode::CurveStart);
    EXPECT_EQ(e->node(1).colourIn, B);
}

TEST(PathConversion, ClosedOverlapAndRender)
{
    // A loop of 9000: the default run-in of 4500 covers half of it on each side.
    auto loop = makePath({anchor(0, 0), anchor(0, 1500), anchor(3000, 1500), anchor(3000, 0)}, Path::Closed);
    ASSERT_NEAR(loop->length3D(), 9000.0, 1e-9);
    RenderSettings s;
    auto over = loop->withClosedOverlap(s.closedPathRunIn, s.closedPathMinFraction);
    EXPECT_FALSE(over->isClosed());
    EXPECT_NEAR(over->length3D(), 18000.0, 1e-6);
    EXPECT_EQ(over->node(0).colourOut, B);
    EXPECT_EQ(over->nodes().back().colourIn, B);
    // A fraction of 1.5 gives three loops, 27000, and not the 36000 that 1.5 extra loops at both
    // ends would add up to.
    auto whole = loop->withClosedOverlap(0, 1.5);
    EXPECT_NEAR(whole->length3D(), 27000.0, 1e-6);

    OutputPartList parts;
    loop->render(s, parts);
    ASSERT_EQ(parts.size(), 1u);
    OutputPartList direct;
    // samplePoints() takes the path as it is, while render() adds the overlap first, so its part
    // has more points.
    loop->samplePoints(s, direct);
    EXPECT_GT(parts[0].size(), direct[0].size());
    // An accent on the first node, or no overlap set: the path itself.
    RenderSettings none;
    none.closedPathRunIn = 0;
    OutputPartList plain;
    loop->render(none, plain);
    EXPECT_EQ(plain[0].size(), direct[0].size());
    PathNodeList accented = loop->nodes();
    accented[0].accentIntensity = 1.0f;
    auto acc = makePath(accented, Path::Closed);
    OutputPartList a1, a2;
    acc->render(s, a1);
    acc->samplePoints(s, a2);
    EXPECT_EQ(a1[0].size(), a2[0].size());
    OutputPartList empty;
    makePath({})->render(s, empty);
    EXPECT_TRUE(empty.empty());
}

TEST(PathConversion, AccentsAtSpacing)
{
    auto line = makePath({anchor(0, 0), anchor(1000, 0)});
    auto a = line->accentized(0xff00ff00u, false, 250, 2.0f);
    ASSERT_EQ(a->nodeCount(), 5u);
    // Cuts at 250, 500 and 750 make five nodes. The last one ends the line and gets no accent, so
    // the loop stops before it.
    for (size_t i = 0; i + 1 < a->nodeCount(); ++i) {
        EXPECT_NEAR(a->node(i).x, 250.0 * i, 1e-9);
        EXPECT_EQ(a->node(i).accentIntensity, 2.0f) << i;
    }
    EXPECT_EQ(a->node(4).accentIntensity, 0.0f);
    // A run shorter than half the spacing gets no cut, but the first node still gets the accent.
    auto shortRun = makePath({anchor(0, 0), anchor(100, 0)})->accentized(0xff00ff00u, true, 1000, 1.0f);
    ASSERT_EQ(shortRun->nodeCount(), 2u);
    EXPECT_EQ(shortRun->node(0).accentIntensity, 1.0f);
    EXPECT_EQ(shortRun->node(1).accentIntensity, 0.0f);
    EXPECT_EQ(line->accentized(0, false, 0, 1.0f)->nodeCount(), 2u);
}

// Writes one letter per call, so a test can compare kind and order of the painted pieces;
// positions and colours are not recorded.
struct RecordingPainter : Paintable
{
    std::string log;
    void drawAccent(const Vector&, double) override { log += "A"; }
    void drawLine(const Vector&, const Vector&, const GradientFill*) override { log += "L"; }
    void drawQuadratic(const Vector&, const Vector&, const Vector&, const GradientFill*) override { log += "Q"; }
    void drawCubic(const Vector&, const Vector&, const Vector&, const Vector&, const GradientFill*) override
    {
        log += "C";
    }
};

TEST(PathConversion, PaintWalk)
{
    // A default box as clip cuts nothing away. With the clip on the right half, the line from
    // -30000 to -20000 is left out, while the one from -20000 to 10000 reaches into the box and is
    // painted.
    const struct { const char* name; PathNodeList nodes; int32_t flags; BoundingBox clip; std::string log; } cases[] = {
        {"closed triangle", {anchor(0, 0), anchor(10, 0), anchor(5, 5)}, Path::Closed, BoundingBox(), "LLL"},
        {"open triangle", {anchor(0, 0), anchor(10, 0), anchor(5, 5)}, 0, BoundingBox(), "LL"},
        {"cubic then quadratic", {anchor(0, 0), handle(1, 1), handle(2, 1), anchor(3, 0), handle(4, 1), anchor(5, 0)}, 0,
         BoundingBox(), "CQ"},
        {"three handles leave a gap", {anchor(0, 0), handle(1, 1), handle(2, 1), handle(3, 1), anchor(4, 0), anchor(5, 0)},
         0, BoundingBox(), "L"},
        {"clipped to the right half", {anchor(-30000, 0), anchor(-20000, 0), anchor(10000, 0)}, 0,
         box(0, -32768, 32767, 32767), "L"},
        {"accents after the pieces", {anchor(0, 0), anchor(10, 0)}, 0, BoundingBox(), "LA"},
    };
    for (const auto& c : cases) {
        PathNodeList nodes = c.nodes;
        // The accent is set by matching the case's name, so a new name has to be entered in both
        // places.
        if (std::string(c.name) == "accents after the pieces")
            nodes[0].accentIntensity = 1.5f;
        auto p = makePath(nodes, c.flags);
        RecordingPainter painter;
        p->paint(RenderSettings(), painter, c.clip);
        EXPECT_EQ(painter.log, c.log) << c.name;
    }
}

}  // namespace

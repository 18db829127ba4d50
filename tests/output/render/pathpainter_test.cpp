/*
 * Feeds small node lists to PathPainter::paint and checks which drawing calls come out. Recorder
 * stands in for the real drawing surface: it logs a letter per call and keeps the points and
 * accent intensities. The table test compares only the letters, which covers the choice of piece,
 * closing, culling and the order of accents. The later tests look into the recorded points for
 * colours, flags and positions, and at paths that carry the points-only flag.
 */
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/kernel/paintable.h"
#include "engine/geometry/kernel/pathnode.h"
#include "engine/geometry/kernel/vector.h"
#include "engine/output/render/pathpainter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using KX::BoundingBox;
using KX::PathNode;
using KX::Vector;

constexpr int32_t Closed = 1;
constexpr int32_t PointsOnly = 2;

// Writes one letter per call (A accent, L line, Q quadratic, C cubic) and keeps the points.
struct Recorder : KX::Paintable
{
    // The letters in call order; entry i of calls holds the points of letter i, while intensities
    // has entries for accents only.
    std::string log;
    std::vector<std::vector<Vector>> calls;
    std::vector<double> intensities;
    void drawAccent(const Vector& p, double intensity) override
    {
        log += 'A';
        calls.push_back({p});
        intensities.push_back(intensity);
    }
    void drawLine(const Vector& a, const Vector& b, const KX::GradientFill*) override
    {
        log += 'L';
        calls.push_back({a, b});
    }
    // The points arrive in path order, so b is the control point and c the end.
    void drawQuadratic(const Vector& a, const Vector& b, const Vector& c, const KX::GradientFill*) override
    {
        log += 'Q';
        calls.push_back({a, b, c});
    }
    void drawCubic(const Vector& a, const Vector& b, const Vector& c, const Vector& d,
                   const KX::GradientFill*) override
    {
        log += 'C';
        calls.push_back({a, b, c, d});
    }
};

// In, out and accent colours are all different, so a test can tell which of them the painter
// picked for a point.
PathNode anchor(double x, double y, float accent = 0.0f)
{
    PathNode n;
    n.x = x;
    n.y = y;
    n.colourIn = 0xff0000ffu;
    n.colourOut = 0xffff0000u;
    n.accentColour = 0xff00ff00u;
    n.accentIntensity = accent;
    return n;
}

PathNode handle(double x, double y, float accent = 0.0f)
{
    PathNode n = anchor(x, y, accent);
    // Being a handle is purely a matter of this flag; the colours and accent stay set, which lets
    // the tests show that they are ignored.
    n.flags = PathNode::Handle;
    return n;
}

BoundingBox box(double x0, double y0, double x1, double y1)
{
    return BoundingBox::fromCorners(Vector(x0, y0), Vector(x1, y1));
}

TEST(PathPainter, PiecesAndAccents)
{
    // Zero, one or two handles between anchors give a line, quadratic or cubic. Three handles draw
    // nothing for that stretch, and painting resumes at the next anchor. Closing adds the piece
    // from the last anchor back to the first node, using any trailing handles. A default
    // BoundingBox culls nothing. Otherwise each piece and each accent is tested separately: with a
    // box from x = 0 to 200, the line from -100 to 100 is drawn, but only the accent at 100,
    // giving "LA".
    const struct
    {
        const char* name;
        std::vector<PathNode> nodes;
        int32_t flags;
        BoundingBox visible;
        std::string log;
    } cases[] = {
        {"no nodes", {}, 0, BoundingBox(), ""},
        {"closed triangle", {anchor(0, 0), anchor(10, 0), anchor(5, 5)}, Closed, BoundingBox(), "LLL"},
        {"open triangle", {anchor(0, 0), anchor(10, 0), anchor(5, 5)}, 0, BoundingBox(), "LL"},
        {"cubic", {anchor(0, 0), handle(1, 1), handle(2, 1), anchor(3, 0)}, 0, BoundingBox(), "C"},
        {"quadratic", {anchor(0, 0), handle(1, 1), anchor(3, 0)}, 0, BoundingBox(), "Q"},
        {"three handles leave a gap and go on",
         {anchor(0, 0), handle(1, 1), handle(2, 1), handle(3, 1), anchor(4, 0), anchor(5, 0)},
         0,
         BoundingBox(),
         "L"},
        {"closed path ending in handles closes with a cubic",
         {anchor(0, 0), anchor(9, 0), handle(9, 9), handle(0, 9)},
         Closed,
         BoundingBox(),
         "LC"},
        {"a line wholly in the left half is culled",
         {anchor(-30000, 0), anchor(-20000, 0)},
         0,
         box(0, -32768, 32767, 32767),
         ""},
        {"a line crossing the middle is drawn",
         {anchor(-20000, 0), anchor(20000, 0)},
         0,
         box(0, -32768, 32767, 32767),
         "L"},
        {"touching edges count as overlap",
         {anchor(-20000, 0), anchor(0, 0)},
         0,
         box(0, -32768, 32767, 32767),
         "L"},
        {"accents after the pieces, none on handles",
         {anchor(0, 0, 1.0f), handle(1, 1, 3.0f), anchor(2, 0, 2.0f)},
         0,
         BoundingBox(),
         "QAA"},
        {"a culled accent is not drawn",
         {anchor(-100, 0, 1.0f), anchor(100, 0, 1.0f)},
         0,
         box(0, -10, 200, 10),
         "LA"},
        {"single node without accent", {anchor(5, 5)}, 0, BoundingBox(), ""},
        {"single node outside the box", {anchor(5, 5, 1.0f)}, 0, box(10, 10, 20, 20), ""},
    };
    for (const auto& c : cases) {
        // A new recorder for each case, since the log only grows.
        Recorder r;
        KX::PathPainter::paint(c.nodes.data(), c.nodes.size(), c.flags, nullptr, r, c.visible);
        EXPECT_EQ(r.log, c.log) << c.name;
    }
}

TEST(PathPainter, PointsCarryTheNodeColours)
{
    PathNode a = anchor(0, 0), h1 = handle(1, 2), h2 = handle(3, 4), b = anchor(5, 0);
    // An extra bit besides the handle flag, set before the node is copied into the array, shows
    // that the whole flag word reaches the drawn point.
    h1.flags |= 0x40;
    const PathNode nodes[] = {a, h1, h2, b};
    Recorder r;
    KX::PathPainter::paint(nodes, 4, 0, nullptr, r, BoundingBox());
    // Stops the test here if nothing was drawn, as the next line indexes the first call.
    ASSERT_EQ(r.log, "C");
    const std::vector<Vector>& p = r.calls[0];
    // A piece leaves its first anchor in that node's out colour and arrives at the last in that
    // node's in colour. Handles come out in opaque black, whatever colours they hold.
    EXPECT_EQ(p[0].colour, a.colourOut);
    EXPECT_EQ(p[1].colour, 0xff000000u);
    EXPECT_EQ(p[1].flags, h1.flags);
    EXPECT_EQ(p[1].x, 1.0);
    EXPECT_EQ(p[2].colour, 0xff000000u);
    EXPECT_EQ(p[3].colour, b.colourIn);
    EXPECT_EQ(p[3].x, 5.0);
}

TEST(PathPainter, SingleNodeAccentIsOneDotInItsAccentColour)
{
    const PathNode n = anchor(7, 8, 1.5f);
    Recorder r;
    KX::PathPainter::paint(&n, 1, 0, nullptr, r, BoundingBox());
    ASSERT_EQ(r.log, "A");
    // 1.5 is exact in both float and double, so plain equality works after the conversion.
    EXPECT_EQ(r.intensities[0], 1.5);
    EXPECT_EQ(r.calls[0][0].colour, 0xff00ff00u);
    EXPECT_EQ(r.calls[0][0].x, 7.0);
}

TEST(PathPainter, PointsOnlyPathsAreTracedAsTheScannersWould)
{
    // Whatever the node count, even a single node: no dots, and cubic pieces from four samples.
    std::vector<PathNode> nodes;
    for (int i = 0; i < 6; ++i)
        nodes.push_back(anchor(1000.0 * i, 0, 0.0f));
    Recorder r;
    KX::PathPainter::paint(nodes.data(), nodes.size(), PointsOnly, nullptr, r, BoundingBox());
    // As an ordinary open path these six anchors would give five lines, "LLLLL".
    EXPECT_EQ(r.log, "CCC");
    Recorder one;
    // Passes only the first node; neither the closed flag nor the missing neighbours may lead to a
    // drawing call.
    KX::PathPainter::paint(nodes.data(), 1, PointsOnly | Closed, nullptr, one, BoundingBox());
    EXPECT_EQ(one.log, "");
}

} // namespace

/*
 * Runs the editing operations of Path on small hand-built node lists and compares the resulting
 * nodes, colours, lengths and positions with values worked out by hand. The helpers build anchors,
 * handles and whole paths, and reduce a path to something that one comparison can check.
 * Operations that cut a path hand back new Path objects, so several tests cut the same source
 * repeatedly, while shifting, recolouring, reversing and moving edit the path in place and get a
 * fresh one per case. The last test registers the geometry types before it asks the factory for a
 * Path.
 */
#include "engine/geometry/frames/path.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/geometry/kernel/segment.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>

using namespace KX;

namespace {

// Opaque black. It fills colour slots a test does not care about, and it is also the colour
// expected from queries on an empty path.
constexpr uint32_t B = 0xff000000u;

// Leaves z, the accent fields and the flags at PathNode's defaults; the tests rely on the default
// flags not marking a handle.
PathNode anchor(double x, double y, uint32_t in, uint32_t out)
{
    PathNode n;
    n.x = x;
    n.y = y;
    n.colourIn = in;
    n.colourOut = out;
    return n;
}

// Assigns the flags outright, so Handle is the only flag set.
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

// Four anchors with distinct colours in and out: in = 0xff0000i0, out = 0xff0000i1.
PathNodeList colouredSquare()
{
    PathNodeList n;
    // Each side is 1000 long, so the closed square measures 4000 and the open one 3000. The
    // fractions in the tests below convert to positions with these totals.
    const double xy[4][2] = {{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}};
    for (uint32_t i = 0; i < 4; ++i)
        n.push_back(anchor(xy[i][0], xy[i][1], 0xff000000u | (i << 4), 0xff000000u | (i << 4) | 1u));
    return n;
}

// Pairs follow node order, the same order in which shiftColors walks its slots, so one vector
// comparison covers the whole path.
std::vector<std::pair<uint32_t, uint32_t>> colours(const Path& p)
{
    std::vector<std::pair<uint32_t, uint32_t>> out;
    for (const PathNode& n : p.nodes())
        out.emplace_back(n.colourIn, n.colourOut);
    return out;
}

// Compares with no tolerance, so it suits operations that copy or reorder nodes, not those that
// compute new coordinates. The size check must come first because the loop indexes both lists by
// the size of a.
bool sameNodes(const PathNodeList& a, const PathNodeList& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z || a[i].colourIn != b[i].colourIn ||
            a[i].colourOut != b[i].colourOut || a[i].accentColour != b[i].accentColour ||
            a[i].accentIntensity != b[i].accentIntensity || a[i].flags != b[i].flags)
            return false;
    return true;
}

TEST(PathEdit, ShiftColorsTable)
{
    using C = std::vector<std::pair<uint32_t, uint32_t>>;
    // Four closed anchors have eight slots, so an amount of 1 is two slots and 4 is the full ring.
    // In the first case the last slot, 0xff000031, wraps round into in0. The open path turns only
    // the six slots from out0 to in3: out0 receives in3's 0xff000030, while in0 and out3 keep
    // their values.
    const struct {
        const char* name;
        int32_t flags;
        double amount;
        C expected;
    } cases[] = {
        // Slots in order in0 out0 in1 out1 ...; half a unit moves each colour one slot on.
        {"closed by 0.5", Path::Closed, 0.5, {{0xff000031u, 0xff000000u}, {0xff000001u, 0xff000010u},
                                             {0xff000011u, 0xff000020u}, {0xff000021u, 0xff000030u}}},
        {"closed by 1", Path::Closed, 1.0, {{0xff000030u, 0xff000031u}, {0xff000000u, 0xff000001u},
                                            {0xff000010u, 0xff000011u}, {0xff000020u, 0xff000021u}}},
        {"open by 0.5: first in and last out take no part", 0, 0.5,
         {{0xff000000u, 0xff000030u}, {0xff000001u, 0xff000010u}, {0xff000011u, 0xff000020u},
          {0xff000021u, 0xff000031u}}},
        {"closed by 4: a full turn", Path::Closed, 4.0, {{0xff000000u, 0xff000001u}, {0xff000010u, 0xff000011u},
                                                         {0xff000020u, 0xff000021u}, {0xff000030u, 0xff000031u}}},
        {"negative: nothing", Path::Closed, -1.0, {{0xff000000u, 0xff000001u}, {0xff000010u, 0xff000011u},
                                                   {0xff000020u, 0xff000021u}, {0xff000030u, 0xff000031u}}},
    };
    for (const auto& c : cases) {
        auto p = makePath(colouredSquare(), c.flags);
        p->shiftColors(c.amount);
        EXPECT_EQ(colours(*p), c.expected) << c.name;
    }
}

TEST(PathEdit, SetColorAtFraction)
{
    const uint32_t G = 0xff00ff00u;
    // The middle of the line colours both of its ends, whereas 0.2 reaches only the start's out
    // colour and 0.8 only the end's in colour.
    const struct { double f; bool start; bool end; } cases[] = {{0.5, true, true}, {0.2, true, false}, {0.8, false, true}};
    for (const auto& c : cases) {
        auto p = makePath({anchor(0, 0, B, 0xffff0000u), anchor(1000, 0, 0xffff0000u, B)});
        p->setColorAt(G, c.f);
        EXPECT_EQ(p->node(0).colourOut == G, c.start) << c.f;
        EXPECT_EQ(p->node(1).colourIn == G, c.end) << c.f;
    }
}

TEST(PathEdit, InsertControlNodeTurnsLineIntoQuadraticThenCubic)
{
    auto p = makePath({anchor(0, 0, 0xffff0000u, 0xffff0000u), anchor(1000, 0, 0xffff0000u, 0xffff0000u)});
    ASSERT_TRUE(p->insertControlNodeAt(0.25));
    ASSERT_EQ(p->nodeCount(), 3u);
    EXPECT_TRUE(p->node(1).isHandle());
    // On a straight line the handle lands on the line itself, at 0.25 * 1000 = 250.
    EXPECT_NEAR(p->node(1).x, 250.0, 1e-9);
    // Compared for equality, so CurveStart must be the only flag on the start anchor.
    EXPECT_EQ(p->node(0).flags, PathNode::CurveStart);
    ASSERT_TRUE(p->insertControlNodeAt(0.25));
    ASSERT_EQ(p->nodeCount(), 4u);
    EXPECT_TRUE(p->node(1).isHandle() && p->node(2).isHandle());
    EXPECT_NEAR(p->node(2).x, 250.0, 1e-9);  // the earlier handle now stands second
    EXPECT_LT(p->node(1).x, 250.0);
    // Two handles already make the segment cubic, so a third is refused and reported by the return
    // value.
    EXPECT_FALSE(p->insertControlNodeAt(0.25));
    auto points = makePath({anchor(0, 0, B, B), anchor(10, 0, B, B)}, Path::PointsOnly);
    EXPECT_FALSE(points->insertControlNodeAt(0.5));

    // A handle at the middle keeps the line straight; turned, it is straight only to rounding,
    // and the path still measures its length.
    const double dx = 9876.5 - 123.4, dy = 4321.1 - 567.8, length = std::hypot(dx, dy);
    auto turned = makePath({anchor(123.4, 567.8, B, B), anchor(9876.5, 4321.1, B, B)});
    ASSERT_TRUE(turned->insertControlNodeAt(0.5));
    EXPECT_NEAR(turned->length3D(), length, 1e-6);
    turned->transform(Matrix4::rotationZ(0.7));
    EXPECT_NEAR(turned->length3D(), length, 1e-6);
    EXPECT_NEAR(turned->length2D(), length, 1e-6);
    const Vector quarter = turned->pointAt(0.25);
    // With the handle midway the quadratic runs along the chord at even speed, so a quarter of the
    // length is a quarter of the way. Node 2 is the end anchor, since the handle took index 1.
    EXPECT_NEAR(quarter.x, turned->node(0).x + (turned->node(2).x - turned->node(0).x) / 4, 1e-6);
}

TEST(PathEdit, InsertNodeKeepsTheCurve)
{
    auto p = makePath({anchor(0, 0, B, B), handle(0, 1000), handle(1000, 1000), anchor(1000, 0, B, B)});
    const double length = p->length3D();
    const int32_t i = p->insertNodeAt(0.5);
    // The cubic becomes two cubics that share the new anchor: anchor, two handles, new anchor, two
    // handles, anchor. That makes seven nodes with the new one at index 3.
    ASSERT_EQ(i, 3);
    EXPECT_EQ(p->nodeCount(), 7u);
    EXPECT_FALSE(p->node(3).isHandle());
    EXPECT_NEAR(p->length3D(), length, 1e-3);
    // By symmetry half the length is also the curve's middle, where x = (0 + 3*0 + 3*1000 + 1000)
    // / 8 = 500.
    EXPECT_NEAR(p->node(3).x, 500.0, 1e-9);
    auto empty = makePath({});
    // With no segment to divide, the index returned is -1.
    EXPECT_EQ(empty->insertNodeAt(0.5), -1);
}

TEST(PathEdit, ReverseTwiceIsIdentity)
{
    const struct { const char* name; PathNodeList nodes; int32_t flags; } cases[] = {
        {"open square", colouredSquare(), 0},
        {"closed square", colouredSquare(), Path::Closed},
        {"closed with curve", {anchor(0, 0, 1, 2), handle(10, 10), handle(20, 10), anchor(30, 0, 3, 4), handle(15, -10)},
         Path::Closed},
    };
    for (const auto& c : cases) {
        auto p = makePath(c.nodes, c.flags);
        p->reverse();
        // Without this check a reverse() that did nothing would pass the test below.
        EXPECT_FALSE(sameNodes(p->nodes(), c.nodes)) << c.name;
        p->reverse();
        EXPECT_TRUE(sameNodes(p->nodes(), c.nodes)) << c.name;
    }
    auto closed = makePath(colouredSquare(), Path::Closed);
    closed->reverse();
    EXPECT_EQ(closed->node(0).x, 0.0);  // still starts at node 0
    // The loop now runs 0, 3, 2, 1, so node 1 is the former node 3 at (1000, 0).
    EXPECT_EQ(closed->node(1).x, 1000.0);
    EXPECT_EQ(closed->node(1).y, 0.0);
}

TEST(PathEdit, SplitThenJoinGivesTheOriginal)
{
    const PathNodeList nodes = colouredSquare();
    auto p = makePath(nodes);
    // Visits interior nodes only, because splitting at the first node yields one part, not two.
    for (uint32_t i = 1; i + 1 < nodes.size(); ++i) {
        auto parts = p->splitAtNode(i);
        ASSERT_EQ(parts.size(), 2u);
        PathNodeList joined = parts[0]->nodes();
        // The split node ends the first part and starts the second, so one copy is skipped. The
        // copy kept comes from the first part and must still carry both of its original colours.
        joined.insert(joined.end(), parts[1]->nodes().begin() + 1, parts[1]->nodes().end());
        EXPECT_TRUE(sameNodes(joined, nodes)) << i;
    }
    // Split by fraction: same geometry again when the pieces are rebuilt into one path.
    auto byFraction = p->splitAt(0.4);
    // 0.4 of 3000 is 1200, so the cut falls 200 into the second side and not on a node.
    ASSERT_EQ(byFraction.size(), 2u);
    std::vector<std::unique_ptr<Segment>> all = byFraction[0]->segments();
    // Segments are held by unique_ptr, so they are moved over to the combined list.
    for (auto& s : byFraction[1]->segments())
        all.push_back(std::move(s));
    Path rejoined;
    rejoined.setFromSegments(all, false);
    EXPECT_NEAR(rejoined.length3D(), p->length3D(), 1e-9);
    for (double f : {0.1, 0.5, 0.9}) {
        EXPECT_NEAR(rejoined.pointAt(f).x, p->pointAt(f).x, 1e-6) << f;
        EXPECT_NEAR(rejoined.pointAt(f).y, p->pointAt(f).y, 1e-6) << f;
    }
}

TEST(PathEdit, SplitEdges)
{
    auto open = makePath(colouredSquare());
    open->setName("Edge");
    auto atZero = open->splitAt(0.0);
    // Fraction 0 still gives two parts, the first of zero length, whereas splitting at node 0
    // gives the whole path back as a single part.
    ASSERT_EQ(atZero.size(), 2u);
    EXPECT_EQ(atZero[0]->length3D(), 0.0);
    auto atFirst = open->splitAtNode(0);
    ASSERT_EQ(atFirst.size(), 1u);
    EXPECT_EQ(atFirst[0]->name(), "Edge");
    EXPECT_TRUE(open->splitAtNode(9).empty());

    auto closed = makePath(colouredSquare(), Path::Closed);
    // 0.125 * 4000 = 500. One cut opens a loop without dividing it, so a single piece starts and
    // ends at the cut and keeps the full perimeter.
    auto loop = closed->splitAt(0.125);  // halfway up the first side
    ASSERT_EQ(loop.size(), 1u);
    EXPECT_FALSE(loop[0]->isClosed());
    const PathNode& first = loop[0]->nodes().front();
    const PathNode& last = loop[0]->nodes().back();
    EXPECT_NEAR(first.y, 500.0, 1e-9);
    EXPECT_NEAR(last.y, 500.0, 1e-9);
    EXPECT_NEAR(loop[0]->length3D(), 4000.0, 1e-9);
}

TEST(PathEdit, SubPathEndFractions)
{
    auto line = makePath({anchor(0, 0, 0xffff0000u, 0xffff0000u), anchor(4000, 0, 0xffff0000u, 0xffff0000u)});
    // Fractions outside 0 to 1 are clamped: -1.0 acts as 0 and 7.0 as 1. Within the range, 0.25 of
    // 4000 gives x = 1000.
    const struct { double from, to, x0, x1; } cases[] = {
        {0.25, 0.75, 1000, 3000}, {-1.0, 0.5, 0, 2000}, {0.5, 7.0, 2000, 4000}, {0.0, 0.25, 0, 1000},
    };
    for (const auto& c : cases) {
        auto s = line->subPath(c.from, c.to);
        ASSERT_GE(s->nodeCount(), 2u) << c.from;
        EXPECT_NEAR(s->nodes().front().x, c.x0, 1e-9) << c.from;
        EXPECT_NEAR(s->nodes().back().x, c.x1, 1e-9) << c.from;
        EXPECT_FALSE(s->isClosed());
    }
    auto closed = makePath(colouredSquare(), Path::Closed);
    auto whole = closed->subPath(0.0, 1.0);
    EXPECT_FALSE(whole->isClosed());
    // An open path needs a fifth node that repeats the start, or the closing side would be lost.
    ASSERT_EQ(whole->nodeCount(), 5u);
    EXPECT_EQ(whole->nodes().back().x, 0.0);
    // No line leaves the last node, so its out colour is black and not node 0's 0xff000001.
    EXPECT_EQ(whole->nodes().back().colourOut, B);
    EXPECT_EQ(whole->nodes().front().colourIn, B);
}

TEST(PathEdit, RemoveAndExtractSegments)
{
    auto open = makePath(colouredSquare());
    // Dropping the middle of three segments leaves nodes 0-1 and 2-3. Extracting it also returns
    // the segment itself, hence three paths below.
    auto removed = open->removeSegment(1);
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(removed[0]->nodeCount(), 2u);
    EXPECT_EQ(removed[1]->nodeCount(), 2u);
    auto extracted = open->extractSegment(1);
    ASSERT_EQ(extracted.size(), 3u);
    EXPECT_EQ(extracted[0]->nodeCount(), 2u);
    auto closed = makePath(colouredSquare(), Path::Closed);
    auto ring = closed->removeSegment(3);  // the closing segment
    ASSERT_EQ(ring.size(), 1u);
    EXPECT_EQ(ring[0]->nodeCount(), 4u);
    EXPECT_FALSE(ring[0]->isClosed());
    auto rewound = closed->rewoundToNode(2);
    EXPECT_TRUE(rewound->isClosed());
    EXPECT_EQ(rewound->node(0).x, 1000.0);
    EXPECT_EQ(rewound->node(0).y, 1000.0);
    // The closed square's segments are 0 to 3, so 4 is out of range and gives an empty result.
    EXPECT_TRUE(closed->removeSegment(4).empty());
}

TEST(PathEdit, CloseCentroidAndQueries)
{
    auto p = makePath({anchor(0, 0, 1, 2), anchor(0, 2, 3, 4), anchor(2, 2, 5, 6), anchor(2, 0, 7, 8), anchor(0, 0, 9, 10)});
    PathNodeList nodes = p->nodes();
    nodes.back().z = 5;  // z is not compared
    p->setNodeList(nodes);
    p->close();
    EXPECT_TRUE(p->isClosed());
    EXPECT_EQ(p->nodeCount(), 4u);
    // Closing drops the duplicate end node, and its out colour, 10, becomes the in colour of node
    // 0.
    EXPECT_EQ(p->node(0).colourIn, 10u);
    const Vector c = p->centroid();
    // 0.8 is 4/5: the start point counts a second time on the closed path. The four nodes alone
    // would average 1.
    EXPECT_NEAR(c.x, 0.8, 1e-12);
    EXPECT_NEAR(c.y, 0.8, 1e-12);
    const Vector none = makePath({})->centroid();
    EXPECT_EQ(none.x, 0.0);
    EXPECT_EQ(none.colour, B);

    auto empty = makePath({});
    // Starts non-zero so that the check below can tell that pointAt reset it.
    Vector tangent(5, 5);
    const Vector at = empty->pointAt(0.5, &tangent);
    EXPECT_EQ(at.x, 0.0);
    EXPECT_EQ(at.colour, B);
    EXPECT_EQ(tangent.x, 0.0);
    double d = 0;
    EXPECT_EQ(empty->nearestPosition(Vector(1, 1), d), 0.0);
    // The returned fraction 0 is also a valid position, so only the distance DBL_MAX tells that
    // there was nothing to measure against.
    EXPECT_EQ(d, DBL_MAX);

    auto line = makePath({anchor(0, 0, B, B), anchor(1000, 0, B, B)});
    // The foot of the perpendicular from (250, 40) is (250, 0): a quarter of the line, 40 away.
    EXPECT_NEAR(line->nearestPosition(Vector(250, 40), d), 0.25, 1e-12);
    EXPECT_NEAR(d, 40.0, 1e-12);
    EXPECT_EQ(line->segmentIndexAt(0.7), 0);
}

TEST(PathEdit, BadIndexesAreIgnored)
{
    auto p = makePath(colouredSquare());
    const PathNodeList before = p->nodes();
    p->moveSegment(17, Vector(5, 5), true);
    p->setNodes({{99u, anchor(1, 1, B, B)}});
    EXPECT_TRUE(sameNodes(p->nodes(), before));
    EXPECT_TRUE(p->extractSegment(4).empty());
    // A bad index here still yields a path with all four nodes, unlike extractSegment, which
    // returns nothing.
    EXPECT_EQ(p->rewoundToNode(99)->nodeCount(), 4u);
}

TEST(PathEdit, MoveSegmentWithNeighbourHandles)
{
    auto p = makePath({anchor(0, 0, B, B), handle(10, 10), anchor(20, 0, B, B), anchor(30, 0, B, B), handle(40, 10),
                       anchor(50, 0, B, B)});
    // The index is that of the segment's start node, not its rank: the segment from node 2 to node
    // 3 is the second one. The last argument takes the adjoining handles along, while the far
    // anchors 0 and 5 stay put.
    p->moveSegment(2, Vector(1, 2, 3), true);
    EXPECT_EQ(p->node(1).x, 11.0);  // the handle before the moved start anchor
    EXPECT_EQ(p->node(2).x, 21.0);
    EXPECT_EQ(p->node(3).x, 31.0);
    EXPECT_EQ(p->node(4).x, 41.0);  // the handle after the moved end anchor
    EXPECT_EQ(p->node(5).x, 50.0);
    EXPECT_EQ(p->node(0).x, 0.0);
}

}  // namespace

#include "engine/geometry/kernel/coloroperation.h"
#include "engine/geometry/frames/geometrytypes.h"
#include "engine/model/typefactory.h"

namespace {

// The XOR flips red, green and blue and leaves alpha alone, so 0xffff0000 becomes 0xff00ffff.
struct Invert : KX::ColorOperation
{
    uint32_t applyToColor(uint32_t c) override { return c ^ 0x00ffffffu; }
    KX::PathNode applyToNode(const KX::PathNode& n) override
    {
        KX::PathNode out = n;
        out.colourIn ^= 0x00ffffffu;
        out.colourOut ^= 0x00ffffffu;
        return out;
    }
};

TEST(PathEdit, RecolorMapsAnchorsOnly)
{
    auto p = makePath({anchor(0, 0, 0xff000000u, 0xffff0000u), handle(5, 5), anchor(10, 0, 0xff00ff00u, B)});
    Invert op;
    p->recolor(op);
    EXPECT_EQ(p->node(0).colourOut, 0xff00ffffu);
    // applyToNode would have turned this black into white, so an unchanged value shows that the
    // handle was skipped.
    EXPECT_EQ(p->node(1).colourIn, B);
    EXPECT_EQ(p->node(2).colourIn, 0xffff00ffu);
}

TEST(PathEdit, FactoryMakesPathsAndCloneCopiesEverything)
{
    KX::registerGeometryTypes();
    // The created item belongs to the caller, as does the clone below, so each goes straight into
    // a unique_ptr.
    std::unique_ptr<KX::ShowFileItem> made(KX::TypeFactory::instance().create(KX::Path::kTypeId));
    ASSERT_NE(dynamic_cast<KX::Path*>(made.get()), nullptr);
    auto p = makePath(colouredSquare(), Path::Closed);
    p->setName("Square");
    std::unique_ptr<KX::ShowFileItem> c(p->clone());
    auto* copy = dynamic_cast<KX::Path*>(c.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Square");
    EXPECT_TRUE(copy->isClosed());
    EXPECT_TRUE(sameNodes(copy->nodes(), p->nodes()));
    EXPECT_FALSE(p->acceptsChild(KX::Path::kTypeId));
}

}  // namespace

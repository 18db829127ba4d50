/*
 * Checks a gradient as a function from position to colour, its use as a fill over the plane, and
 * its storage. Stops or segments set on a Gradient are answered by colorAt, which remembers the
 * segment it last used, so the order of queries can matter where two segments meet. A GradientFill
 * first turns a point into a position by its line, mode, phase and spread, then looks up the
 * colour, and geometry segments use it to recolour their nodes. The storage tests compare class
 * data with a fixture and feed in damaged counts; reading a whole block back also relies on the
 * types registered at start-up.
 */
#include "engine/geometry/kernel/coloroperation.h"
#include "engine/geometry/kernel/cubicsegment.h"
#include "engine/geometry/frames/geometrytypes.h"
#include "engine/geometry/frames/gradient.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/geometry/kernel/linesegment.h"
#include "engine/geometry/kernel/pointsegment.h"
#include "engine/model/container/blockfile.h"
#include "tests/geometry/kernel/support/geometrytesthelpers.h"
#include "tests/support/showfiletestutil.h"
#include "tests/support/testpaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>

using namespace GeometryTest;
using KX::ColorStop;
using KX::Gradient;
using KX::GradientFill;
using KX::GradientSegment;
using KX::Vector;

namespace {

// The comma expression registers the types during static initialisation and yields true, so
// reading an item back can find its class by type id.
const bool registered = (KX::registerGeometryTypes(), true);

Gradient blackToWhite()
{
    Gradient g;
    g.setStops({{0.0, 0xff000000u}, {1.0, 0xffffffffu}});
    return g;
}

using GeometryTest::segment;

}  // namespace

TEST(Gradient, ColourAtPositions)
{
    const Gradient g = blackToWhite();
    // Channels are truncated, not rounded: 0.5 * 255 = 127.5 becomes 7F, and 0.25 * 255 = 63.75
    // below becomes 3F.
    EXPECT_EQ(g.colorAt(0.5), 0xff7f7f7fu);
    // This overload clamps positions outside 0..1 to the nearer end and treats NaN like the lower
    // end.
    EXPECT_EQ(g.colorAt(-3), 0xff000000u);
    EXPECT_EQ(g.colorAt(7), 0xffffffffu);
    EXPECT_EQ(g.colorAt(std::numeric_limits<double>::quiet_NaN()), 0xff000000u);
    uint32_t c = 0;
    // The two-argument form returns 0 when a segment answers and -1 when none does.
    EXPECT_EQ(g.colorAt(0.25, c), 0);
    EXPECT_EQ(c, 0xff3f3f3fu);

    Gradient empty;
    EXPECT_EQ(empty.colorAt(0.5, c), -1);
    // On failure the colour is still set, to opaque black. It held 0xff3f3f3f before, so the value
    // must come from this call.
    EXPECT_EQ(c, 0xff000000u);
    Gradient one;
    // A single stop is accepted but spans no segment, so even its own position has no answer. An
    // empty list is refused.
    EXPECT_EQ(one.setStops({{0.3, 0xffff0000u}}), 0);
    EXPECT_EQ(one.segmentCount(), 0);
    EXPECT_EQ(one.colorAt(0.3, c), -1);
    EXPECT_EQ(empty.setStops({}), -1);

    Gradient partial;
    partial.setStops({{0.2, 0xffff0000u}, {0.8, 0xff0000ffu}});
    // The two sides are not alike: above the last segment there is no answer, while below the
    // first one there is.
    EXPECT_EQ(partial.colorAt(0.9, c), -1);
    // Below the first segment: answered by it, at its left colour.
    EXPECT_EQ(partial.colorAt(0.1, c), 0);
    EXPECT_EQ(c, 0xffff0000u);
}

TEST(Gradient, BlendingFunctions)
{
    // The first argument is the middle, the second the position. With the middle at 0.5 the curve
    // becomes the straight line.
    EXPECT_DOUBLE_EQ(KX::blendCurved(0.5, 0.25), KX::blendLinear(0.5, 0.25));
    EXPECT_DOUBLE_EQ(KX::blendCurved(0.5, 0.75), KX::blendLinear(0.5, 0.75));
    // A position at the middle gives the factor 0.5, wherever the middle lies.
    EXPECT_DOUBLE_EQ(KX::blendLinear(0.25, 0.25), 0.5);
    // The middle at 0 is the edge case where position / middle would be 0 / 0; the result has to
    // be 0.
    EXPECT_DOUBLE_EQ(KX::blendLinear(0.0, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(KX::blendLinear(1.0, 1.0), 0.5);
    EXPECT_NEAR(KX::blendSine(0.5, 0.5), 0.5, 1e-15);
    EXPECT_NEAR(KX::blendSphereIncreasing(0.5, 1.0), 1.0, 1e-15);
    EXPECT_NEAR(KX::blendSphereDecreasing(0.5, 0.0), 0.0, 1e-15);
    // Unknown blending (GIMP's step is 5) shows the left colour throughout.
    Gradient g;
    g.setSegments({segment(0, 0.5, 1, 5, 0xff102030u, 0xffffffffu)});
    // Position 0.9 lies near the white end, so a linear blend would be easy to tell from the plain
    // left colour.
    EXPECT_EQ(g.colorAt(0.9), 0xff102030u);
    // A degenerate segment uses the factor at its middle.
    g.setSegments({segment(0.5, 0.5, 0.5, 0, 0xff000000u, 0xffffffffu)});
    // The segment has no width to scale the position by. The factor 0.5 between black and white
    // gives 7F.
    EXPECT_EQ(g.colorAt(0.5), 0xff7f7f7fu);
}

TEST(Gradient, SharedPositionAnsweredByRememberedSegment)
{
    Gradient g;
    // Both segments have a single colour, so the answer tells which of them gave it.
    g.setSegments({segment(0, 0.25, 0.5, 0, 0xffff0000u, 0xffff0000u),
                   segment(0.5, 0.75, 1, 0, 0xff0000ffu, 0xff0000ffu)});
    EXPECT_EQ(g.colorAt(0.5), 0xffff0000u);  // the earlier segment
    // This query moves the remembered segment to the second one. Without it the last query would
    // still return red.
    EXPECT_EQ(g.colorAt(0.7), 0xff0000ffu);
    EXPECT_EQ(g.colorAt(0.5), 0xff0000ffu);  // now remembered
}

TEST(Gradient, AppendColour)
{
    Gradient g;
    // The first colour already creates a segment and is stored as its right colour.
    g.appendColor(0xffff0000u);
    ASSERT_EQ(g.segmentCount(), 1);
    EXPECT_EQ(g.segments()[0].rightColor, 0xffff0000u);
    // The second colour adds no segment: the existing one now runs from red to green.
    g.appendColor(0xff00ff00u);
    ASSERT_EQ(g.segmentCount(), 1);
    // From the third colour on, a segment is added that starts at the previous right colour, and
    // the positions are spread evenly again: two segments of width 0.5 with their middles at 0.25
    // and 0.75.
    g.appendColor(0xff0000ffu);
    const auto s = g.segments();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_DOUBLE_EQ(s[0].left, 0.0);
    EXPECT_DOUBLE_EQ(s[0].middle, 0.25);
    EXPECT_DOUBLE_EQ(s[0].right, 0.5);
    EXPECT_EQ(s[0].leftColor, 0xffff0000u);
    EXPECT_EQ(s[0].rightColor, 0xff00ff00u);
    EXPECT_DOUBLE_EQ(s[1].left, 0.5);
    EXPECT_DOUBLE_EQ(s[1].middle, 0.75);
    EXPECT_EQ(s[1].leftColor, 0xff00ff00u);
    EXPECT_EQ(s[1].rightColor, 0xff0000ffu);
}

namespace {

struct Invert final : KX::ColorOperation
{
    // Flips red, green and blue and keeps alpha, so 0xff000000 becomes 0xffffffff.
    uint32_t applyToColor(uint32_t c) override { return (c & 0xff000000u) | (~c & 0x00ffffffu); }
    KX::PathNode applyToNode(const KX::PathNode& n) override { return n; }
};

}  // namespace

TEST(Gradient, MapColoursBlendOverAndCopy)
{
    Gradient g = blackToWhite();
    Invert invert;
    // Both end colours are mapped, which turns the gradient into white to black.
    g.mapColors(invert);
    EXPECT_EQ(g.colorAt(0.0), 0xffffffffu);
    EXPECT_EQ(g.colorAt(1.0), 0xff000000u);
    // An opaque colour laid over the gradient hides it completely, so every position is red
    // afterwards.
    g.blendOver(0xffff0000u);
    EXPECT_EQ(g.colorAt(0.3), 0xffff0000u);
    Gradient copy(g);
    EXPECT_EQ(copy.segmentCount(), 1);
    Gradient assigned;
    assigned = blackToWhite();
    EXPECT_EQ(assigned.colorAt(1.0), 0xffffffffu);
    // The caller owns the clone, hence the unique_ptr.
    std::unique_ptr<KX::ShowFileItem> clone(g.clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->typeId(), 0xB479BC);
    // The clone has to carry the blended colours, not those the gradient was first given.
    EXPECT_EQ(static_cast<Gradient&>(*clone).colorAt(0.5), 0xffff0000u);
}

TEST(Gradient, ConcurrentQueries)
{
    Gradient g;
    // Neighbouring segments share the colour at their common stop, so it makes no difference which
    // of them answers there.
    g.setStops({{0, 0xff000000u}, {0.25, 0xffff0000u}, {0.5, 0xff00ff00u}, {0.75, 0xff0000ffu}, {1, 0xffffffffu}});
    // The step of 0.013 walks through all four segments again and again. The sum may wrap, which
    // is defined for unsigned values and the same in each run.
    auto run = [&g](double offset, uint32_t& sum) {
        for (int i = 0; i < 20000; ++i)
            sum += g.colorAt(std::fmod(offset + i * 0.013, 1.0));
    };
    uint32_t a = 0, b = 0, single = 0;
    std::thread t1(run, 0.0, std::ref(a));
    // Starts half a gradient further on, so that it keeps moving the remembered segment between
    // the first thread's queries.
    std::thread t2(run, 0.5, std::ref(b));
    t1.join();
    t2.join();
    // The same queries as the first thread's, now without a second thread, as the reference.
    run(0.0, single);
    EXPECT_EQ(a, single);  // the remembered segment never changes an answer
}

TEST(GradientFill, LinearSpreads)
{
    // The position before spreading is x / 100. For x = -20 that is -0.2: pad gives 0, repeat 0.8
    // and reflect 0.2. For x = 150 repeat and reflect both give 0.5, so just the negative case
    // tells them apart.
    struct Case {
        int spread;
        double x;
        double position;
    } cases[] = {
        {GradientFill::Pad, 0, 0},         {GradientFill::Pad, 100, 1},      {GradientFill::Pad, 150, 1},
        {GradientFill::Repeat, 150, 0.5},  {GradientFill::Reflect, 150, 0.5}, {GradientFill::Pad, -20, 0},
        {GradientFill::Repeat, -20, 0.8},  {GradientFill::Reflect, -20, 0.2}, {GradientFill::Reflect, 50, 0.5},
        {GradientFill::Repeat, 50, 0.5},   {77, -20, 0.8},  // unknown spread behaves as repeat
    };
    for (const Case& c : cases) {
        GradientFill f;
        f.setLine(Vector(0, 0), Vector(100, 0), {{0, 0xff000000u}, {1, 0xffffffffu}}, GradientFill::Linear, c.spread);
        // The y of 37 must have no effect, as a linear fill looks only along its line.
        EXPECT_NEAR(f.positionAt(Vector(c.x, 37)), c.position, 1e-9) << c.spread << " x=" << c.x;
    }
    GradientFill f;
    f.setLine(Vector(0, 0), Vector(100, 0), {{0, 0xff000000u}, {1, 0xffffffffu}}, GradientFill::Linear,
              GradientFill::Pad);
    EXPECT_EQ(f.colorAt(Vector(150, 0)), 0xffffffffu);
    EXPECT_EQ(f.colorAt(Vector(-20, 0)), 0xff000000u);
}

TEST(GradientFill, ModesAndLineTransform)
{
    GradientFill angular;
    angular.setMode(GradientFill::Angular);
    // Without a line the point is used as it stands. The angle is counted as a share of a full
    // turn from +x towards +y, so (0, 1) is a quarter.
    EXPECT_NEAR(angular.positionAt(Vector(0, 1)), 0.25, 1e-12);
    EXPECT_NEAR(angular.positionAt(Vector(0, -1)), 0.75, 1e-12);
    GradientFill radial;
    radial.setMode(GradientFill::Radial);
    radial.setSpread(GradientFill::Pad);
    // The position is the distance from the origin: the root of 0.09 + 0.16 is 0.5. For (30, 40)
    // it is 50, which pad cuts to 1.
    EXPECT_NEAR(radial.positionAt(Vector(0.3, 0.4)), 0.5, 1e-12);
    EXPECT_EQ(radial.positionAt(Vector(30, 40)), 1.0);
    // An oblique line from (10, 10) to (10, 110): position grows along +y.
    GradientFill oblique;
    oblique.setLineTransform(Vector(10, 10), Vector(10, 110));
    // (35 - 10) / 100 = 0.25; the x of 500 lies across the line and does not count.
    EXPECT_NEAR(oblique.positionAt(Vector(500, 35)), 0.25, 1e-12);
    // The phase shifts every position.
    oblique.setPhase(0.5);
    EXPECT_NEAR(oblique.positionAt(Vector(10, 35)), 0.75, 1e-12);
    // transform(m): an owner moved by M passes M⁻¹ and the colours stay on the geometry.
    GradientFill moved;
    moved.setLineTransform(Vector(0, 0), Vector(100, 0));
    const KX::Matrix4 M = KX::Matrix4::translation(Vector(50, 0, 0));
    bool ok;
    moved.transform(KX::Matrix4::inverted(M, ok));
    // M takes (25, 0) to (75, 0), which must keep the 0.25 it had before the move.
    EXPECT_NEAR(moved.positionAt(M.map(Vector(25, 0))), 0.25, 1e-12);
}

TEST(GradientFill, DegenerateInputsGiveDefinedPositions)
{
    GradientFill zero;
    // The end points differ in z alone, so the line has no length in the plane. Every point then
    // gets position 0 and the first stop's colour.
    zero.setLine(Vector(5, 5, 1), Vector(5, 5, 9), {{0, 0xffff0000u}, {1, 0xff0000ffu}}, GradientFill::Linear,
                 GradientFill::Pad);
    for (const Vector& p : {Vector(0, 0), Vector(1e6, -1e6), Vector(5, 5)}) {
        EXPECT_EQ(zero.positionAt(p), 0.0);
        EXPECT_EQ(zero.colorAt(p), 0xffff0000u);
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    GradientFill f;
    f.setLine(Vector(0, 0), Vector(100, 0), {{0, 0xff000000u}, {1, 0xffffffffu}}, GradientFill::Linear,
              GradientFill::Pad);
    // NaN has no place on the line and gets 0, while the infinities are padded to the end they
    // point at.
    EXPECT_EQ(f.positionAt(Vector(nan, 0)), 0.0);
    EXPECT_EQ(f.positionAt(Vector(inf, 0)), 1.0);
    EXPECT_EQ(f.positionAt(Vector(-inf, 0)), 0.0);
    f.setSpread(GradientFill::Reflect);
    // The position is about 1e28. Doubles of that size are all even whole numbers, and reflection
    // repeats every 2, so the result is exactly 0.
    EXPECT_EQ(f.positionAt(Vector(1e30, 0)), 0.0);
    f.setMode(GradientFill::Angular);
    EXPECT_EQ(f.positionAt(Vector(nan, nan)), 0.0);
}

TEST(GradientFill, SegmentRecolour)
{
    GradientFill opaque;
    opaque.setLine(Vector(0, 0), Vector(100, 0), {{0, 0xffff0000u}, {1, 0xff0000ffu}}, GradientFill::Linear,
                   GradientFill::Pad);
    // Nodes 0 and 3 are the end points at x = 0 and x = 100, where the fill is red and blue. Nodes
    // 1 and 2 are handles.
    KX::CubicSegment c(node(0, 0, 0, 0, 0xff00ff00u, 0xff00ff00u), node(30, 50, 0, 8, 0xff123456u, 0xff123456u),
                       node(70, 50, 0, 8, 0xff123456u, 0xff123456u), node(100, 0, 0, 0, 0xff00ff00u, 0xff00ff00u));
    c.applyGradientFill(opaque);
    EXPECT_EQ(c.node(0).colourIn, 0xffff0000u);
    EXPECT_EQ(c.node(0).colourOut, 0xffff0000u);
    EXPECT_EQ(c.node(3).colourIn, 0xff0000ffu);
    EXPECT_EQ(c.node(1).colourIn, 0xff123456u);  // handles keep theirs

    GradientFill clear;
    clear.setLine(Vector(0, 0), Vector(100, 0), {{0, 0x00ff0000u}, {1, 0x00ff0000u}}, GradientFill::Linear,
                  GradientFill::Pad);
    KX::LineSegment l(node(0, 0, 0, 0, 0xff00ff00u, 0xff00ff00u), node(100, 0, 0, 0, 0xff00ff00u, 0xff00ff00u));
    l.applyGradientFill(clear);
    // A fill with alpha 0 leaves the node as it was, even though its red channel is set.
    EXPECT_EQ(l.node(0).colourOut, 0xff00ff00u);

    GradientFill half;
    half.setLine(Vector(0, 0), Vector(100, 0), {{0, 0x80ff0000u}, {1, 0x80ff0000u}}, GradientFill::Linear,
                 GradientFill::Pad);
    KX::PointSegment p(node(50, 0, 0, 0, 0xff000000u, 0xff0000ffu));
    p.applyGradientFill(half);
    // The fill is laid over the node's colour with weight 128 / 255. Black gains red 0x80; blue
    // keeps 255 * 127 / 255 = 127 = 0x7f. The result stays opaque.
    EXPECT_EQ(p.node().colourIn, 0xff800000u);
    EXPECT_EQ(p.node().colourOut, 0xff80007fu);
}

TEST(Gradient, ClassDataIsFourPlusFortyBytesPerSegment)
{
    Gradient g;
    g.setSegments({segment(0, 0.25, 0.5, 0, 0xffff0000u, 0xff00ff00u), segment(0.5, 0.75, 1, 3, 0xff00ff00u, 0x800600ffu)});
    const std::string data = KXTest::classData(g);
    // A count of 4 bytes and two records of 40 make 84 bytes.
    EXPECT_EQ(data.size(), 4u + 2 * 40u);
    const std::string fixture = KXTest::readFile(KXTest::dataPath("geometry/gradients/two_segments_body.hex"));
    ASSERT_FALSE(fixture.empty());
    // Both sides are compared as hex text so that a failure shows readable bytes.
    EXPECT_EQ(KXTest::hex(data), KXTest::hex(KXTest::bytesFromHexText(fixture)));
    // Without segments just the count remains.
    EXPECT_EQ(KXTest::classData(Gradient()).size(), 4u);

    // Written and read back as a block: the same segments.
    ASSERT_TRUE(registered);
    g.setName("Two");
    std::unique_ptr<KX::ShowFileItem> read = KXTest::readFromBuffer(KXTest::writeToBuffer(g));
    // Gives null both for a failed read and for an item of another class.
    auto* back = dynamic_cast<Gradient*>(read.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->name(), "Two");
    ASSERT_EQ(back->segmentCount(), 2);
    EXPECT_EQ(back->segments()[1].rightColor, 0x800600ffu);
    EXPECT_EQ(back->segments()[1].blending, 3);
    EXPECT_EQ(back->segments()[0].middle, 0.25);
}

TEST(Gradient, ClassDataWithABadCountReadsNoSegment)
{
    const std::string fixture =
        KXTest::bytesFromHexText(KXTest::readFile(KXTest::dataPath("geometry/gradients/two_segments_body.hex")));
    struct Case
    {
        const char* what;
        std::string body;
        int segments;
    } cases[] = {
        {"as written", fixture, 2},
        {"count above the records", std::string("\x03\x00\x00\x00", 4) + fixture.substr(4), 0},
        {"count far above", std::string("\xFF\xFF\xFF\x7F", 4) + fixture.substr(4), 0},
        {"negative count", std::string("\xFF\xFF\xFF\xFF", 4) + fixture.substr(4), 0},
        {"last record cut", fixture.substr(0, fixture.size() - 1), 0},
        {"no count", "", 0},
        {"count below the records", std::string("\x01\x00\x00\x00", 4) + fixture.substr(4), 1},
    };
    for (const Case& c : cases) {
        const std::string bytes = KXTest::writeBody([&](KX::BlockFile& f) { f.writeBytes(c.body.data(), c.body.size()); });
        auto file = KXTest::openBody(bytes);
        ASSERT_NE(file, nullptr);
        Gradient g;
        // The gradient starts with one segment, so a result of 0 proves that the read cleared the
        // old contents.
        g.setStops({{0, 0xff000000u}, {1, 0xffffffffu}});
        g.readData(*file);
        EXPECT_EQ(g.segmentCount(), c.segments) << c.what;
    }
}

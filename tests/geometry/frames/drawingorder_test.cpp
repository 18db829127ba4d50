/*
 * Checks the reordering of a frame's objects and paths that shortens the laser's moves with the
 * beam off. Each test builds a small frame, places its geometry at known distances from the
 * laser's resting point, and optimises it into a new frame. Objects are recognised in the result
 * by name, since the result holds copies. Objects made with new belong to the frame once appended,
 * and pointers into a result are valid only while that result is kept.
 */
#include "tests/geometry/frames/frame_fixtures.h"

#include "engine/geometry/frames/drawingorder.h"
#include "engine/geometry/frames/rasterobject.h"
#include "engine/geometry/frames/rawobject.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using namespace KX;
using namespace FrameFixtures;

namespace {

// Where the laser rests before the first object.
constexpr double kStartX = -32768, kStartY = 32767;

// Hands the object back so that the call can wrap the one that creates it and the caller can still
// go on using the pointer.
VectorObject* named(VectorObject* object, const std::string& name)
{
    object->setName(name);
    return object;
}

// The order of the children is the drawing order, so comparing these lists compares the order.
std::vector<std::string> objectNames(const Frame& frame)
{
    std::vector<std::string> names;
    for (const ShowFileItem* child : frame.children())
        names.push_back(child->storedName());
    return names;
}

std::unique_ptr<Frame> optimized(const Frame& frame, bool allowReversal = true)
{
    OptimizeOptions options;
    options.allowReversal = allowReversal;
    return optimizeDrawingOrder(frame, options);
}

} // namespace

// Object a lies 100 units from the resting point and b lies 100 - nearer. With 4 the distances are
// 100 and 96, and b goes first; with 2 they are 100 and 98, and the gain is too small to change
// the order.
TEST(DrawingOrder, LaterObjectOvertakesOnlyWhenMoreThanThreeUnitsNearer)
{
    struct Case
    {
        double nearer;
        std::vector<std::string> expected;
    } cases[] = {
        {0, {"a", "b"}},
        {2, {"a", "b"}},
        {4, {"b", "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nearer);
        Frame frame;
        named(addVector(frame, {{kStartX + 100, kStartY, 0}}), "a");
        named(addVector(frame, {{kStartX, kStartY - (100 - c.nearer), 0}}), "b");
        EXPECT_EQ(objectNames(*optimized(frame)), c.expected);
    }
}

TEST(DrawingOrder, PathIsReversedOnlyWhenItsLastNodeIsMoreThanThreeUnitsNearer)
{
    // The first node is 1000 units from the resting point and the last is 1000 - nearer. With 4
    // the last node is at 996 and the path is drawn backwards, unless reversal is switched off as
    // in the third case.
    struct Case
    {
        double nearer;
        bool allowReversal, reversed;
    } cases[] = {
        {2, true, false},
        {4, true, true},
        {4, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nearer << " reversal " << c.allowReversal);
        Frame frame;
        auto* object = new VectorObject;
        auto path = polyline({{kStartX + 1000, kStartY, 0}, {kStartX + 2000, kStartY - 2000, 0},
                              {kStartX, kStartY - (1000 - c.nearer), 0}});
        std::vector<std::pair<uint32_t, PathNode>> colours;
        // Every node gets its own pair of colours, 0xff000010 and 0xff001000 for the first, so a
        // swapped, shifted or lost colour shows in the comparison.
        for (uint32_t i = 0; i < 3; ++i) {
            PathNode n = path->node(i);
            n.colourIn = 0xff000000u | (0x10u * (i + 1));
            n.colourOut = 0xff000000u | (0x1000u * (i + 1));
            colours.emplace_back(i, n);
        }
        path->setNodes(colours);
        // The copy is needed because the path itself is moved into the object on the next line.
        const Path original(*path);
        object->appendPath(std::move(path));
        frame.appendChild(object);

        auto result = optimized(frame, c.allowReversal);
        ASSERT_EQ(result->childCount(), 1u);
        const auto* paths = static_cast<const VectorObject*>(result->child(0));
        ASSERT_EQ(paths->paths().size(), 1u);
        const Path& drawn = *paths->paths()[0];
        ASSERT_EQ(drawn.nodeCount(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            // Reversed, a segment keeps its colours: the colour leaving a node is the one that
            // entered it before.
            const PathNode& from = original.node(c.reversed ? 2 - i : i);
            // When reversed, drawn node 0 is compared with original node 2, and the incoming and
            // outgoing colours change places.
            EXPECT_EQ(drawn.node(i).x, from.x);
            EXPECT_EQ(drawn.node(i).colourOut, c.reversed ? from.colourIn : from.colourOut);
            EXPECT_EQ(drawn.node(i).colourIn, c.reversed ? from.colourOut : from.colourIn);
        }
    }
}

TEST(DrawingOrder, AfterAClosedPathThePenStandsAtItsFirstNode)
{
    Frame frame;
    auto* object = new VectorObject;
    // The square starts near the corner and ends far from it; "near-first" starts beside the
    // square's first node, "near-last" beside its last node.
    object->appendPath(polyline(rect(kStartX + 70, kStartY - 70, -20000, 20000), true));
    auto nearFirst = polyline({{kStartX + 170, kStartY - 170, 0}, {0, 0, 0}});
    auto nearLast = polyline({{kStartX + 60, 20010, 0}, {10000, -10000, 0}});
    nearFirst->setName("near-first");
    nearLast->setName("near-last");
    // The path that must come last is appended first, so merely keeping the source order would
    // fail the test.
    object->appendPath(std::move(nearLast));
    object->appendPath(std::move(nearFirst));
    frame.appendChild(object);

    auto result = optimized(frame);
    const auto paths = static_cast<const VectorObject*>(result->child(0))->paths();
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_TRUE(paths[0]->isClosed());
    // The closed path still begins at its own first node. From there the start of near-first is
    // about 141 units away and that of near-last over 12000.
    EXPECT_EQ(paths[0]->node(0).x, kStartX + 70);
    EXPECT_EQ(paths[1]->storedName(), "near-first");
    EXPECT_EQ(paths[2]->storedName(), "near-last");
}

TEST(DrawingOrder, OtherObjectsComeFirstAndEmptyGeometryIsDropped)
{
    Frame frame;
    frame.setName("Frame A");
    named(addVector(frame, {{1000, 1000, 0}}), "far");
    auto* raw = new RawObject;
    raw->setName("raw");
    frame.appendChild(raw);
    auto* empty = named(new VectorObject, "no nodes");
    // An object whose single path has no nodes has nothing to draw and disappears from the result
    // altogether.
    empty->appendPath(std::make_unique<Path>());
    frame.appendChild(empty);
    auto* withEmptyPath = named(addVector(frame, {{kStartX + 10, kStartY, 0}}), "near");
    withEmptyPath->appendPath(std::make_unique<Path>());
    withEmptyPath->appendPath(polyline({{kStartX + 500, kStartY, 0}, {kStartX + 600, kStartY, 0}}));
    auto* raster = new RasterObject;
    raster->setName("raster");
    frame.appendChild(raster);
    // Taken before optimising, to show at the end that the source frame keeps its objects, their
    // order and their empty paths.
    const std::vector<std::string> before = objectNames(frame);

    auto result = optimized(frame);
    EXPECT_EQ(result->storedName(), "Frame A");
    // The raw and raster objects keep their order relative to each other and move ahead of the
    // vector objects, which are then sorted by distance.
    EXPECT_EQ(objectNames(*result), (std::vector<std::string>{"raw", "raster", "near", "far"}));
    // Of the three paths, the one without nodes is dropped.
    EXPECT_EQ(static_cast<const VectorObject*>(result->child(2))->paths().size(), 2u);
    EXPECT_EQ(objectNames(frame), before);
    EXPECT_EQ(withEmptyPath->paths().size(), 3u);
}

TEST(DrawingOrder, ObjectKeepsItsSettingsAndKeepOrderMakesNoCopy)
{
    Frame frame;
    auto* object = named(addVector(frame, {{0, 0, 0}, {10, 10, 0}}), "mask");
    object->setColor(0xff123456u);
    object->setInverted(true);
    object->setMasking(VectorObject::EvenOddMask);
    object->setSavedLayerId(7);

    auto result = optimized(frame);
    const auto* copy = static_cast<const VectorObject*>(result->child(0));
    EXPECT_EQ(copy->storedName(), "mask");
    EXPECT_EQ(copy->color(), 0xff123456u);
    EXPECT_TRUE(copy->isInverted());
    EXPECT_EQ(copy->masking(), VectorObject::EvenOddMask);
    EXPECT_EQ(copy->layerId(), 7);

    // Null means that no new frame was made, so a caller must be ready to go on with the frame it
    // passed in.
    OptimizeOptions keep;
    keep.keepOrder = true;
    EXPECT_EQ(optimizeDrawingOrder(frame, keep), nullptr);
}

TEST(DrawingOrder, ObjectsThatCannotBeMeasuredToStayInTheirOrderAfterTheOthers)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        // The finite values are bad too: 1e155 squared is 1e310, beyond the largest double, so a
        // squared distance becomes infinite. Comparisons with NaN are false, which would upset any
        // ordering by distance.
        double x, y;
    } cases[] = {{nan, 0}, {0, nan}, {inf, 0}, {-inf, 5}, {1e155, 0}, {0, -1e300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        Frame frame;
        named(addVector(frame, {{c.x, c.y, 0}, {10, 10, 0}}), "bad first");
        named(addVector(frame, {{1000, 1000, 0}}), "far");
        // The first path starts exactly at the resting point and would win on distance. One path
        // that cannot be measured is enough to send the whole object to the end.
        auto* mixed = named(addVector(frame, {{kStartX, kStartY, 0}}), "bad second path");
        mixed->appendPath(polyline({{0, 0, 0}, {c.x, c.y, 0}}));
        named(addVector(frame, {{kStartX + 10, kStartY, 0}}), "near");
        // With 20 more objects the choice goes through the index too.
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            if (i == 1) {
                // The row starts 2000 units out, so the object at 10 units must still be chosen
                // first.
                for (int k = 0; k < 20; ++k)
                    named(addVector(frame, {{kStartX + 2000.0 * (k + 1), kStartY, 0}}), "row");
            }
            const std::vector<std::string> names = objectNames(*optimized(frame));
            // The size is asserted first because the checks below index from the end of the list.
            ASSERT_EQ(names.size(), i == 0 ? 4u : 24u);
            EXPECT_EQ(names[0], "near");
            EXPECT_EQ(names[names.size() - 2], "bad first");
            EXPECT_EQ(names[names.size() - 1], "bad second path");
        }
    }
}

// The blanked moves: from each path's end (its start when closed) to the next path's start, and
// back from the last end to the first start.
TEST(DrawingOrder, BlankedTravelTable)
{
    struct Case
    {
        const char* what;
        std::vector<std::vector<Pt>> paths;
        std::vector<bool> closed;
        double expected;
    };
    // For the two open paths the moves are 300 from (100, 0) to (100, 300) and 300 from (0, 300)
    // back to the start, 600 in all. In the last case the move from the closed path's start to (0,
    // 30, 40) is 50, so depth counts, and the way back is zero.
    const Case cases[] = {
        {"no paths", {}, {}, 0.0},
        {"one open path: the way back", {{{0, 0, 0}, {300, 400, 0}}}, {false}, 500.0},
        {"one closed path", {{{0, 0, 0}, {300, 400, 0}, {0, 400, 0}}}, {true}, 0.0},
        {"two open paths", {{{0, 0, 0}, {100, 0, 0}}, {{100, 300, 0}, {0, 300, 0}}}, {false, false}, 600.0},
        {"closed then open", {{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}, {{0, 30, 40}, {0, 0, 0}}}, {true, false},
         50.0},
    };
    for (const Case& c : cases) {
        Frame frame;
        auto* object = new VectorObject;
        for (size_t i = 0; i < c.paths.size(); ++i)
            object->appendPath(polyline(c.paths[i], c.closed[i]));
        frame.appendChild(object);
        EXPECT_DOUBLE_EQ(blankedTravel(frame), c.expected) << c.what;
    }
    // The optimiser never makes it longer.
    Frame frame;
    // In source order the moves are 39000, 37000 and 3000, together 79000. Visiting the two left
    // paths first gives 1000, 36000 and 40000 with the right one reversed, together 77000.
    auto* object = new VectorObject;
    object->appendPath(polyline({{-20000, 0, 0}, {-19000, 0, 0}}));
    object->appendPath(polyline({{20000, 0, 0}, {19000, 0, 0}}));
    object->appendPath(polyline({{-18000, 0, 0}, {-17000, 0, 0}}));
    frame.appendChild(object);
    EXPECT_LT(blankedTravel(*optimized(frame)), blankedTravel(frame));
}

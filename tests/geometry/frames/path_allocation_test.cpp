// What projector threads do with paths allocates nothing beyond the point part a render
// appends: walking segments, measuring, boxing, and rendering closed loops with their overlap.
// The frames of output they copy cost a fixed number of allocations per object.
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/geometry/kernel/segmentvalue.h"
#include "engine/output/render/pathsampler.h"
#include "engine/output/render/rendersettings.h"
#include "tests/support/allocationcount.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace KX;
using KXTest::Allocations;

namespace {

PathNode anchor(double x, double y, uint32_t c = 0xffff0000u)
{
    PathNode n;
    n.x = x;
    n.y = y;
    n.colourIn = n.colourOut = c;
    return n;
}

PathNode handle(double x, double y)
{
    PathNode n = anchor(x, y, 0xff000000u);
    n.flags = PathNode::Handle;
    return n;
}

// A closed loop of every segment kind: line, quadratic, cubic and a closing cubic.
std::unique_ptr<Path> mixedLoop()
{
    std::unique_ptr<Path> p(new Path());
    p->setNodeList({anchor(0, 0), anchor(4000, 0), handle(6000, 2000), anchor(4000, 4000), handle(3000, 6000),
                    handle(1000, 6000), anchor(0, 4000), handle(-2000, 3000), handle(-2000, 1000)});
    p->setFlags(Path::Closed);
    GradientFill fill;
    fill.setLine(Vector(0, 0), Vector(4000, 0), {{0.0, 0xffff0000u}, {1.0, 0x800000ffu}}, 1, 1);
    p->applyGradientFill(fill);
    return p;
}

}  // namespace

TEST(PathAllocation, SegmentWalkLengthsAndBoxAllocateNothing)
{
    const auto p = mixedLoop();
    p->length3D();  // the caches are filled once; later readers only read them
    size_t segments = 0;
    double total = 0.0;
    {
        const Allocations during;
        size_t index = 0;
        while (auto s = p->nextSegment(index)) {
            ++segments;
            total += s->length();
            total += s.subSegment(0.25, 0.75)->length();
        }
        const BoundingBox box = p->boundingBox();
        EXPECT_TRUE(box.valid);
        EXPECT_EQ(during.count(), 0u);
    }
    EXPECT_EQ(segments, 4u);
    EXPECT_GT(total, 0.0);
}

TEST(PathAllocation, ClosedLoopRendersWithoutTemporaryPaths)
{
    const auto p = mixedLoop();
    RenderSettings settings;
    ASSERT_TRUE(settings.closedPathRunIn != 0.0 || settings.closedPathMinFraction != 0.0);
    // The same loop as a path of its own, sampled directly: what a render must cost at most.
    const auto overlapped = p->withClosedOverlap(settings.closedPathRunIn, settings.closedPathMinFraction);
    OutputPartList expected;
    expected.reserve(4);
    size_t sampling;
    {
        const Allocations during;
        PathSampler::sample(overlapped->nodes().data(), overlapped->nodeCount(), overlapped->flags(),
                            overlapped->gradientFill(), settings, expected);
        sampling = during.count();
    }
    OutputPartList parts;
    parts.reserve(4);
    p->render(settings, parts);  // the first render on a thread sizes its node list
    parts.clear();
    size_t rendering;
    {
        const Allocations during;
        p->render(settings, parts);
        rendering = during.count();
    }
    EXPECT_GT(sampling, 0u);  // the part grows as points are appended: the counter sees it
    EXPECT_LE(rendering, sampling);
    ASSERT_EQ(parts.size(), 1u);
    ASSERT_EQ(parts[0].size(), expected[0].size());
    for (size_t i = 0; i < parts[0].size(); ++i) {
        EXPECT_EQ(parts[0][i].x, expected[0][i].x) << i;
        EXPECT_EQ(parts[0][i].y, expected[0][i].y) << i;
        EXPECT_EQ(parts[0][i].colour, expected[0][i].colour) << i;
    }
}

// A frame's copies for output are made once per region and pass, for thousands of objects: a
// line costs its object, the object's list of paths, the path and its nodes, and deleting the
// copy allocates nothing.
TEST(PathAllocation, FrameCopiesCostFourAllocationsPerLineAndNoneToDelete)
{
    constexpr size_t lines = 200;
    constexpr size_t perFrame = 16;
    Frame frame;
    for (size_t i = 0; i < lines; ++i) {
        auto* v = new VectorObject;
        std::unique_ptr<Path> p(new Path());
        p->setNodeList({anchor(double(i), 0), anchor(double(i), 100)});
        v->appendPath(std::move(p));
        v->setName(i == 0 ? std::string("Line") : "Line #" + std::to_string(i));
        frame.appendChild(v);
    }
    struct Case
    {
        const char* what;
        std::function<std::unique_ptr<Frame>(const Frame&)> copy;
    };
    const Case cases[] = {
        {"plain copy", [](const Frame& f) { return f.plainCopy(); }},
        {"visible objects", [](const Frame& f) { return f.visibleObjectsFrame(); }},
        {"visible objects of a plain copy", [](const Frame& f) { return f.plainVisibleObjectsFrame(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<Frame> copy;
        {
            const Allocations during;
            copy = c.copy(frame);
            EXPECT_LE(during.count(), 4 * lines + perFrame);
        }
        ASSERT_EQ(copy->childCount(), lines);
        const Allocations during;
        copy.reset();
        EXPECT_EQ(during.count(), 0u);
    }
}

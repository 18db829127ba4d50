/*
 * Drives a FramePainter with pen-style calls and then reads back what it left in a frame as vector
 * objects and path nodes. Each drawing test builds a Scene, hands its frame and layer to the
 * painter, draws, and collects the frame's objects in drawing order. Connected lines and curves
 * gather in the painter's current path, while separate lines and circles become objects of their
 * own. The colours, handle flags, closing and gradient fills are then checked node by node.
 */
#include "engine/geometry/frames/framepainter.h"

#include "tests/geometry/import/support/foreignimporthelpers.h"

#include <gtest/gtest.h>

using namespace ForeignImport;
using KX::FramePainter;
using KX::PathNode;

namespace {

// An animation with one empty frame to paint in. The layer is looked up in the animation, so
// newAnimation() has to supply at least one, and both raw pointers are used only while the
// animation lives.
struct Scene
{
    std::unique_ptr<KX::Sequence> animation = newAnimation();
    KX::Frame* frame = new KX::Frame;
    KX::Layer* layer = nullptr;
    Scene()
    {
        animation->frames()->appendChild(frame);
        layer = layerAt(*animation, 0);
    }
    std::vector<KX::VectorObject*> objects() const { return vectorObjects(*frame); }
};

} // namespace

TEST(FramePainter, LineToWithoutMoveStartsAtOrigin)
{
    Scene s;
    FramePainter p(s.frame, s.layer);
    // With no moveTo before it, the line still needs a start, so the path gets a node at (0, 0) as
    // well as the one at (10, 20).
    p.lineTo(1, 2, 3, 10, 20);
    ASSERT_EQ(s.objects().size(), 1u);
    const KX::Path* path = onlyPath(*s.objects()[0]);
    ASSERT_EQ(path->nodeCount(), 2u);
    EXPECT_EQ(path->node(0).x, 0);
    EXPECT_EQ(path->node(0).y, 0);
    EXPECT_EQ(path->node(0).colourIn, 0xFF010203u);
    EXPECT_EQ(s.objects()[0]->layer(), s.layer);
}

TEST(FramePainter, ColoursOfAThreeAnchorPath)
{
    Scene s;
    FramePainter p(s.frame, s.layer);
    p.setZ(7);
    p.moveTo(1, 1);
    p.lineTo(0x1FF, 0, 0, 2, 2); // only the low byte counts
    p.lineTo(0, 255, 0, 3, 3);
    ASSERT_EQ(s.objects().size(), 1u);
    const KX::Path* path = onlyPath(*s.objects()[0]);
    ASSERT_EQ(path->nodeCount(), 3u);
    // A line colours the node it leaves on the out side and the node it reaches on the in side.
    // The middle node is thus red in and green out; the first has no incoming line and takes red
    // for both.
    EXPECT_EQ(path->node(0).colourIn, 0xFFFF0000u);
    EXPECT_EQ(path->node(0).colourOut, 0xFFFF0000u);
    EXPECT_EQ(path->node(1).colourIn, 0xFFFF0000u);
    EXPECT_EQ(path->node(1).colourOut, 0xFF00FF00u);
    EXPECT_EQ(path->node(2).colourIn, 0xFF00FF00u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(path->node(i).z, 7);
}

TEST(FramePainter, SubpathsCurvesAndClose)
{
    Scene s;
    FramePainter p(s.frame, s.layer);
    p.moveTo(0, 0);
    p.lineTo(255, 255, 255, 10, 0);
    // Moving after a drawn line starts a second object, but the move alone adds none: two moves
    // and two drawn runs give two objects.
    p.moveTo(100, 100);
    p.curveTo(0, 0, 255, 110, 100, 120, 110, 120, 120);
    p.closePath();
    p.lineTo(0, 0, 255, 90, 120); // appends to the closed path
    const auto objects = s.objects();
    ASSERT_EQ(objects.size(), 2u);
    const KX::Path* curve = onlyPath(*objects[1]);
    EXPECT_TRUE(curve->isClosed());
    // Start anchor, two handles, end anchor and the later line's end make five; closing adds no
    // node.
    ASSERT_EQ(curve->nodeCount(), 5u);
    EXPECT_EQ(curve->node(0).flags, PathNode::CurveStart);
    EXPECT_EQ(curve->node(1).flags, PathNode::Handle);
    // Handles stay opaque black although the curve is blue.
    EXPECT_EQ(curve->node(1).colourIn, 0xff000000u);
    EXPECT_EQ(curve->node(2).flags, PathNode::Handle);
    EXPECT_EQ(curve->node(3).flags, 0);
    EXPECT_EQ(p.currentPath(), curve);
}

TEST(FramePainter, NoFrameMakesNothing)
{
    // Without a frame every call must return quietly and leave no current path.
    FramePainter p(nullptr, nullptr);
    p.lineTo(1, 1, 1, 5, 5);
    p.curveTo(1, 1, 1, 1, 2, 3, 4, 5, 6);
    p.closePath();
    p.line(1, 1, 1, 0, 0, 1, 1);
    p.circle(1, 1, 1, false, 0, 0, 10);
    EXPECT_EQ(p.currentPath(), nullptr);
}

TEST(FramePainter, GradientColouringAndOptions)
{
    Scene s;
    FramePainter p(s.frame, s.layer);
    p.setGradientLine(KX::Vector(0, 0), KX::Vector(100, 0), {{0.0, 0xFFFF0000}, {1.0, 0xFF0000FF}}, 1, 2);
    EXPECT_TRUE(p.gradientColoring());
    p.lineTo(1, 1, 1, 5, 5);
    p.line(1, 1, 1, 0, 0, 3, 3);
    // Setting plain options also ends gradient colouring, so the path begun next carries no fill.
    p.setOptions(1, 2, 3, 4);
    EXPECT_FALSE(p.gradientColoring());
    p.moveTo(0, 0);
    p.lineTo(1, 1, 1, 5, 5);
    const auto objects = s.objects();
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_NE(onlyPath(*objects[0])->gradientFill(), nullptr);
    EXPECT_EQ(onlyPath(*objects[1])->gradientFill(), nullptr); // separate lines take none
    EXPECT_EQ(onlyPath(*objects[2])->gradientFill(), nullptr);
}

TEST(FramePainter, Circles)
{
    Scene s;
    FramePainter p(s.frame, s.layer);
    p.moveTo(3, 3);
    p.lineTo(1, 1, 1, 4, 4);
    KX::Path* current = p.currentPath();
    // A radius of 0 still gives the full twelve nodes, all at the centre: four anchors, each
    // followed by two handles.
    p.circle(255, 0, 0, false, 10, 20, 0);
    p.circle(255, 0, 0, true, 0, 0, 100);
    EXPECT_EQ(p.currentPath(), current);
    const auto objects = s.objects();
    ASSERT_EQ(objects.size(), 3u);
    const KX::Path* dot = onlyPath(*objects[1]);
    ASSERT_EQ(dot->nodeCount(), 12u);
    EXPECT_TRUE(dot->isClosed());
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(dot->node(i).x, 10);
        EXPECT_EQ(dot->node(i).y, 20);
        EXPECT_EQ(dot->node(i).isHandle(), i % 3 != 0);
    }
    const KX::Path* ring = onlyPath(*objects[2]);
    ASSERT_EQ(ring->nodeCount(), 12u);
    // For radius 100 the handle lies 55.1784 from its anchor along the tangent, hence the same x
    // of -100.
    const double k = 0.551784 * 100;
    // Reversed: the node order runs the other way round.
    EXPECT_EQ(ring->node(0).x, -100);
    EXPECT_FALSE(ring->node(0).isHandle());
    EXPECT_DOUBLE_EQ(ring->node(1).y, k);
    EXPECT_DOUBLE_EQ(ring->node(1).x, -100);
}

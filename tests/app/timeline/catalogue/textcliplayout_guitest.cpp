/*
 * Checks how text becomes laser paths, from a bare QPainterPath up to a whole text clip. The
 * conversion tests look at node counts, flags and colours of hand-made outlines. The clip tests
 * call buildTextClipPaths, which stores its result inside the clip, and then fetch the single
 * vector object back through onlyObject. Along the way they fix what alignment, a second build,
 * empty text and a font that can't be found must lead to.
 */
#include "app/timeline/catalogue/textcliplayout.h"

#include "tests/app/timeline/support/guienvironment.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/pathnode.h"
#include "engine/model/timeline/textclip.h"
#include "engine/model/typeids.h"

#include <QPainterPath>

#include <algorithm>
#include <memory>
#include <vector>

using TimeLine::buildTextClipPaths;
using TimeLine::vectorObjectFromPainterPath;

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kBlack = 0xFF000000u;

// Walks from the clip's animation through its Frames child to the one frame and its one object.
// Null comes back if a step is missing or if there is more than one frame or object, so a non-null
// result also proves that nothing has piled up.
const KX::VectorObject* onlyObject(const KX::TextClip& clip)
{
    const KX::Sequence* animation = clip.textAnimation();
    if (!animation)
        return nullptr;
    const KX::ShowFileItem* frames = animation->firstChildOfType(KX::TypeId::Frames);
    if (!frames || frames->childCount() != 1)
        return nullptr;
    const auto* frame = dynamic_cast<const KX::Frame*>(frames->child(0));
    if (!frame || frame->objects().size() != 1)
        return nullptr;
    return dynamic_cast<const KX::VectorObject*>(frame->objects().front());
}

// x range of every anchor of the object.
std::pair<double, double> xRange(const KX::VectorObject& object)
{
    // Starts inverted so that the first node sets both ends. An object without nodes keeps lo
    // above hi, which gives a negative width that the caller's width check rejects.
    double lo = 1e300, hi = -1e300;
    for (const KX::Path* path : object.paths())
        for (const KX::PathNode& node : path->nodes()) {
            lo = std::min(lo, node.x);
            hi = std::max(hi, node.x);
        }
    return {lo, hi};
}

TEST(TextClipLayout, PainterPathsBecomeClosedPathsWithoutARepeatedEnd)
{
    struct Case
    {
        const char* name;
        QPainterPath path;
        size_t nodes;
        // Colours at the seam: the one entering the first node and the one leaving the last.
        // Together they tell whether the closing segment is lit.
        uint32_t firstIn, lastOut;
    };
    QPainterPath square;
    square.moveTo(0, 0);
    square.lineTo(10, 0);
    square.lineTo(10, 10);
    square.lineTo(0, 10);
    // Returns to the start, so five elements become four nodes and the closing segment, lit white,
    // draws this side.
    square.lineTo(0, 0);
    QPainterPath open;
    open.moveTo(0, 0);
    open.lineTo(10, 0);
    // Stops short of the start. The path is closed all the same, but its closing segment is black,
    // so no line appears that the outline didn't have.
    open.lineTo(10, 10);
    QPainterPath curve;
    curve.moveTo(0, 0);
    // A cubic adds two handles and an end point: one start, three curve elements and the line back
    // make five, and dropping the repeated end leaves four.
    curve.cubicTo(5, 10, 15, 10, 20, 0);
    curve.lineTo(0, 0);
    const Case cases[] = {
        // The end met the start: the closing segment stands in for the last node.
        {"square", square, 4, kWhite, kWhite},
        {"open", open, 3, kBlack, kBlack},
        {"curve", curve, 4, kWhite, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<KX::VectorObject> object = vectorObjectFromPainterPath(c.path);
        ASSERT_EQ(object->paths().size(), 1u);
        const KX::Path* path = object->paths().front();
        EXPECT_TRUE(path->isClosed());
        ASSERT_EQ(path->nodeCount(), c.nodes);
        EXPECT_EQ(path->node(0).colourIn, c.firstIn);
        EXPECT_EQ(path->node(c.nodes - 1).colourOut, c.lastOut);
    }
    const std::unique_ptr<KX::VectorObject> curved = vectorObjectFromPainterPath(curve);
    const KX::Path* path = curved->paths().front();
    // The flags mark a curve by its start node followed by two handles; node 3 is the curve's end
    // at x = 20, taken over unscaled.
    EXPECT_EQ(path->node(0).flags, KX::PathNode::CurveStart);
    EXPECT_EQ(path->node(1).flags, KX::PathNode::Handle);
    EXPECT_EQ(path->node(2).flags, KX::PathNode::Handle);
    EXPECT_EQ(path->node(3).x, 20.0);
    // An empty outline gives an object without paths, not null.
    EXPECT_TRUE(vectorObjectFromPainterPath(QPainterPath())->paths().empty());
}

TEST(TextClipLayout, SystemFontOutlinesAreClosedWhiteAndNotRepeated)
{
    KX::TextClip clip;
    clip.text = "DejaVu O";
    clip.fontName = "DejaVu Sans";
    buildTextClipPaths(clip, nullptr);
    const KX::VectorObject* object = onlyObject(clip);
    ASSERT_NE(object, nullptr);
    // Seven letters, some of them with holes or a dot, need more outlines than this; the exact
    // number is left to the font.
    ASSERT_GT(object->paths().size(), 5u);
    for (const KX::Path* path : object->paths()) {
        EXPECT_TRUE(path->isClosed());
        ASSERT_GE(path->nodeCount(), 2u);
        const KX::PathNode& first = path->node(0);
        const KX::PathNode& last = path->node(path->nodeCount() - 1);
        EXPECT_FALSE(first.x == last.x && first.y == last.y) << "repeated end node";
        for (const KX::PathNode& node : path->nodes()) {
            EXPECT_EQ(node.colourIn, kWhite);
            EXPECT_EQ(node.colourOut, kWhite);
            EXPECT_EQ(node.z, 0.0);
        }
    }
}

TEST(TextClipLayout, AlignmentPlacesSystemLinesAroundZero)
{
    struct Case
    {
        // 1 puts the line to the right of zero, 2 to the left of it, and 0 centres it.
        int32_t align;
        const char* name;
    };
    for (const Case& c : {Case{1, "left"}, Case{2, "right"}, Case{0, "centre"}}) {
        SCOPED_TRACE(c.name);
        KX::TextClip clip;
        clip.text = "Hello";
        clip.fontName = "DejaVu Sans";
        clip.align = c.align;
        buildTextClipPaths(clip, nullptr);
        const KX::VectorObject* object = onlyObject(clip);
        ASSERT_NE(object, nullptr);
        const auto [lo, hi] = xRange(*object);
        const double width = hi - lo;
        // Rules out an empty or tiny result before the tolerances below, which are fractions of
        // the width.
        ASSERT_GT(width, 1000.0);
        if (c.align == 1) {
            // Glyphs have side bearings, so the edge needn't sit exactly on zero: a width of 2000
            // allows lo from -100 to just under 300.
            EXPECT_GE(lo, -0.05 * width);
            EXPECT_LT(lo, 0.15 * width);
        } else if (c.align == 2) {
            EXPECT_LE(hi, 0.05 * width);
            EXPECT_GT(hi, -0.15 * width);
        } else {
            // lo + hi is twice the middle, so the middle may be off by 7.5 percent of the width at
            // most.
            EXPECT_NEAR(lo + hi, 0.0, 0.15 * width);
        }
    }
}

TEST(TextClipLayout, RegeneratingKeepsOneFrame)
{
    KX::TextClip clip;
    clip.fontName = "DejaVu Sans";
    // Empty text: one frame with one empty object.
    buildTextClipPaths(clip, nullptr);
    const KX::VectorObject* empty = onlyObject(clip);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->paths().empty());
    clip.text = "A\nB";
    buildTextClipPaths(clip, nullptr);
    // Built again with nothing changed: the new frame has to replace the old one, or onlyObject
    // would return null.
    buildTextClipPaths(clip, nullptr);
    EXPECT_EQ(clip.childCount(), 1u);
    ASSERT_NE(onlyObject(clip), nullptr);
    EXPECT_FALSE(onlyObject(clip)->paths().empty());
}

TEST(TextClipLayout, AMissingLaserFontDrawsNothing)
{
    KX::TextClip clip;
    clip.text = "Vantorel";
    clip.fontName = "future";
    clip.laserFont = true;
    // A library without a single font in it, so the lookup fails just as it does with no library
    // at all. Both cases still have to leave one frame with one empty object.
    KX::Sequence library;
    for (const KX::ShowFileItem* source : {static_cast<const KX::ShowFileItem*>(nullptr),
                                           static_cast<const KX::ShowFileItem*>(&library)}) {
        buildTextClipPaths(clip, source);
        const KX::VectorObject* object = onlyObject(clip);
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(object->paths().empty());
    }
}

} // namespace

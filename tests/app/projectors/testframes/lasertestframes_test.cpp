/*
 * Checks the two sequences built for laser adjustment: the shift frame, which has a group of paths
 * per laser, and the colour mapping frame, which places a tick per laser according to its weight
 * at a given hue. Each test builds a sequence, takes its single frame through onlyFrame and reads
 * typed paths out of the objects through path. Those pointers are borrowed from the sequence, so
 * the sequence has to outlive them. Node flags carry the laser index, and both frames are checked
 * for it.
 */
#include "app/projectors/testframes/lasertestframes.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/model/typeids.h"
#include "engine/output/projector/colorsettings.h"
#include "engine/output/projector/lasersettings.h"
#include "tests/model/timeline/support/timelinefixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Gives the sequence's frame only when there is exactly one, otherwise null. The pointer belongs
// to the sequence, and the cast relies on the frames container holding frames.
const KX::Frame* onlyFrame(const KX::Sequence& s)
{
    return s.frames() && s.frames()->childCount() == 1 ? static_cast<const KX::Frame*>(s.frames()->child(0)) : nullptr;
}

// Null when child i is missing or is not a Path, so a wrong object layout shows up as a null
// pointer and not as a bad cast.
const KX::Path* path(const KX::ShowFileItem* object, unsigned i)
{
    const KX::ShowFileItem* c = object->child(i);
    return c && c->typeId() == int(KX::TypeId::Path) ? static_cast<const KX::Path*>(c) : nullptr;
}

class LaserTestFrames : public ::testing::Test
{
  protected:
    void SetUp() override { KXTimelineTest::registerAllTypes(); }
};

// With a single laser the object holds two shared lines followed by one group of three paths: a
// filled row, a short unfilled vertical marker and a second filled row.
TEST_F(LaserTestFrames, ShiftFrameOfOneLaser)
{
    std::unique_ptr<KX::Sequence> s = Settings::shiftTestFrame(1);
    const KX::Frame* frame = onlyFrame(*s);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->name(), "Shift Test Frame");
    // Appended after the sequence's own default layer.
    ASSERT_GE(s->layers()->childCount(), 1u);
    const auto* layer = static_cast<const KX::Layer*>(s->layers()->child(s->layers()->childCount() - 1));
    EXPECT_EQ(layer->name(), "Testframe");
    EXPECT_EQ(layer->layerId(), 101);
    ASSERT_EQ(frame->childCount(), 1u);
    const KX::ShowFileItem* object = frame->child(0);
    EXPECT_EQ(static_cast<const KX::LaserObject*>(object)->layer(), layer);
    // One expected path: its two end points, the flags both nodes must carry, and whether the path
    // has a gradient fill.
    struct Case
    {
        double x1, y1, x2, y2;
        int32_t flags;
        bool filled;
    };
    // The first two lines have flags 0 and belong to no particular laser. The other three carry
    // 0x100000, which is the value for laser index 0.
    const Case cases[] = {
        {-30000, 0, 30000, 0, 0, true},
        {-30000, 2000, 30000, 2000, 0, true},
        {-30000, 8000, 30000, 8000, 0x100000, true},
        {0, 7000, 0, 11000, 0x100000, false},
        {-30000, 10000, 30000, 10000, 0x100000, true},
    };
    ASSERT_EQ(object->childCount(), 5u);
    for (unsigned i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const KX::Path* p = path(object, i);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->nodeCount(), 2u);
        const Case& c = cases[i];
        EXPECT_EQ(p->node(0).x, c.x1);
        EXPECT_EQ(p->node(0).y, c.y1);
        EXPECT_EQ(p->node(1).x, c.x2);
        EXPECT_EQ(p->node(1).y, c.y2);
        EXPECT_EQ(p->node(0).flags, c.flags);
        EXPECT_EQ(p->node(1).flags, c.flags);
        EXPECT_EQ(p->node(0).colourIn, 0xFFFFFFFFu);
        EXPECT_EQ(p->gradientFill() != nullptr, c.filled);
    }
    // Fill A goes dark right of x = 0, fill B lights up there.
    const KX::GradientFill* a = path(object, 0)->gradientFill();
    const KX::GradientFill* b = path(object, 1)->gradientFill();
    // The mask drops the top byte, so only the colour channels are compared. Sampling at x =
    // -20000 and 20000 keeps well away from the change at the centre.
    EXPECT_EQ(a->colorAt(KX::Vector{-20000, 0, 0}) & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(a->colorAt(KX::Vector{20000, 0, 0}) & 0xFFFFFFu, 0u);
    EXPECT_EQ(b->colorAt(KX::Vector{-20000, 0, 0}) & 0xFFFFFFu, 0u);
    EXPECT_EQ(b->colorAt(KX::Vector{20000, 0, 0}) & 0xFFFFFFu, 0xFFFFFFu);
}

TEST_F(LaserTestFrames, ShiftFrameRowsStayInsideTheFrameForEveryLaserCount)
{
    // Sixteen is the largest count whose indices, 0 to 15, fit the four flag bits tested below
    // without wrapping.
    for (unsigned n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        std::unique_ptr<KX::Sequence> s = Settings::shiftTestFrame(n);
        const KX::ShowFileItem* object = onlyFrame(*s)->child(0);
        // Two shared lines plus three paths per laser: 5 children for one laser, 50 for sixteen.
        ASSERT_EQ(object->childCount(), 2 + 3 * n);
        double lastRow = -1;
        for (unsigned i = 0; i < n; ++i) {
            // Laser i owns children 2 + 3 * i to 4 + 3 * i, with its marker in the middle. For i =
            // 2 the group is 8 to 10 and the marker is child 9.
            const KX::Path* marker = path(object, 2 + 3 * i + 1);
            // Bit 0x100000 is set for every laser and the index sits in the bits 0xF0000: laser 2
            // gives 0x120000, laser 15 gives 0x1F0000.
            EXPECT_EQ(marker->node(0).flags, 0x100000 | int32_t((i << 16) & 0xF0000));
            EXPECT_LE(marker->node(1).y, 32767.0);
            const double row = path(object, 2 + 3 * i)->node(0).y;
            // Rows have to rise strictly with the laser index, or two lasers would draw on the
            // same line. Starting from -1 also demands that the first row is not below zero.
            EXPECT_GT(row, lastRow);
            lastRow = row;
        }
    }
    // Up to three lasers keep the wide spacing.
    EXPECT_EQ(Settings::shiftTestFrameRow(2, 3), 24000.0);
}

// Builds colour settings with exactly one laser per weight, in order. Existing children are
// cleared first so that tick i belongs to weights[i]. A hue curve with a single point stands for
// the same weight at every hue. The caller owns the result.
KX::ColorSettings* lasersWithConstantWeights(const std::vector<double>& weights)
{
    auto* colors = new KX::ColorSettings;
    colors->clearChildren();
    for (double w : weights) {
        auto* laser = new KX::LaserSettings;
        laser->setHueCurve({{0.0, w}});
        colors->appendChild(laser);
    }
    return colors;
}

// The weights 1, 0 and 0.5 are chosen to put the ticks at one end, the other end and the middle of
// the hue line.
TEST_F(LaserTestFrames, ColorMappingFrameObjectsAndTicks)
{
    std::unique_ptr<KX::ColorSettings> colors(lasersWithConstantWeights({1.0, 0.0, 0.5}));
    std::unique_ptr<KX::Sequence> s = Settings::colorMappingTestFrame(*colors, 90.0);
    const KX::Frame* frame = onlyFrame(*s);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->name(), "Color Mapping Test Frame");
    ASSERT_EQ(frame->childCount(), 4u);
    // Circle, hue line, ticks, triangle.
    const KX::Path* circle = path(frame->child(0), 0);
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(circle->isClosed());
    EXPECT_NE(circle->gradientFill(), nullptr);
    const KX::Path* hueLine = path(frame->child(1), 0);
    ASSERT_EQ(hueLine->nodeCount(), 2u);
    // Hue 90 points right.
    EXPECT_NEAR(hueLine->node(0).x, 30000, 1e-6);
    EXPECT_NEAR(hueLine->node(0).y, 0, 1e-6);
    const uint32_t hueColour = hueLine->node(0).colourIn;
    const KX::ShowFileItem* ticks = frame->child(2);
    ASSERT_EQ(ticks->childCount(), 3u);
    struct Case
    {
        double centreX;
        int32_t flags;
    };
    // A tick's place along the line is (2 * weight - 1) * 30000: weight 1 gives 30000, weight 0
    // gives -30000 and weight 0.5 gives 0. The flags follow the laser index as in the shift frame.
    const Case cases[] = {{30000, 0x100000}, {-30000, 0x110000}, {0, 0x120000}};
    for (unsigned i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const KX::Path* tick = path(ticks, i);
        ASSERT_EQ(tick->nodeCount(), 2u);
        // At hue 90 the line is horizontal, so a tick across it is vertical: the mean of its x
        // values is its place and the difference of its y values is its length.
        EXPECT_NEAR((tick->node(0).x + tick->node(1).x) / 2, cases[i].centreX, 1e-6);
        EXPECT_NEAR(std::fabs(tick->node(0).y - tick->node(1).y), 3000, 1e-6);
        EXPECT_EQ(tick->node(0).flags, cases[i].flags);
        EXPECT_EQ(tick->node(0).colourIn, hueColour);
    }
    const KX::Path* triangle = path(frame->child(3), 0);
    ASSERT_EQ(triangle->nodeCount(), 3u);
    EXPECT_TRUE(triangle->isClosed());
    EXPECT_EQ(triangle->node(1).colourIn, 0xFF010101u);
    EXPECT_EQ(triangle->node(2).colourIn, 0xFFFFFFFFu);
}

// The tick object stays in the frame even with nothing in it, so the triangle keeps child index 3
// whatever the number of lasers.
TEST_F(LaserTestFrames, ColorMappingFrameWithoutLasersHasAnEmptyTickObject)
{
    std::unique_ptr<KX::ColorSettings> colors(lasersWithConstantWeights({}));
    std::unique_ptr<KX::Sequence> s = Settings::colorMappingTestFrame(*colors, 0.0);
    const KX::Frame* frame = onlyFrame(*s);
    ASSERT_EQ(frame->childCount(), 4u);
    EXPECT_EQ(frame->child(2)->childCount(), 0u);
}

} // namespace

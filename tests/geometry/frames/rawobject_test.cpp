/*
 * Exercises a list of points that is drawn as lines between neighbours. The storage tests send it
 * through written and readBack, or build its block by hand, to show what the 16-bit form loses and
 * how foreign content is skipped. The others work in memory and paint into a recorder, so that
 * colours and clipping can be read off afterwards.
 */
#include "tests/geometry/frames/frame_fixtures.h"

#include "engine/geometry/kernel/matrix4.h"
#include "engine/geometry/kernel/paintable.h"
#include "engine/geometry/frames/rawobject.h"
#include "engine/output/render/rendersettings.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace KX;
using namespace FrameFixtures;

namespace {

// Keeps the lines in drawing order and ignores accents, curves and gradients, so a test sees only
// the straight segments.
struct LinePainter : Paintable
{
    struct Line
    {
        Vector from, to;
    };
    std::vector<Line> lines;
    void drawAccent(const Vector&, double) override {}
    void drawLine(const Vector& from, const Vector& to, const GradientFill*) override { lines.push_back({from, to}); }
    void drawQuadratic(const Vector&, const Vector&, const Vector&, const GradientFill*) override {}
    void drawCubic(const Vector&, const Vector&, const Vector&, const Vector&, const GradientFill*) override {}
};

}  // namespace

TEST(RawObject, StoredAsSixteenBitPointsWithColours)
{
    RawObject raw;
    raw.setName("Points");
    raw.setSavedLayerId(3);
    // Coordinates are cut toward zero (1.7 to 1, -2.9 to -2) and held to the 16-bit limits (40000
    // to 32767, -40000 to -32768). The z of 5 and the flags of 8 are there so that their loss
    // shows.
    raw.setPoints({Vector(1.7, -2.9, 5.0, 0xffff0000u, 8), Vector(40000.0, -40000.0, 0.0, 0xff00ff00u)});
    auto item = readBack(written(raw));
    auto* read = dynamic_cast<RawObject*>(item.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->name(), "Points");
    EXPECT_EQ(read->layerId(), 3);
    ASSERT_EQ(read->points().size(), 2u);
    EXPECT_EQ(read->points()[0].x, 1.0);
    EXPECT_EQ(read->points()[0].y, -2.0);
    EXPECT_EQ(read->points()[0].z, 0.0);
    EXPECT_EQ(read->points()[0].flags, 0);
    EXPECT_EQ(read->points()[0].colour, 0xffff0000u);
    EXPECT_EQ(read->points()[1].x, 32767.0);
    EXPECT_EQ(read->points()[1].y, -32768.0);
    EXPECT_EQ(read->points()[1].colour, 0xff00ff00u);
}

TEST(RawObject, UnknownSubBlocksAreSkipped)
{
    DefaultKeyProvider provider;
    BlockFile file;
    file.createBuffer("", &provider);
    file.beginBlock(RawObject::kTypeId, 2);
    file.writeString("");
    file.writeBool(false);
    file.writeInt32(0);
    // The unknown block carries a value, so the reader has to step over the 99 as well and still
    // return the object.
    file.beginBlock(0x123456, 1);
    file.writeInt32(99);
    file.endBlock();
    file.endBlock();
    std::string bytes;
    file.closeBuffer(bytes);
    // The skipped block is reported on standard output, so the capture must begin before the read.
    testing::internal::CaptureStdout();
    auto item = readBack(bytes);
    const std::string out = testing::internal::GetCapturedStdout();
    auto* read = dynamic_cast<RawObject*>(item.get());
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->points().empty());
    EXPECT_EQ(read->childCount(), 0u);
    EXPECT_EQ(out, "error: unknown objects in raw object\n");
}

TEST(RawObject, OnePoint)
{
    RawObject raw;
    raw.setPoints({Vector(5, 6, 7)});
    LinePainter painter;
    raw.paint(RenderSettings(), painter, BoundingBox());
    EXPECT_TRUE(painter.lines.empty());
    const BoundingBox box = raw.boundingBox();
    EXPECT_TRUE(box.valid);
    EXPECT_EQ(box.min.x, 5.0);
    EXPECT_EQ(box.max.y, 6.0);
    raw.translate(Vector(1, 1, 1));
    EXPECT_EQ(raw.points()[0].x, 6.0);
    EXPECT_EQ(raw.points()[0].z, 8.0);
    // The point is at (6, 7, 8) by now, so the scaling gives x = 6 * 2 = 12 and y = 7 * 3 = 21.
    raw.transform(Matrix4::scaling(Vector(2, 3, 1)));
    EXPECT_EQ(raw.points()[0].x, 12.0);
    EXPECT_EQ(raw.points()[0].y, 21.0);
    EXPECT_FALSE(RawObject().boundingBox().valid);
}

TEST(RawObject, PaintUsesTheLaterPointsColourAndTheClipBox)
{
    RawObject raw;
    raw.setPoints({Vector(0, 0, 0, 0xffff0000u), Vector(10, 0, 0, 0xff00ff00u), Vector(20, 0, 0, 0xffff0000u),
                   Vector(200, 200, 0, 0xff00ff00u)});
    LinePainter all;
    // An invalid box means no clipping: four points give three lines.
    raw.paint(RenderSettings(), all, BoundingBox());
    ASSERT_EQ(all.lines.size(), 3u);
    const uint32_t expected[] = {0xff00ff00u, 0xffff0000u, 0xff00ff00u};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(all.lines[i].from.colour, expected[i]);
        EXPECT_EQ(all.lines[i].to.colour, expected[i]);
    }
    LinePainter clipped;
    // Between x = 12 and x = 15 only the line from x = 10 to x = 20 passes.
    raw.paint(RenderSettings(), clipped, BoundingBox::fromCorners(Vector(12, -5), Vector(15, 5)));
    ASSERT_EQ(clipped.lines.size(), 1u);
    EXPECT_EQ(clipped.lines[0].from.x, 10.0);
    // Touching the clip box counts.
    LinePainter touching;
    raw.paint(RenderSettings(), touching, BoundingBox::fromCorners(Vector(20, 0), Vector(30, 1)));
    // The second line ends at (20, 0), a corner of the box, and the third begins there; the first
    // stops at x = 10.
    EXPECT_EQ(touching.lines.size(), 2u);
}

/*
 * Compares the frame built by Settings::geometryTestFrame with a table of expected points, object
 * by object and node by node. The table index is also the child index, so the drawing order is
 * part of what is checked. Types are registered before the frame is built, and the child count is
 * asserted before the loop indexes into the frame.
 */
#include "app/projectors/testframes/geometrytestframe.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/typeids.h"
#include "tests/model/timeline/support/timelinefixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Point
{
    double x, y;
};

// Returns null unless the object has exactly one child and that child is a Path. The type id is
// compared first because the static_cast itself checks nothing.
const KX::Path* pathOf(const KX::ShowFileItem* object)
{
    return object->childCount() == 1 && object->child(0)->typeId() == int(KX::TypeId::Path)
               ? static_cast<const KX::Path*>(object->child(0))
               : nullptr;
}

TEST(GeometryTestFrame, GridAndArrowsInOutputCoordinates)
{
    KXTimelineTest::registerAllTypes();
    // Five horizontal lines, five vertical lines, then two open arrow outlines. The square is
    // 65535 wide, so grid lines lie 65535 / 4 = 16383.75 apart: -32768 + 16383.75 = -16384.25,
    // then -0.5, 16383.25 and 32767. The arrow offsets are fractions of the same width: 0.12 *
    // 65535 = 7864.2, and 32767 - 7864.2 = 24902.8.
    const std::vector<std::vector<Point>> expected = {
        {{-32768, -32768}, {32767, -32768}},
        {{-32768, -16384.25}, {32767, -16384.25}},
        {{-32768, -0.5}, {32767, -0.5}},
        {{-32768, 16383.25}, {32767, 16383.25}},
        {{-32768, 32767}, {32767, 32767}},
        {{-32768, -32768}, {-32768, 32767}},
        {{-16384.25, -32768}, {-16384.25, 32767}},
        {{-0.5, -32768}, {-0.5, 32767}},
        {{16383.25, -32768}, {16383.25, 32767}},
        {{32767, -32768}, {32767, 32767}},
        {{22281.4, -7864.2},
         {24902.8, -7864.2},
         {32767, 0},
         {24902.8, 7864.2},
         {22281.4, 7864.2},
         {30145.6, 0},
         {22281.4, -7864.2}},
        {{-7864.2, 24902.8}, {0, 32767}, {7864.2, 24902.8}},
    };
    const std::unique_ptr<KX::Frame> frame = Settings::geometryTestFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->parent(), nullptr);
    ASSERT_EQ(frame->childCount(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const KX::ShowFileItem* object = frame->child(unsigned(i));
        ASSERT_EQ(object->typeId(), int(KX::TypeId::VectorObject));
        EXPECT_EQ(static_cast<const KX::VectorObject*>(object)->layer(), nullptr);
        const KX::Path* path = pathOf(object);
        ASSERT_NE(path, nullptr);
        // The first arrow comes back to its starting point with a repeated seventh node, so even
        // that outline is not flagged as closed.
        EXPECT_FALSE(path->isClosed());
        ASSERT_EQ(path->nodes().size(), expected[i].size());
        for (size_t n = 0; n < expected[i].size(); ++n) {
            const KX::PathNode& node = path->node(n);
            EXPECT_NEAR(node.x, expected[i][n].x, 1e-9);
            EXPECT_NEAR(node.y, expected[i][n].y, 1e-9);
            EXPECT_EQ(node.z, 0.0);
            EXPECT_EQ(node.colourIn, 0xFFFFFFFFu);
            EXPECT_EQ(node.colourOut, 0xFFFFFFFFu);
            EXPECT_EQ(node.accentColour, 0u);
            EXPECT_EQ(node.accentIntensity, 0.0f);
            EXPECT_EQ(node.flags, 0);
            // Output clamping never touches the undistorted frame.
            EXPECT_GE(node.x, -32768.0);
            EXPECT_LE(node.x, 32767.0);
            EXPECT_GE(node.y, -32768.0);
            EXPECT_LE(node.y, 32767.0);
        }
    }
}

} // namespace

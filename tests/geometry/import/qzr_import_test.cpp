/*
 * Imports QZR curves into a new animation and checks the frame, layer, objects and paths that come
 * out. A second test makes sure that input without the right magic leaves the animation as it was.
 */
#include "engine/geometry/import/qzrreader.h"
#include "engine/geometry/kernel/segment.h"

#include "tests/geometry/import/support/foreignimporthelpers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace ForeignImport;

TEST(QzrImport, CurvesOnTheImportLayer)
{
    auto animation = newAnimation();
    std::ifstream in(fixturePath("qzr_curves.qzr"), std::ios::binary);
    KX::importQZR(in, *animation);
    ASSERT_EQ(animation->frames()->childCount(), 1u);
    // The default layer that a new animation starts with, then the one the import adds.
    ASSERT_EQ(animation->layers()->childCount(), 2u);
    EXPECT_EQ(layerAt(*animation, 1)->name(), "Imported Curves 0");
    EXPECT_EQ(layerAt(*animation, 1)->layerId(), 100);
    const auto objects = vectorObjects(*frameAt(*animation, 0));
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]->name(), "Curve Object");
    EXPECT_EQ(objects[0]->layer(), layerAt(*animation, 1));
    const KX::Path* open = onlyPath(*objects[0]);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->name(), "Curve");
    EXPECT_FALSE(open->isClosed());
    // A cubic first segment, then a straight one.
    const auto segments = open->segments();
    // The handles shape the cubic and do not count as segments of their own.
    EXPECT_EQ(segments.size(), 2u);
    EXPECT_TRUE(onlyPath(*objects[1])->isClosed());
}

TEST(QzrImport, WithoutMagicAddsNothing)
{
    auto animation = newAnimation();
    // The header claims one frame, so only the wrong magic can keep the importer from adding
    // something.
    std::istringstream in(std::string("QZR1\0\0\0\0\1\0\0\0", 12));
    KX::importQZR(in, *animation);
    EXPECT_EQ(animation->frames()->childCount(), 0u);
    EXPECT_EQ(animation->layers()->childCount(), 1u);
}

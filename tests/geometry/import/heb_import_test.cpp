/*
 * Imports HEB fixture files into a fresh animation and checks the frames, layer and settings text
 * that result. A good file replaces the starting layer and adds its frames; a refused one adds no
 * frames.
 */
#include "engine/geometry/frames/defaultpalettes.h"
#include "engine/geometry/import/hebreader.h"

#include "tests/geometry/import/support/foreignimporthelpers.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace ForeignImport;

TEST(HebImport, ValidFile)
{
    auto animation = newAnimation();
    std::ifstream in(fixturePath("heb_two.heb"), std::ios::binary);
    std::string settings;
    // Parsing can print lines about coloured points, so stdout is captured to keep them out of the
    // test log.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(KX::importHEB(in, *animation, KX::heDefaultPalette().colours, &settings));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(settings.size(), KX::HebTrailerSize);
    // "Default Layer" gave way to the HEB layer.
    ASSERT_EQ(animation->layers()->childCount(), 1u);
    EXPECT_EQ(layerAt(*animation, 0)->name(), "HEB default layer");
    EXPECT_EQ(layerAt(*animation, 0)->layerId(), 100);
    ASSERT_EQ(animation->frames()->childCount(), 2u);
    const auto first = vectorObjects(*frameAt(*animation, 0));
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->layer(), layerAt(*animation, 0));
    // The second path starts at the unlit point before it, not at the origin.
    EXPECT_EQ(onlyPath(*first[1])->node(0).x, 7);
    EXPECT_EQ(vectorObjects(*frameAt(*animation, 1)).size(), 1u);
}

TEST(HebImport, WrappingCountRefusedAtOnce)
{
    auto animation = newAnimation();
    std::ifstream in(fixturePath("heb_wrap.heb"), std::ios::binary);
    // The trailer argument is left out here, since callers may omit it.
    EXPECT_FALSE(KX::importHEB(in, *animation, KX::heDefaultPalette().colours));
    EXPECT_EQ(animation->frames()->childCount(), 0u);
}

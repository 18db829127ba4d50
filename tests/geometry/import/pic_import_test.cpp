/*
 * Runs the PIC, CAT and ANI importers on sample files and checks the animation they fill: its
 * frames, the vector objects in them and the layers those sit on. The PIC importer fills a frame
 * the caller has already appended, while the CAT and ANI importers append frames of their own. One
 * test leaves out the files and hands points straight to catPointsToObjects. Wherever layer ids
 * are checked, the id is 100 plus the part number.
 */
#include "engine/geometry/frames/defaultpalettes.h"
#include "engine/geometry/import/picreader.h"

#include "tests/geometry/import/support/foreignimporthelpers.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace ForeignImport;

namespace {

// Returns a reference into the palette table, not a copy, so that table has to outlive the call.
const std::vector<uint32_t>& lds()
{
    return KX::ldsDefaultPalette().colours;
}

// With the default flags of 0 a point lies on part 0; 0x20 puts it on part 2.
KX::CatPoint pt(int x, uint32_t colour, int flags = 0)
{
    KX::CatPoint p;
    p.x = x;
    p.colour = colour;
    p.flags = flags;
    return p;
}

} // namespace

TEST(PicImport, OneFrameOnPartLayers)
{
    auto animation = newAnimation();
    auto* frame = new KX::Frame;
    frame->setName("pic_a");
    animation->frames()->appendChild(frame);
    std::ifstream in(fixturePath("pic_a.pic"), std::ios::binary);
    KX::importPIC(in, *animation, *frame, lds());

    ASSERT_EQ(animation->frames()->childCount(), 1u);
    const auto objects = vectorObjects(*frame);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]->layer()->layerId(), 100);
    EXPECT_EQ(objects[0]->layer()->name(), "CAT Part 0");
    EXPECT_EQ(objects[1]->layer()->layerId(), 101);
    const KX::Path* path = onlyPath(*objects[1]);
    ASSERT_NE(path, nullptr);
    EXPECT_FALSE(path->isClosed());
    EXPECT_EQ(path->node(path->nodeCount() - 1).accentColour, 0xFF00FF00u);
    EXPECT_FLOAT_EQ(path->node(path->nodeCount() - 1).accentIntensity, 3.0f);
    // The second path starts at the point where the first one ended, so the two join without a
    // gap. File y 100 arrives as its complement, -101.
    EXPECT_EQ(path->node(0).y, -101);
}

TEST(PicImport, RecordBFile)
{
    auto animation = newAnimation();
    auto* frame = new KX::Frame;
    animation->frames()->appendChild(frame);
    std::ifstream in(fixturePath("pic_b.pic"), std::ios::binary);
    KX::importPIC(in, *animation, *frame, lds());
    // Colours: blank, 1, 2, blank, 3. The status byte is the point's flags, so the third point's
    // blank bit (0x40) puts it on part 4: runs (P0, P1), (P1, P2) on part 4, and (P3, P4).
    const auto objects = vectorObjects(*frame);
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[1]->layer()->layerId(), 104);
    EXPECT_EQ(objects[2]->layer()->layerId(), 100);
    EXPECT_EQ(onlyPath(*objects[2])->nodeCount(), 2u);
    EXPECT_EQ(onlyPath(*objects[2])->node(1).colourIn, lds()[3]);
    EXPECT_EQ(onlyPath(*objects[0])->node(1).colourIn, lds()[1]);
}

TEST(CatImport, SectionsBecomeFrames)
{
    auto animation = newAnimation();
    std::ifstream in(fixturePath("cat_sections.cat"), std::ios::binary);
    KX::importCAT(in, *animation, lds());
    ASSERT_EQ(animation->frames()->childCount(), 2u);
    EXPECT_FALSE(frameAt(*animation, 0)->hasName());
    EXPECT_EQ(vectorObjects(*frameAt(*animation, 0)).size(), 1u);
    // An unlit point splits the second section into two runs, and each run becomes an object.
    EXPECT_EQ(vectorObjects(*frameAt(*animation, 1)).size(), 2u);
}

TEST(AniImport, NamesAnimationAndFrames)
{
    auto animation = newAnimation();
    // Set beforehand so that the name check below proves the file's own name replaces an existing
    // one.
    animation->setName("ani_two");
    std::ifstream in(fixturePath("ani_two.ani"), std::ios::binary);
    KX::importANI(in, *animation);
    EXPECT_EQ(animation->name(), "Spinner");
    ASSERT_EQ(animation->frames()->childCount(), 2u);
    EXPECT_EQ(frameAt(*animation, 0)->name(), "one");
    EXPECT_EQ(frameAt(*animation, 1)->name(), "two");
    ASSERT_EQ(vectorObjects(*frameAt(*animation, 1)).size(), 1u);
    EXPECT_EQ(onlyPath(*vectorObjects(*frameAt(*animation, 1))[0])->nodeCount(), 3u);
}

TEST(CatPartLayer, MakesMissingLowerParts)
{
    auto animation = newAnimation();
    auto* frame = new KX::Frame;
    animation->frames()->appendChild(frame);
    KX::catPointsToObjects(*animation, *frame,
                           {pt(0, 0xFFFF0000), pt(1, 0xFFFF0000, 0x00), pt(2, 0xFF00FF00, 0x20)});
    // The runs are (P0, P1) on part 0 and (P1, P2) on part 2; no point uses part 1.
    const auto objects = vectorObjects(*frame);
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]->layer()->layerId(), 100);
    EXPECT_EQ(objects[1]->layer()->layerId(), 102);
    // "Default Layer", then parts 0, 1 and 2.
    ASSERT_EQ(animation->layers()->childCount(), 4u);
    EXPECT_EQ(layerAt(*animation, 2)->name(), "CAT Part 1");
    EXPECT_EQ(layerAt(*animation, 2)->layerId(), 101);
    EXPECT_EQ(layerAt(*animation, 3)->name(), "CAT Part 2");

    // Part numbers are limited at both ends: 0xFFFFFFFF falls back to part 0, and 5000 becomes
    // part 1000, hence id 1100.
    EXPECT_EQ(KX::catPartLayer(*animation, 0xFFFFFFFFu)->layerId(), 100);
    EXPECT_EQ(KX::catPartLayer(*animation, 5000)->layerId(), 1100);
    // Asking for part 1000 also made the parts below it: 0 to 1000 are 1001 layers, plus the
    // default one.
    EXPECT_EQ(animation->layers()->childCount(), 1u + 1001u);
}

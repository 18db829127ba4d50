/*
 * Runs whole ILDA files through the importer and checks the animation built from them: frames,
 * layers, node colours and the attached palette. One table-driven test covers a fixture for each
 * format code, and others look at single nodes, empty input and files installed on the system.
 * Each import starts from a fresh animation, whose starting layer gives way to one layer per
 * projector found in the file.
 */
#include "engine/geometry/frames/defaultpalettes.h"
#include "engine/geometry/import/ildareader.h"

#include "tests/geometry/import/support/foreignimporthelpers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace ForeignImport;

namespace {

struct LayerExpect
{
    int32_t id;
    const char* name;
};

// What one fixture should turn into. nodesPerFrame and layerOfFrame are both indexed by frame
// number and must have the same length; layers lists the expected layers in the order they appear
// in the animation.
struct FixtureCase
{
    const char* file;
    std::vector<size_t> nodesPerFrame;
    std::vector<int32_t> layerOfFrame;
    std::vector<LayerExpect> layers;
    const char* paletteName;
};

} // namespace

TEST(IldaImport, EveryFormatCode)
{
    // The projector number serves as layer id and as part of the layer name. In the last case two
    // projectors alternate, so four frames share two layers, in the order 0, 3, 0, 3.
    const FixtureCase cases[] = {
        {"ilda_code0.ild", {3}, {0}, {{0, "Projector 0"}}, "Default Palette for ILDA Files"},
        {"ilda_code1.ild", {3}, {0}, {{0, "Projector 0"}}, "Default Palette for ILDA Files"},
        {"ilda_code2.ild", {5}, {0}, {{0, "Projector 0"}}, ""},
        {"ilda_code3.ild", {4, 2}, {0, 0}, {{0, "Projector 0"}}, "Default Palette for ILDA Files"},
        {"ilda_code4.ild", {3}, {3}, {{3, "Projector 3"}}, "Default Palette for ILDA Files"},
        {"ilda_code5.ild",
         {2, 2, 2, 2},
         {0, 3, 0, 3},
         {{0, "Projector 0"}, {3, "Projector 3"}},
         "Default Palette for ILDA Files"},
    };
    for (const FixtureCase& c : cases) {
        auto animation = newAnimation();
        std::ifstream in(fixturePath(c.file), std::ios::binary);
        EXPECT_EQ(KX::importILDA(in, *animation), 0);
        // These counts are asserted, not just expected, because the loops below index frames and
        // layers by them.
        ASSERT_EQ(animation->frames()->childCount(), c.nodesPerFrame.size()) << c.file;
        ASSERT_EQ(animation->layers()->childCount(), c.layers.size()) << c.file;
        for (size_t i = 0; i < c.layers.size(); ++i) {
            EXPECT_EQ(layerAt(*animation, i)->layerId(), c.layers[i].id) << c.file;
            EXPECT_EQ(layerAt(*animation, i)->name(), c.layers[i].name) << c.file;
        }
        for (unsigned f = 0; f < c.nodesPerFrame.size(); ++f) {
            const auto objects = vectorObjects(*frameAt(*animation, f));
            ASSERT_EQ(objects.size(), 1u) << c.file;
            EXPECT_EQ(objects[0]->layer()->layerId(), c.layerOfFrame[f]) << c.file;
            const KX::Path* path = onlyPath(*objects[0]);
            ASSERT_NE(path, nullptr);
            // All points of a frame end up in one points-only path, so a frame has exactly one
            // object.
            EXPECT_TRUE(path->isPointsOnly()) << c.file;
            EXPECT_EQ(path->nodeCount(), c.nodesPerFrame[f]) << c.file << " frame " << f;
        }
        // The palette hangs directly under the animation and is found by its type number, not by
        // name.
        EXPECT_EQ(animation->firstChildOfType(0xB479B5)->name(), c.paletteName) << c.file;
    }
}

TEST(IldaImport, NodesNamesAndPalette)
{
    auto animation = newAnimation();
    std::ifstream in(fixturePath("ilda_code0.ild"), std::ios::binary);
    KX::importILDA(in, *animation);
    EXPECT_EQ(frameAt(*animation, 0)->name(), "Frame0");
    const KX::Path* path = onlyPath(*vectorObjects(*frameAt(*animation, 0))[0]);
    ASSERT_NE(path, nullptr);
    const KX::PathNode& first = path->node(0);
    EXPECT_EQ(first.x, 100);
    EXPECT_EQ(first.z, 300);
    EXPECT_FLOAT_EQ(first.accentIntensity, 1.0f); // one repeat
    EXPECT_EQ(first.colourIn, KX::ildaDefaultPalette().colours[0]);
    // A blanked point keeps its node but turns opaque black.
    EXPECT_EQ(path->node(1).colourIn, 0xFF000000u);
    EXPECT_EQ(paletteColours(*animation), KX::ildaDefaultPalette().colours);

    auto replaced = newAnimation();
    std::ifstream in2(fixturePath("ilda_code2.ild"), std::ios::binary);
    KX::importILDA(in2, *replaced);
    // The file's three colours replace the 64 default ones entirely; they are not merged.
    EXPECT_EQ(paletteColours(*replaced), (std::vector<uint32_t>{0xFF0A141E, 0xFF28323C, 0xFF46505A}));
}

TEST(IldaImport, EmptyAndUnopenedStreams)
{
    auto animation = newAnimation();
    std::istringstream empty("");
    KX::importILDA(empty, *animation);
    EXPECT_EQ(animation->frames()->childCount(), 0u);
    // The starting layer goes even when no projector follows, while the default palette is still
    // attached.
    EXPECT_EQ(animation->layers()->childCount(), 0u);
    EXPECT_EQ(animation->firstChildOfType(0xB479B5)->name(), "Default Palette for ILDA Files");
    EXPECT_EQ(paletteColours(*animation).size(), 64u);

    auto other = newAnimation();
    // An ifstream that failed to open yields no bytes, so the import has to end like the one of an
    // empty stream.
    std::ifstream missing("/nonexistent/file.ild", std::ios::binary);
    KX::importILDA(missing, *other);
    EXPECT_EQ(other->frames()->childCount(), 0u);
    EXPECT_EQ(other->layers()->childCount(), 0u);
}

TEST(IldaImport, DebianLaserBoyFilesOpen)
{
    const std::string folder = "/usr/share/laserboy/ild";
    const struct
    {
        const char* file;
        size_t frames;
    } cases[] = {
        {"font_arial.ild", 94},
        {"formatt.ild", 3},
        {"in.ild", 73},
    };
    // The package is optional, so one known file decides whether the test runs or is skipped.
    std::ifstream probe(folder + "/in.ild", std::ios::binary);
    if (!probe)
        GTEST_SKIP() << "laserboy-indep is not installed: no third-party ILDA files in " << folder;
    for (const auto& c : cases) {
        auto animation = newAnimation();
        std::ifstream in(folder + "/" + c.file, std::ios::binary);
        // The result is not looked at; the frame counts below show whether reading got through the
        // whole file.
        KX::importILDA(in, *animation);
        EXPECT_EQ(animation->frames()->childCount(), c.frames) << c.file;
        EXPECT_GE(animation->layers()->childCount(), 1u) << c.file;
    }
}

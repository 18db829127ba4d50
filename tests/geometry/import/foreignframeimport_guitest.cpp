/*
 * Tests the entry point for foreign frame files, which picks a format from the path, runs its
 * reader and returns either an animation or an error title and text. Suffix and base-name rules
 * are checked as plain functions, the rest by importing files and looking at names, frame counts,
 * palettes, nodes or the error fields. Tests that import call ensureApp() and registerTypes()
 * first, so that a Qt application and the item types exist before a reader runs.
 */
#include "engine/geometry/frames/defaultpalettes.h"
#include "engine/geometry/import/foreignframeimport.h"

#include "tests/geometry/import/support/foreignimporthelpers.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <cstdio>
#include <fstream>

using namespace ForeignImport;
using KX::ForeignFrameFormat;

// LeakSanitizer looks this function up by name, so it needs C linkage. The returned rule leaves
// leaks with libfontconfig in their stack out of the report, where they would otherwise fail the
// run.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig";
}

namespace {

// Creates the Qt application on the first call only, and not at all if one already exists. The
// arguments are static because QGuiApplication keeps referring to argc and argv for as long as it
// lives.
void ensureApp()
{
    static int argc = 1;
    static char name[] = "dispatch";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = QCoreApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)app;
}

} // namespace

TEST(ForeignFrameDispatch, SuffixSelectsTheReader)
{
    // Letter case does not matter, and svgz shares the SVG reader. A suffix without a foreign
    // reader and an empty one both give Unknown.
    const struct
    {
        const char* suffix;
        ForeignFrameFormat format;
    } cases[] = {
        {"ild", ForeignFrameFormat::Ilda},    {"ILD", ForeignFrameFormat::Ilda},
        {"fra", ForeignFrameFormat::Fra},     {"pic", ForeignFrameFormat::Pic},
        {"Cat", ForeignFrameFormat::Cat},     {"ani", ForeignFrameFormat::Ani},
        {"heb", ForeignFrameFormat::Heb},     {"qzr", ForeignFrameFormat::Qzr},
        {"svg", ForeignFrameFormat::Svg},     {"svgz", ForeignFrameFormat::Svg},
        {"kxa", ForeignFrameFormat::Unknown}, {"", ForeignFrameFormat::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KX::foreignFrameFormatForSuffix(c.suffix), c.format) << c.suffix;
    // The dot in the folder name b.c must not be taken for the start of the suffix.
    EXPECT_EQ(KX::foreignFrameFormatForPath("/a/b.c/show.ILD"), ForeignFrameFormat::Ilda);
}

TEST(ForeignFrameDispatch, EachFormatGivesANamedAnimation)
{
    ensureApp();
    registerTypes();
    // The expected name is the file's base name, except for ani_two.ani, whose animation is called
    // Spinner.
    const struct
    {
        const char* file;
        const char* name;
        unsigned frames;
    } cases[] = {
        {"ilda_code5.ild", "ilda_code5", 4},     {"pic_a.pic", "pic_a", 1},
        {"cat_sections.cat", "cat_sections", 2}, {"ani_two.ani", "Spinner", 2},
        {"heb_two.heb", "heb_two", 2},           {"qzr_curves.qzr", "qzr_curves", 1},
        {"drawing.svg", "drawing", 1},
    };
    for (const auto& c : cases) {
        // Keeps whatever is printed during the import out of the test output. A capture has to be
        // ended before the next one starts, so both calls come ahead of the ASSERT that may leave
        // the test.
        testing::internal::CaptureStdout();
        KX::ForeignFrameImport result = KX::importForeignFrameFile(fixturePath(c.file));
        testing::internal::GetCapturedStdout();
        ASSERT_NE(result.animation, nullptr) << c.file;
        EXPECT_TRUE(result.errorTitle.empty()) << c.file;
        EXPECT_EQ(result.animation->name(), c.name) << c.file;
        EXPECT_EQ(result.animation->frames()->childCount(), c.frames) << c.file;
    }
}

TEST(ForeignFrameDispatch, LoaderDefaults)
{
    ensureApp();
    registerTypes();
    // PIC and CAT decode through the LDS palette, which the animation keeps; PIC's one frame
    // is named after the file.
    KX::ForeignFrameImport pic = KX::importForeignFrameFile(fixturePath("pic_a.pic"));
    ASSERT_NE(pic.animation, nullptr);
    EXPECT_EQ(paletteColours(*pic.animation), KX::ldsDefaultPalette().colours);
    EXPECT_EQ(pic.animation->firstChildOfType(0xB479B5)->name(), "LDS Default Color Palette");
    EXPECT_EQ(frameAt(*pic.animation, 0)->name(), "pic_a");

    // The drawing: a black square turned white, a red circle and its thin green outline.
    KX::ForeignFrameImport svg = KX::importForeignFrameFile(fixturePath("drawing.svg"));
    ASSERT_NE(svg.animation, nullptr);
    EXPECT_DOUBLE_EQ(svg.animation->frames()->aspectRatio(), 2.0);
    const auto objects = vectorObjects(*frameAt(*svg.animation, 0));
    // The renderer paints a shape's fill and its stroke in two passes.
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(onlyPath(*objects[0])->node(0).colourIn, 0xFFFFFFFFu);
    // The circle gives two objects: its fill as a closed red path, then its outline as an open
    // green one. The indices follow the order of painting.
    EXPECT_TRUE(onlyPath(*objects[1])->isClosed());
    EXPECT_EQ(onlyPath(*objects[1])->node(0).colourOut, 0xFFFF0000u);
    EXPECT_FALSE(onlyPath(*objects[2])->isClosed());
    EXPECT_EQ(onlyPath(*objects[2])->node(0).colourOut, 0xFF00FF00u);
    EXPECT_EQ(onlyPath(*objects[2])->node(0).z, 2.0);
    EXPECT_EQ(objects[2]->layer()->layerId(), 101);
}

TEST(ForeignFrameDispatch, RefusedFiles)
{
    ensureApp();
    registerTypes();
    // A refused file gives a null animation, a title that names its format and a text that is the
    // same for both formats.
    const struct
    {
        const char* file;
        const char* title;
    } cases[] = {
        {"heb_wrap.heb", "HEB Import Error"},
        {"broken.svg", "SVG Import Error"},
    };
    for (const auto& c : cases) {
        KX::ForeignFrameImport result = KX::importForeignFrameFile(fixturePath(c.file));
        EXPECT_EQ(result.animation, nullptr) << c.file;
        EXPECT_EQ(result.errorTitle, c.title) << c.file;
        EXPECT_EQ(result.errorText, "File is not valid.") << c.file;
    }
    // A file that cannot be opened reaches the reader as a failed stream: an empty animation.
    KX::ForeignFrameImport missing = KX::importForeignFrameFile("/nonexistent/none.ild");
    ASSERT_NE(missing.animation, nullptr);
    EXPECT_EQ(missing.animation->frames()->childCount(), 0u);
    // An unknown suffix gives no animation at all, unlike the missing .ild above, so null does not
    // stand for a file that could not be opened.
    EXPECT_EQ(KX::importForeignFrameFile("/tmp/x.txt").animation, nullptr);

    // FRA goes to the reader the caller hands in.
    bool called = false;
    // The reader is called although the file does not exist, and an animation is returned although
    // the reader adds nothing to it.
    KX::ForeignFrameImport fra = KX::importForeignFrameFile(
        "/nonexistent/a.fra", [&](std::istream&, KX::Sequence&) { called = true; });
    EXPECT_TRUE(called);
    EXPECT_NE(fra.animation, nullptr);
}

TEST(ForeignFrameDispatch, OneNamingRuleForEveryImport)
{
    ensureApp();
    registerTypes();
    // The base name ends at the first dot and keeps its case; the suffix follows the last dot in
    // lower case, except that svg.gz stays whole. In tour.part2.ild, part2 therefore belongs to
    // neither.
    const struct
    {
        const char* path;
        const char* suffix;
        const char* base;
        ForeignFrameFormat format;
    } cases[] = {
        {"/a/b.c/tour.part2.ild", "ild", "tour", ForeignFrameFormat::Ilda},
        {"SHOW.ILD", "ild", "SHOW", ForeignFrameFormat::Ilda},
        {"drawing.svg.gz", "svg.gz", "drawing", ForeignFrameFormat::Svg},
        {"DRAWING.SVG.GZ", "svg.gz", "DRAWING", ForeignFrameFormat::Svg},
        {"x.gz", "gz", "x", ForeignFrameFormat::Unknown},
        {"noextension", "", "noextension", ForeignFrameFormat::Unknown},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KX::foreignFileSuffix(c.path), c.suffix) << c.path;
        EXPECT_EQ(KX::foreignFileBaseName(c.path), c.base) << c.path;
        EXPECT_EQ(KX::foreignFrameFormatForPath(c.path), c.format) << c.path;
    }
    // The animation is named by the same rule: up to the first dot.
    const std::string copy = testing::TempDir() + "tour.part2.ild";
    {
        // The inner scope closes both streams, so the copy is fully written before it is imported.
        std::ifstream in(fixturePath("ilda_code5.ild"), std::ios::binary);
        std::ofstream out(copy, std::ios::binary);
        out << in.rdbuf();
    }
    testing::internal::CaptureStdout();
    KX::ForeignFrameImport tour = KX::importForeignFrameFile(copy);
    testing::internal::GetCapturedStdout();
    ASSERT_NE(tour.animation, nullptr);
    EXPECT_EQ(tour.animation->name(), "tour");
    std::remove(copy.c_str());
}

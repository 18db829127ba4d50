// Laser text layout with the tiny committed font: positions, spacing, line pitch, italic shear,
// right-to-left Arabic with lam-alef, Hangul composition, degenerate glyphs and the final fit.
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/geometrytypes.h"
#include "engine/geometry/text/lasertextlayout.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/modeltypes.h"

#include "tests/geometry/text/support/tinyfont.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace KX;

namespace {

class LaserTextLayout : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        registerModelTypes();
        registerGeometryTypes();
    }
    void SetUp() override { font = KXTest::loadTinyFont(KX_TEST_DATA_DIR "/geometry/fonts/tinyfont.txt"); }

    std::unique_ptr<VectorObject> clip(const std::vector<std::string>& lines, int align = -1, bool italic = false)
    {
        std::string error;
        auto r = layoutLaserTextClip(lines, *font, 0, italic, align, 1.0, &error);
        EXPECT_TRUE(r) << error;
        return r;
    }

    std::unique_ptr<Sequence> font;
};

struct XY { double x, y; };

void expectNodes(const Path& p, std::initializer_list<XY> xy, const char* what)
{
    ASSERT_EQ(p.nodeCount(), xy.size()) << what;
    size_t i = 0;
    for (const auto& e : xy) {
        EXPECT_NEAR(p.node(i).x, e.x, 1e-6) << what << " node " << i;
        EXPECT_NEAR(p.node(i).y, e.y, 1e-6) << what << " node " << i;
        ++i;
    }
}

}  // namespace

TEST_F(LaserTextLayout, GlyphLookupUsesTheSpecialNames)
{
    ASSERT_NE(findGlyph(*font, '#'), nullptr);
    EXPECT_EQ(findGlyph(*font, '#')->name(), "HASH");
    EXPECT_EQ(findGlyph(*font, ' ')->name(), "SPACE");
    EXPECT_EQ(findGlyph(*font, 'z'), nullptr);
    EXPECT_EQ(findGlyph(*font, 0xD800), nullptr);
    EXPECT_EQ(findGlyph(*font, 0x110000), nullptr);
    const auto paths = clip({"#"})->paths();
    EXPECT_EQ(paths.size(), 2u);  // HASH's two strokes, not the first frame of the folder
}

TEST_F(LaserTextLayout, SpaceAdvancesByItsBoxAndSpacing)
{
    struct Case { int align; double shift; };
    const double lineEnd = 16384 + 3276.8 + 8192 + 3276.8 + 16384;
    const Case cases[] = {{-1, 0.0}, {0, -lineEnd / 2}, {1, -lineEnd}};
    for (const auto& c : cases) {
        auto r = clip({"a b"}, c.align);
        const auto paths = r->paths();
        ASSERT_EQ(paths.size(), 2u);
        expectNodes(*paths[0], {{c.shift, 0}, {16384 + c.shift, 16384}}, "a");
        const double bx = 31129.6 + c.shift;
        expectNodes(*paths[1], {{bx, 0}, {bx, 32768}, {bx + 16384, 0}}, "b");
    }
}

TEST_F(LaserTextLayout, GlyphPathsAreClonesNamesIncluded)
{
    Frame* a = findGlyph(*font, 'a');
    ASSERT_NE(a, nullptr);
    auto* strokes = dynamic_cast<VectorObject*>(a->child(a->childCount() - 1));
    ASSERT_NE(strokes, nullptr);
    ASSERT_EQ(strokes->paths().size(), 1u);
    strokes->paths()[0]->setName("stroke");
    std::unique_ptr<VectorObject> results[] = {
        clip({"aa"}),
        layoutLaserText({"aa"}, *font, BoundingBox::fromCorners(Vector(0, 0), Vector(100, 50)), false, false, 0, 1.0)};
    for (const auto& r : results) {
        ASSERT_NE(r, nullptr);
        const auto paths = r->paths();
        ASSERT_EQ(paths.size(), 2u);
        EXPECT_EQ(paths[0]->name(), "stroke");
        EXPECT_EQ(paths[1]->name(), "stroke #1");  // siblings' names stay unique
    }
    EXPECT_EQ(strokes->paths()[0]->name(), "stroke");
}

TEST_F(LaserTextLayout, LinesAreOnePitchApartAndItalicShears)
{
    auto r = clip({"a", "a"});
    auto paths = r->paths();
    ASSERT_EQ(paths.size(), 2u);
    expectNodes(*paths[1], {{0, -39321.6}, {16384, 16384 - 39321.6}}, "second line");

    r = clip({"a"}, -1, true);
    paths = r->paths();
    ASSERT_EQ(paths.size(), 1u);
    expectNodes(*paths[0], {{0, 0}, {16384 + 0.2 * 16384, 16384}}, "italic");
}

TEST_F(LaserTextLayout, ArabicRunsRightToLeftWithLamAlef)
{
    // Each out box is the text's own box in font units, so the fit changes nothing.
    auto boxOf = [](double x0, double y0, double x1, double y1) {
        return BoundingBox::fromCorners(Vector(x0, y0), Vector(x1, y1));
    };
    // lam alef: one ligature glyph laid out leftwards from 0.
    auto r = layoutLaserText({"\u0644\u0627"}, *font, boxOf(-24576, 0, 0, 32768), false, false, -1, 1.0);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->paths().size(), 1u);
    expectNodes(*r->paths()[0], {{-24576, 0}, {-12288, 32768}, {0, 0}}, "lam-alef");

    // beh lam alef: initial beh at the right, the final lam-alef left of it.
    r = layoutLaserText({"\u0628\u0644\u0627"}, *font, boxOf(-31948.8, 0, 0, 32768), false, false, -1, 1.0);
    auto paths = r->paths();
    ASSERT_EQ(paths.size(), 2u);
    expectNodes(*paths[0], {{-8192, 8192}, {0, 8192}}, "beh");
    expectNodes(*paths[1], {{-31948.8, 0}, {-11468.8, 32768}}, "lam-alef final");

    // Right alignment moves a Latin line left of 0 and the Arabic line, whose end is negative,
    // right of it.
    r = layoutLaserText({"a", "\u0644\u0627"}, *font, boxOf(-16384, -39321.6, 24576, 16384), false, false, 1, 1.0);
    paths = r->paths();
    ASSERT_EQ(paths.size(), 2u);
    expectNodes(*paths[0], {{-16384, 0}, {0, 16384}}, "latin line");
    expectNodes(*paths[1], {{0, -39321.6}, {12288, -6553.6}, {24576, -39321.6}}, "arabic line");

    // Text clips place everything left to right.
    r = clip({"\u0644\u0627"});
    expectNodes(*r->paths()[0], {{0, 0}, {12288, 32768}, {24576, 0}}, "clip");
}

TEST_F(LaserTextLayout, HangulSyllableIsComposedFromJamo)
{
    // The out box is the text's own box in font units, so the fit changes nothing.
    auto r = layoutLaserText({"\uAC00a"}, *font, BoundingBox::fromCorners(Vector(0, 0), Vector(48496.64, 32768)),
                             false, false, -1, 1.0);
    ASSERT_TRUE(r);
    const auto paths = r->paths();
    ASSERT_EQ(paths.size(), 3u);
    expectNodes(*paths[0], {{22282.24, 0}, {22282.24, 32768}}, "vowel");
    expectNodes(*paths[1], {{0, 32768}, {26214.4, 32768}, {26214.4, 0}}, "lead");
    const double ax = 18022.4 * 1.6 + 3276.8;
    expectNodes(*paths[2], {{ax, 0}, {ax + 16384, 16384}}, "a after the syllable");
    // The font's own glyphs are untouched.
    EXPECT_EQ(findGlyph(*font, 'a')->objects().size(), 2u);
    EXPECT_EQ(findGlyph(*font, 0x314F)->objects().size(), 2u);

    // Without the vowel glyph the syllable falls back to "?".
    font->frames()->deleteChild(findGlyph(*font, 0x314F));
    r = layoutLaserText({"\uAC00"}, *font, BoundingBox::fromCorners(Vector(8192, 0), Vector(8192, 4096)), false,
                        false, -1, 1.0);
    ASSERT_EQ(r->paths().size(), 1u);
    expectNodes(*r->paths()[0], {{8192, 0}, {8192, 4096}}, "fallback");
}

TEST_F(LaserTextLayout, FitStretchesOrKeepsTheAspect)
{
    const auto box = BoundingBox::fromCorners(Vector(-100, -100), Vector(100, 300));
    auto r = layoutLaserText({"a"}, *font, box, false, false, -1, 1.0);
    ASSERT_TRUE(r);
    expectNodes(*r->paths()[0], {{-100, -100}, {100, 300}}, "stretched");
    r = layoutLaserText({"a"}, *font, box, true, false, -1, 1.0);
    expectNodes(*r->paths()[0], {{-100, -100}, {100, 100}}, "kept");
}

TEST_F(LaserTextLayout, GlyphsWithoutWidthOrHeightStayFinite)
{
    const auto box = BoundingBox::fromCorners(Vector(0, 0), Vector(1000, 2000));
    for (const char* text : {"l", "-", "l-l", "-l", "ll"}) {
        for (bool keep : {false, true}) {
            auto r = layoutLaserText({text}, *font, box, keep, false, 0, 1.0);
            ASSERT_TRUE(r) << text;
            ASSERT_FALSE(r->paths().empty()) << text;
            for (const Path* p : static_cast<const VectorObject&>(*r).paths())
                for (size_t i = 0; i < p->nodeCount(); ++i) {
                    EXPECT_TRUE(std::isfinite(p->node(i).x)) << text;
                    EXPECT_TRUE(std::isfinite(p->node(i).y)) << text;
                }
        }
    }
    // The metrics box of a glyph without width or height is empty...
    EXPECT_FALSE(glyphBox(fontEmLayer(*font), *findGlyph(*font, 'l')).valid);
    EXPECT_FALSE(glyphBox(fontEmLayer(*font), *findGlyph(*font, '-')).valid);
    EXPECT_TRUE(glyphBox(fontEmLayer(*font), *findGlyph(*font, 'a')).valid);
    // ...yet the glyph is drawn: "l" has no width and advances by the spacing only.
    auto r = clip({"la"});
    expectNodes(*r->paths()[1], {{3276.8, 0}, {3276.8 + 16384, 16384}}, "a after l");
}

TEST_F(LaserTextLayout, InvalidUtf8StopsWithAnError)
{
    struct Case { std::string text; std::string error; };
    const Case cases[] = {{"a\xFF", "Invalid UTF-8"}, {"a\xE2\x82", "Not enough space"}};
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(layoutLaserText({"a", c.text}, *font, BoundingBox(), false, false, 0, 1.0, &error));
        EXPECT_EQ(error, c.error);
        EXPECT_FALSE(layoutLaserTextClip({c.text}, *font, 0, false, 0, 1.0, &error));
    }
}

TEST_F(LaserTextLayout, MissingFontPartsDrawNothingOrEverything)
{
    Sequence empty;
    empty.frames()->beginBatch();
    auto r = layoutLaserText({"abc"}, empty, BoundingBox::fromCorners(Vector(0, 0), Vector(1, 1)), true, false, 0, 1.0);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->paths().empty());
    // Without the em layer the em boxes are drawn as part of the glyph.
    auto noEm = KXTest::loadTinyFont(KX_TEST_DATA_DIR "/geometry/fonts/tinyfont.txt", false);
    r = layoutLaserTextClip({"a"}, *noEm, 0, false, -1, 1.0);
    EXPECT_EQ(r->paths().size(), 2u);
}

// MLF stroke font bytes into glyph records: the font test, offsets, strokes, cut-off data.
#include "engine/geometry/text/mlffontparser.h"

#include "tests/geometry/text/support/mlfbuilder.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace KX;
using KXTest::MlfBuilder;

namespace {

MlfFontParser::Result parseBytes(MlfFontParser& p, const std::string& b)
{
    const auto r = p.parse(reinterpret_cast<const uint8_t*>(b.data()), b.size());
    std::istringstream in(b);
    MlfFontParser q;
    EXPECT_EQ(q.read(in), r) << "stream and byte parsing disagree";
    EXPECT_EQ(q.glyphs().size(), p.glyphs().size());
    return r;
}

}  // namespace

TEST(MlfParser, FontTestAndEmptyFonts)
{
    struct Case { std::string bytes; MlfFontParser::Result result; };
    const Case cases[] = {
        {"", MlfFontParser::NotAFont},
        {std::string("\x01", 1), MlfFontParser::NotAFont},
        {MlfBuilder::bytes(std::vector<uint16_t>(255, 0)), MlfFontParser::NotAFont},  // N = 255
        {MlfBuilder::bytes(std::vector<uint16_t>(256, 0)), MlfFontParser::Ok},        // N = 256
        {MlfBuilder::bytes(std::vector<uint16_t>(300, 0), 301), MlfFontParser::NotAFont},  // words cut
    };
    for (const auto& c : cases) {
        MlfFontParser p;
        EXPECT_EQ(parseBytes(p, c.bytes), c.result);
        EXPECT_TRUE(p.glyphs().empty());
    }
}

TEST(MlfParser, GlyphsInCodeOrderWithStrokes)
{
    MlfBuilder b;
    b.glyph('B', {2000, {{{0, 0}, {100, 4095}}, {}, {{-100, 50}}}});
    b.glyph('A', {4095, {{{1, 2}, {3, 4}, {5, 6}}}});
    MlfFontParser p;
    ASSERT_EQ(parseBytes(p, b.bytes()), MlfFontParser::Ok);
    ASSERT_EQ(p.glyphs().size(), 2u);
    const MlfGlyph& a = p.glyphs()[0];
    EXPECT_EQ(a.code, 'A');
    EXPECT_EQ(a.advance, 4095);
    EXPECT_TRUE(a.hasMetrics);
    ASSERT_EQ(a.strokes.size(), 1u);
    ASSERT_EQ(a.strokes[0].size(), 3u);
    EXPECT_EQ(a.strokes[0][2].x, 5);
    EXPECT_EQ(a.strokes[0][2].y, 6);
    const MlfGlyph* g = p.glyph('B');
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->strokes.size(), 2u);  // the empty stroke adds nothing
    EXPECT_EQ(g->strokes[1][0].x, -100);  // signed
    EXPECT_EQ(p.glyph('C'), nullptr);
}

TEST(MlfParser, CutOffGlyphData)
{
    MlfBuilder b;
    b.glyph('A', {100, {{{1, 1}}}});
    b.glyph('B', {100, {{{1, 1}, {2, 2}}}});
    auto w = b.words();

    // An offset into the last two words: a glyph without metrics.
    auto tail = w;
    tail['C' - 1] = uint16_t(tail.size() - 2);
    MlfFontParser p;
    ASSERT_EQ(parseBytes(p, MlfBuilder::bytes(tail)), MlfFontParser::Ok);
    ASSERT_EQ(p.glyphs().size(), 3u);
    EXPECT_FALSE(p.glyph('C')->hasMetrics);
    EXPECT_TRUE(p.glyph('C')->strokes.empty());

    // A stroke count that runs past the words: the lower codes stay.
    auto cut = w;
    cut[w['B' - 1] + 2] = 40;
    ASSERT_EQ(parseBytes(p, MlfBuilder::bytes(cut)), MlfFontParser::Truncated);
    ASSERT_GE(p.glyphs().size(), 1u);
    EXPECT_EQ(p.glyphs()[0].code, 'A');
    EXPECT_TRUE(p.glyphs()[0].hasMetrics);
    EXPECT_FALSE(p.glyphs().back().hasMetrics);

    // A point count that runs past the words.
    auto points = w;
    points[w['B' - 1] + 3] = 1000;
    EXPECT_EQ(parseBytes(p, MlfBuilder::bytes(points)), MlfFontParser::Truncated);
}

TEST(MlfParser, SharedOffsetsCannotBlowUp)
{
    // Every code points at one glyph of 21000 points: 255 copies would be 5 million points.
    std::vector<uint16_t> w(255, 255);
    w.push_back(100);
    w.push_back(0);
    w.push_back(1);
    w.push_back(21000);
    for (int i = 0; i < 21000; ++i) {
        w.push_back(0);
        w.push_back(uint16_t(i % 4096));
        w.push_back(7);
    }
    MlfFontParser p;
    EXPECT_EQ(parseBytes(p, MlfBuilder::bytes(w)), MlfFontParser::TooLarge);
    EXPECT_TRUE(p.glyphs().empty());
}

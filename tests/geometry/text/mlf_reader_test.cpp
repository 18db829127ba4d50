// MLF fonts into laser font animations: layer, SPACING, glyph frames, mapping, accents, metrics.
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/geometrytypes.h"
#include "engine/geometry/text/lasertextlayout.h"
#include "engine/geometry/text/mlffontreader.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/model/modeltypes.h"

#include "tests/geometry/text/support/mlfbuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

using namespace KX;
using KXTest::MlfBuilder;

namespace {

// Each test gets a fresh animation, because gtest makes a new fixture object per test; read()
// fills it, and frame() and object() look up the results.
class MlfReader : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        registerModelTypes();
        registerGeometryTypes();
    }
    bool read(const std::string& bytes)
    {
        std::istringstream in(bytes);
        return readMlfFont(in, font);
    }
    const Frame* frame(const std::string& name) const
    {
        return dynamic_cast<const Frame*>(font.frames()->findChild(name));
    }
    // The frame's objects: the stroke object first, the em object second.
    static const VectorObject* object(const Frame* f, size_t i)
    {
        // An index past the end gives null; a glyph without metrics has one object, so index 1 is
        // null there.
        const auto objs = f->objects();
        return i < objs.size() ? dynamic_cast<const VectorObject*>(objs[i]) : nullptr;
    }
    Sequence font;
};

// Coordinates 0..4095 are stretched over a span of 65535, so one font unit is about 16.0037 units
// in the frame.
constexpr double kUnit = 65535.0 / 4095.0;

}  // namespace

TEST_F(MlfReader, NotAFontAddsNothing)
{
    // A new animation already has a layer 0, so the counts are compared with a baseline and not
    // with zero.
    const unsigned layers = font.layers()->childCount(), frames = font.frames()->childCount();
    EXPECT_FALSE(read(MlfBuilder::bytes(std::vector<uint16_t>(255, 0))));
    EXPECT_FALSE(read(""));
    EXPECT_FALSE(read(MlfBuilder::bytes(std::vector<uint16_t>(300, 0), 400)));
    EXPECT_EQ(font.layers()->childCount(), layers);
    EXPECT_EQ(font.frames()->childCount(), frames);

    // Zero offsets mean no glyph, so the one new frame is SPACING and the one new layer is the em
    // layer.
    EXPECT_TRUE(read(MlfBuilder::bytes(std::vector<uint16_t>(256, 0))));
    EXPECT_EQ(font.layers()->childCount(), layers + 1);
    EXPECT_EQ(font.frames()->childCount(), frames + 1);
    ASSERT_NE(fontEmLayer(font), nullptr);
    const Frame* spacing = frame("SPACING");
    ASSERT_NE(spacing, nullptr);
    const auto box = object(spacing, 0)->boundingBox();
    // 256 font units wide: 256 * 65535 / 4095 = 4096.9377.
    EXPECT_DOUBLE_EQ(box.max.x, 4096.937728937729);
    EXPECT_DOUBLE_EQ(box.max.y, 32767);
    EXPECT_EQ(object(spacing, 0)->layer(), fontEmLayer(font));
    EXPECT_EQ(object(spacing, 0)->paths()[0]->node(0).colourIn, 0xFFFF0000u);
}

TEST_F(MlfReader, GlyphFramesStrokesAndMetrics)
{
    MlfBuilder b;
    b.glyph(0x41, {4095, {{{0, 4095}, {-100, 0}}, {{200, 300}}, {}}});
    b.glyph(0x20, {1000, {}});
    b.glyph(0x23, {1000, {{{1, 1}, {2, 2}}}});
    b.glyph(0xE9, {1000, {{{1, 1}, {2, 2}}}});
    ASSERT_TRUE(read(b.bytes()));
    ASSERT_NE(frame("SPACE"), nullptr);
    ASSERT_NE(frame("HASH"), nullptr);
    ASSERT_NE(findGlyph(font, 0xE9), nullptr);  // named by its UTF-8, as the layout looks it up
    // The frame for '#' is called HASH, so findGlyph must turn the code into that name and not
    // search for the character.
    EXPECT_EQ(findGlyph(font, 0x23), frame("HASH"));

    const Frame* a = frame("A");
    ASSERT_NE(a, nullptr);
    const VectorObject* strokes = object(a, 0);
    ASSERT_NE(strokes, nullptr);
    EXPECT_EQ(strokes->name(), "A");
    EXPECT_EQ(strokes->layer(), font.layers()->child(0));  // the animation's first layer
    const auto paths = strokes->paths();
    ASSERT_EQ(paths.size(), 2u);  // the empty stroke adds no path
    EXPECT_DOUBLE_EQ(paths[0]->node(0).x, 0);
    // y is flipped as 32767 - y * kUnit: 4095 gives 32767 - 65535 = -32768, and 0 gives 32767.
    EXPECT_DOUBLE_EQ(paths[0]->node(0).y, -32768);
    EXPECT_DOUBLE_EQ(paths[0]->node(1).x, -100 * kUnit);
    EXPECT_DOUBLE_EQ(paths[0]->node(1).y, 32767);
    EXPECT_EQ(paths[0]->node(0).colourIn, 0xFFFFFFFFu);
    EXPECT_EQ(paths[0]->node(0).accentColour, 0u);
    EXPECT_FALSE(paths[0]->isClosed());
    ASSERT_EQ(paths[1]->nodeCount(), 1u);  // an accent dot
    EXPECT_EQ(paths[1]->node(0).accentColour, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(paths[1]->node(0).accentIntensity, 1.0f);

    const VectorObject* em = object(a, 1);
    ASSERT_NE(em, nullptr);
    EXPECT_EQ(em->layer(), fontEmLayer(font));
    // The box comes from the em object, found by its layer. It starts at 0 although a stroke
    // reaches x = -100, and its width is the advance: 4095 * kUnit = 65535.
    const auto box = glyphBox(fontEmLayer(font), *a);
    EXPECT_DOUBLE_EQ(box.min.x, 0);
    EXPECT_DOUBLE_EQ(box.max.x, 65535);
    EXPECT_TRUE(em->paths()[0]->isClosed());
}

TEST_F(MlfReader, CutShortFonts)
{
    MlfBuilder b;
    b.glyph('A', {100, {{{1, 1}}}});
    b.glyph('B', {100, {{{1, 1}, {2, 2}}}});
    auto w = b.words();
    // w has 272 words (255 offsets, 7 for A, 10 for B), so C starts at word 271 and its three
    // header words do not fit.
    w['C' - 1] = uint16_t(w.size() - 1);  // points at the last word: no metrics
    ASSERT_TRUE(read(MlfBuilder::bytes(w)));
    ASSERT_NE(frame("C"), nullptr);
    EXPECT_EQ(frame("C")->objects().size(), 1u);
    EXPECT_TRUE(object(frame("C"), 0)->paths().empty());

    Sequence other;
    auto cut = b.words();
    // B starts at word 262, so its stroke count is word 264. Its real stroke still fits; the next
    // would start at word 272, past the end.
    cut[cut['B' - 1] + 2] = 50;  // stroke count past the end
    std::istringstream in(MlfBuilder::bytes(cut));
    // Unlike a font refused at the start, a cut one returns false and still leaves frames in the
    // animation.
    EXPECT_FALSE(readMlfFont(in, other));
    EXPECT_NE(other.frames()->findChild("A"), nullptr);  // lower codes stay
}

TEST_F(MlfReader, CommittedFontLaysOutText)
{
    std::ifstream in(KX_TEST_DATA_DIR "/geometry/fonts/tiny.mlf", std::ios::binary);
    ASSERT_TRUE(in);
    ASSERT_TRUE(readMlfFont(in, font));
    auto r = layoutLaserTextClip({"Hi #"}, font, 0, false, -1, 1.0);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->paths().size(), 3u + 2u + 1u);
    // The em box (32767 high) becomes one em; H's post spans the whole 12-bit range, twice that.
    const Path* post = r->paths()[0];
    // The layout scales by 32768 / 32767, so the post of 65535 becomes about 65537.00003.
    EXPECT_NEAR(std::fabs(post->node(0).y - post->node(1).y), 65535.0 * 32768 / 32767, 1e-6);
}

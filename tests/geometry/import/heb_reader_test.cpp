/*
 * Checks the HEB parser and the default palette it indexes, using fixture files and byte strings
 * built in memory. The small writers put together a file in order: version, frame count, table of
 * record counts, one block per frame, a closing block and the trailer. Tests then alter single
 * bytes, the version or a trailer value to see which files are still accepted. The remaining tests
 * follow lit and unlit points into paths and node colours.
 */
#include "engine/geometry/frames/defaultpalettes.h"
#include "engine/geometry/import/hebreader.h"

#include "tests/support/testfiles.h"
#include "tests/support/testpaths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string fixture(const std::string& name)
{
    return KXTest::readFile(KXTest::dataPath("geometry/foreign/" + name));
}

// Hands out a reference into the shared palette, which works because that table outlives the call.
const std::vector<uint32_t>& he()
{
    return KX::heDefaultPalette().colours;
}

// HEB numbers are little-endian: the low byte goes first, and put32 writes the low half first for
// the same reason.
void put16(std::string& s, uint16_t v)
{
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}
void put32(std::string& s, uint32_t v)
{
    put16(s, static_cast<uint16_t>(v));
    put16(s, static_cast<uint16_t>(v >> 16));
}
// Ten bytes in all: a kind of 1, the value and four zero bytes.
void block(std::string& s, uint32_t value)
{
    put16(s, 1);
    put32(s, value);
    put32(s, 0);
}

// One nine-byte point record, written field by field so that struct padding never reaches the
// file.
struct Rec
{
    int16_t x, y;
    uint32_t c;
    uint8_t s;
};

// A HEB file of the given frames (records after the dropped first one).
std::string heb(const std::vector<std::vector<Rec>>& frames, uint8_t version = 11, double trailerValue = 0.0,
                size_t trailerOffset = 2400)
{
    std::string s(1, static_cast<char>(version));
    if (version > 11)
        s += std::string(2, '\0');
    // The stored count is one less than the number of frames, so the list must not be empty or the
    // subtraction would wrap.
    put32(s, static_cast<uint32_t>(frames.size() - 1));
    for (const auto& f : frames)
        put32(s, static_cast<uint32_t>(f.size()));
    block(s, static_cast<uint32_t>(frames.size()));
    for (const auto& f : frames) {
        // The block counts one record more than the table does, because the nine zero bytes after
        // it stand for the first record, which the parser drops.
        block(s, static_cast<uint32_t>(f.size() + 1));
        s += std::string(9, '\0');
        for (const Rec& r : f) {
            put16(s, static_cast<uint16_t>(r.x));
            put16(s, static_cast<uint16_t>(r.y));
            put32(s, r.c);
            s.push_back(static_cast<char>(r.s));
        }
    }
    block(s, 401);
    std::string trailer(KX::HebTrailerSize, '\0');
    // Copies the double's raw bytes into the zeroed trailer; the offset plus 8 must stay within
    // HebTrailerSize.
    std::memcpy(&trailer[trailerOffset], &trailerValue, 8);
    return s + trailer;
}

} // namespace

TEST(HeDefaultPalette, Table)
{
    const KX::PaletteTable& t = KX::heDefaultPalette();
    EXPECT_EQ(t.name, "HE Default Color Palette");
    ASSERT_EQ(t.colours.size(), 4096u);
    // Each hex digit of the index is one channel, doubled: 0x7A3 gives 77, AA and 33. Three digits
    // make 4096 entries.
    EXPECT_EQ(t.colours[0x7A3], 0xFF77AA33u);
    EXPECT_EQ(t.colours[4095], 0xFFFFFFFFu);
    EXPECT_EQ(t.colours[0], 0xFF000000u);
}

TEST(HebParse, Fixture)
{
    const KX::HebFileRecord f = KX::parseHeb(fixture("heb_two.heb"), he());
    ASSERT_TRUE(f.valid);
    ASSERT_EQ(f.frames.size(), 2u);
    EXPECT_EQ(f.trailer.size(), KX::HebTrailerSize);
    // Frame 0: lit, lit, unlit, lit, lit gives two paths; the first starts from (0, 0), the
    // second from the unlit point.
    const auto& p0 = f.frames[0].paths;
    // Both paths have three nodes: an unlit start and two lit points. A start node is black on the
    // in side and takes the first lit colour on the out side.
    ASSERT_EQ(p0.size(), 2u);
    ASSERT_EQ(p0[0].size(), 3u);
    EXPECT_EQ(p0[0][0].x, 0);
    EXPECT_EQ(p0[0][0].colourIn, 0xFF000000u);
    EXPECT_EQ(p0[0][0].accentColour, 0xFF000000u);
    EXPECT_EQ(p0[0][0].colourOut, 0xFFFF0000u);
    EXPECT_EQ(p0[0][1].colourIn, 0xFFFF0000u);
    EXPECT_EQ(p0[0][2].colourOut, 0xFF000000u);
    ASSERT_EQ(p0[1].size(), 3u);
    EXPECT_EQ(p0[1][0].x, 7);
    EXPECT_EQ(p0[1][1].colourIn, 0xFF00FF00u);
    // Frame 1: a first lit point at (0, 0) gets no extra node; index 4096 + 0x0F0 is green.
    const auto& p1 = f.frames[1].paths;
    ASSERT_EQ(p1.size(), 1u);
    ASSERT_EQ(p1[0].size(), 2u);
    EXPECT_FLOAT_EQ(p1[0][0].accentIntensity, 2.0f);
    EXPECT_EQ(p1[0][0].accentColour, 0xFFFF0000u);
    EXPECT_EQ(p1[0][1].colourIn, 0xFF00FF00u);
}

TEST(HebParse, CountThatWouldWrapIsRefusedAtOnce)
{
    const KX::HebFileRecord f = KX::parseHeb(fixture("heb_wrap.heb"), he());
    EXPECT_FALSE(f.valid);
    EXPECT_TRUE(f.frames.empty());
}

TEST(HebParse, StructureChecks)
{
    const std::vector<std::vector<Rec>> one = {{{5, 5, 0xF00, 0}}};
    std::string noTrailer = heb(one);
    noTrailer.resize(noTrailer.size() - 1);
    std::string badHead = heb(one);
    // The version byte, the four-byte count and one four-byte table entry come first, so the block
    // starts at offset 9.
    badHead[1 + 4 + 4] = 2; // the first block's kind
    std::string v12 = heb(one, 12);
    std::string v12asV11 = v12;
    // Read as version 11, the two extra bytes shift everything after them: the table entry 1 is
    // read as 65536 and the first block's kind as 0.
    v12asV11[0] = 11;

    // n = 99999 is accepted as far as the counts go: build the table and heads by hand.
    std::string big(1, '\0');
    put32(big, 99999);
    big += std::string(4 * 100000, '\0');
    block(big, 100000);
    // The table holds zeros, so every frame has just its dropped record and a block value of 1.
    for (int i = 0; i < 100000; ++i) {
        block(big, 1);
        big += std::string(9, '\0');
    }
    block(big, 401);
    big += std::string(KX::HebTrailerSize, '\0');
    std::string tooMany(1, '\0');
    // A stored 100000 means 100001 frames, one above the largest count accepted here.
    put32(tooMany, 100000);

    struct Case
    {
        const char* what;
        std::string bytes;
        bool valid;
    };
    const Case cases[] = {
        {"valid", heb(one), true},
        {"version 12 skips two bytes", v12, true},
        {"version 11 does not", v12asV11, false},
        {"trailer double at 2408 is 0.5", heb(one, 11, 0.5, 2408), false},
        {"trailer double at 2416 is -1", heb(one, 11, -1.0, 2416), false},
        {"trailer cut short", noTrailer, false},
        {"wrong block kind", badHead, false},
        {"empty file", "", false},
        {"100000 frames", big, true},
        {"100001 frames", tooMany, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KX::parseHeb(c.bytes, he()).valid, c.valid) << c.what;
    EXPECT_EQ(KX::parseHeb(big, he()).frames.size(), 100000u);
}

TEST(HebParse, ColourIndexes)
{
    testing::internal::CaptureStdout();
    const KX::HebFileRecord f = KX::parseHeb(heb({{{5, 5, 4097, 0}, {6, 6, 0, 0}, {7, 7, 0x1000, 0}}}), he());
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(f.valid);
    EXPECT_NE(out.find("nonzero color x : 5 y: 5, c 4097, s 0\n"), std::string::npos);
    // 4097 uses entry 1 (a dim blue, lit); index 0 is never lit; 0x1000 is entry 0, black.
    ASSERT_EQ(f.frames[0].paths.size(), 1u);
    // The path starts with the added node at (0, 0), so the lit point is its last node.
    EXPECT_EQ(f.frames[0].paths[0].back().colourIn, he()[1]);
    // An empty palette lights nothing.
    EXPECT_TRUE(KX::parseHeb(heb({{{5, 5, 3, 0}}}), {}).frames[0].paths.empty());
}

/*
 * Checks the parsers for PIC, CAT and ANI bytes and the step that turns their points into runs,
 * without building an animation. The parsers return plain records of frames and points, with
 * colours already looked up and flags already unpacked. catPointRuns then cuts a point list into
 * runs wherever the part changes or the light goes off, and these runs carry the nodes of the
 * later paths. Besides sample files, the tests use short byte strings built in place to cover
 * cut-off data, oversized counts and section limits.
 */
#include "engine/geometry/frames/defaultpalettes.h"
#include "engine/geometry/import/picreader.h"

#include "tests/support/testfiles.h"
#include "tests/support/testpaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using KX::CatPoint;
using KX::catPointRuns;

namespace {

// Reads the whole sample file into a string, since the parsers take bytes and not a stream.
std::string fixture(const std::string& name)
{
    return KXTest::readFile(KXTest::dataPath("geometry/foreign/" + name));
}

const std::vector<uint32_t>& lds()
{
    return KX::ldsDefaultPalette().colours;
}

CatPoint pt(int x, int y, uint32_t colour, int flags = 0)
{
    CatPoint p;
    p.x = x;
    p.y = y;
    p.colour = colour;
    p.flags = flags;
    return p;
}

} // namespace

// The order matters as much as the colours, because records pick entries by index: 1 is red, 2
// orange, 5 cyan.
TEST(LdsDefaultPalette, Table)
{
    const KX::PaletteTable& t = KX::ldsDefaultPalette();
    EXPECT_EQ(t.name, "LDS Default Color Palette");
    EXPECT_EQ(t.colours,
              (std::vector<uint32_t>{0xFFFFFFFF, 0xFFFF0000, 0xFFFF8000, 0xFFFFFF00, 0xFF00FF00, 0xFF00FFFF,
                                     0xFF0080FF, 0xFF0000FF, 0xFF8000FF, 0xFFFF00FF, 0xFFFF80FF}));
}

TEST(PicParse, RecordAAfterSkippedBlock)
{
    const KX::CatFrameRecord f = KX::parsePic(fixture("pic_a.pic"), lds());
    ASSERT_EQ(f.points.size(), 3u);
    EXPECT_EQ(f.points[0].y, -101); // the complement of 100
    EXPECT_EQ(f.points[0].colour, 0xFF000000u);
    EXPECT_EQ(f.points[1].colour, 0xFFFF0000u);
    // The high digit is the part, 1, and the low digit the accent intensity, 3; both are checked
    // again on the runs below.
    EXPECT_EQ(f.points[2].flags, 0x13);
    EXPECT_EQ(f.points[2].x, 20);

    const auto runs = catPointRuns(f.points);
    ASSERT_EQ(runs.size(), 2u); // part 0, then part 1
    EXPECT_EQ(runs[0].part, 0u);
    ASSERT_EQ(runs[0].nodes.size(), 2u); // the point before the first lit one starts the path
    EXPECT_EQ(runs[0].nodes[0].x, 0);
    // A segment has the colour of its end point, so the black first point leaves in the red of the
    // second.
    EXPECT_EQ(runs[0].nodes[0].colourOut, 0xFFFF0000u);
    EXPECT_EQ(runs[1].part, 1u);
    const KX::ImportNode& accent = runs[1].nodes.back();
    EXPECT_FLOAT_EQ(accent.accentIntensity, 3.0f);
    EXPECT_EQ(accent.accentColour, 0xFF00FF00u);
}

// Each status byte colours the point after it. The first point has none before it and stays black,
// and the blank bit in the third point's flags (0x40) turns the fourth one black.
TEST(PicParse, RecordBTakesColourFromThePreviousStatus)
{
    const KX::CatFrameRecord f = KX::parsePic(fixture("pic_b.pic"), lds());
    ASSERT_EQ(f.points.size(), 5u);
    const uint32_t expected[] = {0xFF000000, lds()[1], lds()[2], 0xFF000000, lds()[3]};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(f.points[i].colour, expected[i]) << i;
    EXPECT_EQ(f.points[1].y, 0); // not inverted
    EXPECT_EQ(f.points[4].x, 400);
    EXPECT_EQ(f.points[2].flags, 0x40);
}

TEST(PicParse, BlockLengthHalvesAndShortFiles)
{
    // Bytes 10-13 = 00 00 00 01: the high half, 65536 bytes skipped.
    std::string head("\x04\x00\0\0\0\0\0\x01\0\0\0\0\0\x01", 14);
    // One whole record of 11 bytes. The explicit length is needed because the string has NUL
    // bytes, at which a bare literal would end.
    std::string one("\1\0\2\0\3\0\0\0\xff\xff\xff", 11);
    EXPECT_EQ(KX::parsePic(head + std::string(65536, '\0') + one, lds()).points.size(), 1u);
    // With one filler byte fewer, the skipped block takes the record's first byte. Only 10 of its
    // 11 bytes are left, so no point is read.
    EXPECT_EQ(KX::parsePic(head + std::string(65535, '\0') + one, lds()).points.size(), 0u);
    // A file that ends inside the header gives an empty frame.
    EXPECT_EQ(KX::parsePic(std::string("\x04\x00", 2), lds()).points.size(), 0u);
    // Claims 65535 records but holds one and a half.
    std::string many("\x04\x00\0\0\0\0\xff\xff\0\0\0\0\0\0", 14);
    EXPECT_EQ(KX::parsePic(many + one + "\1\2\3\4\5", lds()).points.size(), 1u);
}

TEST(CatParse, SectionsThenUnknownTypeEnds)
{
    const KX::CatFileRecord f = KX::parseCat(fixture("cat_sections.cat"), lds());
    ASSERT_EQ(f.frames.size(), 2u);
    ASSERT_EQ(f.frames[0].points.size(), 3u);
    // The LDS palette has no such colour, so it cannot have come from the default table.
    EXPECT_EQ(f.frames[0].points[1].colour, 0xFF010203u);
    const auto& c = f.frames[1].points;
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0].colour, lds()[1]);
    EXPECT_EQ(c[2].colour, 0xFF000000u); // blank
    EXPECT_EQ(c[3].colour, lds()[2]);
    // The complement of 0, so y is inverted here as in record A.
    EXPECT_EQ(c[0].y, -1);
    // Lit, lit, unlit, lit: two runs.
    EXPECT_EQ(catPointRuns(c).size(), 2u);
}

TEST(CatParse, RecordCFlagsAndRecordD)
{
    // Record C with code 0x1305: flags (c >> 7) & 0x1FE = 0x26, palette index 5.
    std::string s("\0\x01\0\x05\0\x06\0\x07\0\x05\x13", 11);
    // The section starts with a type byte and a two-byte count, low byte first; the point's x, y,
    // z and code follow.
    s[0] = 0; // type 0
    s[1] = 1; // count low byte
    s[2] = 0;
    const KX::CatFileRecord f = KX::parseCat(s, lds());
    ASSERT_EQ(f.frames.size(), 1u);
    ASSERT_EQ(f.frames[0].points.size(), 1u);
    // The shift doubles the code's high byte: 0x13 times 2 is 0x26. The low byte, 5, picks the
    // colour.
    EXPECT_EQ(f.frames[0].points[0].flags, 0x26);
    EXPECT_EQ(f.frames[0].points[0].colour, lds()[5]);

    std::string d("\x03\0\0\0\0\x01\0\x0a\0\x14\0\x09\x11\x22\x33", 15);
    const KX::CatFileRecord g = KX::parseCat(d, lds());
    ASSERT_EQ(g.frames.size(), 1u);
    ASSERT_EQ(g.frames[0].points.size(), 1u);
    EXPECT_EQ(g.frames[0].points[0].x, 10);
    // The file's y of 20 becomes its complement, -21.
    EXPECT_EQ(g.frames[0].points[0].y, -21);
    // The flag byte 9 is doubled, as in record C.
    EXPECT_EQ(g.frames[0].points[0].flags, 0x12);
    EXPECT_EQ(g.frames[0].points[0].colour, 0xFF112233u);
}

TEST(CatParse, SectionLimit)
{
    // 40000 empty sections of type 1: reading stops after 32768.
    std::string s;
    for (int i = 0; i < 40000; ++i)
        s += std::string("\x01\0\0", 3);
    // Sections without points still count as frames, so it takes the limit to stop a small file
    // from making any number of them.
    EXPECT_EQ(KX::parseCat(s, lds()).frames.size(), 32768u);
}

TEST(AniParse, NamesFromTheFile)
{
    const KX::CatFileRecord f = KX::parseAni(fixture("ani_two.ani"));
    EXPECT_TRUE(f.hasName);
    EXPECT_EQ(f.name, "Spinner");
    ASSERT_EQ(f.frames.size(), 2u);
    EXPECT_EQ(f.frames[0].name, "one");
    EXPECT_EQ(f.frames[1].name, "two");
    EXPECT_EQ(f.frames[0].points.size(), 2u);
    EXPECT_EQ(f.frames[1].points.size(), 3u);
}

// The literal is split before "a" and "b" because a hex escape would otherwise swallow these
// letters as further digits. Its length of 19 takes in the closing NUL.
TEST(AniParse, HostileCountsStopAtTheEnd)
{
    // Four billion frames of four billion records each, in a few bytes.
    std::string s("\0\0\0\0\xff\xff\xff\xff\x01"
                  "a\x00\x00\xff\xff\xff\xff\x01"
                  "b",
                  19);
    const KX::CatFileRecord f = KX::parseAni(s);
    EXPECT_EQ(f.name, "a");
    // Whether the cut-off frame is kept or dropped is left open; only the claimed count must not
    // be believed.
    EXPECT_LE(f.frames.size(), 1u);
    EXPECT_TRUE(KX::parseAni("").frames.empty());
}

TEST(CatRuns, Table)
{
    const uint32_t red = 0xFFFF0000, green = 0xFF00FF00, dark = 0xFF000000;
    struct Case
    {
        const char* what;
        std::vector<CatPoint> points;
        // Expected node count of each run; parts runs parallel to it, one entry per run.
        std::vector<size_t> runNodes;
        std::vector<uint32_t> parts;
    };
    // One point makes no run, since a segment needs two. After an unlit gap the dark point starts
    // the next run, which gives 3 nodes there. If that dark point lies at the same place as the
    // first lit one, it is left out, so the last case has 2 nodes and not 3.
    const Case cases[] = {
        {"one point", {pt(0, 0, red)}, {}, {}},
        {"all lit, part 0", {pt(0, 0, red), pt(1, 0, red), pt(2, 0, red)}, {3}, {0}},
        {"unlit in the middle",
         {pt(0, 0, red), pt(1, 0, red), pt(2, 0, dark), pt(3, 0, red), pt(4, 0, red)},
         {2, 3},
         {0, 0}},
        {"parts 0 and 2", {pt(0, 0, red), pt(1, 0, red, 0x00), pt(2, 0, green, 0x20)}, {2, 2}, {0, 2}},
        {"same place before the first lit", {pt(5, 5, dark), pt(5, 5, red), pt(6, 5, red)}, {2}, {0}},
    };
    for (const Case& c : cases) {
        const auto runs = catPointRuns(c.points);
        // Has to stop the test on a mismatch, because the loop below indexes the expected lists by
        // run.
        ASSERT_EQ(runs.size(), c.runNodes.size()) << c.what;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].nodes.size(), c.runNodes[i]) << c.what << " run " << i;
            EXPECT_EQ(runs[i].part, c.parts[i]) << c.what << " run " << i;
        }
    }
    // A segment takes the colour of the point it ends at.
    const auto runs = catPointRuns({pt(0, 0, red), pt(1, 0, red), pt(2, 0, green)});
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].nodes[1].colourOut, green);
    EXPECT_EQ(runs[0].nodes[2].colourIn, green);
    // No segment leads to the first node, so it arrives in its own colour.
    EXPECT_EQ(runs[0].nodes[0].colourIn, red);
}

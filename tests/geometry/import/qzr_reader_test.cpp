/*
 * Checks what parseQzr makes of QZR bytes: one sample file examined node by node, then damaged
 * input put together in place. The small writers below build that input in the file's layout, so a
 * test can set a count or coordinate to any value. Counts are claims only; the parser keeps the
 * frames, curves and nodes whose bytes are really there.
 */
#include "engine/geometry/import/qzrreader.h"

#include "tests/support/testfiles.h"
#include "tests/support/testpaths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string fixture(const std::string& name)
{
    return KXTest::readFile(KXTest::dataPath("geometry/foreign/" + name));
}

// Writes the low byte first whatever the host's byte order; 1 becomes 01 00 00 00.
void put32(std::string& s, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void putFloat(std::string& s, float f)
{
    // Copies the bit pattern, so NaN and infinity reach the parser unchanged.
    uint32_t v;
    std::memcpy(&v, &f, 4);
    put32(s, v);
}

// One node record of 43 bytes: three colour bytes, four words with the accent second, and six
// floats with the position as the middle pair.
std::string node(float x, float y, uint32_t accent = 0)
{
    std::string s("\xff\xff\xff", 3);
    put32(s, 0);
    put32(s, accent);
    put32(s, 0);
    put32(s, 0);
    for (float v : {0.f, 0.f, x, y, 0.f, 0.f})
        putFloat(s, v);
    return s;
}

} // namespace

TEST(QzrParse, Fixture)
{
    const KX::QzrFileRecord f = KX::parseQzr(fixture("qzr_curves.qzr"));
    ASSERT_TRUE(f.hasMagic);
    ASSERT_EQ(f.frames.size(), 1u);
    ASSERT_EQ(f.frames[0].curves.size(), 2u);

    const KX::QzrCurveRecord& open = f.frames[0].curves[0];
    EXPECT_FALSE(open.closed);
    // Anchor, two handles, anchor (cubic), then a straight segment to the third anchor.
    ASSERT_EQ(open.nodes.size(), 5u);
    const int32_t flags[] = {0, 8, 8, 0, 0};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(open.nodes[i].flags, flags[i]) << i;
    // The x range 4096 to 12287 is stretched to -32768 to 32767. File x 5000 gives 904 * 65535 /
    // 8191 - 32768, about -25535.2.
    EXPECT_DOUBLE_EQ(open.nodes[0].x, -32768.0);
    EXPECT_DOUBLE_EQ(open.nodes[0].y, 32767.0);
    EXPECT_DOUBLE_EQ(open.nodes[4].x, 32767.0);
    EXPECT_DOUBLE_EQ(open.nodes[1].x, (5000.0 - 4096.0) * 65535.0 / 8191.0 - 32768.0);
    EXPECT_DOUBLE_EQ(open.nodes[2].x, (6000.0 - 4096.0) * 65535.0 / 8191.0 - 32768.0);
    EXPECT_EQ(open.nodes[1].colourIn, 0xFF000000u);
    EXPECT_EQ(open.nodes[0].colourOut, 0xFFFF0000u);
    // Accent 1: none; accent 4: intensity 3 in the node's own colour.
    EXPECT_FLOAT_EQ(open.nodes[0].accentIntensity, 0.0f);
    EXPECT_EQ(open.nodes[0].accentColour, 0xFF000000u);
    EXPECT_FLOAT_EQ(open.nodes[3].accentIntensity, 3.0f);
    EXPECT_EQ(open.nodes[3].accentColour, 0xFF00FF00u);

    const KX::QzrCurveRecord& closed = f.frames[0].curves[1];
    EXPECT_TRUE(closed.closed);
    ASSERT_EQ(closed.nodes.size(), 2u); // no handles on the closing segment
    // Keep-colour: the second anchor arrives in the first's colour, and the first in the last's.
    EXPECT_EQ(closed.nodes[1].colourIn, 0xFFFFFF00u);
    EXPECT_EQ(closed.nodes[1].colourOut, 0xFF00FFFFu);
    EXPECT_EQ(closed.nodes[0].colourIn, 0xFF00FFFFu);
}

TEST(QzrParse, DamagedFiles)
{
    std::string head = "QZR2";
    put32(head, 0);
    // About four billion frames claimed; the cases differ in what follows.
    put32(head, 0xFFFFFFFFu); // frames

    std::string hugeCurves = head;
    put32(hugeCurves, 0xFFFFFFFFu); // curves
    hugeCurves += std::string("\1", 1);
    put32(hugeCurves, 0xFFFFFFFFu); // nodes
    // The three extra bytes begin a third node, which is dropped as incomplete, leaving two.
    hugeCurves += node(5000, 5000) + node(6000, 6000) + "\1\2\3";

    std::string nan = head;
    put32(nan, 1);
    // The length is needed, since appending a bare "\0" would add nothing.
    nan += std::string("\0", 1);
    put32(nan, 1);
    nan += node(std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity());

    struct Case
    {
        const char* what;
        std::string bytes;
        bool magic;
        size_t frames;
        size_t curves; // of the first frame
    };
    const Case cases[] = {
        {"no magic", "QZR1" + head.substr(4), false, 0, 0},
        {"empty", "", false, 0, 0},
        {"frames claimed, none there", head, true, 0, 0},
        {"counts beyond the file keep the whole nodes", hugeCurves, true, 1, 1},
        {"not-finite coordinates", nan, true, 1, 1},
    };
    for (const Case& c : cases) {
        const KX::QzrFileRecord f = KX::parseQzr(c.bytes);
        EXPECT_EQ(f.hasMagic, c.magic) << c.what;
        // Stops here on a mismatch, so that frames[0] below exists.
        ASSERT_EQ(f.frames.size(), c.frames) << c.what;
        if (c.frames) {
            EXPECT_EQ(f.frames[0].curves.size(), c.curves) << c.what;
        }
    }
    const KX::QzrFileRecord h = KX::parseQzr(hugeCurves);
    EXPECT_EQ(h.frames[0].curves[0].nodes.size(), 2u);
    const KX::QzrFileRecord n = KX::parseQzr(nan);
    // NaN and infinity both come out as 0, and the node itself is kept.
    EXPECT_EQ(n.frames[0].curves[0].nodes[0].x, 0.0);
    EXPECT_EQ(n.frames[0].curves[0].nodes[0].y, 0.0);
}

/*
 * Checks the ILDA parser on fixtures, on sections assembled in memory and, where installed, on
 * third-party files. The big-endian writers build 32-byte headers and point records, so that edge
 * cases such as short data, empty palettes or unknown sections can be spelled out byte by byte.
 * Parsed frames are compared node by node, since repeated points merge into one node and blanked
 * ones turn black. For the third-party files a separate header walk supplies the expected counts.
 */
#include "engine/geometry/frames/defaultpalettes.h"
#include "engine/geometry/import/ildareader.h"

#include "tests/support/testpaths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using KX::IldaFileRecord;
using KX::parseIlda;

namespace {

// Binary mode keeps the bytes as they are. A file that can't be opened gives an empty string, not
// an error.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string fixture(const std::string& name)
{
    return readFile(KXTest::dataPath("geometry/foreign/" + name));
}

// ILDA numbers are big-endian, so the high byte goes first; putU32 likewise writes the high half
// first.
void putU16(std::string& s, uint16_t v)
{
    s.push_back(static_cast<char>(v >> 8));
    s.push_back(static_cast<char>(v & 0xFF));
}
void putU32(std::string& s, uint32_t v)
{
    putU16(s, static_cast<uint16_t>(v >> 16));
    putU16(s, static_cast<uint16_t>(v));
}

// Builds a complete 32-byte section header. Only the last byte of the code is nonzero for the
// small codes used here, which leaves the three reserved bytes zero.
std::string head(uint32_t code, uint16_t records, uint8_t projector = 0, const std::string& name = "")
{
    std::string s = "ILDA";
    putU32(s, code);
    std::string n = name;
    // The name field is exactly eight bytes: shorter names are padded with zero bytes and longer
    // ones cut.
    n.resize(8, '\0');
    // The explicit length keeps the zero byte inside the literal, which would otherwise end the
    // string at seven characters and shift all later fields.
    s += n + std::string("company\0", 8);
    putU16(s, records);
    putU16(s, 0);
    putU16(s, 0);
    s.push_back(static_cast<char>(projector));
    s.push_back('\0');
    return s;
}

// A six-byte record for format code 1, which has no z. A status of 0x80 marks the last point of
// the frame.
std::string rec1(int16_t x, int16_t y, uint8_t status, uint8_t index)
{
    std::string s;
    putU16(s, static_cast<uint16_t>(x));
    putU16(s, static_cast<uint16_t>(y));
    s.push_back(static_cast<char>(status));
    s.push_back(static_cast<char>(index));
    return s;
}

uint32_t ilda(unsigned i)
{
    // at() throws for an index beyond the 64 entries, so a wrong expectation can't read past the
    // table.
    return KX::ildaDefaultPalette().colours.at(i);
}

} // namespace

TEST(IldaDefaultPalette, TableAnchors)
{
    const KX::PaletteTable& t = KX::ildaDefaultPalette();
    EXPECT_EQ(t.name, "Default Palette for ILDA Files");
    ASSERT_EQ(t.colours.size(), 64u);
    const struct
    {
        unsigned index;
        uint32_t colour;
    } cases[] = {
        {0, 0xFFFF0000},  {1, 0xFFFF1000},  {16, 0xFFFFFF00}, {24, 0xFF00FF00}, {31, 0xFF00FFFF},
        {40, 0xFF0000FF}, {48, 0xFFFF00FF}, {56, 0xFFFFFFFF}, {63, 0xFFFF2020},
    };
    for (const auto& c : cases)
        EXPECT_EQ(t.colours[c.index], c.colour) << c.index;
}

TEST(IldaParse, Code0ThreeDimensionalIndexed)
{
    const IldaFileRecord f = parseIlda(fixture("ilda_code0.ild"));
    ASSERT_EQ(f.frames.size(), 1u);
    const auto& nodes = f.frames[0].nodes;
    EXPECT_EQ(f.frames[0].name, "Frame0");
    // The repeat merges into the first node; the fifth record lies after the last-point bit.
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[0].x, 100);
    EXPECT_EQ(nodes[0].y, 200);
    EXPECT_EQ(nodes[0].z, 300);
    EXPECT_EQ(nodes[0].colourIn, ilda(0));
    EXPECT_EQ(nodes[0].colourOut, ilda(0));
    // One repeat counts as an intensity of 1, so a point met only once has 0.
    EXPECT_FLOAT_EQ(nodes[0].accentIntensity, 1.0f);
    EXPECT_EQ(nodes[1].z, 7);
    EXPECT_EQ(nodes[1].colourIn, 0xFF000000u); // blanked
    EXPECT_EQ(nodes[2].colourIn, ilda(40));
    EXPECT_EQ(nodes[2].accentColour, 0u);
    EXPECT_EQ(nodes[2].flags, 0);
    EXPECT_EQ(f.paletteName, "Default Palette for ILDA Files");
}

TEST(IldaParse, Code1IndexesWrapAndNameLosesBlanks)
{
    const IldaFileRecord f = parseIlda(fixture("ilda_code1.ild"));
    ASSERT_EQ(f.frames.size(), 1u);
    const auto& nodes = f.frames[0].nodes;
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(f.frames[0].name, "abc");
    EXPECT_EQ(nodes[0].colourIn, ilda(0));
    EXPECT_EQ(nodes[1].colourIn, ilda(1));
    EXPECT_EQ(nodes[2].colourIn, ilda(6));
    for (const auto& n : nodes)
        EXPECT_EQ(n.z, 0);
}

TEST(IldaParse, Code2PaletteOfProjectorZeroReplacesColours)
{
    const IldaFileRecord f = parseIlda(fixture("ilda_code2.ild"));
    EXPECT_EQ(f.paletteName, "");
    ASSERT_EQ(f.palette, (std::vector<uint32_t>{0xFF0A141E, 0xFF28323C, 0xFF46505A}));
    ASSERT_EQ(f.frames.size(), 1u);
    // Points 0..3 at one place take colours 0, 1, 2 and 0 (3 modulo 3): no two neighbours
    // match, so each is a node; index 4 gives colour 1.
    const auto& nodes = f.frames[0].nodes;
    ASSERT_EQ(nodes.size(), 5u);
    const uint32_t expected[] = {0xFF0A141E, 0xFF28323C, 0xFF46505A, 0xFF0A141E, 0xFF28323C};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(nodes[i].colourIn, expected[i]) << i;
}

TEST(IldaParse, Code3TableColoursOnlyTheNextFrame)
{
    const IldaFileRecord f = parseIlda(fixture("ilda_code3.ild"));
    ASSERT_EQ(f.frames.size(), 2u);
    const auto& a = f.frames[0].nodes;
    ASSERT_EQ(a.size(), 4u);
    // The first two nodes take the table's colours; the other two fall back to the default
    // palette. The second frame starts with the default palette too, as the table is spent after
    // one frame.
    EXPECT_EQ(a[0].colourIn, 0xFF0B1621u);
    EXPECT_EQ(a[1].colourIn, 0xFF2C3742u);
    EXPECT_EQ(a[2].colourIn, ilda(24));
    EXPECT_EQ(a[3].colourIn, ilda(24));
    ASSERT_EQ(f.frames[1].nodes.size(), 2u);
    EXPECT_EQ(f.frames[1].nodes[0].colourIn, ilda(24));
}

TEST(IldaParse, Code4TrueColourBlankedAndEightCharacterName)
{
    const IldaFileRecord f = parseIlda(fixture("ilda_code4.ild"));
    ASSERT_EQ(f.frames.size(), 1u);
    EXPECT_EQ(f.frames[0].name, "EIGHTCHR");
    EXPECT_EQ(f.frames[0].projector, 3);
    const auto& n = f.frames[0].nodes;
    ASSERT_EQ(n.size(), 3u);
    // The extreme values show that coordinates are read as signed 16-bit numbers: taken as
    // unsigned, -32768 would come out as 32768.
    EXPECT_EQ(n[0].x, -32768);
    EXPECT_EQ(n[0].y, 32767);
    EXPECT_EQ(n[0].z, -1);
    // Three distinct channel values, FF, 80 and 01, would reveal a swapped byte order.
    EXPECT_EQ(n[0].colourIn, 0xFFFF8001u);
    EXPECT_EQ(n[1].colourIn, 0xFF000000u);
    EXPECT_EQ(n[2].colourIn, 0xFF0000FFu);
    EXPECT_EQ(n[2].z, 30);
}

TEST(IldaParse, Code5InterleavedProjectorsUnknownSectionsAndStrayBytes)
{
    const IldaFileRecord f = parseIlda(fixture("ilda_code5.ild"));
    ASSERT_EQ(f.frames.size(), 4u);
    const uint8_t projectors[] = {0, 3, 0, 3};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(f.frames[i].projector, projectors[i]);
        EXPECT_EQ(f.frames[i].name, "f" + std::to_string(i));
        ASSERT_EQ(f.frames[i].nodes.size(), 2u);
        EXPECT_EQ(f.frames[i].nodes[0].colourIn, 0xFFFF0000u);
        EXPECT_EQ(f.frames[i].nodes[1].colourIn, 0xFF00FF00u);
        // Each frame's first x is its own number, which proves that the order of the file survives
        // the mix of projectors.
        EXPECT_EQ(f.frames[i].nodes[0].x, static_cast<double>(i));
    }
}

TEST(IldaParse, EdgeCasesBuiltInMemory)
{
    // The frame count is checked for each case, the node count of the first frame just where a
    // frame is expected.
    struct Case
    {
        const char* what;
        std::string bytes;
        size_t frames;
        size_t firstFrameNodes;
    };
    // Ten records with the last-point bit on the third. The frame ends after three nodes, yet the
    // next section is found only if the reader still skips all ten records, 60 bytes.
    std::string ten;
    for (int i = 0; i < 10; ++i)
        ten += rec1(static_cast<int16_t>(i), 0, i == 2 ? 0x80 : 0, 0);
    // A palette section without records, then a frame whose point asks for colour 5, which no
    // longer exists.
    std::string emptyPalette = head(2, 0) + head(1, 1) + rec1(0, 0, 0x80, 5);
    // Literals with zero bytes are given an explicit length so they aren't cut at the first one.
    // In the reserved-byte case the section length of 32 swallows the start of the section after
    // it, so just the last section yields a frame. In the cut-short case five records are declared
    // but two are whole, and the two leftover bytes make no node.
    const Case cases[] = {
        {"empty file", "", 0, 0},
        {"end header first", head(1, 0) + head(1, 1) + rec1(0, 0, 0x80, 0), 0, 0},
        {"last-point bit on the third of ten; next section found",
         head(1, 10) + ten + head(1, 1) + rec1(0, 0, 0x80, 0), 2, 3},
        {"zero-colour table ends reading",
         std::string("ILDA\0\0\0\3", 8) + std::string("\0\0\0\0\0\0\0\0", 8) + head(1, 1) + rec1(0, 0, 0, 0),
         0, 0},
        {"unknown section length beyond the file", std::string("ILDA\0\0\0\7\xff\xff\xff\xff", 12), 0, 0},
        {"nonzero reserved byte is an unknown section",
         std::string("ILDA\1\0\0\0", 8) + std::string("\0\0\0\x20", 4) + head(1, 1) + rec1(0, 0, 0, 0) +
             head(1, 1) + rec1(1, 1, 0, 0),
         1, 1},
        {"records cut short give the whole ones", head(1, 5) + rec1(0, 0, 0, 0) + rec1(1, 0, 0, 0) + "\1\2",
         1, 2},
        {"zero-record palette empties it", emptyPalette, 1, 1},
    };
    for (const Case& c : cases) {
        const IldaFileRecord f = parseIlda(c.bytes);
        EXPECT_EQ(f.frames.size(), c.frames) << c.what;
        if (c.frames > 0 && !f.frames.empty()) {
            EXPECT_EQ(f.frames[0].nodes.size(), c.firstFrameNodes) << c.what;
        }
    }
    const IldaFileRecord e = parseIlda(emptyPalette);
    EXPECT_TRUE(e.palette.empty());
    ASSERT_EQ(e.frames.size(), 1u);
    // With no colour to look up, the point turns black instead of indexing an empty palette.
    EXPECT_EQ(e.frames[0].nodes[0].colourIn, 0xFF000000u);
}

TEST(IldaParse, SamePlaceOtherColourMakesTwoNodes)
{
    const IldaFileRecord f =
        parseIlda(head(1, 3) + rec1(5, 5, 0, 0) + rec1(5, 5, 0, 1) + rec1(5, 5, 0x80, 1));
    ASSERT_EQ(f.frames.size(), 1u);
    ASSERT_EQ(f.frames[0].nodes.size(), 2u);
    // The second and third records match in place and colour and merge; the first differs in
    // colour and stays alone. Three records thus become nodes with intensities 0 and 1.
    EXPECT_FLOAT_EQ(f.frames[0].nodes[0].accentIntensity, 0.0f);
    EXPECT_FLOAT_EQ(f.frames[0].nodes[1].accentIntensity, 1.0f);
}

TEST(IldaParse, HostileColourTableCountReadsNoFurther)
{
    // Claims four billion colours in a file of a few bytes: nothing is allocated for it.
    std::string bytes = std::string("ILDA\0\0\0\3", 8);
    putU32(bytes, 0);
    putU32(bytes, 0xFFFFFFFFu);
    bytes += head(1, 1) + rec1(0, 0, 0x80, 0);
    const IldaFileRecord f = parseIlda(bytes);
    // Zero frames or one are both accepted; what counts is that parsing returns.
    EXPECT_LE(f.frames.size(), 1u);
}

// Third-party ILDA files from Debian's laserboy-indep: frame and point counts are read here
// from the section headers, independently of the reader.
namespace {

// What the header walk found in one file, with one entry in records for each frame.
struct HeaderCount
{
    size_t frames = 0;
    std::vector<size_t> records; // per frame, up to the last-point bit
};

// Steps from header to header for as long as a whole one starts with the ILDA mark. Sections of
// code 2 and 3 hold colours, so they are stepped over without counting as frames.
HeaderCount countFromHeaders(const std::string& d)
{
    HeaderCount c;
    size_t p = 0;
    // Going through uint8_t matters: a plain char above 0x7F may be negative and would spoil the
    // combined value.
    auto be16 = [&](size_t at) { return static_cast<size_t>((uint8_t(d[at]) << 8) | uint8_t(d[at + 1])); };
    while (p + 32 <= d.size() && d.compare(p, 4, "ILDA") == 0) {
        const int code = uint8_t(d[p + 7]);
        const size_t n = be16(p + 24);
        // Bytes per record for each format code; colours take three.
        const size_t size = code == 0 ? 8 : code == 1 ? 6 : code == 4 ? 10 : code == 5 ? 8 : 3;
        if (code != 2 && code != 3) {
            // A frame section without records marks the end of the file.
            if (n == 0)
                break;
            size_t points = 0;
            for (size_t i = 0; i < n; ++i) {
                ++points;
                // The status byte follows the coordinates: after 6 bytes with x, y and z, after 4
                // without z. For the third record of a code 0 section at offset 0 that is 32 + 2 *
                // 8 + 6 = 54.
                const size_t status = p + 32 + i * size + ((code == 0 || code == 4) ? 6 : 4);
                if (uint8_t(d[status]) & 0x80)
                    break;
            }
            ++c.frames;
            c.records.push_back(points);
        }
        // Moves on by the declared number of records even if the last-point bit came earlier.
        p += 32 + n * size;
    }
    return c;
}

} // namespace

TEST(IldaParse, DebianLaserBoyFiles)
{
    const std::filesystem::path folder("/usr/share/laserboy/ild");
    if (!std::filesystem::is_directory(folder))
        GTEST_SKIP() << "laserboy-indep is not installed: no third-party ILDA files in " << folder;
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".ild")
            continue;
        ++files;
        const std::string bytes = readFile(entry.path().string());
        const HeaderCount expected = countFromHeaders(bytes);
        const IldaFileRecord f = parseIlda(bytes);
        ASSERT_EQ(f.frames.size(), expected.frames) << entry.path();
        ASSERT_GT(f.frames.size(), 0u) << entry.path();
        for (size_t i = 0; i < f.frames.size(); ++i) {
            // Every record is either its own node or a repeat counted on the node before.
            double points = 0;
            // Nodes with intensities 0 and 1 add up to 1 + 2 = 3 records.
            for (const auto& n : f.frames[i].nodes)
                points += 1.0 + n.accentIntensity;
            EXPECT_EQ(points, static_cast<double>(expected.records[i])) << entry.path() << " frame " << i;
        }
    }
    // A folder without a single .ild file would skip the loop body, so it must fail here.
    EXPECT_GT(files, 0u);
}

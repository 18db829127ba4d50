/*
 * Checks the palette file formats from both sides: written bytes are compared with hex fixtures or
 * expected text, and the readers are fed those bytes as well as hand-built input. A palette is
 * flattened by entries() into pairs of name and colour, so that whole contents can be compared.
 * Writers and readers travel as function pointers through writtenWith() and readWith(), which lets
 * one table run several formats through the same steps. Damaged input is expected to keep the
 * records that could be read.
 */
#include "engine/geometry/frames/colorpalette.h"

#include "engine/geometry/frames/paletteformats.h"
#include "engine/model/palettecolor.h"
#include "tests/support/showfiletestutil.h"
#include "tests/support/testfiles.h"
#include "tests/support/testpaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

using KX::ColorPalette;
using KX::PaletteColor;

namespace {

std::string hexFixture(const std::string& name)
{
    const std::string text = KXTest::readFile(KXTest::dataPath("geometry/palettes/" + name));
    EXPECT_FALSE(text.empty()) << name;
    return KXTest::bytesFromHexText(text);
}

struct Entry
{
    std::string name;
    uint32_t colour;
    bool operator==(const Entry& o) const { return name == o.name && colour == o.colour; }
};

std::ostream& operator<<(std::ostream& out, const Entry& e)
{
    return out << '"' << e.name << "\" " << std::hex << e.colour << std::dec;
}

// Copies names and colours in child order. The cast is unchecked, so the children must all be
// PaletteColor objects.
std::vector<Entry> entries(const ColorPalette& p)
{
    std::vector<Entry> out;
    for (const KX::ShowFileItem* c : p.children())
        out.push_back({c->name(), static_cast<const PaletteColor*>(c)->color()});
    return out;
}

// The palette the fixtures hold: a named, an unnamed translucent and a named entry.
std::unique_ptr<ColorPalette> threeEntries()
{
    auto p = std::make_unique<ColorPalette>();
    p->setName("Mine");
    for (const Entry& e : {Entry{"Red", 0xFFFF0000u}, Entry{"", 0x80123456u}, Entry{"Sky", 0xFF00A0FFu}}) {
        auto* c = new PaletteColor(e.colour);
        c->setName(e.name);
        p->appendChild(c);
    }
    return p;
}

using Writer = void (ColorPalette::*)(std::ostream&) const;
using Reader = std::unique_ptr<ColorPalette> (*)(std::istream&);

std::string writtenWith(const ColorPalette& p, Writer write)
{
    std::ostringstream out(std::ios::binary);
    (p.*write)(out);
    EXPECT_TRUE(out.good());
    return out.str();
}

// A null result is a failure, not an accepted answer to bad input: the tests dereference the
// returned pointer without a check of their own.
std::unique_ptr<ColorPalette> readWith(Reader read, const std::string& bytes)
{
    std::istringstream in(bytes, std::ios::binary);
    std::unique_ptr<ColorPalette> p = read(in);
    EXPECT_NE(p, nullptr);
    return p;
}

std::string repeat(const std::string& s, size_t n)
{
    std::string out;
    for (size_t i = 0; i < n; ++i)
        out += s;
    return out;
}

// The header is matched exactly: 14 blanks, 26 characters, carriage return and line feed, 42 bytes
// in all. HeScanReading varies these parts one at a time.
const std::string kHeScanHeader = std::string(14, ' ') + "Farbpalette fuer HE-Scan_2\r\n";

}  // namespace

TEST(PaletteFiles, BinaryWritesAreByteExact)
{
    struct Case
    {
        const char* fixture;
        Writer write;
        Reader read;
        std::vector<Entry> readBack;  // the first three entries
        bool named;
    } cases[] = {
        {"three_entries.kxb.hex", &ColorPalette::writeKxbPalette, &ColorPalette::readKxbPalette,
         {{"Red", 0xFFFF0000u}, {"", 0xFF123456u}, {"Sky", 0xFF00A0FFu}}, true},
        {"three_entries.pal.hex", &ColorPalette::writePal, &ColorPalette::readPal,
         {{"", 0xFFFF0000u}, {"", 0xFF123456u}, {"", 0xFF00A0FFu}}, false},
        {"three_entries.rgb.hex", &ColorPalette::writeRgb, &ColorPalette::readRgb,
         {{"", 0xFFFF0000u}, {"", 0xFF123456u}, {"", 0xFF00A0FFu}}, false},
    };
    const std::unique_ptr<ColorPalette> palette = threeEntries();
    for (const Case& c : cases) {
        const std::string expected = hexFixture(c.fixture);
        const std::string bytes = writtenWith(*palette, c.write);
        EXPECT_EQ(KXTest::hex(bytes), KXTest::hex(expected)) << c.fixture;

        // Read back: 64 records, the padding black and unnamed; alpha is not kept.
        const std::unique_ptr<ColorPalette> read = readWith(c.read, bytes);
        const std::vector<Entry> got = entries(*read);
        ASSERT_EQ(got.size(), 64u) << c.fixture;
        EXPECT_EQ(std::vector<Entry>(got.begin(), got.begin() + 3), c.readBack) << c.fixture;
        for (size_t i = 3; i < 64; ++i)
            EXPECT_EQ(got[i], (Entry{"", 0xFF000000u})) << c.fixture << " entry " << i;
        EXPECT_EQ(read->name(), c.named ? "Mine" : "") << c.fixture;
    }
}

TEST(PaletteFiles, HeScanWriteIsByteExact)
{
    const std::string bytes = writtenWith(*threeEntries(), &ColorPalette::writeHeScanPalette);
    const std::string head = hexFixture("three_entries_head.hep.hex");
    ASSERT_GE(bytes.size(), head.size());
    EXPECT_EQ(KXTest::hex(bytes.substr(0, head.size())), KXTest::hex(head));
    // The rest: black slots up to 4096, empty slots up to 4369, then one filler line per colour line.
    const std::string tail = repeat(" 0 \r\n", 3 * (4096 - 4)) + repeat("\r\n", 3 * (4369 - 4096)) +
                             repeat("RealPalette not used\r\n", 13107);
    // The head covers the header and the first four slots, so the tail has 3 * 4092 = 12276 zero
    // lines, 3 * 273 = 819 empty lines and 3 * 4369 = 13107 filler lines. A plain truth check
    // keeps a mismatch from printing them.
    EXPECT_TRUE(bytes.substr(head.size()) == tail);
    EXPECT_EQ(bytes.size(), head.size() + tail.size());

    // Read back: 4096 entries, the black slots included; unnamed palette.
    const std::unique_ptr<ColorPalette> read = readWith(&ColorPalette::readHeScanPalette, bytes);
    // Reading ends after 4096 colours because the next slot is written as empty lines, and an
    // empty line stops the reader. Zero lines are real colours and come back as opaque black.
    const std::vector<Entry> got = entries(*read);
    ASSERT_EQ(got.size(), 4096u);
    EXPECT_EQ(got[0], (Entry{"", 0xFFFF0000u}));
    EXPECT_EQ(got[1], (Entry{"", 0xFF123456u}));
    EXPECT_EQ(got[2], (Entry{"", 0xFF00A0FFu}));
    EXPECT_EQ(got[4095], (Entry{"", 0xFF000000u}));
    EXPECT_EQ(read->name(), "");
}

// Pins the limits of the writer: fewer than 4096 entries are filled up with black slots, 4096 to
// 4369 come back as they are, and the surplus beyond 4369 is cut, so 5000 entries read back as
// 4369.
TEST(PaletteFiles, HeScanSlotsBeyondThePalette)
{
    struct Case
    {
        unsigned entries;
        size_t readBack;
    } cases[] = {{0, 4096}, {4096, 4096}, {4200, 4200}, {4369, 4369}, {5000, 4369}};
    for (const Case& c : cases) {
        ColorPalette p;
        // With 0 entries the palette stays empty, since entries - 1 would wrap around to the
        // largest unsigned value.
        if (c.entries > 0)
            p.setColor(c.entries - 1, 0xFF010203u);
        const std::string bytes = writtenWith(p, &ColorPalette::writeHeScanPalette);
        EXPECT_EQ(readWith(&ColorPalette::readHeScanPalette, bytes)->childCount(), c.readBack) << c.entries;
    }
}

// The reader takes one number per line and three lines per colour, red first. A colour counts once
// its three lines are complete; a line without a number or without a line feed ends the reading
// but keeps the earlier colours.
TEST(PaletteFiles, HeScanReading)
{
    struct Case
    {
        const char* what;
        // Numbers keep their lowest byte: 300, 256 and -1 become 0x2C, 0x00 and 0xFF, giving
        // 0xFF2C00FF. The line limit counts the carriage return but not the line feed: 509 blanks,
        // the digit and the carriage return make 511, and one blank more stops the reader.
        std::string text;
        bool header;
        std::vector<uint32_t> colours;
    } cases[] = {
        {"numbers with white space and line ends", kHeScanHeader + " 1 \r\n2\r\n\t 3\r\n", true, {0xFF010203u}},
        {"taken modulo 256", kHeScanHeader + " 300 \r\n256\r\n-1\r\n", true, {0xFF2C00FFu}},
        {"an overflow saturates", kHeScanHeader + " 99999999999999999999999 \r\n0\r\n0\r\n", true, {0xFFFF0000u}},
        {"a plus sign", kHeScanHeader + "+7\r\n8 junk\r\n9\r\n", true, {0xFF070809u}},
        {"an incomplete colour is dropped", kHeScanHeader + "1\r\n2\r\n3\r\n4\r\n5\r\n", true, {0xFF010203u}},
        {"stops at a line without a number",
         kHeScanHeader + "1\r\n2\r\n3\r\nx\r\n4\r\n5\r\n6\r\n", true, {0xFF010203u}},
        {"stops at an empty line", kHeScanHeader + "1\r\n2\r\n3\r\n\r\n4\r\n5\r\n6\r\n", true, {0xFF010203u}},
        {"a last line without line feed is not read", kHeScanHeader + "1\r\n2\r\n3\r\n4\r\n5\r\n6", true,
         {0xFF010203u}},
        {"a line of 511 characters is read", kHeScanHeader + std::string(509, ' ') + "9\r\n8\r\n7\r\n", true,
         {0xFF090807u}},
        {"a line of 512 characters stops", kHeScanHeader + std::string(510, ' ') + "9\r\n8\r\n7\r\n", true, {}},
        {"header without carriage return", std::string(14, ' ') + "Farbpalette fuer HE-Scan_2\n1\r\n2\r\n3\r\n",
         false, {}},
        {"header with 13 blanks", std::string(13, ' ') + "Farbpalette fuer HE-Scan_2\r\n1\r\n2\r\n3\r\n", false,
         {}},
        {"header cut by the end of the file", std::string(14, ' ') + "Farbpalette fuer HE-Scan_2\r", false, {}},
        {"empty file", "", false, {}},
        {"header only", kHeScanHeader, true, {}},
    };
    for (const Case& c : cases) {
        // The reader reports a bad header on standard output. googletest allows one capture at a
        // time, so the text has to be fetched before the next case starts another.
        testing::internal::CaptureStdout();
        const std::unique_ptr<ColorPalette> p = readWith(&ColorPalette::readHeScanPalette, c.text);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(printed, c.header ? "" : "invalid file header!") << c.what;
        std::vector<uint32_t> got;
        for (const Entry& e : entries(*p))
            got.push_back(e.colour);
        EXPECT_EQ(got, c.colours) << c.what;
    }
}

TEST(PaletteFiles, KxbReading)
{
    const std::string header(48, '\x01');
    // Builds the count as four bytes, lowest first: 2 becomes 02 00 00 00 and -1 becomes FF FF FF
    // FF. The cast to unsigned keeps the shift well defined for negative numbers.
    auto count = [](int32_t n) {
        std::string s(4, '\0');
        for (int i = 0; i < 4; ++i)
            s[i] = static_cast<char>((static_cast<uint32_t>(n) >> (8 * i)) & 0xFF);
        return s;
    };
    // A record is a length byte, the name and nine more bytes, of which the first three are red,
    // green and blue; the values 1 to 6 must not show up in the result. The explicit size is
    // needed because a zero byte would end a plain C string.
    const std::string red = std::string("\x03Red") + std::string("\xFF\x00\x00\x01\x02\x03\x04\x05\x06", 9);
    const std::string blue = std::string("\x00", 1) + std::string("\x00\x00\xFF\x00\x00\x00\x00\x00\x00", 9);
    // "Grün" in the 16-bit form: 0xFF, marker 0xFFFE, length 4, then UTF-16LE.
    const std::string wide = std::string("\xFF\xFE\xFF\x04G\0r\0\xFC\0n\0", 12) + std::string(9, '\x10');
    struct Case
    {
        const char* what;
        // The count is an upper limit, not a promise: with one million or 0x7FFFFFFF the reading
        // ends with the data, and -1 reads nothing. A record cut in its name or colour bytes is
        // dropped as a whole.
        std::string bytes;
        const char* name;
        std::vector<Entry> entries;
    } cases[] = {
        {"two records", header + "\x02Pa" + count(2) + red + blue, "Pa", {{"Red", 0xFFFF0000u}, {"", 0xFF0000FFu}}},
        {"the count limits the records", header + "\x02Pa" + count(1) + red + blue, "Pa", {{"Red", 0xFFFF0000u}}},
        {"more records promised than there are", header + "\x02Pa" + count(1000000) + red, "Pa",
         {{"Red", 0xFFFF0000u}}},
        {"the largest count", header + "\x02Pa" + count(0x7FFFFFFF) + red + blue, "Pa",
         {{"Red", 0xFFFF0000u}, {"", 0xFF0000FFu}}},
        {"a negative count reads nothing", header + "\x02Pa" + count(-1) + red, "Pa", {}},
        {"a record cut in its colour bytes", header + "\x02Pa" + count(2) + red + blue.substr(0, 5), "Pa",
         {{"Red", 0xFFFF0000u}}},
        {"a record cut in its name", header + "\x02Pa" + count(2) + red + "\x09Na", "Pa", {{"Red", 0xFFFF0000u}}},
        {"a name longer than the file", header + "\x02Pa" + count(2) + std::string("\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 7),
         "Pa", {}},
        {"a 16-bit name", header + "\x02Pa" + count(1) + wide, "Pa", {{"Gr\xC3\xBCn", 0xFF101010u}}},
        {"no count", header + "\x02Pa" + "\x01\x00", "Pa", {}},
        {"no name", header, "", {}},
        {"short header", std::string(47, '\0'), "", {}},
        {"equal entry names stay", header + std::string(1, '\0') + count(2) + red + red, "", {{"Red", 0xFFFF0000u}, {"Red", 0xFFFF0000u}}},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<ColorPalette> p = readWith(&ColorPalette::readKxbPalette, c.bytes);
        EXPECT_EQ(p->name(), c.name) << c.what;
        EXPECT_EQ(entries(*p), c.entries) << c.what;
    }
}

TEST(PaletteFiles, RecordFilesAreCutAtWholeRecords)
{
    struct Case
    {
        Reader read;
        // The pal records have nine bytes with the colour in bytes 3 to 5. In the 16-byte case the
        // second record already holds 0D 0E 0F there, but with seven of nine bytes it is still
        // dropped.
        std::string bytes;
        std::vector<uint32_t> colours;
    } cases[] = {
        {&ColorPalette::readRgb, std::string("\x01\x02\x03\x04\x05\x06\x07", 7), {0xFF010203u, 0xFF040506u}},
        {&ColorPalette::readRgb, "", {}},
        {&ColorPalette::readRgb, std::string("\xFF\xFF", 2), {}},
        {&ColorPalette::readPal, std::string("\x00\x00\x00\x0A\x0B\x0C\x00\x00\x00\x01\x01\x01\x0D\x0E\x0F\x01", 16),
         {0xFF0A0B0Cu}},
        {&ColorPalette::readPal, std::string(18, '\x20'), {0xFF202020u, 0xFF202020u}},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> got;
        // The palette is a temporary and gone before the loop body runs; this works because
        // entries() returns copies.
        for (const Entry& e : entries(*readWith(c.read, c.bytes)))
            got.push_back(e.colour);
        EXPECT_EQ(got, c.colours) << c.bytes.size() << " bytes";
    }
}

TEST(PaletteFiles, LargePalettesKeepEveryEntry)
{
    const std::unique_ptr<ColorPalette> he = ColorPalette::loadHeDefault();
    struct Case
    {
        Writer write;
        Reader read;
        // The totals follow from the record sizes: 3 and 9 bytes per entry, and 10 for an unnamed
        // kxb record, after 48 header bytes, 25 for the palette name with its length byte and 4
        // for the count, 41037 together.
        size_t bytes;
    } cases[] = {
        {&ColorPalette::writeRgb, &ColorPalette::readRgb, 4096 * 3},
        {&ColorPalette::writePal, &ColorPalette::readPal, 4096 * 9},
        {&ColorPalette::writeKxbPalette, &ColorPalette::readKxbPalette, 48 + 25 + 4 + 4096 * 10},
    };
    for (const Case& c : cases) {
        const std::string bytes = writtenWith(*he, c.write);
        EXPECT_EQ(bytes.size(), c.bytes);
        const std::vector<Entry> got = entries(*readWith(c.read, bytes));
        ASSERT_EQ(got.size(), 4096u);
        // Whole colours are compared, and reading sets alpha to 0xFF, so this relies on the
        // default palette being opaque throughout. The fatal check stops at the first mismatch.
        for (unsigned i = 0; i < 4096; ++i)
            ASSERT_EQ(got[i].colour, static_cast<const PaletteColor*>(he->child(i))->color()) << i;
    }
}

// These formats keep no alpha, so a last entry of 0x00000000 is stored as zeros and returns as
// 0xFF000000, black in place of transparent.
TEST(PaletteFiles, TransparentEntriesComeBackOpaqueBlack)
{
    for (auto load : {ColorPalette::loadPopelscanDefault, ColorPalette::loadVantorelDefault}) {
        const std::unique_ptr<ColorPalette> p = load();
        const unsigned last = p->childCount() - 1;
        ASSERT_EQ(static_cast<const PaletteColor*>(p->child(last))->color(), 0x00000000u);
        for (auto io : {std::make_pair(Writer(&ColorPalette::writeKxbPalette), Reader(&ColorPalette::readKxbPalette)),
                        std::make_pair(Writer(&ColorPalette::writePal), Reader(&ColorPalette::readPal)),
                        std::make_pair(Writer(&ColorPalette::writeRgb), Reader(&ColorPalette::readRgb)),
                        std::make_pair(Writer(&ColorPalette::writeHeScanPalette),
                                       Reader(&ColorPalette::readHeScanPalette))}) {
            const std::unique_ptr<ColorPalette> read = readWith(io.second, writtenWith(*p, io.first));
            ASSERT_GT(read->childCount(), last);
            EXPECT_EQ(static_cast<const PaletteColor*>(read->child(last))->color(), 0xFF000000u) << p->name();
        }
    }
}

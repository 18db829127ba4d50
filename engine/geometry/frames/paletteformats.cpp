/*
 * Converts palettes between byte strings and lists of ARGB colours in four layouts: text with one
 * channel per line, a binary form with names, and two forms of plain fixed-size records. The
 * parsers work on the whole content in memory and stop at the first piece that does not fit,
 * keeping the entries before it. The formatters fill short palettes up with black; stored colours
 * have no alpha, so parsed ones come back opaque.
 */
#include "engine/geometry/frames/paletteformats.h"

#include "engine/model/container/blockfile.h"
#include "engine/model/container/bytereader.h"

#include <algorithm>
#include <string_view>

namespace KX {

namespace {

// Expects channels of 0 to 255; a larger one would spill into its neighbour.
constexpr uint32_t opaque(uint32_t r, uint32_t g, uint32_t b)
{
    return 0xFF000000u | r << 16 | g << 8 | b;
}

// The carriage return belongs to the header because heScanLine removes just the line feed.
constexpr std::string_view kHeScanHeader = "              Farbpalette fuer HE-Scan_2\r";
constexpr unsigned kHeScanSlots = 4369;
// Slots below this without a colour are written as 0; those from here up to 4368 become blank
// lines.
constexpr unsigned kHeScanPaletteSlots = 4096;
// The binary formats are filled up to at least this many records, while longer palettes keep their
// full length.
constexpr unsigned kMinimumRecords = 64;

// A line as the HE-Scan reader takes it: up to a line feed (removed), at most 511 characters.
// False for a line longer than that or one the end of the data cuts off before its line feed.
bool heScanLine(const std::string& bytes, size_t& pos, std::string_view& line)
{
    const size_t feed = bytes.find('\n', pos);
    if (feed == std::string::npos || feed - pos > 511)
        return false;
    line = std::string_view(bytes.data() + pos, feed - pos);
    pos = feed + 1;
    return true;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// "%hhu": optional white space and sign, decimal digits; the value as strtoul gives it (a minus
// sign negates, an overflow saturates), kept modulo 256. False when no digit follows.
bool scanByte(std::string_view text, uint32_t& byte)
{
    size_t at = 0;
    while (at < text.size() && isSpace(text[at]))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    if (at >= text.size() || text[at] < '0' || text[at] > '9')
        return false;
    uint64_t value = 0;
    bool overflow = false;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        const uint64_t digit = static_cast<uint64_t>(text[at] - '0');
        // Tests before multiplying, so value never wraps. Once the flag is set the digits no
        // longer matter: the result saturates and the byte is 255, even after a minus sign.
        // Otherwise "300" gives 300 - 256 = 44 and "-1" gives 255.
        if (value > (UINT64_MAX - digit) / 10)
            overflow = true;
        else
            value = value * 10 + digit;
    }
    if (overflow)
        value = UINT64_MAX;
    else if (negative)
        value = 0 - value;
    byte = static_cast<uint32_t>(value & 0xFFu);
    return true;
}

PaletteFileRecord parseRecords(const std::string& bytes, size_t recordSize, size_t firstColourByte)
{
    PaletteFileRecord record;
    record.entries.reserve(bytes.size() / recordSize);
    // The subtraction cannot wrap because the position advances only past whole records. A shorter
    // rest is dropped: 20 bytes in records of 9 give 2 entries.
    for (size_t at = 0; bytes.size() - at >= recordSize; at += recordSize) {
        const auto* p = reinterpret_cast<const uint8_t*>(bytes.data()) + at + firstColourByte;
        record.entries.push_back({std::string(), opaque(p[0], p[1], p[2])});
    }
    return record;
}

void appendUnsigned(std::string& out, uint32_t v)
{
    out += std::to_string(v);
}

}  // namespace

PaletteFileRecord parseHeScanPalette(const std::string& bytes)
{
    PaletteFileRecord record;
    size_t pos = 0;
    std::string_view line;
    if (!heScanLine(bytes, pos, line) || line != kHeScanHeader) {
        record.headerValid = false;
        return record;
    }
    uint32_t channel[3];
    int have = 0;
    // Three lines make one colour, red first. A blank line holds no digit and ends the list, as
    // does a line of other text, and an incomplete triple is dropped. A palette of up to 4096
    // colours written by formatHeScanPalette therefore reads back as 4096 entries, ending at the
    // first blank slot.
    while (heScanLine(bytes, pos, line) && scanByte(line, channel[have])) {
        if (++have == 3) {
            record.entries.push_back({std::string(), opaque(channel[0], channel[1], channel[2])});
            have = 0;
        }
    }
    return record;
}

PaletteFileRecord parseKxbPalette(const std::string& bytes)
{
    PaletteFileRecord record;
    if (bytes.size() < 48)
        return record;
    // The 48 header bytes are skipped unchecked; formatKxbPalette fills them with six 8-byte
    // doubles.
    size_t pos = 48;
    if (!readArchiveString(bytes, pos, record.name))
        return record;
    ByteReader in(bytes);
    uint32_t count = 0;
    if (!in.seek(pos) || !in.u32le(count))
        return record;
    // Read as signed, so a count of 0x80000000 or more turns negative and yields the name without
    // entries.
    const int32_t n = static_cast<int32_t>(count);
    if (n <= 0)
        return record;
    // A record is at least a length byte and nine colour bytes.
    record.entries.reserve(std::min<uint64_t>(static_cast<uint64_t>(n), in.left() / 10));
    pos = in.pos();
    for (int32_t i = 0; i < n; ++i) {
        PaletteFileEntry entry;
        // A record that breaks off ends the list, and the entries before it are kept.
        if (!readArchiveString(bytes, pos, entry.name) || bytes.size() - pos < 9)
            break;
        const auto* p = reinterpret_cast<const uint8_t*>(bytes.data()) + pos;
        entry.colour = opaque(p[0], p[1], p[2]);
        pos += 9;
        record.entries.push_back(std::move(entry));
    }
    return record;
}

PaletteFileRecord parsePal(const std::string& bytes)
{
    // The colour is taken from bytes 3 to 5 of each record, one of the two places where formatPal
    // writes it.
    return parseRecords(bytes, 9, 3);
}

PaletteFileRecord parseRgb(const std::string& bytes)
{
    return parseRecords(bytes, 3, 0);
}

std::string formatHeScanPalette(const std::vector<uint32_t>& colours)
{
    std::string out;
    // Enough for the longest result: with three-digit channels in all slots the text comes to
    // about 380000 bytes, so it is never reallocated.
    out.reserve(400000);
    out.append(kHeScanHeader.data(), kHeScanHeader.size());
    out += '\n';
    for (unsigned slot = 0; slot < kHeScanSlots; ++slot) {
        // Writes red, green and blue on a line each. Colours past slot 4368 are left out, as the
        // number of slots is fixed.
        for (int shift : {16, 8, 0}) {
            if (slot < colours.size()) {
                out += ' ';
                appendUnsigned(out, (colours[slot] >> shift) & 0xFFu);
                out += " \r\n";
            } else if (slot < kHeScanPaletteSlots) {
                out += " 0 \r\n";
            } else {
                out += "\r\n";
            }
        }
    }
    for (unsigned line = 0; line < kHeScanSlots * 3; ++line)
        out += "RealPalette not used\r\n";
    return out;
}

std::string formatKxbPalette(const std::string& name, const std::vector<PaletteFileEntry>& entries)
{
    std::string out;
    // Six doubles 1.0 stand where the format keeps its header.
    for (int i = 0; i < 6; ++i)
        out.append("\x00\x00\x00\x00\x00\x00\xF0\x3F", 8);
    writeArchiveString(out, name, false);
    const size_t records = std::max<size_t>(kMinimumRecords, entries.size());
    const uint32_t count = static_cast<uint32_t>(records);
    // Lowest byte first, as parseKxbPalette reads it. The count includes the filler, so a palette
    // of 10 colours comes back with 64 entries.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((count >> shift) & 0xFFu));
    for (size_t i = 0; i < records; ++i) {
        if (i < entries.size()) {
            writeArchiveString(out, entries[i].name, false);
            const uint32_t c = entries[i].colour;
            const char r = static_cast<char>((c >> 16) & 0xFFu);
            const char g = static_cast<char>((c >> 8) & 0xFFu);
            const char b = static_cast<char>(c & 0xFFu);
            // The colour stands at bytes 0 to 2, where the parser takes it, and again at 6 to 8.
            const char bytes[9] = {r, g, b, 0, 0, 0, r, g, b};
            out.append(bytes, 9);
        } else {
            // One zero byte for an empty name and nine for the colour, so filler parses as an
            // unnamed black entry.
            out.append(10, '\0');
        }
    }
    return out;
}

std::string formatPal(const std::vector<uint32_t>& colours)
{
    const size_t records = std::max<size_t>(kMinimumRecords, colours.size());
    std::string out;
    out.reserve(records * 9);
    for (size_t i = 0; i < records; ++i) {
        if (i < colours.size()) {
            const char r = static_cast<char>((colours[i] >> 16) & 0xFFu);
            const char g = static_cast<char>((colours[i] >> 8) & 0xFFu);
            const char b = static_cast<char>(colours[i] & 0xFFu);
            const char bytes[9] = {r, g, b, r, g, b, 0, 0, 0};
            out.append(bytes, 9);
        } else {
            out.append(9, '\0');
        }
    }
    return out;
}

std::string formatRgb(const std::vector<uint32_t>& colours)
{
    // Ten colours still give 64 records, 192 bytes, the last 54 of them black.
    const size_t records = std::max<size_t>(kMinimumRecords, colours.size());
    std::string out;
    out.reserve(records * 3);
    for (size_t i = 0; i < records; ++i) {
        if (i < colours.size()) {
            out.push_back(static_cast<char>((colours[i] >> 16) & 0xFFu));
            out.push_back(static_cast<char>((colours[i] >> 8) & 0xFFu));
            out.push_back(static_cast<char>(colours[i] & 0xFFu));
        } else {
            out.append(3, '\0');
        }
    }
    return out;
}

}  // namespace KX

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace KX {

// The four foreign palette files as plain records: parsers over the file's bytes (never
// failing as a whole: what cannot be read is missing) and formatters giving a file's bytes.

struct PaletteFileEntry
{
    std::string name;
    uint32_t colour = 0xFF000000u;
};

struct PaletteFileRecord
{
    std::string name;          // only the LDS colour buffer carries one
    bool headerValid = true;   // false: a HE-Scan file whose first line is wrong (no entries)
    std::vector<PaletteFileEntry> entries;
};

// HE-Scan text palette (".hep"): a header line, then red, green and blue on a line each, lines
// ended by CR LF. Reading stops at a line without a number, one longer than 511 characters, or
// one that the end of the file cuts off before its line feed.
PaletteFileRecord parseHeScanPalette(const std::string& bytes);
// LDS colour buffer (".kxb"): 48 header bytes, the palette's name, an int32 count, then per
// entry its name and 9 colour bytes (red, green, blue first).
PaletteFileRecord parseKxbPalette(const std::string& bytes);
// LDS palette (".pal"): 9-byte records, red, green, blue in bytes 3..5.
PaletteFileRecord parsePal(const std::string& bytes);
// Raw RGB palette (".rgb"): 3-byte records red, green, blue.
PaletteFileRecord parseRgb(const std::string& bytes);

// 4369 colour slots (entries, then black up to 4096, then empty lines), then 13107 filler lines.
std::string formatHeScanPalette(const std::vector<uint32_t>& colours);
// At least 64 records; the ones past the entries have an empty name and zero bytes.
std::string formatKxbPalette(const std::string& name, const std::vector<PaletteFileEntry>& entries);
// At least 64 records each; the ones past the entries are zero bytes.
std::string formatPal(const std::vector<uint32_t>& colours);
std::string formatRgb(const std::vector<uint32_t>& colours);

}  // namespace KX

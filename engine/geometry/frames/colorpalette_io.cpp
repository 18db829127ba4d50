/*
 * Connects palette objects to the foreign file formats through streams. Reading takes the stream
 * into a string, lets a format parser turn it into a record and builds a new palette from that
 * record. Writing goes the other way: the entries are collected in child order, formatted into one
 * string and written in a single call. The formats themselves are handled by the parse and format
 * functions; the code here deals with streams and palette objects.
 */
#include "engine/geometry/frames/colorpalette.h"

#include "engine/geometry/frames/defaultpalettes.h"
#include "engine/geometry/frames/paletteformats.h"
#include "engine/model/container/bytereader.h"
#include "engine/model/palettecolor.h"

#include <iostream>
#include <string>
#include <vector>

namespace KX {

namespace {

// Palette files are small (a HE-Scan file, the largest, is some 350 kB); a stream that never
// ends is cut here and what came before it is read.
constexpr uint64_t kMaximumPaletteFile = uint64_t(64) << 20;

// Shared last step of the four readers. Entry order in the record becomes the palette index, and
// names are set even when they are empty.
std::unique_ptr<ColorPalette> paletteFrom(const PaletteFileRecord& record)
{
    auto palette = std::make_unique<ColorPalette>();
    palette->setName(record.name);
    std::vector<ShowFileItem*> entries;
    entries.reserve(record.entries.size());
    for (const PaletteFileEntry& e : record.entries) {
        auto* entry = new PaletteColor(e.colour);
        entry->setName(e.name);
        entries.push_back(entry);
    }
    palette->appendChildren(entries);
    return palette;
}

std::string streamBytes(std::istream& in)
{
    std::string bytes;
    // The limit comes to 67,108,864 bytes, which bounds the memory a read can take whatever the
    // stream delivers.
    readStreamBytes(in, bytes, kMaximumPaletteFile);
    return bytes;
}

void writeAll(std::ostream& out, const std::string& bytes)
{
    // Writes by length rather than up to a terminator, so zero bytes inside the data are kept.
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

std::unique_ptr<ColorPalette> ColorPalette::readHeScanPalette(std::istream& in)
{
    const PaletteFileRecord record = parseHeScanPalette(streamBytes(in));
    // A wrong header is only reported, not returned: the caller still gets a palette object, never
    // null, and must look at its entries to notice.
    if (!record.headerValid)
        std::cout << "invalid file header!" << std::flush;
    return paletteFrom(record);
}

std::unique_ptr<ColorPalette> ColorPalette::readKxbPalette(std::istream& in)
{
    return paletteFrom(parseKxbPalette(streamBytes(in)));
}

std::unique_ptr<ColorPalette> ColorPalette::readPal(std::istream& in)
{
    return paletteFrom(parsePal(streamBytes(in)));
}

std::unique_ptr<ColorPalette> ColorPalette::readRgb(std::istream& in)
{
    return paletteFrom(parseRgb(streamBytes(in)));
}

void ColorPalette::writeHeScanPalette(std::ostream& out) const
{
    writeAll(out, formatHeScanPalette(paletteItemColours(*this)));
}

void ColorPalette::writeKxbPalette(std::ostream& out) const
{
    // Collects the names along with the colours, which paletteItemColours() would drop. Children
    // that are no colour entry are left out, so the entries after them move up in the file.
    std::vector<PaletteFileEntry> entries;
    entries.reserve(childCount());
    for (const ShowFileItem* child : children()) {
        if (const auto* entry = dynamic_cast<const PaletteColor*>(child))
            entries.push_back({entry->name(), entry->color()});
    }
    writeAll(out, formatKxbPalette(name(), entries));
}

void ColorPalette::writePal(std::ostream& out) const
{
    writeAll(out, formatPal(paletteItemColours(*this)));
}

void ColorPalette::writeRgb(std::ostream& out) const
{
    writeAll(out, formatRgb(paletteItemColours(*this)));
}

}  // namespace KX

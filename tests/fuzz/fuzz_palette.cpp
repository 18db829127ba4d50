// Reads hostile palette files: the first byte picks the format (HE-Scan, LDS colour buffer, LDS
// palette, raw RGB), the rest is the file. Reading must end without a fault, every entry must
// stand for bytes of the file, and what is read must survive its own writer and reader.
#include "engine/geometry/frames/colorpalette.h"
#include "engine/geometry/frames/geometrytypes.h"
#include "engine/geometry/frames/paletteformats.h"
#include "engine/model/modeltypes.h"
#include "engine/model/palettecolor.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<uint32_t> colours(const KX::PaletteFileRecord& record)
{
    std::vector<uint32_t> out;
    for (const KX::PaletteFileEntry& e : record.entries)
        out.push_back(e.colour);
    return out;
}

void check(bool ok)
{
    if (!ok)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        KX::registerModelTypes();
        KX::registerGeometryTypes();
        // The HE-Scan reader's header message is not wanted in the fuzzer's output.
        std::cout.setstate(std::ios::failbit);
        return true;
    }();
    (void)registered;
    if (size < 1)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    std::istringstream in(bytes);
    std::unique_ptr<KX::ColorPalette> palette;
    KX::PaletteFileRecord record;
    switch (data[0] % 4) {
    case 0:
        record = KX::parseHeScanPalette(bytes);
        // Three lines of at least one digit and a line feed per entry.
        check(record.entries.size() * 6 <= bytes.size());
        palette = KX::ColorPalette::readHeScanPalette(in);
        if (record.headerValid && !record.entries.empty()) {
            const KX::PaletteFileRecord again = KX::parseHeScanPalette(KX::formatHeScanPalette(colours(record)));
            check(again.entries.size() >= std::min<size_t>(record.entries.size(), 4369));
            for (size_t i = 0; i < std::min<size_t>(record.entries.size(), 4369); ++i)
                check(again.entries[i].colour == record.entries[i].colour);
        }
        break;
    case 1: {
        record = KX::parseKxbPalette(bytes);
        check(record.entries.size() * 10 <= bytes.size());
        palette = KX::ColorPalette::readKxbPalette(in);
        const KX::PaletteFileRecord again = KX::parseKxbPalette(KX::formatKxbPalette(record.name, record.entries));
        check(again.entries.size() >= record.entries.size());
        for (size_t i = 0; i < record.entries.size(); ++i)
            check(again.entries[i].colour == record.entries[i].colour);
        break;
    }
    case 2:
        record = KX::parsePal(bytes);
        check(record.entries.size() == bytes.size() / 9);
        palette = KX::ColorPalette::readPal(in);
        check(colours(KX::parsePal(KX::formatPal(colours(record)))).size() >= record.entries.size());
        break;
    default:
        record = KX::parseRgb(bytes);
        check(record.entries.size() == bytes.size() / 3);
        palette = KX::ColorPalette::readRgb(in);
        check(KX::parseRgb(KX::formatRgb(colours(record))).entries.size() >= record.entries.size());
        break;
    }
    check(palette != nullptr && palette->childCount() == record.entries.size());
    for (unsigned i = 0; i < palette->childCount(); ++i)
        check(static_cast<const KX::PaletteColor*>(palette->child(i))->color() == record.entries[i].colour);
    return 0;
}

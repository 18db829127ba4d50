#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace KX {

class ShowFileItem;

// A built-in colour table: the palette's name and its opaque 0xAARRGGBB entries in order. The
// foreign frame readers decode colour indexes through these; the colour palette show object
// fills itself from them.
struct PaletteTable
{
    std::string name;
    std::vector<uint32_t> colours;
};

// "Default Palette for ILDA Files": the 64 colours of the ILDA default table.
const PaletteTable& ildaDefaultPalette();
// "LDS Default Color Palette": 11 colours.
const PaletteTable& ldsDefaultPalette();
// "HE Default Color Palette": 4096 colours, every 4-bit level of each channel.
const PaletteTable& heDefaultPalette();

// Replaces the name and every entry of a palette show object (type 0xB479B5, entries are
// PaletteColor children) by the table's.
void fillPaletteItem(ShowFileItem& palette, const std::string& name, const std::vector<uint32_t>& colours);
inline void fillPaletteItem(ShowFileItem& palette, const PaletteTable& table)
{
    fillPaletteItem(palette, table.name, table.colours);
}
// The entries of a palette show object in order; children that are no colour entry are passed over.
std::vector<uint32_t> paletteItemColours(const ShowFileItem& palette);

} // namespace KX

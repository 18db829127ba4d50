#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace KX {

class ShowFileItem;

// A built-in colour table: the palette's name and its 0xAARRGGBB entries in order, with the
// entries' names where the table has them (entryNames is then as long as colours, else empty).
// The foreign frame readers decode colour indexes through these; the colour palette show object
// fills itself from them.
struct PaletteTable
{
    std::string name;
    std::vector<uint32_t> colours;
    std::vector<std::string> entryNames;
};

// "Default Palette for ILDA Files": the 64 colours of the ILDA default table.
const PaletteTable& ildaDefaultPalette();
// "ILDA Standard Color Palette": 256 colours (primaries, three hue rings, tints, a grey ramp).
const PaletteTable& ildaStandardPalette();
// "DSP Standard Color Palette": 16 colours.
const PaletteTable& dspStandardPalette();
// "LDS Default Color Palette": 11 colours.
const PaletteTable& ldsDefaultPalette();
// "LDS Initial Color Palette": 16 colours.
const PaletteTable& ldsInitialPalette();
// "Popelscan Default Color Palette": 9 named colours, the last one transparent.
const PaletteTable& popelscanDefaultPalette();
// "Vantorel Default Color Palette": 15 named colours, the last one transparent.
const PaletteTable& vantorelDefaultPalette();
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

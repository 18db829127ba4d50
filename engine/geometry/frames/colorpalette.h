#pragma once

#include "engine/model/showfileitem.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include "engine/model/typeids.h"

namespace KX {

struct PaletteTable;

// An ordered list of named or unnamed ARGB colours: its entries are its PaletteColor children,
// an entry's place among them is its palette index. The palette has no data of its own.
//
// Built-in palettes and the readers of the foreign palette files each build a new palette; the
// readers never fail as a whole: what they cannot read is missing from the palette they return.
class ColorPalette : public ShowFileItem
{
public:
    static constexpr int kTypeId = TypeId::ColorPalette;
    static constexpr int ClassVersion = 1;

    ColorPalette();

    // Appends unnamed opaque black entries up to the index when needed, then sets that entry's
    // colour (the entry notifies its change).
    void setColor(unsigned index, uint32_t colour);
    // The first entry nearest to the colour by the squared distance of red, green and blue (alpha
    // ignored); -1 for an empty palette.
    int nearestColorIndex(uint32_t colour) const;

    // --- Built-in palettes --------------------------------------------------------------------
    static std::unique_ptr<ColorPalette> loadIldaDefault();
    static std::unique_ptr<ColorPalette> loadIldaStandard();
    static std::unique_ptr<ColorPalette> loadDspStandard();
    static std::unique_ptr<ColorPalette> loadLdsDefault();
    static std::unique_ptr<ColorPalette> loadLdsInitial();
    static std::unique_ptr<ColorPalette> loadPopelscanDefault();
    static std::unique_ptr<ColorPalette> loadVantorelDefault();
    static std::unique_ptr<ColorPalette> loadHeDefault();

    // --- Foreign palette files ----------------------------------------------------------------
    // Readers take a binary stream at the start of the file. Only the LDS colour buffer carries
    // the palette's name; the others leave the palette unnamed. A HE-Scan file with a wrong first
    // line prints "invalid file header!" and gives an empty palette.
    static std::unique_ptr<ColorPalette> readHeScanPalette(std::istream& in);  // ".hep"
    static std::unique_ptr<ColorPalette> readKxbPalette(std::istream& in);     // ".kxb"
    static std::unique_ptr<ColorPalette> readPal(std::istream& in);            // ".pal"
    static std::unique_ptr<ColorPalette> readRgb(std::istream& in);            // ".rgb"
    // Writers report nothing: the caller checks the stream. Alpha is not written.
    void writeHeScanPalette(std::ostream& out) const;
    void writeKxbPalette(std::ostream& out) const;
    void writePal(std::ostream& out) const;
    void writeRgb(std::ostream& out) const;

    bool acceptsChild(int typeId) const override;
    int typeId() const override { return kTypeId; }

private:
    static std::unique_ptr<ColorPalette> fromTable(const PaletteTable& table, bool nameFirst);
};

}  // namespace KX

/*
 * Edits, searches and builds palettes whose entries are child objects. The built-in loaders all go
 * through fromTable(), which turns a constant colour table into a fresh palette owned by the
 * caller. Lookups and edits address entries by child position and check each child's class by
 * dynamic_cast before using it, so a child of another class keeps its index but is never read or
 * recoloured.
 */
#include "engine/geometry/frames/colorpalette.h"

#include "engine/geometry/frames/defaultpalettes.h"
#include "engine/geometry/kernel/colorconversions.h"
#include "engine/model/palettecolor.h"
#include "engine/model/typeids.h"

#include <vector>

namespace KX {

ColorPalette::ColorPalette() : ShowFileItem(ClassVersion, true) {}

bool ColorPalette::acceptsChild(int typeId) const
{
    return typeId == static_cast<int>(TypeId::PaletteColor);
}

void ColorPalette::setColor(unsigned index, uint32_t colour)
{
    if (index >= childCount()) {
        std::vector<ShowFileItem*> fill;
        fill.reserve(static_cast<size_t>(index) + 1 - childCount());
        // Fills the gap including the index itself: with 2 children and index 5, the entries 2 to
        // 5 are created, four in all, and appended in one call.
        for (size_t i = childCount(); i <= index; ++i)
            fill.push_back(new PaletteColor);
        appendChildren(fill);
    }
    if (auto* entry = dynamic_cast<PaletteColor*>(child(index)))
        entry->setColor(colour);
}

int ColorPalette::nearestColorIndex(uint32_t colour) const
{
    int best = -1;
    int bestDistance = 0;
    for (unsigned i = 0; i < childCount(); ++i) {
        const auto* entry = dynamic_cast<const PaletteColor*>(child(i));
        if (!entry)
            continue;
        // An exact match ends the search, since no later entry can be nearer. Otherwise the strict
        // comparison below keeps the earlier of two equally distant entries, so the result depends
        // on entry order.
        const int d = colorDistanceSquared(entry->color(), colour);
        if (d == 0)
            return static_cast<int>(i);
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

// The flag only moves the setName() call before or after the entries are appended; name and
// entries come out the same either way.
std::unique_ptr<ColorPalette> ColorPalette::fromTable(const PaletteTable& table, bool nameFirst)
{
    auto palette = std::make_unique<ColorPalette>();
    if (nameFirst)
        palette->setName(table.name);
    std::vector<ShowFileItem*> entries;
    entries.reserve(table.colours.size());
    for (size_t i = 0; i < table.colours.size(); ++i) {
        auto* entry = new PaletteColor(table.colours[i]);
        // Tables without entry names have an empty list here, so their entries keep the name they
        // were constructed with.
        if (i < table.entryNames.size())
            entry->setName(table.entryNames[i]);
        entries.push_back(entry);
    }
    palette->appendChildren(entries);
    if (!nameFirst)
        palette->setName(table.name);
    return palette;
}

std::unique_ptr<ColorPalette> ColorPalette::loadIldaDefault()
{
    return fromTable(ildaDefaultPalette(), true);
}

std::unique_ptr<ColorPalette> ColorPalette::loadIldaStandard()
{
    return fromTable(ildaStandardPalette(), true);
}

std::unique_ptr<ColorPalette> ColorPalette::loadDspStandard()
{
    return fromTable(dspStandardPalette(), true);
}

std::unique_ptr<ColorPalette> ColorPalette::loadLdsDefault()
{
    return fromTable(ldsDefaultPalette(), true);
}

std::unique_ptr<ColorPalette> ColorPalette::loadLdsInitial()
{
    return fromTable(ldsInitialPalette(), true);
}

std::unique_ptr<ColorPalette> ColorPalette::loadPopelscanDefault()
{
    return fromTable(popelscanDefaultPalette(), true);
}

std::unique_ptr<ColorPalette> ColorPalette::loadVantorelDefault()
{
    return fromTable(vantorelDefaultPalette(), true);
}

std::unique_ptr<ColorPalette> ColorPalette::loadHeDefault()
{
    // This one is named after its entries are in.
    return fromTable(heDefaultPalette(), false);
}

}  // namespace KX

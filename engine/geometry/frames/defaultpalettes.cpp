#include "engine/geometry/frames/defaultpalettes.h"

#include "engine/model/palettecolor.h"
#include "engine/model/showfileitem.h"

namespace KX {

namespace {

constexpr uint32_t rgb(uint32_t r, uint32_t g, uint32_t b)
{
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

} // namespace

const PaletteTable& ildaDefaultPalette()
{
    static const PaletteTable table{"Default Palette for ILDA Files",
                                    {
                                        // red through yellow
                                        rgb(255, 0, 0),
                                        rgb(255, 16, 0),
                                        rgb(255, 32, 0),
                                        rgb(255, 48, 0),
                                        rgb(255, 64, 0),
                                        rgb(255, 80, 0),
                                        rgb(255, 96, 0),
                                        rgb(255, 112, 0),
                                        rgb(255, 128, 0),
                                        rgb(255, 144, 0),
                                        rgb(255, 160, 0),
                                        rgb(255, 176, 0),
                                        rgb(255, 192, 0),
                                        rgb(255, 208, 0),
                                        rgb(255, 224, 0),
                                        rgb(255, 240, 0),
                                        rgb(255, 255, 0),
                                        // yellow through green
                                        rgb(224, 255, 0),
                                        rgb(192, 255, 0),
                                        rgb(160, 255, 0),
                                        rgb(128, 255, 0),
                                        rgb(96, 255, 0),
                                        rgb(64, 255, 0),
                                        rgb(32, 255, 0),
                                        rgb(0, 255, 0),
                                        // green through cyan
                                        rgb(0, 255, 36),
                                        rgb(0, 255, 73),
                                        rgb(0, 255, 109),
                                        rgb(0, 255, 146),
                                        rgb(0, 255, 182),
                                        rgb(0, 255, 219),
                                        rgb(0, 255, 255),
                                        // cyan through blue
                                        rgb(0, 227, 255),
                                        rgb(0, 198, 255),
                                        rgb(0, 170, 255),
                                        rgb(0, 142, 255),
                                        rgb(0, 113, 255),
                                        rgb(0, 85, 255),
                                        rgb(0, 56, 255),
                                        rgb(0, 28, 255),
                                        rgb(0, 0, 255),
                                        // blue through magenta
                                        rgb(32, 0, 255),
                                        rgb(64, 0, 255),
                                        rgb(96, 0, 255),
                                        rgb(128, 0, 255),
                                        rgb(160, 0, 255),
                                        rgb(192, 0, 255),
                                        rgb(224, 0, 255),
                                        rgb(255, 0, 255),
                                        // magenta through white
                                        rgb(255, 32, 255),
                                        rgb(255, 64, 255),
                                        rgb(255, 96, 255),
                                        rgb(255, 128, 255),
                                        rgb(255, 160, 255),
                                        rgb(255, 192, 255),
                                        rgb(255, 224, 255),
                                        rgb(255, 255, 255),
                                        // white through red
                                        rgb(255, 224, 224),
                                        rgb(255, 192, 192),
                                        rgb(255, 160, 160),
                                        rgb(255, 128, 128),
                                        rgb(255, 96, 96),
                                        rgb(255, 64, 64),
                                        rgb(255, 32, 32),
                                    }};
    return table;
}

const PaletteTable& ldsDefaultPalette()
{
    static const PaletteTable table{"LDS Default Color Palette",
                                    {rgb(255, 255, 255), rgb(255, 0, 0), rgb(255, 128, 0), rgb(255, 255, 0),
                                     rgb(0, 255, 0), rgb(0, 255, 255), rgb(0, 128, 255), rgb(0, 0, 255),
                                     rgb(128, 0, 255), rgb(255, 0, 255), rgb(255, 128, 255)}};
    return table;
}

const PaletteTable& heDefaultPalette()
{
    static const PaletteTable table = [] {
        PaletteTable t{"HE Default Color Palette", {}};
        t.colours.reserve(4096);
        for (uint32_t i = 0; i < 4096; ++i)
            t.colours.push_back(rgb(((i >> 8) & 15) * 17, ((i >> 4) & 15) * 17, (i & 15) * 17));
        return t;
    }();
    return table;
}

void fillPaletteItem(ShowFileItem& palette, const std::string& name, const std::vector<uint32_t>& colours)
{
    palette.beginBatch();
    palette.clearChildren();
    palette.setName(name);
    std::vector<ShowFileItem*> entries;
    entries.reserve(colours.size());
    for (uint32_t c : colours)
        entries.push_back(new PaletteColor(c));
    palette.appendChildren(entries);
    palette.changed();
    palette.endBatch();
}

std::vector<uint32_t> paletteItemColours(const ShowFileItem& palette)
{
    std::vector<uint32_t> colours;
    colours.reserve(palette.childCount());
    for (const ShowFileItem* child : palette.children()) {
        if (const auto* entry = dynamic_cast<const PaletteColor*>(child))
            colours.push_back(entry->color());
    }
    return colours;
}

} // namespace KX

/*
 * Supplies the built-in colour tables and moves colours between plain vectors and palette objects.
 * Each table is a function-local static, built on the first call and then shared by all callers as
 * a constant reference that stays valid until the program ends. Two of them are computed by a
 * lambda, the others are written out. A colour's position is its index for whoever decodes through
 * the table, so inserting, removing or sorting entries changes the meaning of every index behind
 * the change.
 */
#include "engine/geometry/frames/defaultpalettes.h"

#include "engine/model/palettecolor.h"
#include "engine/model/showfileitem.h"

#include <algorithm>

namespace KX {

namespace {

// Packs an opaque colour. The channels are not masked, so each must lie in 0 to 255 or it spills
// into its neighbour; rgb(255, 128, 0) gives 0xFFFF8000.
constexpr uint32_t rgb(uint32_t r, uint32_t g, uint32_t b)
{
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

} // namespace

const PaletteTable& ildaDefaultPalette()
{
    // The hue legs hold 17, 8, 7, 9, 8, 8 and 7 entries, 64 in all. The last one stops a step
    // short of pure red, so going on from index 63 to index 0 closes the circle without a
    // duplicate.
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
                                    },
                                    {}};
    return table;
}

const PaletteTable& ildaStandardPalette()
{
    static const PaletteTable table = [] {
        PaletteTable t{"ILDA Standard Color Palette", {}, {}};
        std::vector<uint32_t>& c = t.colours;
        // The parts below must add up to 256 in this order: 8 primaries (0 to 7), three rings of
        // 66 (8 to 205), 24 tints and shades (206 to 229), one single colour (230) and 25 greys
        // (231 to 255).
        c.reserve(256);
        for (uint32_t colour : {rgb(0, 0, 0), rgb(255, 255, 255), rgb(255, 0, 0), rgb(255, 255, 0), rgb(0, 255, 0),
                                rgb(0, 255, 255), rgb(0, 0, 255), rgb(255, 0, 255)})
            c.push_back(colour);
        // Three hue rings (light, full, dark): six legs of 11 steps from corner to corner, one
        // channel moving per leg by nearest(s * (hi - lo) / 11), halves rounded up.
        struct Ring
        {
            uint32_t lo, hi;
        };
        for (const Ring ring : {Ring{128, 255}, Ring{0, 255}, Ring{0, 128}}) {
            // Red, yellow, green, cyan, blue, magenta: which channels stand at the high level.
            const bool corners[6][3] = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}, {1, 0, 1}};
            for (int leg = 0; leg < 6; ++leg) {
                const bool* from = corners[leg];
                // The remainder closes the ring: leg 5 runs from magenta back to red.
                const bool* to = corners[(leg + 1) % 6];
                // Step 11 would be the next corner, which the following leg emits as its own step
                // 0; stopping at 10 avoids doubled corners and gives 6 * 11 = 66 colours per ring.
                for (uint32_t s = 0; s < 11; ++s) {
                    // Integer rounding: adding half the divisor before dividing by 22 rounds to
                    // the nearest value. In the full ring, s = 5 gives (2 * 5 * 255 + 11) / 22 =
                    // 2561 / 22 = 116.
                    const uint32_t step = (2 * s * (ring.hi - ring.lo) + 11) / 22;
                    uint32_t channel[3];
                    for (int k = 0; k < 3; ++k) {
                        // A channel equal at both corners holds its level, while the differing one
                        // rises from low or falls from high. At s = 5 in the full ring, red to
                        // yellow gives (255, 116, 0) and yellow to green gives (139, 255, 0).
                        if (from[k] == to[k])
                            channel[k] = from[k] ? ring.hi : ring.lo;
                        else
                            channel[k] = to[k] ? ring.lo + step : ring.hi - step;
                    }
                    c.push_back(rgb(channel[0], channel[1], channel[2]));
                }
            }
        }
        // Per hue four tints and shades: (255, others 192), (255, 64), (192, 0), (64, 0).
        const bool hues[6][3] = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}, {1, 0, 1}};
        // The first number goes to the channels that are set in the hue, the second to the others.
        // Red thus yields (255, 192, 192), (255, 64, 64), (192, 0, 0) and (64, 0, 0).
        const uint32_t levels[4][2] = {{255, 192}, {255, 64}, {192, 0}, {64, 0}};
        for (const auto& hue : hues) {
            for (const auto& level : levels)
                c.push_back(rgb(hue[0] ? level[0] : level[1], hue[1] ? level[0] : level[1], hue[2] ? level[0] : level[1]));
        }
        // Belongs to no series, but holds index 230; without it the whole grey ramp would shift by
        // one.
        c.push_back(rgb(255, 96, 96));
        // Grey ramp from white to black: min(255, nearest(256 * (24 - k) / 24)).
        for (uint32_t k = 0; k <= 24; ++k) {
            // At k = 0 the rounded value is 256, one too many for a channel: unclamped, rgb()
            // would pack it as 0xFF010100, nearly black instead of white. Further on, k = 1 gives
            // 245, k = 12 gives 128 and k = 24 gives 0.
            const uint32_t grey = std::min<uint32_t>(255, (2 * 256 * (24 - k) + 24) / 48);
            c.push_back(rgb(grey, grey, grey));
        }
        return t;
    }();
    return table;
}

const PaletteTable& dspStandardPalette()
{
    static const PaletteTable table{
        "DSP Standard Color Palette",
        {rgb(255, 255, 255), rgb(255, 128, 128), rgb(128, 255, 128), rgb(128, 128, 255), rgb(255, 0, 0),
         rgb(255, 128, 0), rgb(255, 255, 0), rgb(128, 255, 0), rgb(0, 255, 0), rgb(0, 255, 128), rgb(0, 255, 255),
         rgb(0, 128, 255), rgb(0, 0, 255), rgb(128, 0, 255), rgb(255, 0, 255), rgb(255, 0, 128)},
        {}};
    return table;
}

const PaletteTable& ldsInitialPalette()
{
    // White stands at both index 0 and index 1. The second one has to stay, as dropping it would
    // move every colour after it.
    static const PaletteTable table{
        "LDS Initial Color Palette",
        {rgb(255, 255, 255), rgb(255, 255, 255), rgb(255, 127, 127), rgb(255, 0, 0), rgb(255, 127, 0),
         rgb(255, 255, 0), rgb(127, 255, 0), rgb(0, 255, 0), rgb(0, 255, 127), rgb(127, 255, 127), rgb(0, 255, 255),
         rgb(127, 127, 255), rgb(0, 127, 255), rgb(0, 0, 255), rgb(127, 0, 255), rgb(255, 0, 255)},
        {}};
    return table;
}

const PaletteTable& popelscanDefaultPalette()
{
    // Written as raw values because the last entry needs alpha 0, which rgb() cannot produce.
    // Colours and names are matched by position, so both lists must be edited together. "Blank"
    // and "Transparent" differ in alpha alone.
    static const PaletteTable table{
        "Popelscan Default Color Palette",
        {0xFF000000, 0xFFFF0000, 0xFFFFFF00, 0xFF00FF00, 0xFF00FFFF, 0xFF0000FF, 0xFFFF00FF, 0xFFFFFFFF, 0x00000000},
        {"Blank", "Red", "Yellow", "Green", "Aqua", "Blue", "Purple", "White", "Transparent"}};
    return table;
}

const PaletteTable& vantorelDefaultPalette()
{
    static const PaletteTable table{"Vantorel Default Color Palette",
                                    {0xFFFFFFFF, 0xFFFF0000, 0xFFFF7F00, 0xFFFFFF00, 0xFF7FFF00, 0xFF00FF00, 0xFF00FF7F,
                                     0xFF00FFFF, 0xFF007FFF, 0xFF0000FF, 0xFF7F00FF, 0xFFFF00FF, 0xFFFF007F, 0xFF000000,
                                     0x00000000},
                                    {"White", "Red", "Orange", "Yellow", "Lime", "Green", "Mint", "Cyan", "Cobalt",
                                     "Blue", "Violet", "Magenta", "Pink", "Black", "Transparent"}};
    return table;
}

const PaletteTable& ldsDefaultPalette()
{
    static const PaletteTable table{"LDS Default Color Palette",
                                    {rgb(255, 255, 255), rgb(255, 0, 0), rgb(255, 128, 0), rgb(255, 255, 0),
                                     rgb(0, 255, 0), rgb(0, 255, 255), rgb(0, 128, 255), rgb(0, 0, 255),
                                     rgb(128, 0, 255), rgb(255, 0, 255), rgb(255, 128, 255)},
                                    {}};
    return table;
}

const PaletteTable& heDefaultPalette()
{
    static const PaletteTable table = [] {
        PaletteTable t{"HE Default Color Palette", {}, {}};
        t.colours.reserve(4096);
        // The index itself is the colour in 4-bit channels: red in bits 8 to 11, green in 4 to 7,
        // blue in 0 to 3. Multiplying by 17 stretches 0 to 15 exactly onto 0 to 255. Index 0x2A7
        // gives red 2 * 17 = 34, green 10 * 17 = 170 and blue 7 * 17 = 119.
        for (uint32_t i = 0; i < 4096; ++i)
            t.colours.push_back(rgb(((i >> 8) & 15) * 17, ((i >> 4) & 15) * 17, (i & 15) * 17));
        return t;
    }();
    return table;
}

void fillPaletteItem(ShowFileItem& palette, const std::string& name, const std::vector<uint32_t>& colours)
{
    // Clearing, renaming, appending and the change notice all sit between beginBatch() and
    // endBatch(). The two calls must stay paired, so an early return added in between would have
    // to end the batch as well.
    palette.beginBatch();
    palette.clearChildren();
    palette.setName(name);
    std::vector<ShowFileItem*> entries;
    entries.reserve(colours.size());
    // Only colours arrive here, so the new entries get no names, even when the table they come
    // from has some.
    for (uint32_t c : colours)
        entries.push_back(new PaletteColor(c));
    palette.appendChildren(entries);
    palette.changed();
    palette.endBatch();
}

std::vector<uint32_t> paletteItemColours(const ShowFileItem& palette)
{
    std::vector<uint32_t> colours;
    // The child count is an upper bound, since children of another class are skipped. Positions in
    // the result can then differ from child positions: if the second of three children is skipped,
    // the third one's colour lands at position 1.
    colours.reserve(palette.childCount());
    for (const ShowFileItem* child : palette.children()) {
        if (const auto* entry = dynamic_cast<const PaletteColor*>(child))
            colours.push_back(entry->color());
    }
    return colours;
}

} // namespace KX

/*
 * Checks a palette whose entries are child objects, each holding one 32-bit colour with alpha in
 * the top byte. The types are registered during static initialisation, so the factory knows them
 * before the first test runs. Most tests flatten a palette into a plain vector of colours and
 * compare that with literal values. They cover what a palette accepts as a child, copying by clone
 * and by a write and read, growth on setting a colour, the nearest-colour search, and the built-in
 * tables.
 */
#include "engine/geometry/frames/colorpalette.h"

#include "engine/geometry/frames/geometrytypes.h"
#include "engine/model/palettecolor.h"
#include "engine/model/typefactory.h"
#include "tests/support/showfiletestutil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using KX::ColorPalette;
using KX::PaletteColor;

namespace {

// The comma expression calls the registration for its effect and yields true. Being a
// namespace-scope constant, it is evaluated before main starts the tests.
const bool registered = (KX::registerGeometryTypes(), true);

std::vector<uint32_t> colours(const ColorPalette& p)
{
    // The colours are copied out, so the result stays valid after the palette is gone. The cast is
    // unchecked and relies on a palette holding nothing but colour entries.
    std::vector<uint32_t> out;
    for (const KX::ShowFileItem* c : p.children())
        out.push_back(static_cast<const PaletteColor*>(c)->color());
    return out;
}

// Gives an opaque colour: rgb(255, 127, 0) is 0xFFFF7F00. Each argument must stay within 0 to 255,
// as a larger one would spill into the channel above it.
constexpr uint32_t rgb(uint32_t r, uint32_t g, uint32_t b)
{
    return 0xFF000000u | r << 16 | g << 8 | b;
}

}  // namespace

TEST(ColorPalette, IsTheFactorysClass)
{
    ASSERT_TRUE(registered);
    EXPECT_FALSE(KX::TypeFactory::instance().isPlaceholder(0xB479B5));
    std::unique_ptr<KX::ShowFileItem> made(KX::ShowFileItem::create(0xB479B5));
    auto* palette = dynamic_cast<ColorPalette*>(made.get());
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->version(), 1);
    EXPECT_TRUE(palette->propagates());
    EXPECT_EQ(palette->childCount(), 0u);
    // A palette takes colour entries but not another palette, whose id is its own.
    EXPECT_TRUE(palette->acceptsChild(0xB479B6));
    EXPECT_FALSE(palette->acceptsChild(0xB479B5));
    EXPECT_FALSE(palette->acceptsChild(0xB479BC));
    // No data of its own: the entries are the children.
    EXPECT_EQ(KXTest::classData(*palette), "");
}

TEST(ColorPalette, CloneAndBlockKeepTheEntries)
{
    // This palette has named entries and a fully transparent one, so a copy that lost names or
    // alpha would differ from it.
    std::unique_ptr<ColorPalette> p = ColorPalette::loadVantorelDefault();
    std::unique_ptr<KX::ShowFileItem> copy(p->clone());
    auto* cloned = dynamic_cast<ColorPalette*>(copy.get());
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(colours(*cloned), colours(*p));
    EXPECT_EQ(cloned->name(), "Vantorel Default Color Palette");
    EXPECT_EQ(cloned->child(3)->name(), "Yellow");

    // The second way to copy goes through the block format. Comparing the dumped trees covers more
    // than the colours, which alone would not show a lost name.
    std::unique_ptr<KX::ShowFileItem> read = KXTest::readFromBuffer(KXTest::writeToBuffer(*p));
    auto* readPalette = dynamic_cast<ColorPalette*>(read.get());
    ASSERT_NE(readPalette, nullptr);
    EXPECT_EQ(colours(*readPalette), colours(*p));
    EXPECT_EQ(KXTest::dumpTree(*readPalette), KXTest::dumpTree(*p));
}

TEST(ColorPalette, SetColourGrowsThePalette)
{
    ColorPalette p;
    // Setting index 5 of an empty palette first fills 0 to 4 with opaque black, giving six
    // entries.
    p.setColor(5, 0xFF123456u);
    EXPECT_EQ(colours(p), (std::vector<uint32_t>{0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u,
                                                 0xFF123456u}));
    for (const KX::ShowFileItem* c : p.children())
        EXPECT_FALSE(c->hasName());
    // An index that exists is overwritten in place, so the count stays at six. The alpha is stored
    // as given, here zero, and not forced to opaque.
    p.setColor(2, 0x00ABCDEFu);
    EXPECT_EQ(p.childCount(), 6u);
    EXPECT_EQ(colours(p)[2], 0x00ABCDEFu);
    p.setColor(0, 0xFFFFFFFFu);
    EXPECT_EQ(colours(p)[0], 0xFFFFFFFFu);
}

TEST(ColorPalette, NearestColourIndex)
{
    ColorPalette p;
    // Using the current count as the index appends one entry per step. Green is entered twice, at
    // 1 and 3, to show which of two equal entries wins.
    for (uint32_t c : {rgb(255, 0, 0), rgb(0, 255, 0), rgb(10, 10, 10), rgb(0, 255, 0), rgb(0, 0, 250)})
        p.setColor(p.childCount(), c);
    // The grey 128 differs from entry 2 by 118 in each channel and from the others by at least 122
    // in each, so entry 2 wins. For rgb(5, 200, 5) the two greens tie and the lower index is
    // returned.
    struct Case
    {
        uint32_t colour;
        int index;
    } cases[] = {
        {rgb(255, 0, 0), 0},
        {rgb(0, 255, 0), 1},             // equal to two entries: the first
        {0x0000FF00u, 1},                // alpha is ignored
        {rgb(240, 20, 20), 0},
        {rgb(0, 0, 0), 2},
        {rgb(0, 0, 255), 4},
        {rgb(5, 200, 5), 1},             // the first of two equally near entries
        {rgb(128, 128, 128), 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(p.nearestColorIndex(c.colour), c.index) << std::hex << c.colour;
    // An empty palette has no nearest entry and answers -1, which a caller must test before using
    // the result as an index.
    EXPECT_EQ(ColorPalette().nearestColorIndex(0xFF000000u), -1);
}

TEST(ColorPalette, BuiltInPalettes)
{
    // Each row names a loader and one entry to probe, so a palette appears once per probed entry.
    // In the table of 4096 the index holds four bits per channel and each digit is doubled: 0x7A3
    // gives 77, AA and 33.
    struct Case
    {
        std::unique_ptr<ColorPalette> (*load)();
        const char* name;
        unsigned count;
        unsigned index;
        uint32_t colour;
        const char* entryName;
    } cases[] = {
        {ColorPalette::loadIldaDefault, "Default Palette for ILDA Files", 64, 0, rgb(255, 0, 0), ""},
        {ColorPalette::loadIldaDefault, "Default Palette for ILDA Files", 64, 1, rgb(255, 16, 0), ""},
        {ColorPalette::loadIldaDefault, "Default Palette for ILDA Files", 64, 16, rgb(255, 255, 0), ""},
        {ColorPalette::loadIldaDefault, "Default Palette for ILDA Files", 64, 24, rgb(0, 255, 0), ""},
        {ColorPalette::loadIldaDefault, "Default Palette for ILDA Files", 64, 31, rgb(0, 255, 255), ""},
        {ColorPalette::loadIldaDefault, "Default Palette for ILDA Files", 64, 40, rgb(0, 0, 255), ""},
        {ColorPalette::loadIldaDefault, "Default Palette for ILDA Files", 64, 48, rgb(255, 0, 255), ""},
        {ColorPalette::loadIldaDefault, "Default Palette for ILDA Files", 64, 56, rgb(255, 255, 255), ""},
        {ColorPalette::loadIldaDefault, "Default Palette for ILDA Files", 64, 63, rgb(255, 32, 32), ""},
        {ColorPalette::loadIldaStandard, "ILDA Standard Color Palette", 256, 0, rgb(0, 0, 0), ""},
        {ColorPalette::loadDspStandard, "DSP Standard Color Palette", 16, 0, rgb(255, 255, 255), ""},
        {ColorPalette::loadDspStandard, "DSP Standard Color Palette", 16, 15, rgb(255, 0, 128), ""},
        {ColorPalette::loadLdsDefault, "LDS Default Color Palette", 11, 6, rgb(0, 128, 255), ""},
        {ColorPalette::loadLdsDefault, "LDS Default Color Palette", 11, 10, rgb(255, 128, 255), ""},
        {ColorPalette::loadLdsInitial, "LDS Initial Color Palette", 16, 1, rgb(255, 255, 255), ""},
        {ColorPalette::loadLdsInitial, "LDS Initial Color Palette", 16, 9, rgb(127, 255, 127), ""},
        {ColorPalette::loadLdsInitial, "LDS Initial Color Palette", 16, 15, rgb(255, 0, 255), ""},
        {ColorPalette::loadPopelscanDefault, "Popelscan Default Color Palette", 9, 0, 0xFF000000u, "Blank"},
        {ColorPalette::loadPopelscanDefault, "Popelscan Default Color Palette", 9, 4, 0xFF00FFFFu, "Aqua"},
        {ColorPalette::loadPopelscanDefault, "Popelscan Default Color Palette", 9, 8, 0x00000000u, "Transparent"},
        {ColorPalette::loadVantorelDefault, "Vantorel Default Color Palette", 15, 2, 0xFFFF7F00u, "Orange"},
        {ColorPalette::loadVantorelDefault, "Vantorel Default Color Palette", 15, 8, 0xFF007FFFu, "Cobalt"},
        {ColorPalette::loadVantorelDefault, "Vantorel Default Color Palette", 15, 12, 0xFFFF007Fu, "Pink"},
        {ColorPalette::loadVantorelDefault, "Vantorel Default Color Palette", 15, 14, 0x00000000u, "Transparent"},
        {ColorPalette::loadHeDefault, "HE Default Color Palette", 4096, 0x7A3, 0xFF77AA33u, ""},
        {ColorPalette::loadHeDefault, "HE Default Color Palette", 4096, 4095, 0xFFFFFFFFu, ""},
        {ColorPalette::loadHeDefault, "HE Default Color Palette", 4096, 0, 0xFF000000u, ""},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<ColorPalette> p = c.load();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->name(), c.name);
        // The count must be right before the entry is fetched, since the probed index is valid
        // only for a palette of that size.
        ASSERT_EQ(p->childCount(), c.count) << c.name;
        const auto* entry = dynamic_cast<const PaletteColor*>(p->child(c.index));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->color(), c.colour) << c.name << " entry " << c.index;
        EXPECT_EQ(entry->name(), c.entryName) << c.name << " entry " << c.index;
    }
    // Every entry of the tables without names is unnamed and opaque.
    for (auto load : {ColorPalette::loadIldaDefault, ColorPalette::loadIldaStandard, ColorPalette::loadDspStandard,
                      ColorPalette::loadLdsDefault, ColorPalette::loadLdsInitial, ColorPalette::loadHeDefault}) {
        // The two palettes with named entries are left out of this loop, because both also contain
        // a transparent colour.
        const std::unique_ptr<ColorPalette> p = load();
        for (const KX::ShowFileItem* e : p->children()) {
            EXPECT_FALSE(e->hasName()) << p->name();
            EXPECT_EQ(static_cast<const PaletteColor*>(e)->color() >> 24, 0xFFu) << p->name();
        }
    }
}

TEST(ColorPalette, IldaStandardPalette)
{
    // The temporary palette lives until the end of this statement, which is long enough because
    // the helper returns copies.
    const std::vector<uint32_t> c = colours(*ColorPalette::loadIldaStandard());
    ASSERT_EQ(c.size(), 256u);
    // Three rings of 66 entries start at 8, 74 and 140, and the single colours after them start at
    // 206. A ring has six legs of 11 steps. Entry 139 is step 65 of the middle ring, the tenth
    // step from magenta back to red, so its blue is 255 - 10 * 255 / 11 = 23.18, rounded to 23.
    struct Case
    {
        unsigned index;
        uint32_t colour;
    } cases[] = {
        {1, rgb(255, 255, 255)},   {2, rgb(255, 0, 0)},       {7, rgb(255, 0, 255)},
        {8, rgb(255, 128, 128)},   {9, rgb(255, 140, 128)},   // 128 + nearest(127 / 11) = 128 + 12
        {13, rgb(255, 186, 128)},  // 128 + nearest(5 * 127 / 11 = 57.7)
        {18, rgb(255, 243, 128)},  {19, rgb(255, 255, 128)},  {20, rgb(243, 255, 128)},
        {30, rgb(128, 255, 128)},  {41, rgb(128, 255, 255)},  {52, rgb(128, 128, 255)},
        {63, rgb(255, 128, 255)},  {73, rgb(255, 128, 140)},  {74, rgb(255, 0, 0)},
        {75, rgb(255, 23, 0)},     // nearest(255 / 11 = 23.18)
        {80, rgb(255, 139, 0)},    // nearest(6 * 255 / 11 = 139.09)
        {85, rgb(255, 255, 0)},    {139, rgb(255, 0, 23)},    {140, rgb(128, 0, 0)},
        {145, rgb(128, 58, 0)},    // nearest(5 * 128 / 11 = 58.18)
        {151, rgb(128, 128, 0)},   {205, rgb(128, 0, 12)},    {206, rgb(255, 192, 192)},
        {207, rgb(255, 64, 64)},   {208, rgb(192, 0, 0)},     {209, rgb(64, 0, 0)},
        {210, rgb(255, 255, 192)}, {215, rgb(64, 255, 64)},   {218, rgb(192, 255, 255)},
        {226, rgb(255, 192, 255)}, {229, rgb(64, 0, 64)},     {230, rgb(255, 96, 96)},
        {231, rgb(255, 255, 255)}, {232, rgb(245, 245, 245)}, {233, rgb(235, 235, 235)},
        {234, rgb(224, 224, 224)}, {236, rgb(203, 203, 203)}, {237, rgb(192, 192, 192)},
        {254, rgb(11, 11, 11)},
        {255, rgb(0, 0, 0)},
    };
    for (const Case& e : cases)
        EXPECT_EQ(c[e.index], e.colour) << "entry " << e.index << std::hex << " got " << c[e.index];
    // Each ring's six corners stand at steps 0, 11, 22, ...
    const uint32_t corners[3][6] = {
        {rgb(255, 128, 128), rgb(255, 255, 128), rgb(128, 255, 128), rgb(128, 255, 255), rgb(128, 128, 255),
         rgb(255, 128, 255)},
        {rgb(255, 0, 0), rgb(255, 255, 0), rgb(0, 255, 0), rgb(0, 255, 255), rgb(0, 0, 255), rgb(255, 0, 255)},
        {rgb(128, 0, 0), rgb(128, 128, 0), rgb(0, 128, 0), rgb(0, 128, 128), rgb(0, 0, 128), rgb(128, 0, 128)},
    };
    // Ring 1, leg 2 gives 8 + 66 + 22 = 96, the pure green corner. The highest index reached is 8
    // + 132 + 55 = 195, well inside the 256 entries checked above.
    for (int ring = 0; ring < 3; ++ring) {
        for (int leg = 0; leg < 6; ++leg)
            EXPECT_EQ(c[8 + ring * 66 + leg * 11], corners[ring][leg]) << "ring " << ring << " leg " << leg;
    }
}

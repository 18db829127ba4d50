/*
 * Checks an effect that colours paths and accents from a list of colour stops, each a position
 * from 0 to 1 with a colour. Time is turned into a fraction of the effect's span, and the colour
 * at that fraction is blended from the stops on either side. The tests cover that lookup, the
 * editing of stops by index or by time, and saving, loading and cloning. Palette colours can also
 * arrive as children, and postLoad turns them into stops. Stops are kept in order of position, so
 * an edit can change the index of a stop.
 */
#include "engine/effects/kinds/colorkeyframeseffect.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/kernel/blendcolor.h"
#include "engine/model/palettecolor.h"
#include "engine/model/typeids.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"
#include "tests/effects/kinds/support/effectkindsfixtures.h"
#include "tests/support/showfiletestutil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace {

using KX::ColorKeyFramesEffect;
using KX::ColorStop;
using KX::Frame;
using KXEffectTest::addSquare;
using KXEffectTest::nodeOf;

const KX::RenderSettings settings;
const KX::RenderContext noContext;
constexpr uint32_t red = 0xFFFF0000u;
constexpr uint32_t green = 0xFF00FF00u;
constexpr uint32_t blue = 0xFF0000FFu;

// Returns the positions in stored order, so comparing the result also checks the sorting.
std::vector<double> positionsOf(const ColorKeyFramesEffect& effect)
{
    std::vector<double> out;
    for (const ColorStop& s : effect.stops())
        out.push_back(s.position);
    return out;
}

// Saves the item and loads it into a new object created from its type id. A null result means that
// saving, creating or loading failed, so callers check it before use. The caller owns the returned
// item.
std::unique_ptr<KX::ShowFileItem> roundTrip(const KX::ShowFileItem& item)
{
    // KX::ShowFileItem::create works from the type id alone, so the types are registered before it
    // is called.
    KXEffectTest::registerAllTypes();
    // The directory is deleted when this object goes out of scope, so it has to live until the
    // file has been loaded.
    QTemporaryDir dir;
    const std::string path = dir.filePath("keys.bin").toStdString();
    if (item.saveToFile(path) != 0)
        return nullptr;
    std::unique_ptr<KX::ShowFileItem> read(KX::ShowFileItem::create(static_cast<uint32_t>(item.typeId())));
    if (!read || read->loadFromFile(path) != 0)
        return nullptr;
    return read;
}

} // namespace

TEST(ColorKeyFramesEffect, Defaults)
{
    ColorKeyFramesEffect effect;
    EXPECT_EQ(effect.typeId(), 0xB479C2);
    EXPECT_EQ(effect.version(), 2);
    EXPECT_TRUE(effect.propagates());
    EXPECT_EQ(effect.childCount(), 0u);
    EXPECT_TRUE(effect.applyToPaths());
    EXPECT_TRUE(effect.applyToAccents());
    EXPECT_TRUE(effect.hasKeyFrames());
    EXPECT_EQ(effect.keyFrameCount(), 0);
    // Palette colours are accepted as children because they are a source of stops on loading.
    // Parameters are refused, as the colours come from the stops and not from parameter curves.
    EXPECT_TRUE(effect.acceptsChild(static_cast<int>(KX::TypeId::PaletteColor)));
    EXPECT_FALSE(effect.acceptsChild(static_cast<int>(KX::TypeId::Parameter)));
}

TEST(ColorKeyFramesEffect, ColourAtAPosition)
{
    struct Case
    {
        std::vector<ColorStop> stops;
        double position;
        uint32_t colour;
    };
    // The later position comes first on purpose: the expected colours hold only if the order of
    // the input does not matter.
    const std::vector<ColorStop> twoStops = {{0.8, blue}, {0.2, red}};
    // With two stops at one position, the one given first colours everything up to and including
    // 0.5, and the second takes over above it. This gives a hard edge without a division by the
    // zero distance between them.
    const std::vector<ColorStop> samePlace = {{0.5, red}, {0.5, blue}};
    // Outside the stops the nearest one is held, not extrapolated. Between them the blend factor
    // is the share of the gap covered: for 0.5 between 0.2 and 0.8 it is 0.3 / 0.6 = 0.5, and for
    // 0.75 between 0.5 and 1.0 it is 0.25 / 0.5 = 0.5.
    const Case cases[] = {
        {{}, 0.5, 0x00000000u},
        {{{0.7, green}}, 0.1, green},
        {{{0.7, green}}, 0.9, green},
        {twoStops, 0.1, red},
        {twoStops, 0.2, red},
        {twoStops, 0.5, KX::blendColor(red, blue, 0.5)},
        {twoStops, 0.9, blue},
        {samePlace, 0.4, red},
        {samePlace, 0.5, red},
        {samePlace, 0.6, blue},
        {{{0.0, red}, {0.5, green}, {1.0, blue}}, 0.75, KX::blendColor(green, blue, 0.5)},
    };
    for (const Case& c : cases) {
        ColorKeyFramesEffect effect;
        effect.setStops(c.stops);
        EXPECT_EQ(effect.colorAt(c.position), c.colour) << "position " << c.position;
    }
}

TEST(ColorKeyFramesEffect, ApplyColoursPathsAndAccentsByProgress)
{
    struct Case
    {
        bool paths;
        bool accents;
        int64_t time;
        uint32_t path;
        uint32_t accent;
    };
    // Over a span of 1000, time 100 is position 0.1, below the first stop, and time 900 is 0.9,
    // above the last, so the expected colours are pure red and blue. The rows with a flag off
    // expect the colours that addSquare gave the nodes.
    const Case cases[] = {
        {true, true, 100, red, red},
        {true, false, 900, blue, 0xFF00FF00u},
        {false, true, 900, 0xFFFFFFFFu, blue},
        {false, false, 500, 0xFFFFFFFFu, 0xFF00FF00u},
    };
    for (const Case& c : cases) {
        ColorKeyFramesEffect effect;
        effect.setEnd(1000);
        effect.setStops({{0.2, red}, {0.8, blue}});
        effect.setApplyToPaths(c.paths);
        effect.setApplyToAccents(c.accents);
        Frame frame;
        addSquare(frame, 0, 0, 100);
        addSquare(frame, 500, 0, 100);
        EXPECT_TRUE(effect.apply(frame, c.time, settings, noContext));
        // Both squares are checked, so colouring only the first object would fail.
        for (size_t object = 0; object < 2; ++object) {
            const KX::PathNode n = nodeOf(frame, object, 1);
            EXPECT_EQ(n.colourOut, c.path) << "time " << c.time;
            EXPECT_EQ(n.accentColour, c.accent) << "time " << c.time;
        }
    }
}

TEST(ColorKeyFramesEffect, NoStopsLeaveTheColours)
{
    ColorKeyFramesEffect effect;
    effect.setEnd(1000);
    Frame frame;
    addSquare(frame, 0, 0, 100, 0xFF123456u);
    // colorAt returns 0 when there are no stops, but apply must not paint that transparent black
    // over the frame. It returns true and leaves the colours alone.
    EXPECT_TRUE(effect.apply(frame, 500, settings, noContext));
    EXPECT_EQ(nodeOf(frame, 0, 0).colourOut, 0xFF123456u);
    EXPECT_EQ(nodeOf(frame, 0, 0).accentColour, 0xFF00FF00u);
}

TEST(ColorKeyFramesEffect, InsertKeyAt)
{
    struct Case
    {
        int64_t start;
        int64_t end;
        int64_t time;
        int64_t tolerance;
        unsigned index;
        std::vector<double> positions;
    };
    // The tolerance is in time units, on both sides of the given time. In the first row 510 with
    // 20 reaches from 490 to 530, and the stop at 0.5 stands at time 500, so it is found and
    // nothing is inserted. In the fourth row 950 with 10 reaches no stop, the nearest being at
    // 800.
    const Case cases[] = {
        {0, 1000, 510, 20, 1, {0.1, 0.5, 0.8}},       // near an existing stop
        {0, 1000, 300, 20, 1, {0.1, 0.3, 0.5, 0.8}},  // inserted before the next stop above
        {0, 1000, 50, 0, 0, {0.05, 0.1, 0.5, 0.8}},   // before the first
        {0, 1000, 950, 10, 3, {0.1, 0.5, 0.8, 0.95}}, // appended
        {500, 500, 400, 0, 0, {0.0, 0.1, 0.5, 0.8}},  // an empty span: before it 0
        {500, 500, 500, 0, 3, {0.1, 0.5, 0.8, 1.0}},  // from its end on 1
    };
    for (const Case& c : cases) {
        ColorKeyFramesEffect effect;
        effect.setStart(c.start);
        effect.setEnd(c.end);
        effect.setStops({{0.1, red}, {0.5, green}, {0.8, blue}});
        // Read before the insertion, so that the expected colour comes from the three original
        // stops alone.
        const uint32_t expected = effect.colorAt(effect.fractionAt(c.time));
        EXPECT_EQ(effect.insertKeyAt(c.time, c.tolerance), c.index) << "time " << c.time;
        const std::vector<double> positions = positionsOf(effect);
        ASSERT_EQ(positions.size(), c.positions.size()) << "time " << c.time;
        for (size_t i = 0; i < positions.size(); ++i)
            EXPECT_DOUBLE_EQ(positions[i], c.positions[i]) << "time " << c.time;
        // A new key takes the colour shown there; a found one keeps its own.
        if (positions.size() == 4)
            EXPECT_EQ(effect.stops()[c.index].colour, expected) << "time " << c.time;
        else
            EXPECT_EQ(effect.stops()[c.index].colour, green) << "time " << c.time;
    }
}

// Times at the ends of the int64 range: time +- tolerance must not wrap around, so the stop that
// stands there is found rather than a second one inserted beside it.
TEST(ColorKeyFramesEffect, InsertKeyAtTheEndsOfTheTimeRangeFindsTheStopThere)
{
    struct Case
    {
        int64_t time;
        int64_t tolerance;
        unsigned index;
    };
    // max() - 10 + 100 would pass the largest int64 value by 90, and min() + 10 - 100 would fall
    // below the smallest by 90. The expected stops are those at the ends, 1.0 and 0.0.
    const Case cases[] = {
        {std::numeric_limits<int64_t>::max() - 10, 100, 2},
        {std::numeric_limits<int64_t>::min() + 10, 100, 0},
    };
    for (const Case& c : cases) {
        ColorKeyFramesEffect effect;
        effect.setStart(0);
        effect.setEnd(1000);
        effect.setStops({{0.0, red}, {0.5, green}, {1.0, blue}});
        EXPECT_EQ(effect.insertKeyAt(c.time, c.tolerance), c.index) << "time " << c.time;
        EXPECT_EQ(effect.stops().size(), 3u) << "time " << c.time;
    }
}

TEST(ColorKeyFramesEffect, KeyFrameOperations)
{
    ColorKeyFramesEffect effect;
    effect.setStops({{0.1, red}, {0.5, green}, {0.8, blue}});
    // Moving a stop sorts the list again, so red goes from index 0 to index 2. A caller that goes
    // on working with the same stop has to look up its new index.
    effect.setKeyFramePosition(0, 0.9);
    EXPECT_EQ(positionsOf(effect), (std::vector<double>{0.5, 0.8, 0.9}));
    EXPECT_EQ(effect.stops()[2].colour, red);
    // Positions are held to 0..1: 7.0 becomes 1.0 here, and -1.0 becomes 0.0 in the next move.
    effect.setKeyFramePosition(1, 7.0);
    EXPECT_EQ(positionsOf(effect), (std::vector<double>{0.5, 0.9, 1.0}));
    effect.setKeyFramePosition(2, -1.0);
    EXPECT_EQ(positionsOf(effect), (std::vector<double>{0.0, 0.5, 0.9}));
    // An index outside the list, negative or too large, is ignored by the setters and by
    // removeKeyFrame. keyFramePosition answers 0.0 for one, which cannot be told apart from a stop
    // that really stands at 0.
    effect.setKeyFramePosition(3, 0.2);
    effect.setKeyFramePosition(-1, 0.2);
    EXPECT_EQ(positionsOf(effect), (std::vector<double>{0.0, 0.5, 0.9}));
    EXPECT_DOUBLE_EQ(effect.keyFramePosition(1), 0.5);
    EXPECT_DOUBLE_EQ(effect.keyFramePosition(5), 0.0);
    effect.setStopColor(0, 0xFF010203u);
    effect.setStopColor(9, 0xFF010203u);
    EXPECT_EQ(effect.stops()[0].colour, 0xFF010203u);
    effect.removeKeyFrame(7);
    EXPECT_EQ(effect.keyFrameCount(), 3);
    effect.removeKeyFrame(0);
    EXPECT_EQ(positionsOf(effect), (std::vector<double>{0.5, 0.9}));
}

TEST(ColorKeyFramesEffect, BlockRoundTripAndCopy)
{
    ColorKeyFramesEffect effect;
    effect.setStart(10);
    effect.setEnd(20);
    effect.setApplyToAccents(false);
    // The alpha of 80 in the first stop shows that all four bytes of a colour are stored.
    effect.setStops({{0.25, 0x80112233u}, {0.75, blue}});
    std::unique_ptr<KX::ShowFileItem> read = roundTrip(effect);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(KXTest::plainBlockBytes(*read), KXTest::plainBlockBytes(effect));
    auto* back = dynamic_cast<ColorKeyFramesEffect*>(read.get());
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->applyToAccents());
    ASSERT_EQ(back->stops().size(), 2u);
    EXPECT_EQ(back->stops()[0].colour, 0x80112233u);
    // The caller owns the clone, so it goes straight into a unique_ptr.
    std::unique_ptr<KX::ShowFileItem> copy(effect.clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(KXTest::plainBlockBytes(*copy), KXTest::plainBlockBytes(effect));
}

TEST(ColorKeyFramesEffect, PaletteColourChildrenBecomeStops)
{
    struct Case
    {
        std::vector<uint32_t> colours;
        std::vector<ColorStop> stops;
    };
    const Case cases[] = {
        {{red, green, blue}, {{0.0, red}, {0.5, green}, {1.0, blue}}},
        {{green}, {{0.0, green}}},
    };
    for (const Case& c : cases) {
        ColorKeyFramesEffect effect;
        // This stop must be gone afterwards: colours from children replace the existing stops and
        // are not added to them.
        effect.setStops({{0.3, 0xFF777777u}});
        for (uint32_t colour : c.colours)
            effect.appendChild(new KX::PaletteColor(colour));
        // The children are spread evenly, child i of n at i / (n - 1), which gives 0, 0.5 and 1
        // for three. A single child would make that 0 / 0, so it is placed at 0. The children are
        // removed once they have been converted.
        effect.postLoad();
        EXPECT_EQ(effect.childCount(), 0u);
        ASSERT_EQ(effect.stops().size(), c.stops.size());
        for (size_t i = 0; i < c.stops.size(); ++i) {
            EXPECT_DOUBLE_EQ(effect.stops()[i].position, c.stops[i].position);
            EXPECT_EQ(effect.stops()[i].colour, c.stops[i].colour);
        }
    }
}

TEST(ColorKeyFramesEffect, PaletteChildrenInAFileLoadAsStops)
{
    ColorKeyFramesEffect effect;
    effect.setEnd(100);
    for (uint32_t colour : {red, blue})
        effect.appendChild(new KX::PaletteColor(colour));
    // The effect is saved while the palette colours are still its children, since postLoad has not
    // run on it. The item read back already has stops, so loading includes the conversion.
    std::unique_ptr<KX::ShowFileItem> read = roundTrip(effect);
    ASSERT_NE(read, nullptr);
    auto* back = dynamic_cast<ColorKeyFramesEffect*>(read.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->childCount(), 0u);
    ASSERT_EQ(back->stops().size(), 2u);
    EXPECT_DOUBLE_EQ(back->stops()[1].position, 1.0);
    EXPECT_EQ(back->stops()[1].colour, blue);
}

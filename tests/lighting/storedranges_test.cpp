// Stored lighting values are read back within the range their editor allows, each change
// counted on the file, and objects whose counts lie beyond their domain are refused with a reason.
#include "engine/lighting/attribute.h"
#include "engine/lighting/cue.h"
#include "engine/lighting/fixture.h"
#include "engine/lighting/patchentry.h"
#include "engine/lighting/preset.h"
#include "engine/model/typeids.h"
#include "engine/model/universe.h"

#include "tests/lighting/support/lightingtesthelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using KX::Lighting::Attribute;
using KX::Lighting::AttributeRange;
using KX::Lighting::Cue;
using KX::Lighting::Fixture;
using KX::Lighting::PatchEntry;
using KX::Lighting::Preset;

const double nan = std::nan("");
const double inf = std::numeric_limits<double>::infinity();

// The item written and read back in a container, with what the reader counted.
struct ReadBack
{
    // Stays null when the container did not open, the type was unknown or the item refused its
    // data.
    std::unique_ptr<KX::ShowFileItem> item;
    uint64_t corrected = 0;
    uint64_t skipped = 0;
    std::vector<std::string> refusals;
};

// Sends an item through the stored form and back: write to bytes, open them as a container, create
// an object of the type the block names, let it read itself. The counters are copied out at the
// end because the container file is gone when the function returns.
ReadBack readBack(const KX::ShowFileItem& item)
{
    const std::string bytes = KXTest::writeToBuffer(item);
    ReadBack result;
    auto f = KXTest::openContainer(bytes);
    if (!f)
        return result;
    const int id = f->nextBlock();
    // The block's type id alone decides which class is created, so the factory must know the
    // lighting types.
    std::unique_ptr<KX::ShowFileItem> read(KX::ShowFileItem::create(static_cast<uint32_t>(id)));
    if (read && read->read(*f))
        result.item = std::move(read);
    else
        f->countSkippedBlock();
    // Runs after a failed read as well, so that the block is closed before the counters are taken.
    f->leaveBlock();
    result.corrected = f->correctedValues();
    result.skipped = f->skippedBlocks();
    result.refusals = f->refusalReasons();
    return result;
}

TEST(StoredRanges, AttributeLevelsChannelsAndRangesComeBackInTheEditorsRange)
{
    struct Case
    {
        // This one number is stored in five places: default, highlight, and the start, mid and end
        // of the range.
        double stored;        // levels and range fields
        int32_t channel;      // all three offsets
        uint32_t dimmerMode;
        double defaultValue, highlight, start, mid, end;
        int32_t coarse, fine;
        uint32_t mode;
        uint64_t corrected;
    };
    // The mid of a range has its own upper limit, while start and end stop at 1.0; hence the
    // separate expected column.
    const double top = Attribute::MaxRangeMid;
    // The last column adds up the changed fields. With NaN, channel 70000 and mode 7 all nine
    // change: default, highlight, mode, three channels and three range fields. With -500.0,
    // channel 1 and mode 0 only the five levels do. A highlight below 0 becomes -1, which means
    // none, whereas a default below 0 becomes 0.
    const Case cases[] = {
        // In range: nothing changes, nothing is counted.
        {0.25, 7, 1, 0.25, 0.25, 0.25, 0.25, 0.25, 7, 7, 1, 0},
        {1.0, 512, 2, 1.0, 1.0, 1.0, 1.0, 1.0, 512, 512, 2, 0},
        // The editor's "no channel" stays for the coarse offset; fine and finer take 0 for it.
        {0.0, -1, 0, 0.0, 0.0, 0.0, 0.0, 0.0, -1, 0, 0, 2},
        // NaN: the default (highlight none, range mid at its start, end at its mid).
        {nan, 70000, 7, 0.0, -1.0, 0.0, 0.0, 0.0, 512, 512, 2, 9},
        {inf, -500, 0xFFFFFFFFu, 1.0, 1.0, 1.0, top, 1.0, -1, 0, 2, 9},
        {-inf, 0, 0, 0.0, -1.0, 0.0, 0.0, 0.0, 0, 0, 0, 5},
        {1e300, 513, 3, 1.0, 1.0, 1.0, top, 1.0, 512, 512, 2, 9},
        {-500.0, 1, 0, 0.0, -1.0, 0.0, 0.0, 0.0, 1, 1, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " / " << c.channel);
        Fixture fixture;
        auto* a = new Attribute;
        a->setName("Gobo Wheel");
        // The setters have to pass the bad values through unchanged; the expected counts can only
        // be reached if the values get into the file and are corrected on reading.
        a->setDefaultValue(c.stored);
        a->setHighlightValue(c.stored);
        a->setDimmerMode(c.dimmerMode);
        a->setChannels(c.channel, c.channel, c.channel);
        AttributeRange range;
        range.name = "Open";
        range.start = range.mid = range.end = c.stored;
        a->setRanges({range});
        fixture.appendChild(a);

        const ReadBack back = readBack(fixture);
        ASSERT_NE(back.item, nullptr);
        ASSERT_EQ(back.item->childCount(), 1u);
        const auto* read = static_cast<const Attribute*>(back.item->child(0));
        EXPECT_EQ(read->defaultValue(), c.defaultValue);
        EXPECT_EQ(read->highlightValue(), c.highlight);
        EXPECT_EQ(read->dimmerMode(), c.mode);
        EXPECT_EQ(read->coarseChannel(), c.coarse);
        EXPECT_EQ(read->fineChannel(), c.fine);
        // Shares the expected value of the fine channel, since both offsets turn a negative number
        // into 0; only the coarse one keeps -1.
        EXPECT_EQ(read->finerChannel(), c.fine);
        ASSERT_EQ(read->ranges().size(), 1u);
        EXPECT_EQ(read->ranges()[0].start, c.start);
        EXPECT_EQ(read->ranges()[0].mid, c.mid);
        EXPECT_EQ(read->ranges()[0].end, c.end);
        EXPECT_EQ(back.corrected, c.corrected);
        // A corrected value does not cost the object: nothing is left out, however many fields
        // were changed.
        EXPECT_EQ(back.skipped, 0u);
    }
}

TEST(StoredRanges, CueTimesPatchEntriesAndPresetValuesComeBackInRange)
{
    struct Case
    {
        int64_t time;
        int32_t number;  // patch address and channel count
        double value;    // a preset value
        int64_t expectedTime;
        int32_t address, channels;
        double expectedValue;
    };
    // Times end up in 0 to 1000000000, addresses in 0 to 511 and channel counts in 0 to 512. The
    // same stored number can therefore give two results: 512 is one too high as an address and
    // becomes 511, but is a valid channel count. 1000000001 tests the time limit by a single step.
    const Case cases[] = {
        {2500000, 10, 0.5, 2500000, 10, 10, 0.5},
        {-500, -500, nan, 0, 0, 0, 0.0},
        {INT64_MAX, 70000, inf, 1000000000, 511, 512, 1.0},
        {INT64_MIN, 512, -inf, 0, 511, 512, 0.0},
        {1000000001, 511, 1e300, 1000000000, 511, 511, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.time << " / " << c.number << " / " << c.value);
        Cue cue;
        cue.setTiming(c.time, c.time, c.time, c.time);
        const ReadBack cueBack = readBack(cue);
        ASSERT_NE(cueBack.item, nullptr);
        const auto* readCue = static_cast<const Cue*>(cueBack.item.get());
        EXPECT_EQ(readCue->delayIn(), c.expectedTime);
        EXPECT_EQ(readCue->fadeIn(), c.expectedTime);
        EXPECT_EQ(readCue->delayOut(), c.expectedTime);
        EXPECT_EQ(readCue->fadeOut(), c.expectedTime);
        // Four times at the upper limit add up to 4000000000, which int64_t holds easily, so a
        // total of corrected times has no reason to turn negative.
        EXPECT_GE(readCue->duration(), 0);

        PatchEntry entry;
        entry.setAddress(c.number);
        entry.setChannelCount(c.number);
        const ReadBack entryBack = readBack(entry);
        ASSERT_NE(entryBack.item, nullptr);
        const auto* readEntry = static_cast<const PatchEntry*>(entryBack.item.get());
        EXPECT_EQ(readEntry->address(), c.address);
        EXPECT_EQ(readEntry->channelCount(), c.channels);

        Preset preset;
        preset.setFixtureValue("Spot", "Dimmer", c.value);
        preset.setGroupValue("All", "Pan", c.value);
        const ReadBack presetBack = readBack(preset);
        ASSERT_NE(presetBack.item, nullptr);
        const auto* readPreset = static_cast<const Preset*>(presetBack.item.get());
        // -1 lies outside the corrected range, so a result that was never written cannot match an
        // expected value.
        double fixtureValue = -1, groupValue = -1;
        EXPECT_TRUE(readPreset->fixtureValue("Spot", "Dimmer", fixtureValue));
        EXPECT_TRUE(readPreset->groupValue("All", "Pan", groupValue));
        EXPECT_EQ(fixtureValue, c.expectedValue);
        EXPECT_EQ(groupValue, c.expectedValue);
        // NaN is equal to nothing, so its row counts as changed without a special case.
        const bool changed = !(c.value == c.expectedValue);
        // The value is stored once for a fixture and once for a group, and each correction counts
        // by itself.
        EXPECT_EQ(presetBack.corrected, changed ? 2u : 0u);
    }
}

TEST(StoredRanges, CountsBeyondTheDomainRefuseTheObjectWithAReason)
{
    struct Case
    {
        size_t attributes;
        size_t ranges;  // of the first attribute
        bool fixtureKept;
        size_t attributesKept;
        const char* reason;
    };
    const char* const tooManyAttributes = "a fixture with more attributes than a DMX universe has channels (512)";
    const char* const tooManyRanges = "an attribute with more than 65536 value ranges";
    // Each limit is tried at its exact value, which is kept, and one above, which is refused. The
    // refusal hits the object that holds too many: too many attributes lose the whole fixture, too
    // many ranges lose only that attribute, leaving one of two.
    const Case cases[] = {
        {Fixture::MaxAttributes, 0, true, Fixture::MaxAttributes, nullptr},
        {Fixture::MaxAttributes + 1, 0, false, 0, tooManyAttributes},
        {2000, 0, false, 0, tooManyAttributes},
        {2, Attribute::MaxRanges, true, 2, nullptr},
        // The attribute alone is refused; the fixture keeps the others.
        {2, Attribute::MaxRanges + 1, true, 1, tooManyRanges},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.attributes << " attributes, " << c.ranges << " ranges");
        Fixture fixture;
        for (size_t i = 0; i < c.attributes; ++i) {
            auto* a = new Attribute;
            a->setName("Channel " + std::to_string(i));
            // The remainder keeps offsets within 1 to 512 even for 2000 attributes, so the count
            // is the only thing out of bounds.
            a->setChannels(int32_t(i % 512) + 1);
            // Only the first attribute gets ranges, so in the case with one range too many the
            // second attribute is the one that must survive.
            a->setRanges(std::vector<AttributeRange>(i == 0 ? c.ranges : 0));
            fixture.appendChild(a);
        }
        const ReadBack back = readBack(fixture);
        // Ends the test on a mismatch, so the code below may rely on the item being there in the
        // rows where it should be kept.
        ASSERT_EQ(back.item != nullptr, c.fixtureKept);
        if (back.item) {
            EXPECT_EQ(back.item->childCount(), c.attributesKept);
        }
        if (c.reason) {
            // Comparing the whole list also proves that the refusal is reported once and that no
            // other reason was added.
            EXPECT_EQ(back.refusals, std::vector<std::string>{c.reason});
            // The refused block is counted once as left out.
            EXPECT_EQ(back.skipped, 1u);
        } else {
            EXPECT_TRUE(back.refusals.empty());
            EXPECT_EQ(back.skipped, 0u);
            // The rows without a reason all keep their fixture and its attributes, so child 0
            // exists and is the one that was given the ranges.
            EXPECT_EQ(static_cast<const Attribute*>(back.item->child(0))->ranges().size(), c.ranges);
        }
    }
}

TEST(StoredRanges, AUniverseWithMorePatchEntriesThanChannelsIsRefused)
{
    struct Case
    {
        size_t entries;
        bool kept;
    };
    // An empty universe and one filled exactly to the limit are kept; one entry more is enough to
    // lose the whole universe, not just the surplus entry.
    const Case cases[] = {{0, true}, {KX::Lighting::Universe::MaxPatchEntries, true},
                          {KX::Lighting::Universe::MaxPatchEntries + 1, false}, {5000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        KX::Lighting::Universe universe;
        universe.setOutputs({"ArtNET Output 1"});
        for (size_t i = 0; i < c.entries; ++i) {
            auto* entry = new PatchEntry;
            // Addresses wrap at 512 and stay valid, which means that some entries share an address
            // in the larger cases. The refusal thus depends on the number of entries alone.
            entry->setAddress(int32_t(i % 512));
            universe.appendChild(entry);
        }
        const ReadBack back = readBack(universe);
        // Must hold before the child count is read, as a refused universe leaves no item to ask.
        ASSERT_EQ(back.item != nullptr, c.kept);
        if (c.kept) {
            EXPECT_EQ(back.item->childCount(), c.entries);
            EXPECT_TRUE(back.refusals.empty());
        } else {
            EXPECT_EQ(back.refusals,
                      std::vector<std::string>{"a DMX universe with more patch entries than it has channels (512)"});
        }
    }
}

}  // namespace

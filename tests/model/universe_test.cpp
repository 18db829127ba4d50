/*
 * Tests a DMX universe: the search for free addresses, the rendering of fixtures into 512 slots,
 * the list of outputs, and reading outputs from a block with an impossible count. Small fakes take
 * the place of patch entries and fixtures. A universe holds the entries as children, and each
 * entry names the fixture whose channels are written at its address. Many cases use addresses and
 * counts at the ends of int32, which must neither wrap around nor reach outside the buffer.
 */
#include "engine/model/container/blockfile.h"
#include "engine/model/dmxfixture.h"
#include "engine/model/dmxpatchentry.h"
#include "engine/model/dmxslots.h"
#include "engine/model/folderitem.h"
#include "engine/model/typeids.h"
#include "engine/model/universe.h"

#include "tests/support/showfiletestutil.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstring>
#include <memory>

using KX::Lighting::Universe;
namespace T = KX::TypeId;

namespace {

// Stand-ins for the lighting library's patch entry and fixture.
class FakePatchEntry : public KX::ShowFileItem, public KX::Lighting::DmxPatchEntry
{
public:
    // Takes address and count unchecked, so tests can patch negative addresses, zero channels or
    // sums beyond int32. The base gets version 1 and no propagation, as the type table lists for
    // this kind of entry.
    FakePatchEntry(int32_t address, int32_t count, std::string fixture)
        : KX::ShowFileItem(1, false), m_address(address), m_count(count), m_fixture(std::move(fixture))
    {
    }
    int32_t address() const override { return m_address; }
    int32_t channelCount() const override { return m_count; }
    std::string fixtureName() const override { return m_fixture; }
    bool acceptsChild(int) const override { return false; }
    int typeId() const override { return T::PatchEntry; }

private:
    int32_t m_address;
    int32_t m_count;
    std::string m_fixture;
};

// Writes `channels` channels, channel c getting the value c (times the master), or 0xEE when
// highlighted.
class FakeFixture : public KX::ShowFileItem, public KX::Lighting::DmxFixture
{
public:
    // The name is what patch entries look the fixture up by, so it has to be set before rendering.
    FakeFixture(const char* name, int channels) : KX::ShowFileItem(2, false), m_channels(channels) { setName(name); }
    void writeDmx(const KX::Lighting::Preset&, const std::string&, int32_t address, int32_t, bool highlighted,
                  KX::Lighting::DmxSlots& slots, double master) const override
    {
        // Channels count from 1, so channel c of an entry lands in slot address + c - 1: at
        // address 10, channel 1 goes to slot 10. Each channel is handed over without a range
        // check, which leaves it to the slots object to drop those outside the universe.
        for (int c = 1; c <= m_channels; ++c)
            slots.set(address, c, highlighted ? 0xEE : static_cast<uint8_t>(c * master));
    }
    bool acceptsChild(int) const override { return false; }
    int typeId() const override { return T::Fixture; }

private:
    int m_channels;
};

// Entries keep the order of the list. That matters for rendering, where a later entry overwrites
// the slots of an earlier one.
std::unique_ptr<Universe> patched(std::initializer_list<std::tuple<int32_t, int32_t, const char*>> entries)
{
    auto u = std::make_unique<Universe>();
    for (const auto& e : entries)
        u->appendChild(new FakePatchEntry(std::get<0>(e), std::get<1>(e), std::get<2>(e)));
    return u;
}

// The preset only passes through the universe to the fixtures, and the fakes never look at it.
const KX::Lighting::Preset& noPreset()
{
    alignas(std::max_align_t) static const unsigned char storage[64] = {};
    return *reinterpret_cast<const KX::Lighting::Preset*>(storage);
}

}  // namespace

TEST(Universe, FindFreeAddress)
{
    // A copy of the constant, used both as the expected value and in the table below.
    const uint32_t none = Universe::NoAddress;
    struct
    {
        const char* what;
        std::initializer_list<std::tuple<int32_t, int32_t, const char*>> entries;
        // "from" is the lowest address allowed and "count" the number of channels in a row. With
        // entries on 0 to 3 and 6 to 7 and a count of 4, address 4 would need slot 6, so the
        // answer is 8. Moving the second entry to 8 frees 4 to 7 and gives 4. A block may end at
        // slot 511 but not beyond it, so 508 fits four channels and 509 does not.
        uint32_t from, count, expected;
    } cases[] = {
        {"empty universe", {}, 0, 4, 0},
        {"empty universe from the last fitting address", {}, 508, 4, 508},
        {"does not fit behind 509", {}, 509, 4, none},
        {"count 0", {}, 0, 0, none},
        {"all 512 channels", {}, 0, 512, 0},
        {"more than 512 channels", {}, 0, 513, none},
        {"a huge count does not wrap around", {}, 0, 0xFFFFFFFF, none},
        {"a huge start", {}, 0xFFFFFFFF, 1, none},
        {"every address up to 7 overlaps", {{0, 4, "a"}, {6, 2, "b"}}, 0, 4, 8},
        {"a gap that fits", {{0, 4, "a"}, {8, 2, "b"}}, 0, 4, 4},
        {"a gap too small", {{0, 4, "a"}, {7, 2, "b"}}, 0, 4, 9},
        {"full universe", {{0, 512, "a"}}, 0, 1, none},
        {"the last slot", {{0, 511, "a"}}, 0, 1, 511},
        {"entries without channels occupy nothing", {{10, 0, "a"}, {12, -5, "b"}}, 8, 4, 8},
        {"an entry before the universe", {{-10, 12, "a"}}, 0, 1, 2},
        {"an entry past the universe", {{500, INT32_MAX, "a"}}, 497, 2, 497},
        {"entries at the far ends of int32", {{INT32_MAX, INT32_MAX, "a"}, {INT32_MIN, INT32_MAX, "b"}}, 0, 1, 0},
        {"an entry covering everything", {{-1, INT32_MAX, "a"}}, 0, 1, none},
    };
    for (const auto& c : cases) {
        // Built afresh for each case, so no entry carries over to the next one.
        auto u = patched(c.entries);
        EXPECT_EQ(u->findFreeAddress(c.from, c.count), c.expected) << c.what;
    }
}

TEST(Universe, RenderDmxStaysInsideTheUniverse)
{
    // The order of the fixtures counts as well: "#2" further down means the third one, "Dim".
    KX::FolderItem fixtures(T::Fixtures, T::Fixture, false);
    fixtures.appendChild(new FakeFixture("Spot", 4));
    fixtures.appendChild(new FakeFixture("Wash", 600));
    fixtures.appendChild(new FakeFixture("Dim", 1));
    auto u = patched({{10, 4, "Spot"},
                      {510, 4, "Spot"},         // two channels fall off the end
                      {-2, 4, "Spot"},          // two channels before the start
                      {INT32_MAX, 4, "Spot"},   // entirely outside
                      {INT32_MIN, 4, "Spot"},
                      {100, 2, "Missing"},      // no such fixture
                      {200, 1, "Dim"},
                      {0, 600, "Wash"}});       // writes past 512 if not stopped
    // Guard bytes around the buffer catch any write outside it.
    uint8_t buffer[512 + 64];
    // 32 guard bytes, 512 slots and 32 guard bytes again. The slots are then set to 0, so a write
    // outside them shows as a byte that is no longer 0xAB.
    std::memset(buffer, 0xAB, sizeof buffer);
    uint8_t* dmx = buffer + 32;
    std::memset(dmx, 0, 512);
    // The set of names marks "Dim" as highlighted; the last argument is the master that scales the
    // channel values.
    u->renderDmx(&fixtures, noPreset(), {"Dim"}, dmx, 1.0);
    // One loop checks both sides: the bytes before slot 0 and those after slot 511.
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(buffer[i], 0xAB);
        EXPECT_EQ(buffer[32 + 512 + i], 0xAB);
    }
    // "Wash" came last and wrote every slot with its channel value (truncated to 8 bits); only
    // the slots it wrote past the end are gone.
    EXPECT_EQ(dmx[0], 1);
    EXPECT_EQ(dmx[511], static_cast<uint8_t>(512));

    std::memset(dmx, 0, 512);
    // No "Wash" this time, so the result of each entry stays visible. At address 510, channels 1
    // and 2 reach slots 510 and 511 and the rest are dropped; at -2, channels 1 and 2 are dropped
    // and 3 and 4 reach slots 0 and 1.
    auto v = patched({{10, 4, "Spot"}, {510, 4, "Spot"}, {-2, 4, "Spot"}, {200, 1, "Dim"}, {300, 1, "#2"}});
    v->renderDmx(&fixtures, noPreset(), {"Dim"}, dmx, 2.0);
    // Channel 1 times the master of 2.0; slot 13 gets channel 4, hence 8.
    EXPECT_EQ(dmx[10], 2);
    EXPECT_EQ(dmx[13], 8);
    EXPECT_EQ(dmx[510], 2);
    EXPECT_EQ(dmx[511], 4);
    EXPECT_EQ(dmx[0], 6);   // channel 3 of the entry at -2
    EXPECT_EQ(dmx[1], 8);
    EXPECT_EQ(dmx[200], 0xEE);  // highlighted
    EXPECT_EQ(dmx[300], 2);  // "#2" finds "Dim" by index; highlighting goes by the entry's name
    // The entry at 10 has four channels, 10 to 13, so the slot after them must stay untouched.
    EXPECT_EQ(dmx[14], 0);

    // Without a fixtures folder nothing is written.
    std::memset(dmx, 0, 512);
    v->renderDmx(nullptr, noPreset(), {}, dmx, 1.0);
    for (int i = 0; i < 512; ++i)
        ASSERT_EQ(dmx[i], 0);
}

// The list keeps duplicates and order, and names are compared with regard to case.
TEST(Universe, OutputsAreStoredAndEdited)
{
    Universe u;
    u.setOutputs({"Art-Net 0", "Art-Net 1", "Art-Net 0"});
    EXPECT_TRUE(u.hasOutput("Art-Net 1"));
    EXPECT_FALSE(u.hasOutput("art-net 1"));
    u.removeOutput("Art-Net 0");
    // Only the first match was removed; the second "Art-Net 0" is still there, behind "Art-Net 1".
    EXPECT_EQ(u.outputs(), (std::vector<std::string>{"Art-Net 1", "Art-Net 0"}));
    // Writes the universe to a buffer and reads it back, so the same list must survive the trip
    // through the file format.
    auto back = KXTest::readFromBuffer(KXTest::writeToBuffer(u));
    ASSERT_NE(dynamic_cast<Universe*>(back.get()), nullptr);
    EXPECT_EQ(dynamic_cast<Universe*>(back.get())->outputs(), u.outputs());
}

TEST(Universe, AHostileOutputCountReadsAsNoOutputs)
{
    // A negative count and two that are far larger than the single string that follows.
    for (int32_t count : {-1, 1000000, INT32_MAX}) {
        KXTest::TestKeyProvider provider;
        KX::BlockFile w;
        w.createBuffer("", &provider);
        w.beginBlock(T::Universe, 1);
        w.writeString("");
        w.writeBool(false);
        // The count precedes the strings, so the reader has to judge it before it has seen how
        // many there are.
        w.writeInt32(count);
        w.writeString("only one");
        w.endBlock();
        std::string bytes;
        w.closeBuffer(bytes);
        auto back = KXTest::readFromBuffer(bytes);
        auto* u = dynamic_cast<Universe*>(back.get());
        // The bad count costs only the outputs; the universe itself must still be read.
        ASSERT_NE(u, nullptr);
        // Empty, not one entry: the readable "only one" is not kept as a partial result.
        EXPECT_TRUE(u->outputs().empty()) << count;
    }
}

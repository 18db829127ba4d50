/*
 * Checks how fixtures turn attribute values into DMX bytes and back. Tables build a fixture from
 * attribute specs, render it into a buffer prefilled with a marker byte and compare every slot, so
 * a stray write fails just as a wrong value does. Reading goes the other way, from bytes to named
 * values, and a round trip joins the two within one step of each resolution. The last test renders
 * a whole universe, where patch entries supply the addresses and a preset supplies the values by
 * fixture name.
 */
#include "engine/lighting/attribute.h"
#include "engine/lighting/fixture.h"
#include "engine/lighting/lightingsetup.h"
#include "engine/lighting/patchentry.h"
#include "engine/lighting/preset.h"
#include "engine/model/namedvaluelist.h"
#include "engine/model/universe.h"

#include "tests/lighting/support/lightingtesthelpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <memory>

using KX::NamedValueList;
using KX::Lighting::Fixture;
using KXTest::AttributeSpec;

namespace {

// No expected byte in the tables equals 0xAA, so a slot still holding it after rendering was not
// written.
const uint8_t kUntouched = 0xAA;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// One row of the render table. The keys of written are buffer slots counted from 0, while
// attribute channels count from 1: channel c at address a lands in slot a + c - 1.
struct RenderCase
{
    const char* what;
    std::vector<AttributeSpec> attributes;
    std::vector<std::pair<const char*, double>> values;
    int address;
    double master;
    bool highlighted;
    size_t bufferSize;
    std::map<size_t, uint8_t> written;  // every other slot stays untouched
};

NamedValueList valuesOf(const std::vector<std::pair<const char*, double>>& pairs)
{
    NamedValueList l("F");
    for (const auto& p : pairs)
        l.set(p.first, p.second);
    return l;
}

}  // namespace

// Inversion comes after scaling, so an inverted colour in a blackout sends 0xFF, yet a NaN ends at
// 0 even when inverted. Slots are limited by both the buffer size and 512: at address 510 channel
// 3 is dropped, and address 515 writes nothing even into 600 slots. A negative address does not
// rule out later channels, since -5 with channel 6 gives slot 0. Rows pairing INT32_MAX as channel
// with an extreme address would overflow a 32-bit sum.
TEST(FixtureDmx, RenderTable)
{
    // Levels are scaled to the integer range and truncated, not rounded: 0.5 on two channels is
    // 32767.5, cut to 0x7FFF, which gives 0x7F coarse and 0xFF fine. The number after the three
    // channels is the dimmer mode. Mode 1 multiplies by dimmer and master, so 0.5 times 0.5 sends
    // 63.75 as 0x3F; mode 2 uses one minus the dimmer level; mode 7 leaves the value alone as long
    // as it is not a colour on a fixture without a dimmer.
    const RenderCase cases[] = {
        {"no attributes", {}, {{"Dimmer", 1.0}}, 0, 1.0, false, 512, {}},
        {"coarse 2 fine 1 at full", {{"Pan", 2, 1}}, {{"Pan", 1.0}}, 0, 1.0, false, 512, {{0, 0xFF}, {1, 0xFF}}},
        {"coarse 2 fine 1 at half", {{"Pan", 2, 1}}, {{"Pan", 0.5}}, 0, 1.0, false, 512, {{0, 0xFF}, {1, 0x7F}}},
        {"24-bit", {{"Pan", 1, 2, 3}}, {{"Pan", 0.5}}, 10, 1.0, false, 512, {{10, 0x7F}, {11, 0xFF}, {12, 0xFF}}},
        {"address counts from 0", {{"Tilt", 1}}, {{"Tilt", 1.0}}, 511, 1.0, false, 512, {{511, 0xFF}}},
        {"default when no value", {{"Zoom", 1, 0, 0, 0, false, 0.25}}, {}, 3, 1.0, false, 512, {{3, 0x3F}}},
        {"mode 1 scaled by master alone", {{"Pan", 1, 0, 0, 1}}, {{"Pan", 1.0}}, 0, 0.5, false, 512, {{0, 0x7F}}},
        {"mode 1 scaled by dimmer and master", {{"Pan", 1, 0, 0, 1}}, {{"Pan", 1.0}, {"Dimmer", 0.5}}, 0, 0.5, false,
         512, {{0, 0x3F}}},
        {"mode 2 dark at full master", {{"Pan", 1, 0, 0, 2}}, {{"Pan", 1.0}}, 0, 1.0, false, 512, {{0, 0x00}}},
        {"mode 2 at half", {{"Pan", 1, 0, 0, 2}}, {{"Pan", 1.0}, {"Dimmer", 0.5}}, 0, 1.0, false, 512, {{0, 0x7F}}},
        {"other modes unscaled", {{"Pan", 1, 0, 0, 7}}, {{"Pan", 1.0}}, 0, 0.0, false, 512, {{0, 0xFF}}},
        {"dimmer only by master", {{"Dimmer", 1, 0, 0, 1}}, {{"Dimmer", 0.5}}, 0, 0.5, false, 512, {{0, 0x3F}}},
        {"highlight replaces value", {{"Dimmer", 1, 0, 0, 0, false, 0.0, 0.75}}, {{"Dimmer", 0.1}}, 0, 0.0, true,
         512, {{0, 0xBF}}},
        {"highlight of 0 is none", {{"Dimmer", 1, 0, 0, 0, false, 0.0, 0.0}}, {{"Dimmer", 0.5}}, 0, 1.0, true, 512,
         {{0, 0x7F}}},
        {"highlight only when highlighted", {{"Dimmer", 1, 0, 0, 0, false, 0.0, 0.75}}, {{"Dimmer", 0.5}}, 0, 1.0,
         false, 512, {{0, 0x7F}}},
        {"invert", {{"Pan", 1, 0, 0, 0, true}}, {{"Pan", 0.25}}, 0, 1.0, false, 512, {{0, 0xBF}}},
        {"invert then clamp", {{"Pan", 1, 0, 0, 0, true}}, {{"Pan", 1.2}}, 0, 1.0, false, 512, {{0, 0x00}}},
        {"clamp above 1", {{"Pan", 1, 2}}, {{"Pan", 7.0}}, 0, 1.0, false, 512, {{0, 0xFF}, {1, 0xFF}}},
        {"negative clamps to 0", {{"Pan", 1}}, {{"Pan", -3.0}}, 0, 1.0, false, 512, {{0, 0x00}}},
        {"NaN value is 0", {{"Pan", 1, 2}}, {{"Pan", kNaN}}, 0, 1.0, false, 512, {{0, 0x00}, {1, 0x00}}},
        {"NaN master is 0", {{"Dimmer", 1}}, {{"Dimmer", 1.0}}, 0, kNaN, false, 512, {{0, 0x00}}},
        {"NaN inverted is 0", {{"Pan", 1, 0, 0, 0, true}}, {{"Pan", kNaN}}, 0, 1.0, false, 512, {{0, 0x00}}},
        {"end of universe", {{"A", 1}, {"B", 2}, {"C", 3}}, {{"A", 1.0}, {"B", 1.0}, {"C", 1.0}}, 510, 1.0, false,
         512, {{510, 0xFF}, {511, 0xFF}}},
        {"short buffer", {{"A", 1}, {"B", 5}}, {{"A", 1.0}, {"B", 1.0}}, 2, 1.0, false, 4, {{2, 0xFF}}},
        {"long buffer ends at 512", {{"A", 1}}, {{"A", 1.0}}, 515, 1.0, false, 600, {}},
        {"offsets of 0 or less write nothing", {{"A", 0, -1, -7}}, {{"A", 1.0}}, 5, 1.0, false, 512, {}},
        {"negative address", {{"A", 1}, {"B", 6}}, {{"A", 1.0}, {"B", 1.0}}, -5, 1.0, false, 512, {{0, 0xFF}}},
        {"hostile address", {{"A", INT32_MAX}}, {{"A", 1.0}}, INT32_MAX, 1.0, false, 512, {}},
        {"hostile negative address", {{"A", INT32_MAX}}, {{"A", 1.0}}, INT32_MIN, 1.0, false, 512, {}},
        // Without a dimmer the light is in the colours: the master (and a blackout) scales them.
        {"no dimmer: blackout darkens the colours", {{"Red", 1}, {"Green", 2}, {"Pan", 3}},
         {{"Red", 1.0}, {"Green", 0.5}, {"Pan", 1.0}}, 0, 0.0, false, 512, {{0, 0x00}, {1, 0x00}, {2, 0xFF}}},
        {"no dimmer: half master halves the colours", {{"Red", 1}, {"White", 2}}, {{"Red", 1.0}, {"White", 0.5}}, 0,
         0.5, false, 512, {{0, 0x7F}, {1, 0x3F}}},
        {"with a dimmer the colours keep their level", {{"Dimmer", 1}, {"Red", 2}}, {{"Dimmer", 1.0}, {"Red", 1.0}}, 0,
         0.0, false, 512, {{0, 0x00}, {1, 0xFF}}},
        {"no dimmer: a scaled colour is scaled once", {{"Blue", 1, 0, 0, 1}}, {{"Blue", 1.0}}, 0, 0.5, false, 512,
         {{0, 0x7F}}},
        {"no dimmer: blackout darkens colours of every dimmer mode",
         {{"Red", 1, 0, 0, 0}, {"Green", 2, 0, 0, 1}, {"Blue", 3, 0, 0, 2}, {"UV", 4, 0, 0, 7}},
         {{"Red", 1.0}, {"Green", 1.0}, {"Blue", 1.0}, {"UV", 1.0}}, 0, 0.0, false, 512,
         {{0, 0x00}, {1, 0x00}, {2, 0x00}, {3, 0x00}}},
        {"no dimmer: a group's dimmer value still scales a scaled colour",
         {{"Red", 1, 0, 0, 1}, {"Green", 2}}, {{"Red", 1.0}, {"Green", 1.0}, {"Dimmer", 0.5}}, 0, 1.0, false, 512,
         {{0, 0x7F}, {1, 0xFF}}},
        {"no dimmer: an inverted colour in a blackout sends its off value", {{"Red", 1, 0, 0, 0, true}},
         {{"Red", 1.0}}, 0, 0.0, false, 512, {{0, 0xFF}}},
    };
    for (const RenderCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<Fixture> f(KXTest::makeFixture("F", c.attributes));
        std::vector<uint8_t> buffer(c.bufferSize, kUntouched);
        // A highlight value above 0 also bypasses the master: the row with 0.75 at master 0 still
        // sends 191.25 cut to 0xBF.
        f->renderDmx(c.address, valuesOf(c.values), c.highlighted, buffer, c.master);
        for (size_t i = 0; i < buffer.size(); ++i) {
            const auto it = c.written.find(i);
            ASSERT_EQ(int(buffer[i]), int(it == c.written.end() ? kUntouched : it->second)) << "slot " << i;
        }
    }
}

// The bytes are joined into one integer and divided by the full range of the finest channel in
// use. Bytes 0x80, 0x00, 0x01 read as 8388609 / 16777215, and a fine channel alone holding 0x40
// reads as 0x40 / 65535. A switch snaps to 0 or 1, with the change between 0x7F and 0x80. When no
// channel can be read the attribute's default is stored, or 0 if that default is NaN.
TEST(FixtureDmx, ReadTable)
{
    struct Case
    {
        const char* what;
        AttributeSpec attribute;
        int address;
        std::map<size_t, uint8_t> bytes;
        size_t bufferSize;
        double expect;
    } cases[] = {
        {"16-bit", {"Pan", 1, 2}, 0, {{0, 0x80}, {1, 0x00}}, 512, 32768.0 / 65535.0},
        {"8-bit full", {"Dimmer", 1}, 9, {{9, 0xFF}}, 512, 1.0},
        {"24-bit", {"Pan", 3, 2, 1}, 0, {{2, 0x80}, {1, 0x00}, {0, 0x01}}, 512, 8388609.0 / 16777215.0},
        {"fine without coarse", {"Pan", 0, 1}, 0, {{0, 0x40}}, 512, 0x40 / 65535.0},
        {"inverted", {"Pan", 1, 0, 0, 0, true}, 0, {{0, 0xFF}}, 512, 0.0},
        {"switch low", {"Shutter", 1, 0, 0, 0, false, 0.0, -1.0, true}, 0, {{0, 0x7F}}, 512, 0.0},
        {"switch high", {"Shutter", 1, 0, 0, 0, false, 0.0, -1.0, true}, 0, {{0, 0x80}}, 512, 1.0},
        {"outside the buffer gives the default", {"Pan", 40, 0, 0, 0, false, 0.3}, 0, {}, 8, 0.3},
        {"hostile offsets give the default", {"Pan", INT32_MAX, INT32_MIN, -1, 0, false, 0.6}, 500, {}, 512, 0.6},
        {"past slot 511 in a long buffer", {"Pan", 3, 0, 0, 0, false, 0.2}, 510, {{512, 0xFF}}, 600, 0.2},
        {"NaN default reads as 0", {"Pan", 0, 0, 0, 0, false, kNaN}, 0, {}, 512, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<Fixture> f(KXTest::makeFixture("F", {c.attribute}));
        // Zero-filled, so a default such as 0.3 cannot be mistaken for a byte that was read.
        std::vector<uint8_t> buffer(c.bufferSize, 0);
        for (const auto& b : c.bytes)
            buffer[b.first] = b.second;
        NamedValueList values;
        f->readDmx(c.address, values, buffer);
        double v = -1.0;
        // The value must be present even in rows where no channel lies inside the buffer.
        ASSERT_TRUE(values.find(c.attribute.kind, v));
        EXPECT_DOUBLE_EQ(v, c.expect);
    }
}

TEST(FixtureDmx, RenderThenReadRoundTrips)
{
    std::unique_ptr<Fixture> f(KXTest::makeFixture(
        "F", {{"Pan", 1, 2}, {"Tilt", 3, 4, 5}, {"Dimmer", 6}, {"Zoom", 7, 0, 0, 0, true}}));
    NamedValueList in;
    in.set("Pan", 0.3);
    in.set("Tilt", 0.7);
    in.set("Dimmer", 0.5);
    in.set("Zoom", 0.25);
    std::vector<uint8_t> buffer(512, 0);
    f->renderDmx(100, in, false, buffer, 1.0);
    NamedValueList out;
    f->readDmx(100, out, buffer);
    // One step of each resolution, in the same order as the kinds in the loop, because i walks
    // this array alongside them. Truncation loses less than a step: 0.5 on one channel is sent as
    // 127 and comes back as about 0.498, well within 1 / 255.
    const double resolution[] = {1.0 / 65535, 1.0 / 16777215, 1.0 / 255, 1.0 / 255};
    int i = 0;
    for (const char* kind : {"Pan", "Tilt", "Dimmer", "Zoom"}) {
        double a = 0, b = 0;
        ASSERT_TRUE(in.find(kind, a));
        ASSERT_TRUE(out.find(kind, b));
        EXPECT_NEAR(a, b, resolution[i++]) << kind;
    }
}

// The span is the highest channel number in use, not a count of attributes: Zoom's third byte on
// channel 6 makes it 6, although channels 3 to 5 are unused. The channel of -4 adds nothing.
TEST(FixtureDmx, SpanAndChannelLookup)
{
    std::unique_ptr<Fixture> empty(KXTest::makeFixture("E", {}));
    EXPECT_EQ(empty->channelSpan(), 0);
    std::unique_ptr<Fixture> f(KXTest::makeFixture("F", {{"Pan", 2, 1}, {"Tilt", 1}, {"Zoom", 0, 0, 6}, {"X", -4}}));
    EXPECT_EQ(f->channelSpan(), 6);
    // Lookup channels count from 0, so channel 5 finds the byte specified as 6. The part is 0 for
    // a coarse byte, and also 0 when nothing is found, so callers must test the returned pointer.
    struct Case { int channel; const char* kind; char part; } cases[] = {
        {0, "Pan", 'F'},  // the first attribute's fine byte wins over the second's coarse one
        {1, "Pan", 0},
        {5, "Zoom", 'S'},
        {2, nullptr, 0},
        {-1, nullptr, 0},
        {INT_MAX, nullptr, 0},
    };
    for (const Case& c : cases) {
        char part = 'x';
        const KX::Lighting::Attribute* a = f->attributeAtChannel(c.channel, part);
        EXPECT_EQ(part, c.part) << c.channel;
        if (c.kind) {
            ASSERT_NE(a, nullptr) << c.channel;
            EXPECT_EQ(a->name(), c.kind);
        } else {
            EXPECT_EQ(a, nullptr) << c.channel;
        }
    }
}

TEST(FixtureDmx, UniverseRendersPatchedFixturesAndSkipsHostileEntries)
{
    std::unique_ptr<KX::ShowFileItem> setup(KX::ShowFileItem::create(KX::TypeId::LightingSetup));
    auto* fixtures = setup->firstChildOfType(KX::TypeId::Fixtures);
    auto* universes = setup->firstChildOfType(KX::TypeId::VirtualUniverses);
    ASSERT_TRUE(fixtures && universes);
    // These raw pointers are handed to the tree by appendChild; the test deletes none of them
    // itself.
    Fixture* a = KXTest::makeFixture("A", {{"Dimmer", 1}, {"Pan", 2, 3}});
    Fixture* b = KXTest::makeFixture("B", {{"Dimmer", 1}});
    fixtures->appendChild(a);
    fixtures->appendChild(b);
    auto* u = new KX::Lighting::Universe;
    universes->appendChild(u);
    // Entries render in order and a later one overwrites an earlier one: B writes 0x7F to slot
    // 511, then A's dimmer replaces it with 0xFF while A's pan falls past the end. The entry
    // without a fixture leaves slot 20 untouched.
    struct Entry { KX::ShowFileItem* fixture; int address; } entries[] = {
        {a, 0}, {b, 10}, {b, 511}, {a, 511}, {b, -1}, {a, INT32_MAX}, {b, INT32_MIN}, {nullptr, 20},
    };
    for (const Entry& e : entries) {
        auto* p = new KX::Lighting::PatchEntry;
        p->setFixture(e.fixture, e.address, e.fixture ? dynamic_cast<Fixture*>(e.fixture)->channelSpan() : 1);
        u->appendChild(p);
    }
    KX::Lighting::Preset preset;
    preset.setFixtureValue("A", "Dimmer", 1.0);
    preset.setFixtureValue("A", "Pan", 0.5);
    preset.setFixtureValue("B", "Dimmer", 0.5);
    uint8_t dmx[512];
    std::fill(dmx, dmx + 512, kUntouched);
    // B is highlighted but its spec gives no highlight value, so slot 10 keeps the preset's half
    // level, 0x7F.
    u->renderDmx(fixtures, preset, {"B"}, dmx, 1.0);
    const std::map<size_t, uint8_t> written = {{0, 0xFF}, {1, 0x7F}, {2, 0xFF}, {10, 0x7F}, {511, 0xFF}};
    for (size_t i = 0; i < 512; ++i) {
        const auto it = written.find(i);
        EXPECT_EQ(int(dmx[i]), int(it == written.end() ? kUntouched : it->second)) << i;
    }
}

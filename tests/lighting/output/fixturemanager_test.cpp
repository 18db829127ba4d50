/*
 * Exercises the output stage that merges preset sources into one output preset, renders the
 * setup's universes from it and sends the bytes to DMX ports found by name in a registry. The
 * ports are recording fakes, so the tests can count opens, closes and sends and inspect the last
 * bytes. Setting a lighting setup outputs once immediately and starts a timer; further ticks are
 * mostly triggered by hand to keep the results exact. The later tests use a rig of several fixture
 * kinds to check blackout and fog. Ports, sources and setups are borrowed by the manager, so the
 * order of teardown matters throughout.
 */
#include "engine/lighting/fixturegroup.h"
#include "engine/lighting/output/fixturemanager.h"
#include "engine/lighting/output/presetoutputsource.h"
#include "engine/lighting/patchentry.h"
#include "engine/lighting/preset.h"
#include "engine/model/typeids.h"
#include "engine/model/universe.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/dmxdevice.h"
#include "engine/output/playback/projectormanager.h"

#include "tests/lighting/support/lightingtesthelpers.h"
#include "tests/support/scopedcoreapplication.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using KX::FixtureManager;
using KX::PresetOutputSource;
using KX::ShowFileItem;
using KX::Lighting::Preset;
using KX::Lighting::Universe;
using KXTest::ScopedCoreApplication;

namespace {

// Keeps what the manager did with it.
class RecordingDmxPort : public KX::DmxDevice
{
  public:
    explicit RecordingDmxPort(const std::string& name) : DmxDevice(name) {}
    // Counts users as well as calls, so a port opened twice stays open until it is closed twice.
    // The tests expect one open per port however often it is named.
    int open() override
    {
        ++opens;
        ++users;
        return 0;
    }
    // The attempt is counted even when nobody has the port open, so an extra close shows up in
    // closes while users stays at 0.
    int close() override
    {
        ++closes;
        if (users == 0)
            return -1;
        --users;
        return 0;
    }
    bool isOpen() override { return users > 0; }
    int direction() override { return 1; }
    int channelCount() override { return 512; }
    // source points at channel 0, not at the first channel to send, hence the offset. With the
    // full universe sent, an index into last is a slot number.
    void writeChannels(int first, int count, const uint8_t* source) override
    {
        ++writes;
        last.assign(source + first, source + first + count);
    }
    void send() override { ++sends; }
    std::string displayName() override { return m_name; }

    int opens = 0, closes = 0, users = 0, writes = 0, sends = 0;
    std::vector<uint8_t> last;
};

class FixtureManagerTest : public testing::Test
{
  protected:
    FixtureManagerTest()
    {
        setup.reset(ShowFileItem::create(KX::TypeId::LightingSetup));
        fixtures = setup->firstChildOfType(KX::TypeId::Fixtures);
        groups = setup->firstChildOfType(KX::TypeId::FixtureGroups);
        universes = setup->firstChildOfType(KX::TypeId::VirtualUniverses);
        registry.registerDmxDevice(&port1);
        registry.registerDmxDevice(&port2);
    }
    // Sources register raw pointers with the projector manager and must leave it before the
    // members are destroyed. Only those still in added are removed, so a test that removes one
    // itself has to clear that list.
    ~FixtureManagerTest() override
    {
        for (PresetOutputSource* s : added)
            projectors.removeSource(s);
    }

    // A fixture of one 8-bit dimmer at channel 1 and one 8-bit pan at channel 2, patched at address.
    ShowFileItem* patch(const std::string& name, Universe* universe, int address)
    {
        ShowFileItem* f = KXTest::makeFixture(name, {{"Dimmer", 1}, {"Pan", 2}});
        fixtures->appendChild(f);
        auto* entry = new KX::Lighting::PatchEntry;
        universe->appendChild(entry);
        entry->setFixture(f, address, 2);
        return f;
    }

    Universe* addUniverse(const std::vector<std::string>& outputs)
    {
        auto* u = new Universe;
        universes->appendChild(u);
        u->setOutputs(outputs);
        return u;
    }

    // Sources are added in call order, and that order sets their priority. The preset is borrowed
    // and must outlive its use by the source.
    PresetOutputSource* addSource(Preset& preset)
    {
        sources.emplace_back(new PresetOutputSource);
        sources.back()->setPreset(&preset);
        projectors.addSource(sources.back().get());
        added.push_back(sources.back().get());
        return sources.back().get();
    }

    // Reports a missing value as a test failure and then returns -1, which no test here expects as
    // a level.
    double value(const std::string& fixture, const std::string& attribute)
    {
        double v = -1;
        EXPECT_TRUE(manager.outputPreset().fixtureValue(fixture, attribute, v))
            << fixture << " " << attribute;
        return v;
    }

    // The member order matters. The application comes first because the manager's timer needs it,
    // and the registry and projectors precede the manager that receives their addresses.
    // Destruction runs in reverse, so the manager goes first and can still close ports, registry
    // and setup that are alive at that point.
    ScopedCoreApplication application;
    KX::DeviceRegistry registry;
    RecordingDmxPort port1{"Port 1"};
    RecordingDmxPort port2{"Port 2"};
    KX::ProjectorManager projectors{nullptr, &registry};
    std::unique_ptr<ShowFileItem> setup;
    ShowFileItem* fixtures = nullptr;
    ShowFileItem* groups = nullptr;
    ShowFileItem* universes = nullptr;
    std::vector<std::unique_ptr<PresetOutputSource>> sources;
    std::vector<PresetOutputSource*> added;
    FixtureManager manager{&projectors, &registry};
};

} // namespace

// The output preset keeps values between ticks. With no source present a dimmer is reset to 0,
// while other attributes hold, so a moving head stays where it points.
TEST_F(FixtureManagerTest, WhatNoSourceDrivesGoesDarkAndKeepsItsOtherValues)
{
    manager.outputPreset().setFixtureValue("A", "Dimmer", 1.0);
    manager.outputPreset().setFixtureValue("A", "Pan", 0.3);
    manager.setLightingSetup(setup.get());
    EXPECT_EQ(value("A", "Dimmer"), 0.0);
    EXPECT_EQ(value("A", "Pan"), 0.3);
}

// Within one source the fixture's own value beats its group's: B gets 0.5 although G says 1.0, and
// A, with no dimmer of its own, takes the 1.0. Between sources the later one wins, so A's pan is
// 0.8, sent as 0.8 * 255 = 204, or 0xCC.
TEST_F(FixtureManagerTest, LaterSourcesWinAndFixtureValuesWinOverGroups)
{
    ShowFileItem* a = patch("A", addUniverse({"Port 1"}), 0);
    ShowFileItem* b = patch("B", dynamic_cast<Universe*>(universes->child(0)), 2);
    auto* g = new KX::Lighting::FixtureGroup;
    g->setName("G");
    groups->appendChild(g);
    g->addMember(a);
    g->addMember(b);

    Preset first, second;
    first.setFixtureValue("A", "Pan", 0.2);
    second.setFixtureValue("A", "Pan", 0.8);
    second.setGroupValue("G", "Dimmer", 1.0);
    second.setFixtureValue("B", "Dimmer", 0.5);
    addSource(first);
    addSource(second);
    // Everything must be in place before this call, since the assertions below look at the output
    // it produces straight away, without a further tick.
    manager.setLightingSetup(setup.get());
    EXPECT_DOUBLE_EQ(value("A", "Pan"), 0.8);
    EXPECT_DOUBLE_EQ(value("A", "Dimmer"), 1.0);
    EXPECT_DOUBLE_EQ(value("B", "Dimmer"), 0.5);
    ASSERT_EQ(port1.last.size(), 512u);
    EXPECT_EQ(port1.last[0], 0xFF); // A's dimmer
    EXPECT_EQ(port1.last[1], 0xCC); // A's pan at 0.8
    EXPECT_EQ(port1.last[2], 0x7F); // B's dimmer at half
}

TEST_F(FixtureManagerTest, MasterLevelReachesTheUniverses)
{
    patch("A", addUniverse({"Port 1"}), 10);
    Preset p;
    p.setFixtureValue("A", "Dimmer", 1.0);
    addSource(p);
    struct Case
    {
        double master;
        uint8_t dimmer;
    };
    // Levels outside 0 to 1 act like the nearest limit: 2.0 sends 0xFF and -1.0 sends 0x00. Half
    // of a full dimmer is 127.5, truncated to 0x7F.
    const Case cases[] = {{1.0, 0xFF}, {0.5, 0x7F}, {0.0, 0x00}, {2.0, 0xFF}, {-1.0, 0x00}};
    manager.setLightingSetup(setup.get());
    for (const Case& c : cases) {
        projectors.setMasterLevel(c.master);
        manager.outputTimerTimeout();
        EXPECT_EQ(port1.last[10], c.dimmer) << c.master;
    }
    projectors.setMasterLevel(1.0);
}

// A port named twice is written and sent twice per tick but opened once, and a name without a
// registered port is skipped without affecting the others. A universe without fixtures still sends
// 512 zeros.
TEST_F(FixtureManagerTest, EveryNamedPortGetsTheUniverseEachTick)
{
    addUniverse({"Port 1", "Port 1", "Missing", "Port 2"});
    addUniverse({}); // renders, but goes nowhere
    manager.setLightingSetup(setup.get());
    EXPECT_EQ(port1.writes, 2);
    EXPECT_EQ(port1.sends, 2);
    EXPECT_EQ(port1.opens, 1);
    EXPECT_EQ(port2.sends, 1);
    EXPECT_EQ(port1.last, std::vector<uint8_t>(512, 0));
    EXPECT_EQ(manager.openDeviceNames(), (std::vector<std::string>{"Port 1", "Port 2"}));

    // A port registered later is found on the next tick.
    RecordingDmxPort late("Missing");
    registry.registerDmxDevice(&late);
    manager.outputTimerTimeout();
    EXPECT_EQ(late.sends, 1);
    EXPECT_EQ(port1.sends, 4);
    EXPECT_EQ(port1.opens, 1);
    // The late port is a local that dies before the manager does. The manager has to let go of it
    // first, and then the registry, or both would keep a pointer to a dead object.
    manager.setLightingSetup(nullptr);
    registry.unregisterDmxDevice(&late);
}

// Which ports are needed is worked out anew on each tick, so changing the outputs or deleting the
// universe closes nothing until the next one. No other call is needed to release a port.
TEST_F(FixtureManagerTest, PortsCloseOnTheFirstTickNobodyNamesThem)
{
    Universe* u = addUniverse({"Port 1", "Port 2"});
    manager.setLightingSetup(setup.get());
    u->setOutputs({"Port 2"});
    manager.outputTimerTimeout();
    EXPECT_EQ(port1.closes, 1);
    EXPECT_FALSE(port1.isOpen());
    EXPECT_TRUE(port2.isOpen());
    universes->deleteChild(u);
    manager.outputTimerTimeout();
    EXPECT_FALSE(port2.isOpen());
    EXPECT_TRUE(manager.openDeviceNames().empty());
}

TEST_F(FixtureManagerTest, NoSetupClosesEverythingAndStopsTheTimer)
{
    addUniverse({"Port 1"});
    int updates = 0;
    // Counts updates coming from the timer through the event loop, the one test here that does not
    // drive the ticks by hand.
    QObject::connect(&manager, &FixtureManager::universeUpdate, [&] { ++updates; });
    manager.setLightingSetup(setup.get());
    EXPECT_TRUE(manager.isRunning());
    ASSERT_TRUE(ScopedCoreApplication::processUntil([&] { return updates >= 3; }, 5000));
    manager.setLightingSetup(nullptr);
    EXPECT_FALSE(manager.isRunning());
    EXPECT_FALSE(port1.isOpen());
    const int sends = port1.sends;
    // The condition is never true, so this processes events for the full 120 ms; a timer still
    // running would raise the send count in that time.
    ScopedCoreApplication::processUntil([] { return false; }, 120);
    EXPECT_EQ(port1.sends, sends);
    manager.setLightingSetup(setup.get());
    EXPECT_TRUE(port1.isOpen());
    // Taking the setup away gave the port up completely, so setting it again opens the port a
    // second time.
    EXPECT_EQ(port1.opens, 2);
}

TEST_F(FixtureManagerTest, ReplacedPortIsLeftAloneAndTheNewOneUsed)
{
    addUniverse({"Port 1"});
    manager.setLightingSetup(setup.get());
    RecordingDmxPort replacement("Port 1");
    // Registering under a name already in use replaces the earlier port, so port1 leaves the
    // registry while the manager still has it open.
    registry.registerDmxDevice(&replacement);
    manager.outputTimerTimeout();
    EXPECT_EQ(port1.closes, 0); // not ours to touch once it left the registry
    EXPECT_EQ(replacement.sends, 1);
    // Closes the replacement while it is still alive. Registering port1 again afterwards pushes
    // the local object out of the registry before it goes out of scope.
    manager.setLightingSetup(nullptr);
    EXPECT_FALSE(replacement.isOpen());
    registry.registerDmxDevice(&port1);
}

TEST_F(FixtureManagerTest, DestructionClosesItsPorts)
{
    addUniverse({"Port 2"});
    {
        // The fixture's own manager has no setup here, so this second one is the port's only user
        // and its destructor alone decides whether the port ends up closed.
        FixtureManager other(&projectors, &registry);
        other.setLightingSetup(setup.get());
        EXPECT_TRUE(port2.isOpen());
    }
    EXPECT_FALSE(port2.isOpen());
}

// Buffers exist for the universes of the current setup only; a universe from elsewhere, a null
// pointer or a manager without a setup gives null. The pan on channel 2 at address 5 is found in
// slot 5 + 2 - 1 = 6.
TEST_F(FixtureManagerTest, BufferForUniverseOnlyForTheSetupsOwnUniverses)
{
    Universe* u = addUniverse({});
    patch("A", u, 5);
    manager.outputPreset().setFixtureValue("A", "Pan", 1.0);
    EXPECT_EQ(manager.bufferForUniverse(u), nullptr); // no setup yet
    manager.setLightingSetup(setup.get());
    const std::vector<uint8_t>* buffer = manager.bufferForUniverse(u);
    ASSERT_NE(buffer, nullptr);
    ASSERT_EQ(buffer->size(), 512u);
    EXPECT_EQ((*buffer)[6], 0xFF);

    Universe elsewhere;
    EXPECT_EQ(manager.bufferForUniverse(&elsewhere), nullptr);
    EXPECT_EQ(manager.bufferForUniverse(nullptr), nullptr);
}

TEST_F(FixtureManagerTest, HighlightListIsSortedAndClearEmptiesBoth)
{
    manager.setHighlightedFixtures({"b", "C", "a"});
    // Sorting compares characters, so the capital C comes before the lower-case names.
    EXPECT_EQ(manager.highlightedFixtures(), (std::vector<std::string>{"C", "a", "b"}));
    manager.outputPreset().setFixtureValue("a", "Pan", 1);
    manager.clear();
    EXPECT_TRUE(manager.highlightedFixtures().empty());
    EXPECT_TRUE(manager.outputPreset().isEmpty());
}

// The source does not own its preset but hands out a fresh copy on request, so the caller may
// change the result without altering the original. With no preset set it returns null, which
// callers have to handle.
TEST(PresetOutputSource, OffersACopyOfItsPresetAndNothingElse)
{
    PresetOutputSource source;
    EXPECT_EQ(source.currentPreset(), nullptr);
    Preset p;
    p.setFixtureValue("A", "Dimmer", 0.25);
    p.setGroupValue("G", "Pan", 0.5);
    source.setPreset(&p);
    std::unique_ptr<Preset> copy = source.currentPreset();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), &p);
    EXPECT_TRUE(copy->sameValues(p));
    EXPECT_TRUE(source.targetNames().empty());
    EXPECT_EQ(source.projector(), nullptr);
    EXPECT_FALSE(source.hasAudio());
    source.setPreset(nullptr);
    EXPECT_EQ(source.currentPreset(), nullptr);
}

// The manager must confirm through the registry that an open port still exists before closing it.
// Comparing or calling through its stored pointer would not be enough, since the owner may have
// deleted the object between two ticks.
TEST_F(FixtureManagerTest, PortThatLeftTheRegistryIsNeverTouchedAgain)
{
    Universe* u = addUniverse({"Gone"});
    auto gone = std::make_unique<RecordingDmxPort>("Gone");
    registry.registerDmxDevice(gone.get());
    manager.setLightingSetup(setup.get());
    EXPECT_TRUE(gone->isOpen());
    // Its owner unregisters and deletes it, as the node does when it is destroyed.
    registry.unregisterDmxDevice(gone.get());
    gone.reset();
    // No universe names the port any longer, which is the condition under which the next tick
    // would normally close it.
    u->setOutputs({});
    manager.outputTimerTimeout(); // would close the freed port
    EXPECT_TRUE(manager.openDeviceNames().empty());
}

// --- Blackout and fog at the output stage ----------------------------------------------------------

namespace {

// A rig of every way a fixture gives light, patched one after the other on "Port 1".
struct RigAttribute
{
    const char* fixture;
    KXTest::AttributeSpec attribute;
    double value;      // what the live source sends
    uint8_t lit;       // its byte with the master at full
    bool isLight;      // 0 while the blackout is on
    bool needsDimmer;  // 0 once no source drives the dimmers
};

// Consecutive rows with the same fixture name form one fixture, so the rows of a fixture must stay
// together. Channels run from 1 without gaps, one byte each, because the patching code derives
// addresses from the number of rows. The lit bytes are truncated: 0.5 gives 127, and 0.25 gives
// 63.75, sent as 63.
const RigAttribute Rig[] = {
    {"Dimmer par", {"Dimmer", 1}, 1.0, 255, true, true},
    {"Dimmer par", {"Red", 2, 0, 0, 1}, 1.0, 255, true, true}, // follows the dimmer
    {"Moving head", {"Dimmer", 1}, 0.5, 127, true, true},
    {"Moving head", {"Pan", 2}, 0.5, 127, false, false},
    // No dimmer: the light is in the colours, whatever their dimmer mode.
    {"RGB par", {"Red", 1}, 0.5, 127, true, false},
    {"RGB par", {"Green", 2, 0, 0, 1}, 1.0, 255, true, false},
    {"RGB par", {"Blue", 3, 0, 0, 2}, 1.0, 0, true, false}, // one minus a full virtual dimmer
    {"RGB par", {"White", 4, 0, 0, 7}, 1.0, 255, true, false},
    {"Fogger", {"Fog", 1}, 0.25, 63, false, false},
};
// The fogger has to remain the last row, as this index is taken from the table's size.
constexpr size_t FogRow = std::size(Rig) - 1;

} // namespace

class FixtureManagerRig : public FixtureManagerTest
{
  protected:
    // Builds the fixtures from the table and lays them end to end: the par takes slots 0 and 1,
    // the moving head 2 and 3, the RGB par 4 to 7 and the fogger 8. A fixture is patched only when
    // the next name appears, because its channel count is known once all its attributes are added.
    void SetUp() override
    {
        universe = addUniverse({"Port 1"});
        int address = 0;
        KX::Lighting::Fixture* fixture = nullptr;
        for (const RigAttribute& a : Rig) {
            if (!fixture || fixture->name() != a.fixture) {
                if (fixture)
                    address += patchAt(fixture, address);
                fixture = KXTest::makeFixture(a.fixture, {});
                fixtures->appendChild(fixture);
            }
            fixture->appendChild(KXTest::makeAttribute(a.attribute));
            channelSlots.push_back(size_t(address + a.attribute.coarse - 1));
            live.setFixtureValue(a.fixture, a.attribute.kind, a.value);
        }
        // The loop patches a fixture on meeting the next one, so the last fixture is left over for
        // this call.
        patchAt(fixture, address);
    }

    // Uses the number of attributes as the channel count, which holds only while each attribute
    // takes exactly one channel. The returned count moves the next address forward.
    int patchAt(KX::Lighting::Fixture* fixture, int address)
    {
        const int channels = int(fixture->childCount());
        auto* entry = new KX::Lighting::PatchEntry;
        universe->appendChild(entry);
        entry->setFixture(fixture, address, channels);
        return channels;
    }

    // One tick's bytes of every rig attribute, in rig order, as the port got them.
    std::vector<int> tick()
    {
        manager.outputTimerTimeout();
        const std::vector<uint8_t>* buffer = manager.bufferForUniverse(universe);
        std::vector<int> bytes;
        // A missing buffer yields -1 for each slot, which differs from any real byte and fails the
        // comparison instead of crashing.
        for (size_t slot : channelSlots)
            bytes.push_back(buffer ? (*buffer)[slot] : -1);
        EXPECT_TRUE(buffer && port1.last == *buffer) << "the port did not get the universe's bytes";
        return bytes;
    }

    // Two independent reasons turn a byte to 0: a blackout for anything that gives light, and an
    // undriven dimmer for whatever depends on it. Pan and fog have neither mark and keep their
    // value in each combination.
    static std::vector<int> expected(bool blackout, bool dimmersDriven)
    {
        std::vector<int> bytes;
        for (const RigAttribute& a : Rig)
            bytes.push_back((blackout && a.isLight) || (!dimmersDriven && a.needsDimmer) ? 0 : a.lit);
        return bytes;
    }

    Universe* universe = nullptr;
    std::vector<size_t> channelSlots;
    Preset live;
};

// The programmer's live state reaches the output; then its source may stop (Live off, or the
// window closed), and the output keeps every value but the dimmers nobody drives any more.
TEST_F(FixtureManagerRig, BlackoutDarkensEveryFixtureWhoeverDrivesItAndEndsWhereItWas)
{
    // The cases run in order on the same manager. The second one removes the source and relies on
    // the output preset still holding what that source sent before.
    struct Case
    {
        const char* what;
        bool sourceRegistered;
    } cases[] = {{"with the live source", true}, {"after the source went away", false}};
    PresetOutputSource* source = addSource(live);
    manager.setLightingSetup(setup.get());
    ASSERT_EQ(tick(), expected(false, true));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.sourceRegistered) {
            projectors.removeSource(source);
            // The source has already been removed, and the test's destructor would otherwise
            // remove it a second time.
            added.clear();
        }
        // This is the level the blackout has to remember. Starting the blackout sets the shared
        // master to 0, and ending it brings back 0.8, not the 1.0 that is set in between.
        projectors.setMasterLevel(0.8);
        manager.setBlackout(true);
        EXPECT_TRUE(manager.isBlackout());
        EXPECT_DOUBLE_EQ(projectors.masterLevel(), 0.0);
        EXPECT_EQ(tick(), expected(true, c.sourceRegistered));
        // A master moved behind the blackout's back lights nothing while it is on.
        projectors.setMasterLevel(1.0);
        // The blackout is enforced at each tick and not just once through the master, so raising
        // the master directly has no visible effect.
        EXPECT_EQ(tick(), expected(true, c.sourceRegistered));

        manager.setBlackout(false);
        EXPECT_FALSE(manager.isBlackout());
        EXPECT_DOUBLE_EQ(projectors.masterLevel(), 0.8);
        // The table's lit bytes assume a full master, so the restored 0.8 is raised before
        // comparing.
        projectors.setMasterLevel(1.0);
        EXPECT_EQ(tick(), expected(false, c.sourceRegistered));
    }
}

// Setting the master through the manager counts as a new choice: it ends the blackout and keeps
// 0.5, discarding the remembered 0.8. Setting it on the projector manager, as the test above does,
// leaves the blackout on.
TEST_F(FixtureManagerRig, AMasterChosenDuringABlackoutEndsItWithoutRestoring)
{
    addSource(live);
    manager.setLightingSetup(setup.get());
    projectors.setMasterLevel(0.8);
    manager.setBlackout(true);
    manager.setMasterLevel(0.5);
    EXPECT_FALSE(manager.isBlackout());
    EXPECT_DOUBLE_EQ(projectors.masterLevel(), 0.5);
    EXPECT_EQ(tick()[0], 127); // the par's dimmer at half master
}

TEST_F(FixtureManagerRig, FogRunsEveryPatchedFogAttributeAtFullAndGivesItBack)
{
    // A second fog machine in another universe, on the other port, its fog on channel 3.
    Universe* other = addUniverse({"Port 2"});
    // Channel 2 is unused, so the entry covers 3 channels and the fog lands in slot 100 + 3 - 1 =
    // 102. The live preset has no value for this fixture, so its fog rests at 0.
    KX::Lighting::Fixture* second = KXTest::makeFixture("Fogger 2", {{"Fan", 1}, {"Fog", 3}});
    fixtures->appendChild(second);
    auto* entry = new KX::Lighting::PatchEntry;
    other->appendChild(entry);
    entry->setFixture(second, 100, 3);
    // A fog machine in the setup but not patched gets no entry.
    fixtures->appendChild(KXTest::makeFixture("Unpatched fogger", {{"Fog", 1}}));
    addSource(live);
    manager.setLightingSetup(setup.get());
    ASSERT_EQ(tick()[FogRow], 63);
    ASSERT_EQ(int(port2.last.at(102)), 0);

    // The steps build on one another: the blackout starts while fog is already on, and the last
    // step switches both off together. Each fogger must then return to its own level, 63 and 0.
    struct Step
    {
        const char* what;
        bool fog;
        bool blackout;
        int fogByte;
        int secondFogByte;
    } steps[] = {
        {"fog on", true, false, 255, 255},
        {"fog through a blackout: fog is not light", true, true, 255, 255},
        {"fog off gives back the value the output holds", false, false, 63, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        manager.setFog(s.fog);
        EXPECT_EQ(manager.isFogging(), s.fog);
        manager.setBlackout(s.blackout);
        std::vector<int> bytes = tick();
        EXPECT_EQ(bytes[FogRow], s.fogByte);
        EXPECT_EQ(int(port2.last.at(102)), s.secondFogByte);
        EXPECT_EQ(int(port2.last.at(100)), 0) << "the second fogger's fan";
        // Everything else is what the output preset says.
        std::vector<int> want = expected(s.blackout, true);
        // The fog byte was checked above and differs from the table during a shot. It is removed
        // from both lists so that the remaining rows still line up.
        bytes.erase(bytes.begin() + long(FogRow));
        want.erase(want.begin() + long(FogRow));
        EXPECT_EQ(bytes, want);
        // Fog is laid over the rendered output without being stored. Were it written into the
        // preset, 0.25 would be lost and switching fog off could not bring it back.
        double held = -1;
        EXPECT_TRUE(manager.outputPreset().fixtureValue("Fogger", "Fog", held));
        EXPECT_DOUBLE_EQ(held, 0.25) << "the shot is not written into the output preset";
        EXPECT_FALSE(manager.outputPreset().hasFixtureEntry("Fogger 2"));
    }
    EXPECT_FALSE(manager.outputPreset().hasFixtureEntry("Unpatched fogger"));
}

/*
 * Covers the setup tree that holds fixtures, groups, presets, cue lists, universes and network
 * settings. One helper struct builds a complete small show, which the tests write to a buffer and
 * read back, then follow from cue list to expanded preset to DMX bytes. References between items
 * are live links while the tree is in memory and names in the file, so much of the code probes the
 * moment of resolving: missing targets, deleted or renamed fixtures, and unnamed fixtures known by
 * their index. The rest feeds hand-written or damaged blocks to the readers.
 */
#include "engine/io/artnetsettings.h"
#include "engine/lighting/attribute.h"
#include "engine/lighting/cue.h"
#include "engine/lighting/cuelist.h"
#include "engine/lighting/fixture.h"
#include "engine/lighting/fixturegroup.h"
#include "engine/lighting/fixtures.h"
#include "engine/lighting/lightingsetup.h"
#include "engine/lighting/patchentry.h"
#include "engine/lighting/preset.h"
#include "engine/model/typeids.h"
#include "engine/model/universe.h"

#include "tests/lighting/support/lightingtesthelpers.h"

#include <gtest/gtest.h>

#include <memory>

using namespace KX::Lighting;
using KX::ShowFileItem;
namespace TypeId = KX::TypeId;

namespace {

// create returns a raw pointer that the caller has to own; the folders inside come with the setup.
std::unique_ptr<ShowFileItem> newSetup()
{
    return std::unique_ptr<ShowFileItem>(ShowFileItem::create(TypeId::LightingSetup));
}

std::vector<std::string> childNames(const ShowFileItem& item)
{
    std::vector<std::string> names;
    for (const ShowFileItem* c : item.children())
        names.push_back(c->name());
    return names;
}

// Listed in child order, so a position here is also the folder's index, and the tests rely on that
// when they call child(0) to child(6). The cue list folder is the one named "Preset Lists", at
// index 3.
const std::vector<std::string> kStandardNames = {"Fixtures",         "Fixture Groups",    "Presets",
                                                 "Preset Lists",     "Virtual Universes", "ArtNET Settings",
                                                 "Persistent Params"};

// A setup of three fixtures, two groups, a universe with three patch entries, two presets and a
// cue list of two cues.
struct Show
{
    // Must stay the first member: initialisers run in declaration order, and the folder pointers
    // below are looked up in this setup. Those pointers are borrowed and last no longer than it
    // does.
    std::unique_ptr<ShowFileItem> setup = newSetup();
    ShowFileItem* fixtures = setup->firstChildOfType(TypeId::Fixtures);
    ShowFileItem* groups = setup->firstChildOfType(TypeId::FixtureGroups);
    ShowFileItem* presets = setup->firstChildOfType(TypeId::Presets);
    ShowFileItem* cueLists = setup->firstChildOfType(TypeId::CueLists);
    ShowFileItem* universes = setup->firstChildOfType(TypeId::VirtualUniverses);
    // The order of the specs is the order of the child attributes, so Pan is child 1 here. The
    // three fixtures span 3, 2 and 1 channels.
    Fixture* spot = KXTest::makeFixture("Spot", {{"Dimmer", 1}, {"Pan", 2, 3}});
    Fixture* wash = KXTest::makeFixture("Wash", {{"Dimmer", 1}, {"Red", 2}});
    Fixture* unnamed = KXTest::makeFixture("", {{"Dimmer", 1}});

    Show()
    {
        spot->setManufacturer("Maker");
        spot->setType("Moving Head");
        spot->setDescription("<p>head</p>");
        // The length is given explicitly because the data contains a zero byte, at which a plain C
        // string would end after four bytes.
        spot->setImage(std::string("\x89PNG\0\x01", 6));
        spot->setColor(0xFF336699);
        spot->setFlag(true);
        auto* pan = dynamic_cast<Attribute*>(spot->child(1));
        pan->setRanges({{"Left", "", true, 0xFFFFFFFF, 0.0, 0.1, 0.2}, {"Right", "img", false, 0, 0.8, 0.9, 1.0}});
        // Two different numbers, one of them negative, so that swapped fields or a lost sign would
        // show after reading back.
        pan->setReservedInts(-3, 77);
        pan->setReservedText(1, "reserved");
        pan->setReservedFlag(true);
        pan->setReservedColor(0x80402010);
        pan->setMib(true);
        pan->setSwitch(true);
        fixtures->appendChild(spot);
        fixtures->appendChild(wash);
        fixtures->appendChild(unnamed);

        auto* all = new FixtureGroup;
        all->setName("All");
        all->addMember(spot);
        all->addMember(wash);
        all->addMember(unnamed);
        all->addMember(spot);  // once only
        groups->appendChild(all);
        auto* heads = new FixtureGroup;
        heads->setName("Heads");
        heads->addMember(spot);
        groups->appendChild(heads);

        auto* u = new Universe;
        u->setName("U1");
        u->setOutputs({"ArtNET Output 1"});
        universes->appendChild(u);
        // The casts give the pairs one common type, which the braced list needs. Addresses are 0,
        // 10 and 20, a pattern the read-back test recomputes as index times 10.
        for (auto patch : {std::make_pair(static_cast<ShowFileItem*>(spot), 0), std::make_pair(static_cast<ShowFileItem*>(wash), 10),
                           std::make_pair(static_cast<ShowFileItem*>(unnamed), 20)}) {
            auto* p = new PatchEntry;
            // Copies the span into the entry as its channel count, which from then on outlives the
            // fixture: it is still stored after the fixture is deleted.
            p->setFixture(patch.first, patch.second, dynamic_cast<Fixture*>(patch.first)->channelSpan());
            u->appendChild(p);
        }

        auto* look = new Preset;
        look->setName("Look");
        // A value set on a group reaches single fixtures only when the preset is expanded;
        // expansion turns this one into a dimmer of 0.5 for Spot, Wash and the unnamed fixture.
        look->setGroupValue("All", "Dimmer", 0.5);
        look->setFixtureValue("Spot", "Pan", 0.25);
        presets->appendChild(look);
        auto* red = new Preset;
        red->setName("Red");
        red->setFixtureValue("Wash", "Red", 1.0);
        presets->appendChild(red);

        auto* list = new CueList;
        list->setName("Main");
        cueLists->appendChild(list);
        auto* c1 = new Cue;
        c1->setPresets({look});
        list->appendChild(c1);
        auto* c2 = new Cue;
        c2->setTiming(0, 2000000, 500000, 1000000);
        c2->setPresets({look, red});
        // The cue's own preset goes over the presets it links: Look sets Spot's pan to 0.25, but
        // the finished cue shows 1.0.
        c2->ownPreset()->setFixtureValue("Spot", "Pan", 1.0);
        list->appendChild(c2);

        auto* artnet = dynamic_cast<KX::ArtNet::ArtNetSettings*>(setup->firstChildOfType(TypeId::ArtNetSettings));
        artnet->setEnabled(true);
        artnet->setOutputUniverse(2, 9);
    }
};

}  // namespace

TEST(LightingSetup, NewSetupHasItsSevenFolders)
{
    std::unique_ptr<ShowFileItem> setup = newSetup();
    ASSERT_TRUE(dynamic_cast<LightingSetup*>(setup.get()));
    EXPECT_EQ(childNames(*setup), kStandardNames);
    // Same order as the names above. The last folder is itself a Preset, so a setup accepts a
    // Preset as a direct child while it refuses a Fixture or a Cue.
    const uint32_t types[] = {TypeId::Fixtures, TypeId::FixtureGroups, TypeId::Presets, TypeId::CueLists,
                              TypeId::VirtualUniverses, TypeId::ArtNetSettings, TypeId::Preset};
    for (unsigned i = 0; i < 7; ++i) {
        EXPECT_EQ(static_cast<uint32_t>(setup->child(i)->typeId()), types[i]);
        EXPECT_TRUE(setup->acceptsChild(static_cast<int>(types[i])));
        EXPECT_FALSE(setup->child(i)->isLoading());
    }
    EXPECT_TRUE(dynamic_cast<Fixtures*>(setup->child(0)));
    EXPECT_TRUE(dynamic_cast<KX::ArtNet::ArtNetSettings*>(setup->child(5)));
    EXPECT_TRUE(dynamic_cast<Preset*>(setup->child(6)));
    EXPECT_FALSE(setup->acceptsChild(TypeId::Fixture));
    EXPECT_FALSE(setup->acceptsChild(TypeId::Cue));
    EXPECT_FALSE(setup->propagates());

    // postLoad again creates nothing; a folder with another name is kept.
    setup->child(2)->setName("My Presets");
    // Folders are recognised by type rather than by name, otherwise the renamed one would gain a
    // second presets folder beside it.
    setup->postLoad();
    EXPECT_EQ(setup->childCount(), 7u);
    EXPECT_EQ(setup->child(2)->name(), "My Presets");
}

TEST(LightingSetup, MissingFoldersAreAddedAfterReading)
{
    std::unique_ptr<ShowFileItem> setup = newSetup();
    // The higher index goes first. After removing index 1 the later folders move down by one, and
    // index 5 would then be the "Persistent Params" folder.
    setup->deleteChildAt(5);  // ArtNET Settings
    setup->deleteChildAt(1);  // Fixture Groups
    setup->child(0)->setName("Renamed Fixtures");
    ASSERT_EQ(setup->childCount(), 5u);
    std::unique_ptr<ShowFileItem> back = KXTest::readItem(KXTest::writeToBuffer(*setup));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->childCount(), 7u);
    EXPECT_EQ(back->child(0)->name(), "Renamed Fixtures");
    // The restored folders return to their standard positions instead of being appended, so access
    // by index still works after reading an incomplete setup.
    EXPECT_EQ(back->child(1)->name(), "Fixture Groups");
    EXPECT_EQ(back->child(5)->name(), "ArtNET Settings");
    EXPECT_EQ(static_cast<uint32_t>(back->child(5)->typeId()), TypeId::ArtNetSettings);
}

TEST(LightingSetup, WrittenAndReadBackWithLinksResolved)
{
    Show show;
    const std::string bytes = KXTest::writeToBuffer(*show.setup);
    // Starts as true so that the check below passes only if readItem clears it.
    bool failed = true;
    std::unique_ptr<ShowFileItem> back = KXTest::readItem(bytes, &failed);
    ASSERT_TRUE(back);
    EXPECT_FALSE(failed);
    EXPECT_EQ(childNames(*back), kStandardNames);
    EXPECT_EQ(KXTest::writeToBuffer(*back), bytes) << "reading and writing again changes nothing";

    auto* fixtures = back->firstChildOfType(TypeId::Fixtures);
    ASSERT_EQ(fixtures->childCount(), 3u);
    auto* spot = dynamic_cast<Fixture*>(fixtures->child(0));
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->manufacturer(), "Maker");
    EXPECT_EQ(spot->type(), "Moving Head");
    EXPECT_EQ(spot->description(), "<p>head</p>");
    EXPECT_EQ(spot->image(), std::string("\x89PNG\0\x01", 6));
    EXPECT_EQ(spot->color(), 0xFF336699u);
    EXPECT_TRUE(spot->flag());
    ASSERT_EQ(spot->childCount(), 2u);
    auto* pan = dynamic_cast<Attribute*>(spot->child(1));
    const auto* original = dynamic_cast<Attribute*>(show.spot->child(1));
    ASSERT_NE(pan, nullptr);
    EXPECT_EQ(pan->name(), "Pan");
    EXPECT_EQ(pan->ranges(), original->ranges());
    EXPECT_EQ(pan->coarseChannel(), 2);
    EXPECT_EQ(pan->fineChannel(), 3);
    EXPECT_EQ(pan->reservedInt1(), -3);
    EXPECT_EQ(pan->reservedInt2(), 77);
    EXPECT_EQ(pan->reservedText(1), "reserved");
    EXPECT_TRUE(pan->reservedFlag());
    EXPECT_EQ(pan->reservedColor(), 0x80402010u);
    EXPECT_TRUE(pan->isMib());
    EXPECT_TRUE(pan->isSwitch());
    // The spec set no highlight, and -1.0 stands for that; it must survive the file as it is, not
    // turn into 0.
    EXPECT_EQ(pan->highlightValue(), -1.0);

    // Groups link the read fixtures, the unnamed one by its index.
    auto* groups = back->firstChildOfType(TypeId::FixtureGroups);
    auto* all = dynamic_cast<FixtureGroup*>(groups->child(0));
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->members(), (std::vector<ShowFileItem*>{fixtures->child(0), fixtures->child(1), fixtures->child(2)}));
    EXPECT_EQ(all->memberNames(), (std::vector<std::string>{"Spot", "Wash", "#2"}));

    // Patch entries link their fixtures; the universe renders through them.
    auto* universe = dynamic_cast<Universe*>(back->firstChildOfType(TypeId::VirtualUniverses)->child(0));
    ASSERT_NE(universe, nullptr);
    ASSERT_EQ(universe->childCount(), 3u);
    for (unsigned i = 0; i < 3; ++i) {
        auto* entry = dynamic_cast<PatchEntry*>(universe->child(i));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->fixture(), fixtures->child(i));
        EXPECT_EQ(entry->address(), static_cast<int>(i) * 10);
    }
    // Dimmer on channel 1 and a two-byte pan on 2 and 3 make 3.
    EXPECT_EQ(dynamic_cast<PatchEntry*>(universe->child(0))->channelCount(), 3);
    EXPECT_EQ(LightingSetup::universeForOutput(back->firstChildOfType(TypeId::VirtualUniverses), "ArtNET Output 1"),
              universe);

    // Cues link the read presets; the list renders the expanded state.
    auto* presets = back->firstChildOfType(TypeId::Presets);
    auto* list = dynamic_cast<CueList*>(back->firstChildOfType(TypeId::CueLists)->child(0));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->cues().size(), 2u);
    EXPECT_EQ(list->cues()[1]->presetLinks(),
              (std::vector<Preset*>{dynamic_cast<Preset*>(presets->child(0)), dynamic_cast<Preset*>(presets->child(1))}));
    EXPECT_EQ(list->duration(), 1000000 + 2000000);
    Preset out;
    // The time lies far beyond the list's duration of 3000000, so the result is the final state
    // after the second cue.
    list->renderAtTime(out, 10000000);
    // Rendering leaves the group value under its group name, and the universe looks values up by
    // fixture. Expansion needs the groups folder that was read back, and it files the unnamed
    // fixture's dimmer under "#2", the same index name the universe uses.
    std::unique_ptr<Preset> expanded = Preset::expandGroups(out, groups);
    double v = 0;
    EXPECT_TRUE(expanded->fixtureValue("#2", "Dimmer", v));
    EXPECT_EQ(v, 0.5);
    EXPECT_TRUE(expanded->fixtureValue("Spot", "Pan", v));
    EXPECT_EQ(v, 1.0);
    EXPECT_TRUE(expanded->fixtureValue("Wash", "Red", v));

    uint8_t dmx[512] = {};
    universe->renderDmx(fixtures, *expanded, {}, dmx, 1.0);
    EXPECT_EQ(dmx[0], 0x7F);   // Spot dimmer
    EXPECT_EQ(dmx[1], 0xFF);   // Spot pan, coarse
    EXPECT_EQ(dmx[10], 0x7F);  // Wash dimmer
    EXPECT_EQ(dmx[11], 0xFF);  // Wash red
    EXPECT_EQ(dmx[20], 0x7F) << "the unnamed fixture goes by its index name everywhere";

    auto* artnet = dynamic_cast<KX::ArtNet::ArtNetSettings*>(back->firstChildOfType(TypeId::ArtNetSettings));
    ASSERT_NE(artnet, nullptr);
    EXPECT_TRUE(artnet->isEnabled());
    EXPECT_EQ(artnet->outputUniverse(2), 9);
}

TEST(LightingSetup, UnresolvedReferencesAreDroppedOnResolving)
{
    Show show;
    // Detached copies keep names; the setup read without "Wash" loses that member and entry.
    std::unique_ptr<ShowFileItem> copy(show.setup->clone());
    // Turns the links into stored names before the fixture goes. With links still live, deleting
    // Wash would update the group at once, and the file would hold no reference that fails to
    // resolve.
    copy->unresolveLinks();
    auto* fixtures = copy->firstChildOfType(TypeId::Fixtures);
    fixtures->deleteChildAt(1);
    std::unique_ptr<ShowFileItem> back = KXTest::readItem(KXTest::writeToBuffer(*copy));
    ASSERT_TRUE(back);
    auto* readFixtures = back->firstChildOfType(TypeId::Fixtures);
    auto* all = dynamic_cast<FixtureGroup*>(back->firstChildOfType(TypeId::FixtureGroups)->child(0));
    // "#2" now finds nothing (two fixtures remain); "Spot" stays, in order.
    EXPECT_EQ(all->members(), (std::vector<ShowFileItem*>{readFixtures->child(0)}));
    auto* universe = back->firstChildOfType(TypeId::VirtualUniverses)->child(0);
    auto* washEntry = dynamic_cast<PatchEntry*>(universe->child(1));
    // The entry itself stays at its place in the universe and keeps address and channel count;
    // only the fixture and its name are cleared.
    EXPECT_EQ(washEntry->fixture(), nullptr);
    EXPECT_EQ(washEntry->fixtureName(), "");
    EXPECT_EQ(washEntry->address(), 10);
    EXPECT_EQ(washEntry->channelCount(), 2);
}

TEST(LightingSetup, DeletedFixtureLeavesGroupsAndPatchEntries)
{
    Show show;
    auto* all = dynamic_cast<FixtureGroup*>(show.groups->child(0));
    auto* entry = dynamic_cast<PatchEntry*>(show.universes->child(0)->child(1));
    // Live links react at once: the group drops Wash and the entry's fixture becomes null. The
    // unnamed fixture's index name is worked out when asked for, so it changes from "#2" to "#1"
    // as the folder shrinks. After this call show.wash is dangling and must not be used.
    show.fixtures->deleteChild(show.wash);
    EXPECT_EQ(all->memberNames(), (std::vector<std::string>{"Spot", "#1"}));
    EXPECT_EQ(entry->fixture(), nullptr);
    // The expected bytes are a zero string length, then 10 and 2 as little-endian 32-bit integers.
    // The explicit size of 12 is needed because the literal is full of zero bytes.
    const std::string body = KXTest::bodyBytes(KXTest::writeBody([&](KX::BlockFile& f) { entry->writeData(f); }));
    EXPECT_EQ(body, std::string("\0\0\0\0\x0a\0\0\0\x02\0\0\0", 12)) << "empty name, old address and count";

    // A renamed fixture is followed by the references.
    show.spot->setName("Key Light");
    EXPECT_EQ(all->memberNames()[0], "Key Light");
    EXPECT_EQ(dynamic_cast<PatchEntry*>(show.universes->child(0)->child(0))->fixtureName(), "Key Light");
}

TEST(LightingSetup, ReferencesOutsideASetupKeepTheirNames)
{
    // The layout of a group's body: a member count followed by that many names.
    const std::string bytes = KXTest::writeBody([](KX::BlockFile& f) {
        f.writeInt32(2);
        f.writeString("A");
        f.writeString("#2");
    });
    auto file = KXTest::openBody(bytes);
    FixtureGroup group;
    group.readData(*file);
    // Outside a setup there is no fixtures folder to search, so failing to find a name is no
    // reason to drop it.
    group.resolveLinks();
    EXPECT_EQ(group.memberNames(), (std::vector<std::string>{"A", "#2"}));

    // Index references resolve against the folder's children.
    Show show;
    auto* g = new FixtureGroup;
    // The first read used up the previous file, so the same bytes are opened again.
    file = KXTest::openBody(bytes);
    g->readData(*file);
    // The group must be in the tree before resolving, because that is how it reaches the fixtures
    // folder. There "#2" finds the third fixture, and "A", which matches nothing, is dropped.
    show.groups->appendChild(g);
    g->resolveLinks();
    EXPECT_EQ(g->members(), (std::vector<ShowFileItem*>{show.unnamed}));
}

// The first universe in folder order that lists the output wins: both a and b name "ArtNET Output
// 2" and a is returned. Names must match exactly, including case, and a null folder gives null.
TEST(LightingSetup, UniverseForOutput)
{
    std::unique_ptr<ShowFileItem> setup = newSetup();
    ShowFileItem* folder = setup->firstChildOfType(TypeId::VirtualUniverses);
    EXPECT_EQ(LightingSetup::universeForOutput(folder, "ArtNET Output 1"), nullptr);
    auto add = [&](std::vector<std::string> outputs) {
        auto* u = new Universe;
        u->setOutputs(outputs);
        folder->appendChild(u);
        return u;
    };
    Universe* a = add({"ArtNET Output 2"});
    Universe* b = add({"ArtNET Output 1", "ArtNET Output 2"});
    Universe* c = add({""});
    EXPECT_EQ(LightingSetup::universeForOutput(folder, "ArtNET Output 2"), a);
    EXPECT_EQ(LightingSetup::universeForOutput(folder, "ArtNET Output 1"), b);
    EXPECT_EQ(LightingSetup::universeForOutput(folder, ""), c);
    EXPECT_EQ(LightingSetup::universeForOutput(folder, "artnet output 1"), nullptr);
    EXPECT_EQ(LightingSetup::universeForOutput(nullptr, "ArtNET Output 1"), nullptr);
}

TEST(LightingSetup, FixtureBlockOfVersionOneHasNoFlag)
{
    // A version 1 body ends after the colour. The reader must not ask for the flag that later
    // versions append, or it would run past the data and mark the file as failed.
    const std::string bytes = KXTest::writeBody(
        [](KX::BlockFile& f) {
            f.writeString("M");
            f.writeString("T");
            f.writeString("");
            f.writeString("");
            f.writeColor(0xFF112233);
        },
        1);
    auto f = KXTest::openBody(bytes);
    Fixture fixture;
    fixture.readData(*f);
    EXPECT_FALSE(f->failed());
    // Old blocks read as flagged although a new fixture starts unflagged, so the reader sets true
    // explicitly for them.
    EXPECT_TRUE(fixture.flag());
    EXPECT_EQ(fixture.manufacturer(), "M");
    EXPECT_EQ(fixture.color(), 0xFF112233u);
    EXPECT_FALSE(Fixture().flag());
    EXPECT_EQ(Fixture().color(), 0xFF000000u);
}

TEST(LightingSetup, CorruptCountsAreRejected)
{
    // Attribute range counts and group member counts beyond the data read as empty lists.
    for (int32_t count : {-1, 2, 0x7FFFFFFF}) {
        Attribute a;
        a.setRanges({{"One", "", false, 0, 0, 0.5, 1}});
        std::string body = KXTest::bodyBytes(KXTest::writeBody([&](KX::BlockFile& f) { a.writeData(f); }));
        // Finds the range count by stepping back from the end: 48 bytes follow it for the single
        // range and the fields after the list, and the count takes 4, so it starts 52 bytes before
        // the end. The 3 is the length of "One". Changing that name, or the attribute's layout
        // from the count onward, requires changing this sum.
        const size_t countAt = body.size() - 4 - (4 + 4 + 3 + 4 + 1 + 8 + 24);
        // Overwrites the count in little-endian order, so 2 becomes 02 00 00 00. The cast to
        // unsigned comes first to make the shifts of -1 yield four 0xFF bytes.
        for (int i = 0; i < 4; ++i)
            body[countAt + i] = static_cast<char>(static_cast<uint32_t>(count) >> (8 * i));
        auto f = KXTest::openBody(KXTest::writeBody([&](KX::BlockFile& w) { w.writeBytes(body.data(), body.size()); }));
        Attribute back;
        back.readData(*f);
        // A count of 2 with data for one range gives an empty list, not a partial one. The coarse
        // channel still reads as 1, so a bad count does not cost the attribute its other values.
        EXPECT_TRUE(back.ranges().empty()) << count;
        EXPECT_EQ(back.coarseChannel(), 1);

        // The same three counts in front of a single name: the group must refuse them all,
        // including 2, where the first name could still be read.
        auto g = KXTest::openBody(KXTest::writeBody([&](KX::BlockFile& w) {
            w.writeInt32(count);
            w.writeString("Spot");
        }));
        FixtureGroup group;
        group.readData(*g);
        EXPECT_TRUE(group.memberNames().empty()) << count;
    }
}

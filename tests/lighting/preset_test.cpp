/*
 * Checks how a Preset stores, merges, scales, expands, crossfades and serializes its named values
 * for fixtures and groups. Most tests build presets from brace lists with make() and compare them
 * through text(), so one expected string covers names, values and order at once. The storage tests
 * go one level lower: presetBody() writes the bytes by hand, which allows entry orders and counts
 * that a Preset itself would not write, and readValues() then has to repair or refuse them. Apart
 * from the group test, which needs a lighting setup with its folders, the tests share no objects.
 */
#include "engine/lighting/fixturegroup.h"
#include "engine/lighting/lightingsetup.h"
#include "engine/lighting/preset.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/typeids.h"

#include "tests/lighting/support/lightingtesthelpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

using KX::Lighting::Preset;

namespace {

using Pairs = std::vector<std::pair<std::string, double>>;
using EntryList = std::vector<std::pair<std::string, Pairs>>;

// Builds a preset from nested lists; the group list may be left out. Values go in through the same
// setters the tests check, so the order of the lists given here does not have to be the order
// text() prints.
Preset make(const EntryList& fixtures, const EntryList& groups = {})
{
    Preset p;
    for (const auto& e : fixtures) {
        // The entry is set before its values, because setting values alone would create nothing
        // for an entry with an empty list, such as {"B", {}}.
        p.setFixtureEntry(KX::NamedValueList(e.first));  // entries may be empty
        for (const auto& v : e.second)
            p.setFixtureValue(e.first, v.first, v.second);
    }
    for (const auto& e : groups) {
        p.setGroupEntry(KX::NamedValueList(e.first));
        for (const auto& v : e.second)
            p.setGroupValue(e.first, v.first, v.second);
    }
    return p;
}

// Prints entries and pairs in the order the preset holds them, without sorting, so a wrong order
// in the preset fails the comparison. The stream's default six significant digits hide rounding
// noise: a computed 0.74 prints as 0.74 even if the double is slightly off.
std::string text(const Preset::Entries& entries)
{
    std::ostringstream s;
    for (const auto& e : entries) {
        s << e.name() << "{";
        for (const auto& p : e.values())
            s << p.first << "=" << p.second << ";";
        s << "}";
    }
    return s.str();
}

std::string text(const Preset& p)
{
    // The group part appears only when there are group entries, so a preset with groups alone
    // prints with a leading space, as in " G:G{A=1;}".
    return text(p.fixtureEntries()) + (p.groupEntries().empty() ? "" : " G:" + text(p.groupEntries()));
}

}  // namespace

TEST(Preset, MergeTable)
{
    // Merging works pair by pair, not entry by entry: A{Pan=0.5;Tilt=0.1;} with A{Pan=0.2;} keeps
    // Tilt and takes the new Pan. A value of 0 in the other preset is carried over like any other,
    // as Dimmer=0 shows for "Spot 2".
    struct Case { const char* what; Preset into; Preset other; const char* expect; } cases[] = {
        {"other wins, own values stay", make({{"A", {{"Pan", 0.5}, {"Tilt", 0.1}}}}), make({{"A", {{"Pan", 0.2}}}}),
         "A{Pan=0.2;Tilt=0.1;}"},
        {"into empty", Preset(), make({{"B", {{"Zoom", 1}}}}, {{"G", {{"Dimmer", 1}}}}), "B{Zoom=1;} G:G{Dimmer=1;}"},
        {"new entries at their sorted place", make({{"B", {{"X", 1}}}, {"D", {{"X", 1}}}}),
         make({{"A", {{"Y", 2}}}, {"C", {{"Y", 2}}}, {"E", {{"Y", 2}}}}),
         "A{Y=2;}B{X=1;}C{Y=2;}D{X=1;}E{Y=2;}"},
        {"prefix names and case", make({{"Spot 2", {{"pan", 1}}}}), make({{"Spot", {{"Zoom", 1}}}, {"Spot 2", {{"Dimmer", 0}}}}),
         "Spot{Zoom=1;}Spot 2{Dimmer=0;pan=1;}"},
        {"groups merged too", make({}, {{"G", {{"A", 1}, {"C", 3}}}}), make({}, {{"G", {{"B", 2}, {"C", 4}}}}),
         " G:G{A=1;B=2;C=4;}"},
        {"empty other", make({{"A", {{"Pan", 0.5}}}}), Preset(), "A{Pan=0.5;}"},
    };
    // The reference is not const because merge() changes the case's own preset in place.
    for (Case& c : cases) {
        c.into.merge(c.other);
        EXPECT_EQ(text(c.into), c.expect) << c.what;
    }
    Preset self = make({{"A", {{"Pan", 0.5}}}}, {{"G", {{"Dimmer", 1}}}});
    const std::string before = text(self);
    // Source and target are the same object here, so a merge that inserts into the list it is
    // walking would show up as a changed text or a crash.
    self.merge(self);
    EXPECT_EQ(text(self), before);
}

TEST(Preset, ValuesEntriesAndRemoval)
{
    Preset p;
    p.setFixtureValue("A", "Pan", 0.3);
    p.setFixtureValue("A", "Tilt", 0.4);
    p.setGroupValue("G", "Dimmer", 0.9);
    // Starts at a value no lookup returns, so that the later checks prove the call wrote to it.
    double v = 7;
    EXPECT_TRUE(p.fixtureValue("A", "Pan", v));
    EXPECT_EQ(v, 0.3);
    v = 7;
    // The entry A exists but has no Zoom pair; a missing pair is reported as false just like a
    // missing entry.
    EXPECT_FALSE(p.fixtureValue("A", "Zoom", v));
    EXPECT_EQ(v, 0.0) << "set to 0 when missing";
    EXPECT_TRUE(p.groupValue("G", "Dimmer", v));
    // Fixture and group entries are separate lists: A has a Pan value as a fixture, yet the group
    // lookup must not find it.
    EXPECT_FALSE(p.groupValue("A", "Pan", v));
    EXPECT_TRUE(p.hasFixtureEntry("A"));
    EXPECT_FALSE(p.hasFixtureEntry("G"));
    EXPECT_TRUE(p.hasGroupEntry("G"));

    // Removal: true when the entry existed; an entry without pairs goes.
    EXPECT_FALSE(p.removeFixtureValue("B", "Pan"));
    // The result tells whether the entry A was there, not whether the pair was: Zoom was never
    // set, and the call still returns true.
    EXPECT_TRUE(p.removeFixtureValue("A", "Zoom"));
    EXPECT_TRUE(p.removeFixtureValue("A", "Pan"));
    EXPECT_TRUE(p.hasFixtureEntry("A"));
    // Tilt is the last pair left in A, so the entry disappears with it. The isEmpty() check
    // further down relies on this, as an entry without pairs would otherwise remain.
    EXPECT_TRUE(p.removeFixtureValue("A", "Tilt"));
    EXPECT_FALSE(p.hasFixtureEntry("A"));
    EXPECT_TRUE(p.removeGroupValue("G", "Dimmer"));
    EXPECT_TRUE(p.isEmpty());

    // An item stands for its name.
    std::unique_ptr<KX::ShowFileItem> fixture(KXTest::makeFixture("Spot", {}));
    p.setFixtureValue(fixture.get(), "Zoom", 0.5);
    EXPECT_TRUE(p.fixtureValue("Spot", "Zoom", v));
    // Held as a copy, so the Pan set on it below reaches the preset only through
    // setFixtureEntry().
    KX::NamedValueList entry = p.valuesForFixture("Spot");
    EXPECT_EQ(entry.name(), "Spot");
    // An unknown name gives a default list, with neither name nor pairs, rather than an empty list
    // carrying the name asked for.
    EXPECT_EQ(p.valuesForFixture("Nobody"), KX::NamedValueList());
    entry.set("Pan", 1);
    p.setFixtureEntry(entry);
    // An entry set without pairs is kept, unlike one emptied by removal, and it takes its sorted
    // place before Spot although it was added later.
    p.setFixtureEntry(KX::NamedValueList("Alpha"));
    EXPECT_EQ(text(p), "Alpha{}Spot{Pan=1;Zoom=0.5;}");
    p.clear();
    EXPECT_TRUE(p.isEmpty());
}

TEST(Preset, ScaleAttributeTouchesOnlyThatAttribute)
{
    Preset p = make({{"A", {{"Dimmer", 0.8}, {"Pan", 0.5}}}, {"B", {{"Pan", 0.5}}}}, {{"G", {{"Dimmer", 0.4}}}});
    // Multiplies in both lists: 0.8 * 0.5 = 0.4 for fixture A and 0.4 * 0.5 = 0.2 for group G. B
    // has no Dimmer and must not gain one.
    p.scaleAttribute("Dimmer", 0.5);
    EXPECT_EQ(text(p), "A{Dimmer=0.4;Pan=0.5;}B{Pan=0.5;} G:G{Dimmer=0.2;}");
    // Scaling by 0 leaves the pair in place with value 0; it does not count as a removal.
    p.scaleAttribute("Dimmer", 0.0);
    EXPECT_EQ(text(p), "A{Dimmer=0;Pan=0.5;}B{Pan=0.5;} G:G{Dimmer=0;}");
}

TEST(Preset, ExpandGroupsOverTheGroupsFolder)
{
    // The setup comes from the type factory, so the lighting types must be registered first. It
    // owns the folders fetched below and has to outlive the raw pointers to them.
    std::unique_ptr<KX::ShowFileItem> setup(KX::ShowFileItem::create(KX::TypeId::LightingSetup));
    auto* fixtures = setup->firstChildOfType(KX::TypeId::Fixtures);
    auto* groups = setup->firstChildOfType(KX::TypeId::FixtureGroups);
    for (const char* n : {"A", "B", "C"})
        fixtures->appendChild(KXTest::makeFixture(n, {}));
    // Members are given as positions in the fixtures folder, so A, B and C must already be there
    // when a group is made.
    auto group = [&](const char* name, std::vector<int> members) {
        auto* g = new KX::Lighting::FixtureGroup;
        g->setName(name);
        for (int i : members)
            g->addMember(fixtures->child(static_cast<unsigned>(i)));
        groups->appendChild(g);
    };
    // The order sets the index used by the "#1" case: G1 is 0, G2 is 1. B belongs to both groups,
    // which makes it the fixture where their values collide.
    group("G1", {0, 1});
    group("G2", {1, 2});
    group("Empty", {});

    // With G1 at 0.1 and G2 at 0.2, A gets 0.1, C gets 0.2, and B, a member of both, ends at 0.2.
    // A value of B's own, 0.9, replaces either. The precedence applies per attribute, so A keeps
    // its Pan and still receives Tilt from G1.
    struct Case { const char* what; Preset source; bool withFolder; const char* expect; } cases[] = {
        {"later group wins on a common member", make({}, {{"G1", {{"Dimmer", 0.1}}}, {"G2", {{"Dimmer", 0.2}}}}), true,
         "A{Dimmer=0.1;}B{Dimmer=0.2;}C{Dimmer=0.2;}"},
        {"fixture value beats every group", make({{"B", {{"Dimmer", 0.9}}}}, {{"G1", {{"Dimmer", 0.1}}}, {"G2", {{"Dimmer", 0.2}}}}),
         true, "A{Dimmer=0.1;}B{Dimmer=0.9;}C{Dimmer=0.2;}"},
        {"values of different attributes combine", make({{"A", {{"Pan", 1}}}}, {{"G1", {{"Tilt", 0.5}}}}), true,
         "A{Pan=1;Tilt=0.5;}B{Tilt=0.5;}"},
        {"unknown group skipped", make({}, {{"Nope", {{"Dimmer", 1}}}}), true, ""},
        {"group by index", make({}, {{"#1", {{"Zoom", 0.3}}}}), true, "B{Zoom=0.3;}C{Zoom=0.3;}"},
        {"empty group entry makes empty member entries", make({}, {{"G1", {}}}), true, "A{}B{}"},
        {"group without members adds nothing", make({}, {{"Empty", {{"Dimmer", 1}}}}), true, ""},
        {"no folder keeps fixture values only", make({{"C", {{"Pan", 0}}}}, {{"G1", {{"Dimmer", 1}}}}), false,
         "C{Pan=0;}"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Preset> r = Preset::expandGroups(c.source, c.withFolder ? groups : nullptr);
        EXPECT_EQ(text(*r), c.expect) << c.what;
        // Checked for each case, because group entries must be gone even when the group is unknown
        // or no folder was passed.
        EXPECT_TRUE(r->groupEntries().empty());
    }
}

TEST(Preset, CrossfadeTable)
{
    // The numbers a and b are the fade-in and fade-out progress, and an entry's Dimmer picks
    // between them. Falling from 0.8 to 0.2 uses b = 0.1, giving Dimmer 0.8 - 0.6 * 0.1 = 0.74 and
    // Pan 0.1. A target without Dimmer counts as 1: from 1 that is no fall, so Pan follows a =
    // 0.3; counted as 0 it would have followed 0.9.
    struct Case { const char* what; Preset from; Preset to; double a; double b; const char* expect; } cases[] = {
        {"rising dimmer follows fade-in", make({{"A", {{"Dimmer", 0.2}, {"Pan", 0}}}}),
         make({{"A", {{"Dimmer", 0.8}, {"Pan", 1}}}}), 0.5, 0.1, "A{Dimmer=0.5;Pan=0.5;}"},
        {"falling dimmer follows fade-out", make({{"A", {{"Dimmer", 0.8}, {"Pan", 0}}}}),
         make({{"A", {{"Dimmer", 0.2}, {"Pan", 1}}}}), 0.5, 0.1, "A{Dimmer=0.74;Pan=0.1;}"},
        {"pairs only in the target wait for the end", make({{"A", {{"Pan", 0}}}}), make({{"A", {{"Blue", 1}, {"Pan", 1}}}}),
         0.5, 0.5, "A{Pan=0.5;}"},
        {"both at 1 gives the target", make({{"A", {{"Pan", 0}}}, {"Z", {{"Pan", 0}}}}),
         make({{"A", {{"Blue", 1}, {"Pan", 1}}}}), 1, 1, "A{Blue=1;Pan=1;}"},
        {"both at 0 gives the source", make({{"A", {{"Pan", 0}}}}), make({{"A", {{"Pan", 1}}}, {"B", {{"Pan", 1}}}}), 0, 0,
         "A{Pan=0;}"},
        {"entries in both are blended past missing ones", make({{"C", {{"Pan", 0}}}}),
         make({{"B", {{"Pan", 1}}}, {"C", {{"Pan", 1}}}}), 0.25, 0.25, "C{Pan=0.25;}"},
        {"no dimmer on either side fades in", make({{"A", {{"Pan", 0}}}}), make({{"A", {{"Pan", 1}}}}), 0.3, 0.9,
         "A{Pan=0.3;}"},
        {"equal dimmers fade in", make({{"A", {{"Dimmer", 0.5}, {"Pan", 0}}}}),
         make({{"A", {{"Dimmer", 0.5}, {"Pan", 1}}}}), 0.3, 0.9, "A{Dimmer=0.5;Pan=0.3;}"},
        {"target without dimmer counts as full", make({{"A", {{"Dimmer", 1}, {"Pan", 0}}}}), make({{"A", {{"Pan", 1}}}}),
         0.3, 0.9, "A{Dimmer=1;Pan=0.3;}"},
        {"groups blend the same way", make({}, {{"G", {{"Dimmer", 1}}}}), make({}, {{"G", {{"Dimmer", 0}}}}), 0.9, 0.25,
         " G:G{Dimmer=0.75;}"},
        {"entries only in the source keep their values", make({{"A", {{"Pan", 0.4}}}, {"B", {{"Pan", 0.6}}}}),
         make({{"B", {{"Pan", 0}}}}), 0.5, 0.5, "A{Pan=0.4;}B{Pan=0.3;}"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Preset> r = Preset::crossfade(c.from, c.to, c.a, c.b);
        EXPECT_EQ(text(*r), c.expect) << c.what;
    }
}

namespace {

// A preset block body written by hand, entries in the order given.
std::string presetBody(const std::vector<std::pair<std::string, Pairs>>& fixtures, int32_t fixtureCount,
                       int32_t groupCount = 0, int32_t firstPairCount = -99)
{
    // The counts come from the caller and are not derived from the entries, so the body can claim
    // more or fewer than it holds.
    return KXTest::writeBody([&](KX::BlockFile& f) {
        f.writeInt32(fixtureCount);
        bool first = true;
        for (const auto& e : fixtures) {
            f.writeInt32(1);
            f.writeString(e.first);
            // Only the first entry's pair count can be faked; -99 means "use the real size" and
            // therefore cannot itself be written as a false count.
            f.writeInt32(first && firstPairCount != -99 ? firstPairCount : static_cast<int32_t>(e.second.size()));
            first = false;
            for (const auto& p : e.second) {
                f.writeString(p.first);
                f.writeDouble(p.second);
            }
        }
        // No group entries follow, so a groupCount above 0 always promises data that is not there.
        f.writeInt32(groupCount);
    });
}

}  // namespace

TEST(Preset, StoredFormRoundTrips)
{
    // B has no pairs on purpose: an empty entry must survive writing and reading too.
    Preset p = make({{"A", {{"Pan", 0.25}}}, {"B", {}}}, {{"G", {{"Dimmer", 1}, {"Zoom", 0.5}}}});
    p.setName("Look");
    const std::string bytes = KXTest::writeToBuffer(p);
    std::unique_ptr<KX::ShowFileItem> back = KXTest::readItem(bytes);
    auto* q = dynamic_cast<Preset*>(back.get());
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->name(), "Look");
    EXPECT_EQ(text(*q), text(p));

    // The body: count, entries (version 1, name, pair count, pairs), then the groups the same way.
    Preset one = make({{"A", {{"Pan", 0.5}}}});
    const std::string body = KXTest::bodyBytes(KXTest::writeBody([&](KX::BlockFile& f) { one.writeData(f); }));
    // One entry takes 28 bytes: version 4, name 4 + 1, pair count 4, key 4 + 3, double 8. With the
    // fixture count before it and the group count after it the body is 36 bytes. Strings carry a
    // 4-byte length and no terminator.
    ASSERT_EQ(body.size(), 4u + (4 + 4 + 1 + 4 + 4 + 3 + 8) + 4u);
    // The length 8 is passed because the zero bytes would otherwise end the string after its first
    // character. Both numbers, the count and the version, are stored with the low byte first.
    EXPECT_EQ(body.substr(0, 8), std::string("\x01\0\0\0\x01\0\0\0", 8));
}

TEST(Preset, UnsortedAndRepeatedEntriesAreSortedAndMerged)
{
    // Zoom appears twice and Alpha stands between them, so reading has to sort and join. The later
    // pair wins: a is 0.1 first and 0.5 in the end, while b and c come from one entry each.
    const std::string bytes =
        presetBody({{"Zoom", {{"b", 0.2}, {"a", 0.1}}}, {"Alpha", {{"x", 1}}}, {"Zoom", {{"a", 0.5}, {"c", 0.3}}}}, 3);
    auto f = KXTest::openBody(bytes);
    ASSERT_TRUE(f);
    Preset p;
    EXPECT_TRUE(p.readValues(*f));
    EXPECT_EQ(text(p), "Alpha{x=1;}Zoom{a=0.5;b=0.2;c=0.3;}");
    double v = 0;
    // Lookups by name must also work after the entries arrived out of order, not just the printed
    // order.
    EXPECT_TRUE(p.fixtureValue("Zoom", "c", v));
    EXPECT_TRUE(p.fixtureValue("Alpha", "x", v));
}

TEST(Preset, CorruptCountsRejectTheBlock)
{
    // Each body breaks one count and leaves the rest valid. With a fixture count of 2, for
    // example, only the 4 bytes of the group count remain where a second entry should start.
    struct Case { const char* what; std::string bytes; } cases[] = {
        {"negative fixture count", presetBody({}, -1)},
        {"fixture count beyond the data", presetBody({{"A", {{"Pan", 1}}}}, 0x7FFFFFFF)},
        {"fixture count one too many", presetBody({{"A", {{"Pan", 1}}}}, 2)},
        {"negative group count", presetBody({{"A", {{"Pan", 1}}}}, 1, -5)},
        {"group count beyond the data", presetBody({{"A", {{"Pan", 1}}}}, 1, 1000)},
        {"pair count beyond the data", presetBody({{"A", {{"Pan", 1}}}}, 1, 0, 0x10000000)},
        {"negative pair count", presetBody({{"A", {{"Pan", 1}}}}, 1, 0, -3)},
    };
    for (const Case& c : cases) {
        auto f = KXTest::openBody(c.bytes);
        ASSERT_TRUE(f) << c.what;
        Preset p;
        // An old value is put in first, so the check below shows that a failed read empties the
        // preset instead of leaving former or half-read contents.
        p.setFixtureValue("Old", "Pan", 1);
        EXPECT_FALSE(p.readValues(*f)) << c.what;
        EXPECT_TRUE(p.isEmpty()) << c.what;
    }
}

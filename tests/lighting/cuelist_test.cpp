/*
 * Exercises cues and cue lists from timing up to storage. The first tests pin down how a time
 * becomes a cue index and two fade positions, first for a single cue, then across a list, then
 * shaped by a fade curve. Later ones check how the cues' presets add up and are rendered into an
 * output preset, and how links to shared presets behave. The last ones write cues to a buffer and
 * read them back, including bodies with a wrong link count. Expected values mostly sit in small
 * tables of times and results.
 */
#include "engine/effects/parameter.h"
#include "engine/lighting/cue.h"
#include "engine/lighting/cuelist.h"
#include "engine/lighting/lightingsetup.h"
#include "engine/lighting/preset.h"
#include "engine/model/typeids.h"

#include "tests/lighting/support/lightingtesthelpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>

using KX::Lighting::Cue;
using KX::Lighting::CueList;
using KX::Lighting::Preset;

namespace {

// The time unit of these tests. It divides evenly by 2 and 4, so s / 2 and s / 4 are exact.
constexpr int64_t s = 1000000;

// Returns a bare pointer from new: tests either wrap it in a unique_ptr or hand it to a list with
// appendChild, and never delete it themselves.
Cue* makeCue(int64_t delayIn, int64_t fadeIn, int64_t delayOut, int64_t fadeOut)
{
    Cue* c = new Cue;
    c->setTiming(delayIn, fadeIn, delayOut, fadeOut);
    return c;
}

// A cue whose own preset sets one value of one fixture.
Cue* valueCue(const char* fixture, const char* attribute, double v, int64_t fade = 3 * s)
{
    // No delays and equal fades both ways, so the cue lasts exactly `fade`, 3 s by default, and in
    // and out move together.
    Cue* c = makeCue(0, fade, 0, fade);
    c->ownPreset()->setFixtureValue(fixture, attribute, v);
    return c;
}

// -1 stands for "not set". It has to differ from 0, which is a real value here: a cue that sets
// Red to 0.0 is not the same as one that leaves Red out.
double value(const Preset& p, const char* fixture, const char* attribute)
{
    double v = -1;
    return p.fixtureValue(fixture, attribute, v) ? v : -1;
}

}  // namespace

// Checks a single cue without a list: its length, its two fade positions over time, a fade of zero
// length, and extreme stored times.
TEST(Cue, DurationAndFadePositions)
{
    // In ends at 1 + 2 = 3 s and out at 0.5 s; the duration is the later of the two.
    std::unique_ptr<Cue> c(makeCue(1 * s, 2 * s, 0, s / 2));
    EXPECT_EQ(c->duration(), 3 * s);
    // At s / 4 the in side is still within its 1 s delay, while out has done 0.25 of its 0.5 s. At
    // 2 s, in stands at (2 - 1) / 2 = 0.5. Past the end both stay at 1.
    struct Case { int64_t t; double in; double out; } cases[] = {
        {0, 0.0, 0.0}, {s / 4, 0.0, 0.5}, {1 * s, 0.0, 1.0}, {2 * s, 0.5, 1.0}, {3 * s, 1.0, 1.0}, {99 * s, 1.0, 1.0},
    };
    for (const Case& k : cases) {
        double in = -1, out = -1;
        c->fadePositions(k.t, in, out);
        EXPECT_DOUBLE_EQ(in, k.in) << k.t;
        EXPECT_DOUBLE_EQ(out, k.out) << k.t;
    }
    // A fade of 0 jumps at the end of its delay.
    std::unique_ptr<Cue> jump(makeCue(s, 0, 0, 0));
    // Out has neither delay nor fade, so it is complete from the start. In flips between s - 1 and
    // s, where dividing elapsed time by fade time would be 0 / 0.
    double in = -1, out = -1;
    jump->fadePositions(s - 1, in, out);
    EXPECT_EQ(in, 0.0);
    EXPECT_EQ(out, 1.0);
    jump->fadePositions(s, in, out);
    EXPECT_EQ(in, 1.0);

    // Stored times are not trusted: nothing overflows and no duration is negative.
    struct Hostile { int64_t di, fi, dout, fo; int64_t duration; } hostile[] = {
        {INT64_MAX, INT64_MAX, 0, 0, INT64_MAX},
        {INT64_MIN, INT64_MIN, INT64_MIN, 1, 0},
        {-5 * s, 2 * s, 0, -1, 0},
        {INT64_MIN, INT64_MAX, 0, 0, 0},
    };
    // The durations show the rule: delay and fade are added first and the result is then limited.
    // -5 s + 2 s gives -3 s and so 0, whereas limiting the delay alone first would give 2 s.
    // INT64_MIN + INT64_MAX is -1, also 0, and two INT64_MAX stay at INT64_MAX.
    for (const Hostile& h : hostile) {
        std::unique_ptr<Cue> bad(makeCue(h.di, h.fi, h.dout, h.fo));
        EXPECT_EQ(bad->duration(), h.duration);
        // The extremes of time matter because subtracting a hugely negative delay, even from 0,
        // would overflow in plain 64-bit arithmetic. Positions must still lie within 0 to 1.
        for (int64_t t : {int64_t(0), INT64_MAX}) {
            bad->fadePositions(t, in, out);
            EXPECT_GE(in, 0.0);
            EXPECT_LE(in, 1.0);
            EXPECT_GE(out, 0.0);
            EXPECT_LE(out, 1.0);
        }
    }
}

// Checks how a list lays its cues end to end and turns a list time into a cue and the positions
// within it.
TEST(CueList, CueAtTimeTable)
{
    CueList list;
    list.appendChild(makeCue(0, 3 * s, 0, 3 * s));
    list.appendChild(makeCue(1 * s, 2 * s, 0, s / 2));
    EXPECT_EQ(list.duration(), 6 * s);
    // The first cue covers 0 to 3 s and the second 3 to 6 s. At 5 s the second is 2 s old: in is
    // (2 - 1) / 2 = 0.5, and out, half a second long, is done. A time before 0 belongs to no cue
    // and gives index -1.
    struct Case { int64_t t; int index; double in; double out; } cases[] = {
        {-1, -1, 0, 0},
        {0, 0, 0, 0},
        {s + s / 2, 0, 0.5, 0.5},
        {3 * s, 1, 0, 0},  // the end of one cue is the start of the next
        {3 * s + s / 4, 1, 0, 0.5},
        {5 * s, 1, 0.5, 1},
        {6 * s, 1, 1, 1},
        {10 * s, 1, 1, 1},  // past the end: the last cue at its end state
        {INT64_MAX, 1, 1, 1},
    };
    for (const Case& c : cases) {
        // Starting values that no row expects, so an output left unwritten fails the comparison.
        int index = 99;
        double in = -1, out = -1;
        list.cueAtTime(c.t, index, in, out);
        EXPECT_EQ(index, c.index) << c.t;
        EXPECT_DOUBLE_EQ(in, c.in) << c.t;
        EXPECT_DOUBLE_EQ(out, c.out) << c.t;
    }

    CueList empty;
    // Non-zero starting values again: an empty list must actively reset the outputs, not leave
    // them as they were.
    int index = 5;
    double in = 1, out = 1;
    empty.cueAtTime(0, index, in, out);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(in, 0.0);
    EXPECT_EQ(empty.duration(), 0);

    // Both cues start and end at 0. As the end of one is the start of the next, time 0 passes the
    // first and lands on the last, whose fades are already complete.
    CueList zero;
    zero.appendChild(makeCue(0, 0, 0, 0));
    zero.appendChild(makeCue(0, 0, 0, 0));
    zero.cueAtTime(0, index, in, out);
    EXPECT_EQ(index, 1) << "a list of zero-length cues answers its last cue";
    EXPECT_EQ(in, 1.0);
}

// Checks that the positions a list reports have gone through the cue's curve. The expected number
// comes from Parameter::waveform itself, so this proves that the two agree, not what a curve looks
// like.
TEST(CueList, FadesAreShapedByTheCurve)
{
    struct Case { uint32_t curve; double position; } cases[] = {{2, 0.25}, {4, 0.25}, {3, 0.6}, {99, 0.5}, {0, 0.5}};
    for (const Case& c : cases) {
        CueList list;
        Cue* cue = makeCue(0, 4 * s, 0, 4 * s);
        cue->setFadeCurve(c.curve);
        list.appendChild(cue);
        int index = -1;
        double in = -1, out = -1;
        // Both fades last 4 s without delay, so position 0.25 is time 1 s and in and out must be
        // equal.
        list.cueAtTime(static_cast<int64_t>(c.position * 4 * s), index, in, out);
        // The waveform takes a 16-byte key, and random curves depend on it, so it must come from
        // this same cue's identifier for the results to match.
        uint8_t key[16];
        std::memcpy(key, cue->identifier().data(), 16);
        const double expect = KX::Parameter::waveform(static_cast<int32_t>(c.curve), key, c.position);
        EXPECT_DOUBLE_EQ(in, expect) << c.curve;
        EXPECT_DOUBLE_EQ(out, expect) << c.curve;
    }
    // Linear is the default; unknown numbers give 0.
    std::unique_ptr<Cue> c(new Cue);
    EXPECT_EQ(c->fadeCurve(), 2u);
    EXPECT_EQ(c->shapedFade(0.3), 0.3);
    c->setFadeCurve(99);
    EXPECT_EQ(c->shapedFade(0.3), 0.0);
}

// Cues track: the state after a cue holds what earlier cues set unless a later one overrides it.
// The three cues last 3 s each, covering 0 to 3, 3 to 6 and 6 to 9 s.
TEST(CueList, StateAfterCuesAndRendering)
{
    CueList list;
    list.appendChild(valueCue("A", "Red", 1.0));
    list.appendChild(valueCue("B", "Blue", 1.0));
    list.appendChild(valueCue("A", "Red", 0.0));

    std::unique_ptr<Preset> after1 = list.presetAtCue(1);
    EXPECT_EQ(value(*after1, "A", "Red"), 1.0);
    EXPECT_EQ(value(*after1, "B", "Blue"), 1.0);
    // Cue 2 sets Red back to 0.0, so the 1.0 from cue 0 no longer shows. Index 99 is limited to 2,
    // while -1 below means the state before any cue and is empty.
    EXPECT_EQ(value(*list.presetAtCue(99), "A", "Red"), 0.0) << "limited to the last cue";
    EXPECT_TRUE(list.presetAtCue(-1)->isEmpty());
    EXPECT_TRUE(CueList().presetAtCue(0)->isEmpty());

    // Cue 2 starts at 6 s, so 7.5 s is halfway and Red goes from 1.0 to 0.5. Blue is still unset
    // at 4 s, a third into cue 1: a value missing from the old state is not faded up from 0. At 6
    // s the old state already includes it.
    struct Case { int64_t t; double aRed; double bBlue; } cases[] = {
        {0, 1.0, -1},            // the first cue stands at full from its start
        {s, 1.0, -1},
        {3 * s, 1.0, -1},        // start of cue 1: B's Blue is not in the old state, so not yet there
        {4 * s, 1.0, -1},
        {6 * s, 1.0, 1.0},       // cue 1 complete
        {7 * s + s / 2, 0.5, 1.0},  // halfway through cue 2
        {20 * s, 0.0, 1.0},
    };
    for (const Case& c : cases) {
        Preset out;
        // A value no cue touches, placed in the output beforehand to show that rendering leaves
        // foreign values alone.
        out.setFixtureValue("Other", "Zoom", 0.3);
        list.renderAtTime(out, c.t);
        EXPECT_DOUBLE_EQ(value(out, "A", "Red"), c.aRed) << c.t;
        EXPECT_DOUBLE_EQ(value(out, "B", "Blue"), c.bBlue) << c.t;
        EXPECT_EQ(value(out, "Other", "Zoom"), 0.3) << "merged into what the output held";
    }
    Preset untouched;
    // Before the list starts nothing may be written. The same preset is then used with an empty
    // list, which must leave it empty too.
    list.renderAtTime(untouched, -1);
    EXPECT_TRUE(untouched.isEmpty());
    CueList().renderAtTime(untouched, 0);
    EXPECT_TRUE(untouched.isEmpty());
}

namespace {

// A lighting setup with its preset and cue list containers at hand. `setup` owns the tree and must
// be declared first, as the two plain pointers are initialised from it.
struct SetupWithPresets
{
    std::unique_ptr<KX::ShowFileItem> setup{KX::ShowFileItem::create(KX::TypeId::LightingSetup)};
    KX::ShowFileItem* presets = setup->firstChildOfType(KX::TypeId::Presets);
    KX::ShowFileItem* cueLists = setup->firstChildOfType(KX::TypeId::CueLists);

    Preset* addPreset(const char* name, double pan)
    {
        auto* p = new Preset;
        p->setName(name);
        // A negative pan leaves the preset without values.
        if (pan >= 0)
            p->setFixtureValue("A", "Pan", pan);
        presets->appendChild(p);
        return p;
    }
};

}  // namespace

// A cue's effective preset is built in layers: linked presets in the order given, then the cue's
// own preset on top. Pan therefore goes from 0.4, from the later link, to 0.9 once the cue sets it
// itself.
TEST(Cue, LinkedPresetsBeneathTheOwnPreset)
{
    SetupWithPresets w;
    Preset* p1 = w.addPreset("P1", 0.2);
    Preset* p2 = w.addPreset("P2", 0.4);
    Cue* cue = new Cue;
    auto* list = new CueList;
    list->appendChild(cue);
    w.cueLists->appendChild(list);
    cue->setPresets({p1, p2});
    EXPECT_EQ(value(*cue->cuePreset(), "A", "Pan"), 0.4) << "later links win";
    cue->ownPreset()->setFixtureValue("A", "Pan", 0.9);
    EXPECT_EQ(value(*cue->cuePreset(), "A", "Pan"), 0.9) << "the cue's own value wins";
    EXPECT_EQ(cue->presetNames(), (std::vector<std::string>{"P1", "P2"}));

    // A deleted preset drops out of the links.
    w.presets->deleteChild(p1);
    // p1 now points to a deleted object, so the cue must have dropped it; the test compares
    // against p2 alone.
    EXPECT_EQ(cue->presetLinks(), (std::vector<Preset*>{p2}));
    EXPECT_EQ(cue->presetNames(), (std::vector<std::string>{"P2"}));
}

// Follows one cue through a copy and through a write and read of its whole setup, checking
// identity, timing, curve, links and own preset.
TEST(Cue, StoredCopiedAndResolved)
{
    SetupWithPresets w;
    w.addPreset("P1", 0.2);
    Preset* unnamed = w.addPreset("", 0.7);
    Preset* p3 = w.addPreset("P3", 0.3);
    auto* list = new CueList;
    list->setName("List");
    w.cueLists->appendChild(list);
    Cue* cue = new Cue;
    // Four different times, so that two fields swapped in writing or reading would be noticed.
    cue->setTiming(1, 2, 3, 4);
    cue->setFadeCurve(17);
    // Linked in reverse of their order in the setup: P3 is child 2 and the unnamed preset child 1.
    // The checks after reading can thus tell link order from container order.
    cue->setPresets({p3, unnamed});
    cue->ownPreset()->setFixtureValue("B", "Zoom", 0.5);
    list->appendChild(cue);

    std::unique_ptr<KX::ShowFileItem> copy(cue->clone());
    auto* c = dynamic_cast<Cue*>(copy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->identifier(), cue->identifier()) << "a copy keeps the identity, so random fades match";
    EXPECT_NE(Cue().identifier(), cue->identifier());
    // The copy points to the very same presets as the original; linked presets are shared, not
    // cloned.
    EXPECT_EQ(c->presetLinks(), cue->presetLinks());
    EXPECT_EQ(c->childCount(), 1u);

    // Written and read back as part of its setup: names in the file, links again after resolving.
    std::unique_ptr<KX::ShowFileItem> back = KXTest::readItem(KXTest::writeToBuffer(*w.setup));
    ASSERT_TRUE(back);
    auto* lists = back->firstChildOfType(KX::TypeId::CueLists);
    auto* readCue = dynamic_cast<Cue*>(lists->child(0)->child(0));
    ASSERT_NE(readCue, nullptr);
    EXPECT_EQ(readCue->identifier(), cue->identifier());
    EXPECT_EQ(readCue->fadeCurve(), 17u);
    EXPECT_EQ(readCue->delayIn(), 1);
    EXPECT_EQ(readCue->fadeIn(), 2);
    EXPECT_EQ(readCue->delayOut(), 3);
    EXPECT_EQ(readCue->fadeOut(), 4);
    auto* readPresets = back->firstChildOfType(KX::TypeId::Presets);
    ASSERT_EQ(readCue->presetLinks().size(), 2u) << "the unnamed preset is found again by its index";
    EXPECT_EQ(readCue->presetLinks()[0], readPresets->child(2));
    EXPECT_EQ(readCue->presetLinks()[1], readPresets->child(1));
    EXPECT_EQ(value(*readCue->cuePreset(), "B", "Zoom"), 0.5);
    // A new cue already has its own preset, and reading brings the stored one; just one may
    // remain.
    EXPECT_EQ(readCue->childCount(), 1u) << "no second cue preset";
}

// Reading must end with exactly one preset child, whether the block holds one under the usual
// name, under another name or not at all.
TEST(Cue, OwnPresetCreatedOnlyWhenMissing)
{
    Cue fresh;
    ASSERT_EQ(fresh.childCount(), 1u);
    EXPECT_EQ(fresh.child(0)->name(), "Cue Preset");

    // A cue block whose preset child carries another name keeps it; one without gets a new one.
    Cue named;
    named.child(0)->setName("Mine");
    std::unique_ptr<KX::ShowFileItem> back = KXTest::readItem(KXTest::writeToBuffer(named));
    ASSERT_EQ(back->childCount(), 1u);
    EXPECT_EQ(back->child(0)->name(), "Mine");

    Cue bare;
    // Removes the preset that the constructor made, to get a block written without one.
    bare.deleteChildAt(0);
    ASSERT_EQ(bare.childCount(), 0u);
    back = KXTest::readItem(KXTest::writeToBuffer(bare));
    ASSERT_EQ(back->childCount(), 1u);
    EXPECT_EQ(back->child(0)->name(), "Cue Preset");
}

// The count is negative, huge, or 3 with a single name following, which looks plausible until the
// data runs out. In each case no link may remain, not even "P1".
TEST(Cue, CorruptPresetCountIsRejected)
{
    for (int32_t count : {-1, 0x7FFFFFFF, 3}) {
        const std::string bytes = KXTest::writeBody([&](KX::BlockFile& f) {
            // Writes the fields by hand in the order readData takes them, so this must change
            // along with the cue's stored layout. The four times come before the count.
            f.writeUInt32(2);
            for (int i = 0; i < 4; ++i)
                f.writeInt32(i);
            for (int i = 0; i < 4; ++i)
                f.writeInt64(s);
            f.writeInt32(count);
            f.writeString("P1");
        });
        auto f = KXTest::openBody(bytes);
        ASSERT_TRUE(f);
        Cue cue;
        cue.readData(*f);
        EXPECT_TRUE(cue.presetNames().empty()) << count;
        // What was read ahead of the bad count is kept: the cue still has its timing and loses
        // just its links.
        EXPECT_EQ(cue.fadeIn(), s);
    }
}

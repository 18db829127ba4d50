/*
 * Checks how clips that play other content turn a time on the main timeline into a local time, and
 * what they then draw, mix and light. One table of timing cases drives both the pattern clip and
 * the cue-list clip, since both are given content four seconds long. The other tests build a small
 * show tree, place a clip on a track and call its render, audio or lighting method at chosen
 * times. Links are tested in both of their forms, as pointers while the clip is in a show and as
 * names when it is written, read or unresolved.
 */
#include "engine/geometry/frames/frame.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"
#include "engine/io/audio/audiobuffer.h"
#include "engine/lighting/cue.h"
#include "engine/lighting/cuelist.h"
#include "engine/lighting/preset.h"
#include "engine/model/mediaobject.h"
#include "engine/model/projectionbus.h"
#include "engine/model/show.h"
#include "engine/model/showfile.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/timeline/commentclip.h"
#include "engine/model/timeline/cuelistclip.h"
#include "engine/model/timeline/patternclip.h"
#include "engine/model/timeline/playtiming.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"
#include "engine/model/typeids.h"
#include "tests/model/timeline/support/timelinefixtures.h"
#include "tests/support/memorycontainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using KX::Act;
using KX::CueListClip;
using KX::PatternClip;
using KX::PlayTiming;
using KX::Show;
using KXTimelineTest::addItem;
using KXTimelineTest::s;

// An act of one group and one track; the track is returned.
KX::Track* addActWithTrack(KX::ShowFileItem& show, Act** act = nullptr)
{
    // Each new item is handed to its parent with appendChild and not deleted here; the returned
    // track and the optional act are plain pointers into that tree.
    auto* a = new Act;
    show.appendChild(a);
    auto* group = new KX::TrackGroup;
    a->appendChild(group);
    auto* track = new KX::Track;
    group->appendChild(track);
    if (act)
        *act = a;
    return track;
}

// A main show whose "Patterns" folder holds the pattern "P" with an act from `start` to `end`.
struct PatternFixture
{
    // The pattern is itself a Show, so it has its own acts, media folder and animation folder. The
    // two tracks must not be confused: patternTrack holds what the pattern plays, track holds the
    // clips that play the pattern.
    Show show;
    Show* pattern = nullptr;
    Act* patternAct = nullptr;
    KX::Track* patternTrack = nullptr;
    KX::Track* track = nullptr;

    explicit PatternFixture(int64_t start = 0, int64_t end = 4 * s)
    {
        pattern = new Show;
        pattern->setName("P");
        show.firstChildOfType(KX::TypeId::Patterns)->appendChild(pattern);
        patternTrack = addActWithTrack(*pattern, &patternAct);
        // The length of one pass comes from these two times: 4 s by default. The main show's act
        // keeps its default times.
        patternAct->startTime = start;
        patternAct->endTime = end;
        track = addActWithTrack(show);
    }

    PatternClip* addClip(int64_t start, int64_t end, int32_t mode, bool fit, double speed = 1.0)
    {
        auto* clip = addItem<PatternClip>(*track, start, end);
        clip->setPattern(pattern);
        clip->setPlayMode(mode);
        clip->setFitToClip(fit);
        clip->setSpeed(speed);
        return clip;
    }
};

// One row of the timing table. The clip's start and end and the queried time are main timeline
// microseconds; the expected local time counts within content that lasts 4 s, so a test using the
// table must supply content of that length.
struct TimingCase
{
    const char* name;
    int64_t start, end;
    int32_t mode;
    bool fit;
    double speed;
    int64_t time;
    std::optional<int64_t> local; // none: nothing plays
};

// Looping is also what an unknown mode falls back to, as the row with mode 7 shows.
constexpr int32_t loop = 0;

// Without fit, elapsed time is divided into 4 s passes: 25 s in a clip from 10 s is 15 s elapsed,
// three passes and 3 s. In ping-pong the second pass runs backwards, so 5.5 s elapsed is 1.5 s
// into it and gives 4 - 1.5 = 2.5 s. With fit, the clip's length is mapped to one pass: 10 s of 20
// s is half, or 2 s, and at double speed a full pass, which wraps to 0 when looping and ends when
// playing once. Before the start, fit gives 0 where the other way plays nothing.
const TimingCase timingCases[] = {
    {"loop", 10 * s, 30 * s, loop, false, 1.0, 15 * s, 1 * s},
    {"loop later", 10 * s, 30 * s, loop, false, 1.0, 25 * s, 3 * s},
    {"loop of another number", 10 * s, 30 * s, 7, false, 1.0, 25 * s, 3 * s},
    {"once in the pass", 10 * s, 30 * s, PlayTiming::Once, false, 1.0, 12 * s, 2 * s},
    {"once after the pass", 10 * s, 30 * s, PlayTiming::Once, false, 1.0, 15 * s, std::nullopt},
    {"once much later", 10 * s, 30 * s, PlayTiming::Once, false, 1.0, 29 * s, std::nullopt},
    {"hold in the pass", 10 * s, 30 * s, PlayTiming::Hold, false, 1.0, 12 * s, 2 * s},
    {"hold after the pass", 10 * s, 30 * s, PlayTiming::Hold, false, 1.0, 25 * s, 4 * s - 1},
    {"ping-pong first pass", 10 * s, 30 * s, PlayTiming::PingPong, false, 1.0, 12 * s, 2 * s},
    {"ping-pong second pass", 10 * s, 30 * s, PlayTiming::PingPong, false, 1.0, 15500000, 2500000},
    {"ping-pong third pass", 10 * s, 30 * s, PlayTiming::PingPong, false, 1.0, 19500000, 1500000},
    {"before the start", 10 * s, 30 * s, loop, false, 1.0, 9 * s, std::nullopt},
    {"fit, half the clip", 0, 20 * s, loop, true, 1.0, 10 * s, 2 * s},
    {"fit, double speed wraps", 0, 20 * s, loop, true, 2.0, 10 * s, 0},
    {"fit, double speed once", 0, 20 * s, PlayTiming::Once, true, 2.0, 10 * s, std::nullopt},
    {"fit, before the start", 5 * s, 20 * s, loop, true, 1.0, 1 * s, 0},
    {"fit, negative speed", 0, 20 * s, loop, true, -1.0, 10 * s, std::nullopt},
    // Pass counts beyond 32 bits: 2^32 passes are not cut to 0.
    {"once, 2^32 passes later", 0, 4000000000 * s, PlayTiming::Once, false, 1.0, 4294967296LL * 4 * s + 1,
     std::nullopt},
    {"loop, 2^32 passes later", 0, 4000000000 * s, loop, false, 1.0, 4294967296LL * 4 * s + 1, 1},
};

TEST(PatternClip, LocalTimeInTheFourPlayModes)
{
    for (const TimingCase& c : timingCases) {
        PatternFixture f;
        PatternClip* clip = f.addClip(c.start, c.end, c.mode, c.fit, c.speed);
        int64_t local = -1;
        const bool plays = clip->localTimeAt(c.time, local);
        EXPECT_EQ(plays, c.local.has_value()) << c.name;
        // Both conditions are needed: after a mismatch, which is already reported above, the
        // optional may be empty and must not be dereferenced.
        if (plays && c.local) {
            EXPECT_EQ(local, *c.local) << c.name;
        }
    }
}

TEST(PatternClip, ShortAndMissingActs)
{
    // An act of no length has no pass to divide by. The clip still counts as playing, at local
    // time 0.
    PatternFixture f(3 * s, 3 * s);
    PatternClip* clip = f.addClip(0, 10 * s, loop, false);
    int64_t local = -1;
    EXPECT_TRUE(clip->localTimeAt(5 * s, local));
    EXPECT_EQ(local, 0);
    // The clip is still linked to the pattern, but the pattern now has no act, so neither a local
    // time nor a picture can be produced.
    f.pattern->deleteChild(f.patternAct);
    EXPECT_FALSE(clip->localTimeAt(5 * s, local));
    EXPECT_FALSE(
        clip->render(*std::make_unique<KX::Frame>(), 5 * s, KX::RenderSettings(), KX::RenderContext()));
    // A clip that was never given a pattern reports the same result as one whose pattern has no
    // act.
    PatternClip unlinked;
    EXPECT_FALSE(unlinked.localTimeAt(0, local));
}

TEST(CueListClip, LocalTimeHoldsAtTheCueListsDuration)
{
    for (const TimingCase& c : timingCases) {
        // The list lives on the stack and is declared before the clip that points to it, so the
        // clip is destroyed first.
        KX::Lighting::CueList cues;
        auto* cue = new KX::Lighting::Cue;
        // A single cue gives the list a duration of 4 s, the content length the table assumes.
        cue->setTiming(0, 4 * s, 0, 4 * s);
        cues.appendChild(cue);
        CueListClip clip;
        clip.setStartTime(c.start);
        clip.setEndTime(c.end);
        clip.setCueList(&cues);
        clip.setPlayMode(c.mode);
        clip.setFitToClip(c.fit);
        clip.setSpeed(c.speed);
        int64_t local = -1;
        const bool plays = clip.localTimeAt(c.time, local);
        EXPECT_EQ(plays, c.local.has_value()) << c.name;
        if (!plays || !c.local)
            continue;
        // A finished hold stays at the duration itself, not one microsecond before it.
        const int64_t expected = (c.mode == PlayTiming::Hold && *c.local == 4 * s - 1) ? 4 * s : *c.local;
        // The adjustment touches a single row, the finished hold: a pattern must stay inside its
        // act, at 4 s - 1, while a cue list may rest on its end.
        EXPECT_EQ(local, expected) << c.name;
    }
}

TEST(PatternClip, RendersThePatternsActAtTheLocalTime)
{
    PatternFixture f(1 * s, 5 * s);
    KX::Sequence* animation = KXTimelineTest::addMarkedAnimation(
        *f.pattern->firstChildOfType(KX::TypeId::SequenceFolder), "Dots", 2);
    // The inner clip covers only the first 2 s of the pattern's 4 s act and spreads two animation
    // frames over them, one second each. The rest of the act is empty.
    auto* inner = addItem<KX::Clip>(*f.patternTrack, 1 * s, 3 * s);
    inner->setSequence(animation, 0, 1);
    PatternClip* clip = f.addClip(10 * s, 30 * s, loop, false);

    struct Case
    {
        int64_t time;
        int objects;
        double x;
    };
    // The act starts at 1 s, so 10.5 s is local 0.5 s and act time 1.5 s, in the first frame with
    // x = 0. 11.5 s reaches act time 2.5 s and the second frame, 12.5 s lies past the inner clip,
    // and 14.5 s has wrapped round to act time 1.5 s again.
    const Case cases[] = {{10500000, 1, 0.0}, {11500000, 1, 1000.0}, {12500000, 0, 0.0}, {14500000, 1, 0.0}};
    for (const Case& c : cases) {
        KX::Frame frame;
        // True means that the pattern's act was played, not that something was drawn: the case at
        // 12.5 s returns true with an empty frame.
        EXPECT_TRUE(clip->render(frame, c.time, KX::RenderSettings(), KX::RenderContext())) << c.time;
        ASSERT_EQ(frame.objects().size(), size_t(c.objects)) << c.time;
        if (c.objects) {
            EXPECT_DOUBLE_EQ(KXTimelineTest::firstNode(frame).x, c.x) << c.time;
        }
    }
    KX::Frame none;
    EXPECT_FALSE(clip->render(none, 9 * s, KX::RenderSettings(), KX::RenderContext()));
}

TEST(PatternClip, APatternPlayingItselfStops)
{
    // Four tracks of the pattern play the pattern itself: unbounded, every level would multiply
    // the renders by four.
    PatternFixture f(0, 4 * s);
    KX::Sequence* animation = KXTimelineTest::addMarkedAnimation(
        *f.pattern->firstChildOfType(KX::TypeId::SequenceFolder), "Dots", 1);
    auto* inner = addItem<KX::Clip>(*f.patternTrack, 0, 4 * s);
    inner->setSequence(animation, 0, 0);
    // The added tracks go into the same group as the one with the dot, so a single pass over the
    // pattern's act meets the dot and four further calls of the pattern.
    KX::ShowFileItem* group = f.patternTrack->parent();
    for (int i = 0; i < 4; ++i) {
        auto* track = new KX::Track;
        group->appendChild(track);
        auto* self = addItem<PatternClip>(*track, 0, 4 * s);
        self->setPattern(f.pattern);
        self->setFitToClip(false);
        self->setPlayMode(loop);
    }
    PatternClip* clip = f.addClip(0, 100 * s, loop, false);
    KX::Frame frame;
    EXPECT_TRUE(clip->render(frame, 3500000, KX::RenderSettings(), KX::RenderContext()));
    // One dot per pattern played, within the budget of one outermost pattern.
    EXPECT_GE(frame.objects().size(), size_t(PatternClip::maxNesting));
    // The lower limit shows that recursion goes down to the permitted depth rather than being
    // refused at once; this upper one shows that the branching is cut off.
    EXPECT_LE(frame.objects().size(), size_t(PatternClip::maxExpansions));
    // The budget is per outermost pattern: the next render plays as many again.
    KX::Frame again;
    EXPECT_TRUE(clip->render(again, 3500000, KX::RenderSettings(), KX::RenderContext()));
    EXPECT_EQ(again.objects().size(), frame.objects().size());
    auto preset = std::make_unique<KX::Lighting::Preset>();
    // Lighting and audio go through the same self-reference. Here it matters that the calls come
    // back at all and report success.
    EXPECT_TRUE(clip->lightingPresetAt(*preset, 3500000, KX::RenderSettings(), KX::RenderContext()));
    KX::AudioBuffer buffer(48000, 16, 2);
    EXPECT_TRUE(clip->mixAudio(48000 * 3, buffer));
}

// A buffer whose left sample at frame k is k and right sample -k.
std::shared_ptr<KX::AudioBuffer> rampAudio(uint32_t frames)
{
    // Whole numbers of this size are exact in a float, so each sample names its frame and can be
    // compared without a tolerance.
    auto audio = std::make_shared<KX::AudioBuffer>(48000, frames, 2);
    for (uint32_t k = 0; k < frames; ++k) {
        audio->samples()[2 * k] = float(k);
        audio->samples()[2 * k + 1] = -float(k);
    }
    return audio;
}

TEST(PatternClip, MixesThePatternsAudioFromTheClipsStart)
{
    PatternFixture f(0, 4 * s);
    auto* media = new KX::MediaObject;
    media->setName("Loop");
    f.pattern->firstChildOfType(KX::TypeId::MediaFolder)->appendChild(media);
    media->setMediaData(rampAudio(96000));
    f.patternAct->setMediaObject(media);
    // Play mode and speed do not apply to audio.
    PatternClip* clip = f.addClip(1 * s, 3 * s, PlayTiming::PingPong, true, 3.0);

    KX::AudioBuffer buffer(48000, 8, 2);
    // The clip starts at frame 48000, so the block begins at pattern frame 100. That is 2083.33
    // microseconds; going through whole microseconds and rounding down would land on frame 99 and
    // fail the exact comparison.
    EXPECT_TRUE(clip->mixAudio(48000 + 100, buffer));
    for (uint32_t j = 0; j < 8; ++j) {
        EXPECT_EQ(buffer.sample(j, 0), float(100 + j));
        EXPECT_EQ(buffer.sample(j, 1), -float(100 + j));
    }
    // A buffer that starts before the clip gets no pattern audio.
    KX::AudioBuffer early(48000, 8, 2);
    // This block begins one frame too early and overlaps the clip with its other seven frames, yet
    // it is left out as a whole.
    EXPECT_FALSE(clip->mixAudio(47999, early));
    for (uint32_t j = 0; j < 8; ++j)
        EXPECT_EQ(early.sample(j, 0), 0.0f);
    // Without a sample rate a frame position cannot be turned into a time, so the clip must refuse
    // the buffer.
    KX::AudioBuffer noRate(0, 8, 2);
    EXPECT_FALSE(clip->mixAudio(48000 + 100, noRate));
}

TEST(PatternClip, LightingComesFromThePatternsAct)
{
    PatternFixture f(0, 4 * s);
    KX::Lighting::CueList cues;
    auto* cue = new KX::Lighting::Cue;
    // A cue without any duration still gives its values for as long as the clip that plays it
    // lasts.
    cue->setTiming(0, 0, 0, 0);
    cue->ownPreset()->setFixtureValue("Spot", "Dimmer", 0.75);
    cues.appendChild(cue);
    auto* inner = addItem<CueListClip>(*f.patternTrack, 0, 2 * s);
    inner->setCueList(&cues);
    PatternClip* clip = f.addClip(10 * s, 20 * s, loop, false);

    // The preset starts with a value of its own to show that the pattern's lighting is merged in
    // and leaves other fixtures alone.
    KX::Lighting::Preset preset;
    preset.setFixtureValue("Par", "Dimmer", 0.5);
    EXPECT_TRUE(clip->lightingPresetAt(preset, 11 * s, KX::RenderSettings(), KX::RenderContext()));
    double v = 0;
    EXPECT_TRUE(preset.fixtureValue("Spot", "Dimmer", v));
    EXPECT_EQ(v, 0.75);
    EXPECT_TRUE(preset.fixtureValue("Par", "Dimmer", v));
    EXPECT_EQ(v, 0.5);
    KX::Lighting::Preset later;
    // 13 s is local time 3 s, past the inner clip's end at 2 s. As with render, the result is true
    // because the pattern plays, though it adds no value.
    EXPECT_TRUE(clip->lightingPresetAt(later, 13 * s, KX::RenderSettings(), KX::RenderContext()));
    EXPECT_TRUE(later.isEmpty());
}

TEST(PatternClip, BlockRoundTripAndLinks)
{
    PatternFixture f;
    KX::ShowFileItem* busses = f.show.firstChildOfType(KX::TypeId::ProjectionBusses);
    auto* bus = new KX::ProjectionBus;
    bus->setName("Left");
    busses->appendChild(bus);
    PatternClip* clip = f.addClip(2 * s, 6 * s, PlayTiming::PingPong, false, 1.5);
    clip->setReferences({bus});
    EXPECT_TRUE(clip->isOnBus(bus));
    EXPECT_FALSE(clip->hasKeyFrames());

    // Links are written as names. The clip read back is not in any show, so it can hold only the
    // names of its pattern and bus until it is placed and resolved.
    const std::string bytes = KXTest::writeToBuffer(*clip);
    auto item = KXTest::readFromBuffer(bytes);
    auto* read = dynamic_cast<PatternClip*>(item.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->startTime(), 2 * s);
    EXPECT_EQ(read->endTime(), 6 * s);
    EXPECT_EQ(read->playMode(), PlayTiming::PingPong);
    EXPECT_FALSE(read->fitToClip());
    EXPECT_EQ(read->speed(), 1.5);
    EXPECT_EQ(read->patternName(), "P");
    EXPECT_EQ(read->busNames(), std::vector<std::string>{"Left"});
    // Writing the unresolved clip must give the same bytes as writing the linked one, otherwise
    // saving before the links are resolved would change the data.
    EXPECT_EQ(KXTest::writeToBuffer(*read), bytes);

    // Placed in the show, the names become links and are cleared.
    f.track->appendChild(item.release());
    // Resolving searches the tree around the clip, so the clip has to be appended first. The track
    // has taken over the item by then, and read still points to it.
    read->resolveLinks();
    EXPECT_EQ(read->pattern(), f.pattern);
    EXPECT_TRUE(read->patternName().empty());
    EXPECT_EQ(read->busses(), std::vector<KX::ProjectionBus*>{bus});
    EXPECT_TRUE(read->busNames().empty());
    read->unresolveLinks();
    EXPECT_EQ(read->patternName(), "P");
    EXPECT_EQ(read->busNames(), std::vector<std::string>{"Left"});

    // Removal of the pattern forgets the name too.
    read->resolveLinks();
    // The clip is resolved again beforehand so that removal meets a live link. Had the name stayed
    // behind, a later resolve could bind the clip to another pattern of that name. The fixture's
    // own pattern pointer must not be used after this.
    f.pattern->parent()->deleteChild(f.pattern);
    EXPECT_EQ(read->pattern(), nullptr);
    EXPECT_TRUE(read->patternName().empty());
}

TEST(CueListClip, LightsFromTheCueList)
{
    // Two cues: 0.2 for one second, then a two-second fade to 1.0.
    KX::ShowFile root;
    // Cue lists are kept under the root and not in the show, so the clip needs a whole ShowFile
    // above it to find its list by name.
    KX::ShowFileItem* setup = root.firstChildOfType(KX::TypeId::LightingSetup);
    KX::ShowFileItem* lists = setup->firstChildOfType(KX::TypeId::CueLists);
    auto* cues = new KX::Lighting::CueList;
    cues->setName("Wash");
    lists->appendChild(cues);
    auto* first = new KX::Lighting::Cue;
    first->setTiming(0, 1 * s, 0, 1 * s);
    first->ownPreset()->setFixtureValue("Par 1", "Dimmer", 0.2);
    cues->appendChild(first);
    auto* second = new KX::Lighting::Cue;
    second->setTiming(0, 2 * s, 0, 2 * s);
    second->ownPreset()->setFixtureValue("Par 1", "Dimmer", 1.0);
    cues->appendChild(second);

    auto* show = new Show;
    root.firstChildOfType(KX::TypeId::Patterns)->appendChild(show);
    KX::Track* track = addActWithTrack(*show);
    auto* clip = addItem<CueListClip>(*track, 4 * s, 10 * s);
    clip->setFitToClip(false);
    clip->setPlayMode(PlayTiming::Hold);
    clip->setCueList(cues);
    // Turning the link into a name and back before playing means that the cases below run on the
    // list found by name, not on the pointer set above.
    clip->unresolveLinks();
    EXPECT_EQ(clip->cueListName(), "Wash");
    clip->resolveLinks();
    ASSERT_EQ(clip->cueList(), cues);
    EXPECT_TRUE(clip->cueListName().empty());

    struct Case
    {
        int64_t time;
        double dimmer;
        int cue;
    };
    // The clip starts at 4 s and the list lasts 3 s. At 6 s the local time is 2 s, halfway through
    // the fade: 0.2 + 0.5 * 0.8 = 0.6. At 9 s the list has ended, and hold keeps the last cue at
    // 1.0.
    const Case cases[] = {{4500000, 0.2, 0}, {6 * s, 0.6, 1}, {9 * s, 1.0, 1}};
    for (const Case& c : cases) {
        KX::Lighting::Preset preset;
        EXPECT_TRUE(clip->lightingPresetAt(preset, c.time, KX::RenderSettings(), KX::RenderContext()));
        double v = -1;
        EXPECT_TRUE(preset.fixtureValue("Par 1", "Dimmer", v)) << c.time;
        EXPECT_NEAR(v, c.dimmer, 1e-12) << c.time;
        double in = -1, out = -1;
        EXPECT_EQ(clip->cueAt(c.time, in, out), c.cue) << c.time;
    }
    KX::Lighting::Preset before;
    // Before the clip's start no lighting is given, and cueAt reports the absence of a cue as -1.
    EXPECT_FALSE(clip->lightingPresetAt(before, 3 * s, KX::RenderSettings(), KX::RenderContext()));
    double in = -1, out = -1;
    EXPECT_EQ(clip->cueAt(3 * s, in, out), -1);
    KX::Frame frame;
    EXPECT_FALSE(clip->render(frame, 5 * s, KX::RenderSettings(), KX::RenderContext()));
    EXPECT_FALSE(clip->isOnBus(nullptr));

    // The clip is linked here and its stored name is empty, so the name written must be taken from
    // the cue list itself.
    const std::string bytes = KXTest::writeToBuffer(*clip);
    auto item = KXTest::readFromBuffer(bytes);
    auto* read = dynamic_cast<CueListClip*>(item.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->cueListName(), "Wash");
    EXPECT_EQ(read->playMode(), PlayTiming::Hold);
    EXPECT_FALSE(read->fitToClip());
    EXPECT_EQ(KXTest::writeToBuffer(*read), bytes);

    // Deleting the list clears the pointer in the clip that uses it. The query at 6 s, which gave
    // 0.6 before, must now fail instead of reading a deleted list.
    lists->deleteChild(cues);
    EXPECT_EQ(clip->cueList(), nullptr);
    EXPECT_TRUE(clip->cueListName().empty());
    KX::Lighting::Preset none;
    EXPECT_FALSE(clip->lightingPresetAt(none, 6 * s, KX::RenderSettings(), KX::RenderContext()));
}

TEST(CommentClip, CarriesItsTextAndPlaysNothing)
{
    KX::CommentClip clip;
    clip.setStartTime(5);
    clip.setEndTime(50);
    clip.setComment("Drop the beat");
    KX::Frame frame;
    // Time 10 lies within the clip's 5 to 50, so the refusal comes from the kind of clip and not
    // from its range.
    EXPECT_FALSE(clip.render(frame, 10, KX::RenderSettings(), KX::RenderContext()));
    EXPECT_FALSE(clip.isOnBus(nullptr));
    EXPECT_FALSE(clip.acceptsChild(KX::TypeId::Parameter));
    auto item = KXTest::readFromBuffer(KXTest::writeToBuffer(clip));
    auto* read = dynamic_cast<KX::CommentClip*>(item.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->comment(), "Drop the beat");
    EXPECT_EQ(read->startTime(), 5);
    EXPECT_EQ(read->endTime(), 50);
    EXPECT_EQ(read->version(), 1);
}

} // namespace

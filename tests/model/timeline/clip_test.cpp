/*
 * Follows a clip from its position in time to the frame it draws, and from its saved block to the
 * animation and busses it links to. Each frame of the test animation has its first node at x =
 * 1000 times its number, so the rendered x tells which frame, or which mix of two, was drawn. A
 * clip holds its links as pointers inside a show and as names after a read or unresolveLinks;
 * resolveLinks turns names into pointers and needs the clip to be placed first. The older block
 * versions are written by hand, since saving always gives version 3.
 */
#include "engine/effects/fadecolor.h"
#include "engine/effects/parameter.h"
#include "engine/geometry/frames/frame.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/projectionbus.h"
#include "engine/model/show.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/timeline/framecopies.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"
#include "engine/model/typeids.h"
#include "tests/model/timeline/support/timelinefixtures.h"
#include "tests/support/memorycontainer.h"
#include "tests/support/recordingobserver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

using KX::Clip;
using KX::Frame;
using KX::KeyFrame;
using KX::KeyFrameState;
using KX::KeyFrameTrack;
using KX::ProjectionBus;
using KX::Sequence;
using KX::Vector;
using KXTimelineTest::addItem;
using KXTimelineTest::addMarkedAnimation;
using KXTimelineTest::firstNode;

// A show with an act of one group and one track, an animation "Anim" of four marked frames and
// the busses "Bus A" and "Bus B".
struct ShowFixture
{
    // The show owns everything below it, so the plain pointers that follow last as long as the
    // fixture.
    KX::Show show;
    Sequence* animation = nullptr;
    KX::Track* track = nullptr;
    ProjectionBus* busA = nullptr;
    ProjectionBus* busB = nullptr;

    // The number of frames can be 0, which leaves an animation that a clip can link to but has
    // nothing to draw.
    explicit ShowFixture(int frames = 4)
    {
        animation = addMarkedAnimation(*show.firstChildOfType(KX::TypeId::SequenceFolder), "Anim", frames);
        auto* act = new KX::Act;
        show.appendChild(act);
        auto* group = new KX::TrackGroup;
        act->appendChild(group);
        track = new KX::Track;
        group->appendChild(track);
        KX::ShowFileItem* busses = show.firstChildOfType(KX::TypeId::ProjectionBusses);
        busA = new ProjectionBus;
        busA->setName("Bus A");
        busses->appendChild(busA);
        busB = new ProjectionBus;
        busB->setName("Bus B");
        busses->appendChild(busB);
    }

    // The frame numbers are handed on unchecked, so tests can ask for frames beyond the animation
    // or for a range that runs backwards.
    Clip* addClip(int64_t start, int64_t end, int first, int last, int32_t morphType = Clip::StepFrames)
    {
        Clip* clip = addItem<Clip>(*track, start, end);
        clip->setSequence(animation, first, last);
        clip->setMorphType(morphType);
        return clip;
    }
};

std::unique_ptr<Frame> rendered(const Clip& clip, int64_t time, ProjectionBus* bus = nullptr,
                                bool* result = nullptr)
{
    auto frame = std::make_unique<Frame>();
    KX::RenderContext context;
    // A null bus stands for rendering outside a region, where the clip's busses play no part.
    context.bus = bus;
    // The return value is kept apart from the frame because they can differ: a fully faded clip
    // adds no object and still returns true.
    const bool r = clip.render(*frame, time, KX::RenderSettings(), context);
    if (result)
        *result = r;
    return frame;
}

// The x of the first node of the only object rendered.
double renderedX(const Clip& clip, int64_t time)
{
    const auto frame = rendered(clip, time);
    EXPECT_EQ(frame->objects().size(), 1u) << "t = " << time;
    // A first node cannot be read from an empty frame. The -1 matches no marker, as those start at
    // 0, so the caller's comparison fails as well.
    return frame->objects().empty() ? -1.0 : firstNode(*frame).x;
}

TEST(Clip, NewClipDefaults)
{
    const Clip clip;
    EXPECT_EQ(clip.typeId(), 0xB479A5);
    EXPECT_EQ(clip.version(), 3);
    EXPECT_TRUE(clip.propagates());
    EXPECT_EQ(clip.morphType(), 0);
    EXPECT_EQ(clip.morphTransition(), 2);
    EXPECT_EQ(clip.keyFrameCount(), 0);
    EXPECT_EQ(clip.startTime(), 0);
    // Start and end are both 0, so a new clip has no length until its times are set.
    EXPECT_EQ(clip.endTime(), 0);
    // Two clips get different random keys.
    EXPECT_NE(Clip().randomKey(), clip.randomKey());
    EXPECT_TRUE(clip.acceptsChild(KX::TypeId::Parameter));
    EXPECT_FALSE(clip.acceptsChild(KX::TypeId::Frame));
}

TEST(Clip, FrameIndexAtQuarters)
{
    struct Case
    {
        int first, last;
        int32_t morphType;
        std::vector<std::pair<int64_t, int>> expected;
    };
    // The clip is 1000000 long, so a time divided by that is the fraction f. Stepping through four
    // frames gives each a quarter, and 250000 is the first time of the second one. Times before
    // the start give the first frame, and the end itself gives the last, not a fifth step.
    // MorphStartToEnd has no frames in between here: it changes from first to last at one half.
    const Case cases[] = {
        {0,
         3,
         Clip::StepFrames,
         {{0, 0},
          {249999, 0},
          {250000, 1},
          {499999, 1},
          {500000, 2},
          {749999, 2},
          {750000, 3},
          {999999, 3},
          {1000000, 3},
          {-5, 0}}},
        {3,
         0,
         Clip::StepFrames,
         {{0, 3},
          {249999, 3},
          {250000, 2},
          {499999, 2},
          {500000, 1},
          {749999, 1},
          {750000, 0},
          {999999, 0},
          {1000000, 0}}},
        {0, 3, Clip::MorphStartToEnd, {{0, 0}, {499999, 0}, {500000, 3}, {1000000, 3}}},
        {3, 1, Clip::MorphStartToEnd, {{499999, 3}, {500000, 1}}},
        // Half steps round to even: f = 0.25 of two frames is 0.5 (frame 0), 0.75 is 1.5 (frame 2).
        {0, 2, Clip::MorphFrameToFrame, {{250000, 0}, {750000, 2}, {500000, 1}, {1000000, 2}}},
        {2, 2, Clip::StepFrames, {{0, 2}, {700000, 2}}},
    };
    for (const Case& c : cases) {
        ShowFixture f;
        Clip* clip = f.addClip(0, 1000000, c.first, c.last, c.morphType);
        for (const auto& [time, index] : c.expected)
            EXPECT_EQ(clip->frameIndexAt(time), index)
                << c.first << ".." << c.last << " type " << c.morphType << " at " << time;
    }
    // Without an animation the index is 0, whatever the time.
    Clip unlinked;
    unlinked.setEndTime(1000);
    EXPECT_EQ(unlinked.frameIndexAt(500), 0);
}

TEST(Clip, SteppedFrameIndexGivesEveryFrameAnEqualShare)
{
    // With 3 frames the 1000 samples split into 333 or 334 each, hence the tolerance of 1. The
    // samples stop at 0.999.
    for (int frames : {1, 2, 3, 7, 10}) {
        std::vector<int> hits(frames, 0);
        for (int i = 0; i < 1000; ++i)
            ++hits[size_t(Clip::steppedFrameIndex(i / 1000.0, 0, frames - 1))];
        for (int h : hits)
            EXPECT_NEAR(h, 1000 / frames, 1) << frames;
        // At f = 1 the plain product would be one step too far, for example 1.0 * 3 = 3 where the
        // last index is 2. The result must stay on the end frame, also when the range runs
        // backwards.
        EXPECT_EQ(Clip::steppedFrameIndex(1.0, 0, frames - 1), frames - 1);
        EXPECT_EQ(Clip::steppedFrameIndex(1.0, frames - 1, 0), 0);
    }
}

TEST(Clip, RendersACopyOfTheSteppedFrame)
{
    ShowFixture f;
    Clip* clip = f.addClip(0, 1000000, 0, 3);
    // 0.6 of four frames is 2.4, which steps to frame 2.
    EXPECT_DOUBLE_EQ(renderedX(*clip, 600000), 2000.0);
    EXPECT_DOUBLE_EQ(renderedX(*clip, 0), 0.0);
    EXPECT_DOUBLE_EQ(renderedX(*clip, 1000000), 3000.0);
    // The animation's own frames are left as they were.
    EXPECT_EQ(KX::framesOf(f.animation).size(), 4u);
    EXPECT_DOUBLE_EQ(firstNode(*KX::framesOf(f.animation)[2]).x, 2000.0);
}

TEST(Clip, FrameNumbersBeyondTheAnimationAreClampedForTheRender)
{
    ShowFixture f;
    // The animation has frames 0 to 3, so the clip's end frame 9 does not exist. The render stops
    // at frame 3, while the clip keeps the 9 it was given. Numbers below zero are different: they
    // are stored as 0.
    Clip* clip = f.addClip(0, 1000000, 1, 9);
    EXPECT_DOUBLE_EQ(renderedX(*clip, 0), 1000.0);
    EXPECT_DOUBLE_EQ(renderedX(*clip, 999999), 3000.0);
    EXPECT_EQ(clip->endFrame(), 9);
    // Negative numbers are never kept.
    clip->setSequence(f.animation, -4, -1);
    EXPECT_EQ(clip->startFrame(), 0);
    EXPECT_EQ(clip->endFrame(), 0);
}

TEST(Clip, Morphs)
{
    struct Case
    {
        const char* name;
        int first, last;
        int32_t morphType;
        int64_t time; // of [0, 10 s)
        double x;
    };
    // The markers are evenly spaced, so x follows the position directly. Frame to frame at one
    // half is 0.5 * 3 = 1.5, midway between frames 1 and 2; backwards at a quarter it is 3 - 0.75
    // = 2.25. The clip is 10000000 long so that its last time gives f = 0.9999999. Plain mixing
    // would end at 2999.9997 there, which the tolerance of 1e-6 does not let through.
    const Case cases[] = {
        {"start to end at a quarter", 0, 3, Clip::MorphStartToEnd, 2500000, 750.0},
        {"frame to frame halfway", 0, 3, Clip::MorphFrameToFrame, 5000000, 1500.0},
        {"frame to frame backwards halfway", 3, 0, Clip::MorphFrameToFrame, 5000000, 1500.0},
        {"frame to frame backwards at a quarter", 3, 0, Clip::MorphFrameToFrame, 2500000, 2250.0},
        // From f = 0.9999999 on, exactly the end frame.
        {"frame to frame at the end", 0, 3, Clip::MorphFrameToFrame, 9999999, 3000.0},
        {"frame to frame backwards at the end", 3, 0, Clip::MorphFrameToFrame, 9999999, 0.0},
        {"frame to frame of one frame", 2, 2, Clip::MorphFrameToFrame, 4000000, 2000.0},
    };
    for (const Case& c : cases) {
        ShowFixture f;
        Clip* clip = f.addClip(0, 10000000, c.first, c.last, c.morphType);
        EXPECT_NEAR(renderedX(*clip, c.time), c.x, 1e-6) << c.name;
    }
}

TEST(Clip, MorphEasesThroughItsWaveform)
{
    ShowFixture f;
    Clip* clip = f.addClip(0, 1000000, 0, 3, Clip::MorphStartToEnd);
    clip->setMorphTransition(4);
    const double eased = KX::Parameter::waveform(4, clip->randomKey().data(), 0.3);
    // If this waveform left 0.3 as it is, the check below would pass even with the transition
    // ignored.
    ASSERT_NE(eased, 0.3);
    // The eased value takes the place of f between frame 0 at x = 0 and frame 3 at x = 3000. The
    // clip's own random key goes into the waveform, so the test must use the same one.
    EXPECT_NEAR(renderedX(*clip, 300000), 3000.0 * eased, 1e-6);
}

KeyFrameTrack motion(Vector from, Vector to, double fromIntensity, double toIntensity)
{
    KeyFrame a;
    // Positions are fractions of the clip, 0 at its start and 1 at its end, so the same track fits
    // a clip of any length.
    a.position = 0.0;
    a.state.point = from;
    a.state.intensity = fromIntensity;
    KeyFrame b;
    b.position = 1.0;
    b.state.point = to;
    b.state.intensity = toIntensity;
    KeyFrameTrack track;
    track.copySorted({a, b});
    return track;
}

TEST(Clip, KeyFramesMoveAndFade)
{
    ShowFixture f;
    Clip* clip = f.addClip(0, 1000000, 0, 3);
    clip->setKeyFrames(motion(Vector(0, 0), Vector(10000, 5000), 1.0, 0.0));
    // f = 0.5: frame 2, moved by (5000, 2500), intensity 0.5: black at alpha 255 - 127 over white.
    const auto frame = rendered(*clip, 500000);
    ASSERT_EQ(frame->objects().size(), 1u);
    const KX::PathNode n = firstNode(*frame);
    EXPECT_DOUBLE_EQ(n.x, 7000.0);
    EXPECT_DOUBLE_EQ(n.y, 2500.0);
    // Intensity 0.5 becomes a black of alpha 0x80, which leaves 127 of 255, or 0x7f, in each
    // colour channel.
    EXPECT_EQ(n.colourIn, 0xff7f7f7fu);
    EXPECT_EQ(n.colourOut, 0xff7f7f7fu);
    // At intensity 0 nothing is added, yet the clip played.
    bool result = false;
    EXPECT_TRUE(rendered(*clip, 1000000, nullptr, &result)->objects().empty());
    EXPECT_TRUE(result);
}

TEST(Clip, FadeWeightsAreLimitedBeforeTheyBecomeAlpha)
{
    // The weight runs against the alpha: full weight gives a clear black that changes nothing, and
    // weight 0 an opaque one that hides everything. Above 1 the alpha would drop below zero
    // without the limit, and NaN, which has no defined integer value, counts as weight 0.
    EXPECT_EQ(KX::fadeColor(1.0), 0x00000000u);
    EXPECT_EQ(KX::fadeColor(0.5), 0x80000000u);
    EXPECT_EQ(KX::fadeColor(0.0), 0xff000000u);
    EXPECT_EQ(KX::fadeColor(1.7), 0x00000000u);
    EXPECT_EQ(KX::fadeColor(-3.0), 0xff000000u);
    EXPECT_EQ(KX::fadeColor(std::nan("")), 0xff000000u);

    // An intensity above 1 from the key frames renders at full brightness.
    ShowFixture f;
    Clip* clip = f.addClip(0, 1000000, 0, 0);
    // Both key frames have the same intensity, so the result does not depend on the time.
    clip->setKeyFrames(motion(Vector(0, 0), Vector(0, 0), 3.0, 3.0));
    EXPECT_EQ(firstNode(*rendered(*clip, 100)).colourIn, 0xffffffffu);
    // A negative intensity counts as 0, and then no object is added at all.
    clip->setKeyFrames(motion(Vector(0, 0), Vector(0, 0), -1.0, -1.0));
    EXPECT_TRUE(rendered(*clip, 100)->objects().empty());
}

TEST(Clip, PlaysOnItsBussesByName)
{
    ShowFixture f;
    Clip* clip = f.addClip(0, 1000000, 0, 0);
    ProjectionBus otherA;
    otherA.setName("Bus A");
    // Without busses: every bus, although isOnBus says no.
    EXPECT_EQ(rendered(*clip, 0, f.busB)->objects().size(), 1u);
    EXPECT_FALSE(clip->isOnBus(f.busB));

    clip->setReferences({f.busA});
    EXPECT_TRUE(clip->isOnBus(f.busA));
    // isOnBus asks for the very same bus object, while the render compares names. So the second
    // "Bus A" is not one of the clip's busses here and still shows the clip below.
    EXPECT_FALSE(clip->isOnBus(&otherA));
    EXPECT_FALSE(clip->isOnBus(f.busB));
    bool result = true;
    EXPECT_TRUE(rendered(*clip, 0, f.busB, &result)->objects().empty());
    // On a bus that is not its own the clip reports that it did not play. A clip faded to 0
    // returns true with an equally empty frame.
    EXPECT_FALSE(result);
    EXPECT_EQ(rendered(*clip, 0, f.busA)->objects().size(), 1u);
    EXPECT_EQ(rendered(*clip, 0, &otherA)->objects().size(), 1u);
    // Outside a region every clip renders.
    EXPECT_EQ(rendered(*clip, 0, nullptr)->objects().size(), 1u);
}

TEST(Clip, NothingToPlay)
{
    // The clip is linked, but its animation has no frames. That counts as not played, the same as
    // a clip without an animation.
    ShowFixture f(0);
    Clip* clip = f.addClip(0, 1000, 0, 0);
    bool result = true;
    EXPECT_TRUE(rendered(*clip, 10, nullptr, &result)->objects().empty());
    EXPECT_FALSE(result);
    Clip unlinked;
    EXPECT_FALSE(unlinked.render(*std::make_unique<Frame>(), 0, KX::RenderSettings(), KX::RenderContext()));
}

// --- Blocks ------------------------------------------------------------------------------------

Clip* fullClip(ShowFixture& f)
{
    // The values are set away from a new clip's defaults, so a field lost in a copy or a saved
    // block does not pass unnoticed.
    Clip* clip = f.addClip(1000, 9000, 1, 3, Clip::MorphFrameToFrame);
    clip->setMorphTransition(9);
    clip->setReferences({f.busB, f.busA});
    clip->setKeyFrames(motion(Vector(1, 2), Vector(3, 4), 0.5, 1.0));
    clip->setName("The Clip");
    return clip;
}

// Animation and busses are left out on purpose: a clip read from bytes has only their names, a
// clone has the pointers, and each caller checks its own form.
void expectSameFields(const Clip& a, const Clip& b)
{
    EXPECT_EQ(a.name(), b.name());
    EXPECT_EQ(a.startTime(), b.startTime());
    EXPECT_EQ(a.endTime(), b.endTime());
    EXPECT_EQ(a.morphType(), b.morphType());
    EXPECT_EQ(a.morphTransition(), b.morphTransition());
    EXPECT_EQ(a.randomKey(), b.randomKey());
    EXPECT_EQ(a.startFrame(), b.startFrame());
    EXPECT_EQ(a.endFrame(), b.endFrame());
    EXPECT_TRUE(a.keyFrames() == b.keyFrames());
}

TEST(Clip, VersionThreeBlockRoundTrips)
{
    ShowFixture f;
    Clip* clip = fullClip(f);
    const std::string bytes = KXTest::writeToBuffer(*clip);
    // Starts as true so that only a reader that reports success can turn it to false.
    bool failed = true;
    auto read = KXTest::readFromBuffer(bytes, &failed);
    ASSERT_TRUE(read);
    EXPECT_FALSE(failed);
    auto* copy = dynamic_cast<Clip*>(read.get());
    ASSERT_NE(copy, nullptr);
    expectSameFields(*clip, *copy);
    // Read unlinked: the names wait for resolveLinks.
    EXPECT_EQ(copy->animation(), nullptr);
    EXPECT_EQ(copy->animationName(), "Anim");
    EXPECT_TRUE(copy->busses().empty());
    const std::vector<std::string> busNames(copy->busNames().begin(), copy->busNames().end());
    EXPECT_EQ(busNames.size(), 2u);
    // Both names are searched for, so the test does not depend on the order in which the busses
    // are stored.
    EXPECT_NE(std::find(busNames.begin(), busNames.end(), "Bus A"), busNames.end());
    EXPECT_NE(std::find(busNames.begin(), busNames.end(), "Bus B"), busNames.end());
    // And writes the same bytes again.
    EXPECT_EQ(KXTest::writeToBuffer(*copy), bytes);
}

// A clip block of an older version whose data `body` writes after the start and end.
std::string olderClipBlock(int version, const std::function<void(KX::BlockFile&)>& body)
{
    // The name, the flag and the two times open the block in each version tested here. What
    // follows depends on the version number, so body must write just the fields of that version in
    // their order, or the reader takes one field for another.
    return KXTest::writeContainer([&](KX::BlockFile& file) {
        file.beginBlock(Clip::kTypeId, version);
        file.writeString("Old");
        file.writeBool(false);
        file.writeInt64(2000);
        file.writeInt64(3000);
        body(file);
        file.endBlock();
    });
}

std::unique_ptr<Clip> readClip(const std::string& bytes)
{
    auto item = KXTest::readFromBuffer(bytes);
    // The result is null if the item read is not a clip. No show is involved, so animation and
    // busses are still names.
    return std::unique_ptr<Clip>(dynamic_cast<Clip*>(item.release()));
}

TEST(Clip, VersionOneBlockHasNoTransitionAndOneBus)
{
    // Version 1 goes from the morph type straight to the frame numbers: transition and random key
    // are not in the block, and a single bus name stands where version 3 has a count.
    const std::string bytes = olderClipBlock(1, [](KX::BlockFile& file) {
        file.writeInt32(Clip::MorphStartToEnd);
        file.writeInt32(2);
        file.writeInt32(5);
        file.writeString("Anim");
        file.writeString("Bus B");
        KeyFrameTrack().write(file);
    });
    const auto clip = readClip(bytes);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Old");
    EXPECT_EQ(clip->startTime(), 2000);
    EXPECT_EQ(clip->endTime(), 3000);
    EXPECT_EQ(clip->morphType(), Clip::MorphStartToEnd);
    // The missing transition is filled with 2, the same as in a new clip.
    EXPECT_EQ(clip->morphTransition(), 2);
    EXPECT_EQ(clip->startFrame(), 2);
    // Frame numbers are taken as they are, since there is no animation yet to measure them
    // against.
    EXPECT_EQ(clip->endFrame(), 5);
    EXPECT_EQ(clip->animationName(), "Anim");
    ASSERT_EQ(clip->busNames().size(), 1u);
    EXPECT_EQ(clip->busNames()[0], "Bus B");
    // Saved again, it is a version 3 block.
    const auto again = readClip(KXTest::writeToBuffer(*clip));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->busNames(), clip->busNames());
    // The version 1 block carried no key, so the clip got one of its own. Saving must store it, or
    // effects that draw on the key would change with each load.
    EXPECT_EQ(again->randomKey(), clip->randomKey());
}

TEST(Clip, VersionTwoBlockWithAnEmptyBusNamePlaysEverywhere)
{
    KX::RandomKey key;
    for (size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<uint8_t>(0x10 + i);
    const std::string bytes = olderClipBlock(2, [&](KX::BlockFile& file) {
        file.writeInt32(Clip::StepFrames);
        file.writeInt32(7);
        KX::writeRandomKey(file, key);
        file.writeInt32(0);
        file.writeInt32(1);
        file.writeString("Anim");
        file.writeString("");
        KeyFrameTrack().write(file);
    });
    auto clip = readClip(bytes);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->morphTransition(), 7);
    EXPECT_EQ(clip->randomKey(), key);
    // An empty bus name must not be kept as an entry. A clip without busses plays on every bus,
    // which is what the render below relies on.
    EXPECT_TRUE(clip->busNames().empty());

    // Resolved in a show, it renders on every bus.
    ShowFixture f;
    // The track takes ownership, and it has to do so before resolveLinks, which searches the show
    // the clip is in.
    Clip* placed = clip.release();
    f.track->appendChild(placed);
    placed->resolveLinks();
    EXPECT_EQ(placed->animation(), f.animation);
    EXPECT_TRUE(placed->busses().empty());
    // 2500 is halfway through the clip's 2000 to 3000.
    EXPECT_EQ(rendered(*placed, 2500, f.busA)->objects().size(), 1u);
}

TEST(Clip, NegativeFrameNumbersFromAFileIndexFrameZero)
{
    const std::string bytes = olderClipBlock(3, [](KX::BlockFile& file) {
        file.writeInt32(Clip::StepFrames);
        file.writeInt32(2);
        KX::writeRandomKey(file, KX::RandomKey{});
        file.writeInt32(-7);
        // The smallest 32-bit number, written as a difference because 2147483648 does not fit an
        // int and cannot simply be negated.
        file.writeInt32(-2147483647 - 1);
        file.writeString("Anim");
        // Version 3 writes the number of busses first; with 0 no names follow.
        file.writeInt32(0);
        KeyFrameTrack().write(file);
    });
    auto clip = readClip(bytes);
    ASSERT_TRUE(clip);
    // The numbers are already raised to 0 when the block is read, before there is a show or an
    // animation, so nothing later has to deal with a negative index.
    EXPECT_EQ(clip->startFrame(), 0);
    EXPECT_EQ(clip->endFrame(), 0);
    ShowFixture f;
    Clip* placed = clip.release();
    f.track->appendChild(placed);
    placed->resolveLinks();
    EXPECT_DOUBLE_EQ(renderedX(*placed, 2500), 0.0);
}

// --- Links -------------------------------------------------------------------------------------

TEST(Clip, ResolvesAndUnresolvesItsLinks)
{
    ShowFixture f;
    auto* clip = addItem<Clip>(*f.track, 0, 1000);
    const std::string bytes = olderClipBlock(1, [](KX::BlockFile& file) {
        file.writeInt32(0);
        file.writeInt32(0);
        file.writeInt32(3);
        file.writeString("Anim");
        file.writeString("Bus A");
        KeyFrameTrack().write(file);
    });
    {
        auto f2 = KXTest::openContainer(bytes);
        // The container must be moved to the block before read can take the fields from it.
        ASSERT_EQ(f2->nextBlock(), Clip::kTypeId);
        clip->read(*f2);
    }
    clip->resolveLinks();
    EXPECT_EQ(clip->animation(), f.animation);
    EXPECT_EQ(clip->animationName(), "Anim");
    ASSERT_EQ(clip->busses().size(), 1u);
    EXPECT_EQ(clip->busses()[0], f.busA);
    // A bus is held either as a pointer or as a name. Once resolved, the name list is empty;
    // unresolveLinks fills it again.
    EXPECT_TRUE(clip->busNames().empty());

    clip->unresolveLinks();
    EXPECT_EQ(clip->animation(), nullptr);
    EXPECT_EQ(clip->animationName(), "Anim");
    EXPECT_TRUE(clip->busses().empty());
    EXPECT_EQ(clip->busNames(), std::vector<std::string>{"Bus A"});
    // Letting go of the animation leaves the frame range alone, so resolving again brings back the
    // same clip.
    EXPECT_EQ(clip->endFrame(), 3);
    EXPECT_TRUE(clip->links().empty());
    // The clip must also leave the animation's list of dependents, or the animation would go on
    // telling it about changes.
    EXPECT_FALSE(f.animation->hasDependent(clip));
}

TEST(Clip, UnknownNamesStayAndBussesWithoutMatchAreDropped)
{
    ShowFixture f;
    auto* clip = addItem<Clip>(*f.track, 0, 1000);
    KX::Show other;
    // An animation from another show is the way to give the clip a name its own show does not
    // have.
    Sequence* elsewhere =
        addMarkedAnimation(*other.firstChildOfType(KX::TypeId::SequenceFolder), "Missing", 1);
    clip->setSequence(elsewhere, 0, 0);
    clip->unresolveLinks();
    EXPECT_EQ(clip->animationName(), "Missing");
    clip->resolveLinks();
    // The failed search leaves the pointer null but keeps the name, and saving writes it, so the
    // reference is not lost by opening and saving a show.
    EXPECT_EQ(clip->animation(), nullptr);
    EXPECT_EQ(clip->animationName(), "Missing");
    EXPECT_EQ(readClip(KXTest::writeToBuffer(*clip))->animationName(), "Missing");

    // Outside a show nothing is looked up.
    Clip loose;
    loose.setReferences({});
    loose.resolveLinks();
    EXPECT_EQ(loose.animation(), nullptr);
}

TEST(Clip, UnnamedAnimationsAreReferencedByIndex)
{
    ShowFixture f;
    KX::ShowFileItem* folder = f.show.firstChildOfType(KX::TypeId::SequenceFolder);
    auto* unnamed = new Sequence;
    folder->appendChild(unnamed);
    Clip* clip = addItem<Clip>(*f.track, 0, 1000);
    clip->setSequence(unnamed, 0, 0);
    clip->unresolveLinks();
    // The name is the position in the folder, counted from 0: "Anim" is at 0 and the unnamed
    // sequence at 1. Resolving reads it back as a position.
    EXPECT_EQ(clip->animationName(), "#1");
    clip->resolveLinks();
    EXPECT_EQ(clip->animation(), unnamed);
}

TEST(Clip, FollowsChangesAndRemovalOfItsAnimation)
{
    ShowFixture f(6);
    KXTest::RecordingObserver observer;
    observer.attach(&f.show);
    Clip* clip = f.addClip(0, 1000, 2, 5);
    KX::ShowFileItem* frames = f.animation->frames();
    // Six frames are numbered 0 to 5 and the clip plays 2 to 5. Taking away the last three leaves
    // 0 to 2, so the end moves down to 2 and the start can stay. When frame 2 goes as well, both
    // move to 1, and with no frames left both are 0.
    frames->deleteChildAt(5);
    frames->deleteChildAt(4);
    frames->deleteChildAt(3);
    EXPECT_EQ(clip->startFrame(), 2);
    EXPECT_EQ(clip->endFrame(), 2);
    frames->deleteChildAt(2);
    EXPECT_EQ(clip->startFrame(), 1);
    EXPECT_EQ(clip->endFrame(), 1);
    frames->clearChildren();
    EXPECT_EQ(clip->startFrame(), 0);
    EXPECT_EQ(clip->endFrame(), 0);

    clip->setSequence(f.animation, 0, 0);
    clip->setReferences({f.busA, f.busB});
    f.busA->parent()->deleteChild(f.busA);
    // Only the deleted bus leaves the list; the other stays linked.
    EXPECT_EQ(clip->busses(), std::vector<ProjectionBus*>{f.busB});
    f.animation->parent()->deleteChild(f.animation);
    EXPECT_EQ(clip->animation(), nullptr);
    // The name goes with the deleted animation, so resolving later does not bring back a link to
    // something removed. After unresolveLinks the name would still be there.
    EXPECT_TRUE(clip->animationName().empty());
    // The observer is declared after the fixture and so is destroyed before the show. The show's
    // model is cleared while both still exist.
    f.show.setItemModel(nullptr);
}

TEST(Clip, CopiesKeepLinksAndEveryField)
{
    ShowFixture f;
    Clip* clip = fullClip(f);
    std::unique_ptr<KX::ShowFileItem> cloned(clip->clone());
    auto* copy = dynamic_cast<Clip*>(cloned.get());
    ASSERT_NE(copy, nullptr);
    expectSameFields(*clip, *copy);
    // A clone of a linked clip is linked at once, without resolveLinks, although it is in no show.
    EXPECT_EQ(copy->animation(), f.animation);
    EXPECT_EQ(copy->busses(), clip->busses());
    EXPECT_TRUE(f.animation->hasDependent(copy));
    cloned.reset();
    // Destroying the clone removes its own entry and no other: the original is still a dependent
    // of the animation.
    EXPECT_FALSE(f.animation->hasDependent(copy));
    EXPECT_TRUE(f.animation->hasDependent(clip));

    // An unlinked clip's copy carries the stored names.
    clip->unresolveLinks();
    std::unique_ptr<KX::ShowFileItem> unlinked(clip->clone());
    auto* names = dynamic_cast<Clip*>(unlinked.get());
    EXPECT_EQ(names->animationName(), "Anim");
    // With no pointers to copy, the names must be taken along, or the copy could not be resolved
    // later.
    EXPECT_EQ(names->busNames().size(), 2u);
    EXPECT_EQ(names->animation(), nullptr);
}

} // namespace

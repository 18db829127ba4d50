/*
 * Holds an act to its saved bytes, its audio link and the order in which it renders its tree of
 * groups and tracks. The block tests build the expected bytes by hand, which fixes the order and
 * width of the fields. The render tests place clips that each show one numbered frame and read the
 * numbers back from the result, so a list such as 5, 4, 3 is the drawing order. The link tests
 * move the main audio between a pointer and a stored name: resolveLinks finds it only inside a
 * show, and unresolveLinks keeps the name for later.
 */
#include "engine/geometry/frames/frame.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/io/audio/audiobuffer.h"
#include "engine/lighting/cue.h"
#include "engine/lighting/cuelist.h"
#include "engine/lighting/preset.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/mediaobject.h"
#include "engine/model/show.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/timeline/cuelistclip.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"
#include "engine/model/typeids.h"
#include "tests/model/timeline/support/timelinefixtures.h"
#include "tests/support/memorycontainer.h"
#include "tests/support/showfiletestutil.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

using KX::Act;
using KX::Track;
using KX::TrackGroup;
using KXTimelineTest::addItem;
using KXTimelineTest::s;

// Little-endian bytes as the container's primitives write them.
struct Bytes
{
    std::string data;
    // The argument's type decides how many bytes are appended, so callers go through the typed
    // wrappers below. A plain literal would otherwise be written as an int, four bytes where an
    // i64 needs eight.
    template <class T> Bytes& raw(T v)
    {
        char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        data.append(b, sizeof(T));
        return *this;
    }
    Bytes& i32(int32_t v) { return raw(v); }
    Bytes& i64(int64_t v) { return raw(v); }
    Bytes& f64(double v) { return raw(v); }
    // True is the byte 0xFF, not 1.
    Bytes& flag(bool v) { return raw(static_cast<uint8_t>(v ? 0xFF : 0x00)); }
    // A 32-bit length comes first, then the characters without a terminator, so a string of no
    // characters still takes four bytes.
    Bytes& str(const std::string& v)
    {
        raw(static_cast<uint32_t>(v.size()));
        data += v;
        return *this;
    }
};

TEST(Act, NewActDefaults)
{
    const Act act;
    EXPECT_EQ(act.typeId(), 0xB479A7);
    EXPECT_EQ(act.version(), 2);
    EXPECT_TRUE(act.propagates());
    EXPECT_EQ(act.startTime, 0);
    EXPECT_EQ(act.endTime, 3600 * s);
    EXPECT_EQ(act.loopStart, 0);
    EXPECT_EQ(act.loopEnd, 3600 * s);
    EXPECT_EQ(act.timeGrid, 100000);
    EXPECT_EQ(act.gridOffset, 0.0);
    EXPECT_EQ(act.tempo, 120.0);
    EXPECT_EQ(act.measureDenominator, 4);
    EXPECT_EQ(act.measureDivisor, 4);
    EXPECT_FALSE(act.measureGrid || act.showGrid || act.snapToGrid || act.showSpectrum);
    EXPECT_EQ(act.mediaObject(), nullptr);
    EXPECT_TRUE(act.mediaObjectName().empty());
    // Groups are the accepted children. The render test below still appends a track straight to an
    // act, and that track is drawn.
    EXPECT_TRUE(act.acceptsChild(TrackGroup::kTypeId));
    EXPECT_FALSE(act.acceptsChild(Track::kTypeId));
    // An act without groups gives an empty frame, not a null pointer.
    const auto frame = act.renderFrameAt(0, KX::RenderSettings(), KX::RenderContext());
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->objects().empty());
}

// Nearly every value differs from the default and from its neighbours, such as 3 and 8 for the
// measure, so a field that is skipped or swapped shows up in the bytes.
Act filledAct()
{
    Act act;
    act.text = "notes";
    act.startTime = 5;
    act.endTime = 60 * s;
    act.loopStart = 2 * s;
    act.loopEnd = 50 * s;
    act.gridOffset = 0.25;
    act.timeGrid = 250000;
    act.measureGrid = true;
    act.tempo = 98.5;
    act.measureDenominator = 3;
    act.measureDivisor = 8;
    act.showGrid = true;
    act.snapToGrid = false;
    act.showSpectrum = true;
    return act;
}

TEST(Act, BlockDataInItsOrder)
{
    const Act act = filledAct();
    Bytes expected;
    // The 32-bit 1 after the text belongs to no field that filledAct sets; the version 1 body
    // below has it in the same place. The loop times come near the end, after the three flags, and
    // not beside the start and end times.
    expected.i64(5).i64(60 * s).str("notes").i32(1).f64(0.25).i64(250000).flag(true);
    expected.f64(98.5).i32(3).i32(8).flag(true).flag(false).flag(true).i64(2 * s).i64(50 * s).str("");
    EXPECT_EQ(KXTest::hex(KXTest::classData(act)), KXTest::hex(expected.data));
}

TEST(Act, VersionTwoBlockRoundTrips)
{
    KX::Show show;
    auto* media = new KX::MediaObject;
    media->setName("Song");
    show.firstChildOfType(KX::TypeId::MediaFolder)->appendChild(media);
    auto* act = new Act;
    act->copyData(filledAct());
    show.appendChild(act);
    act->setMediaObject(media);

    const std::string bytes = KXTest::writeToBuffer(*act);
    // The item is read outside any show, so the audio comes back as a name with a null pointer
    // until resolveLinks runs.
    auto item = KXTest::readFromBuffer(bytes);
    auto* read = dynamic_cast<Act*>(item.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->text, "notes");
    EXPECT_EQ(read->startTime, 5);
    EXPECT_EQ(read->endTime, 60 * s);
    EXPECT_EQ(read->loopStart, 2 * s);
    EXPECT_EQ(read->loopEnd, 50 * s);
    EXPECT_EQ(read->tempo, 98.5);
    EXPECT_EQ(read->measureDivisor, 8);
    EXPECT_TRUE(read->showSpectrum);
    EXPECT_EQ(read->mediaObjectName(), "Song");
    EXPECT_EQ(read->mediaObject(), nullptr);
    // An unlinked act writes the same bytes as a linked one, so saving before the links are
    // resolved loses nothing.
    EXPECT_EQ(KXTest::writeToBuffer(*read), bytes);

    // The show takes over the item, and read stays valid as a plain pointer to it. This must come
    // before resolveLinks, which looks for the name in the act's show.
    show.appendChild(item.release());
    read->resolveLinks();
    EXPECT_EQ(read->mediaObject(), media);
    EXPECT_EQ(read->mediaObjectName(), "Song");
}

TEST(Act, VersionOneBlockHasNoAudioName)
{
    Bytes body;
    // The same fields in the same order as in version 2, ending after the loop times, where
    // version 2 goes on with the audio name.
    body.i64(0).i64(10 * s).str("old").i32(1).f64(0.0).i64(100000).flag(false);
    body.f64(120.0).i32(4).i32(4).flag(false).flag(true).flag(false).i64(0).i64(10 * s);
    const std::string bytes = KXTest::writeContainer([&](KX::BlockFile& file) {
        file.beginBlock(Act::kTypeId, 1);
        // The name and one flag stand in front of the act's own data. They are written here by
        // hand because body holds only the class data.
        file.writeString("Act");
        file.writeBool(false);
        file.writeBytes(body.data.data(), body.data.size());
        file.endBlock();
    });
    // Starts as true, so the check below passes only if the reader clears it.
    bool failed = true;
    auto item = KXTest::readFromBuffer(bytes, &failed);
    auto* act = dynamic_cast<Act*>(item.get());
    ASSERT_NE(act, nullptr);
    EXPECT_FALSE(failed);
    EXPECT_EQ(act->text, "old");
    EXPECT_EQ(act->endTime, 10 * s);
    EXPECT_TRUE(act->snapToGrid);
    EXPECT_TRUE(act->mediaObjectName().empty());
    // Written again: a version 2 block with an empty name.
    const std::string again = KXTest::writeToBuffer(*act);
    auto file = KXTest::openContainer(again);
    ASSERT_EQ(file->nextBlock(), Act::kTypeId);
    EXPECT_EQ(file->blockVersion(), 2);
    EXPECT_EQ(KXTest::classData(*act), body.data + Bytes().str("").data);
}

TEST(Act, CountsAndFindsTracksDepthFirst)
{
    Act act;
    auto* a = new TrackGroup;
    act.appendChild(a);
    auto* a1 = new Track;
    auto* a2 = new Track;
    a->appendChild(a1);
    a->appendChild(a2);
    auto* b = new TrackGroup;
    act.appendChild(b);
    auto* c = new TrackGroup;
    b->appendChild(c);
    auto* c1 = new Track;
    c->appendChild(c1);
    auto* b1 = new Track;
    b->appendChild(b1);
    // The walk enters a group where it stands among its siblings: a gives a1 and a2, then b gives
    // c1 through its first child c, and b1 last. An index below 0 or past the last track gives
    // null.
    EXPECT_EQ(act.trackCount(), 4);
    EXPECT_EQ(act.trackAt(0), a1);
    EXPECT_EQ(act.trackAt(1), a2);
    EXPECT_EQ(act.trackAt(2), c1);
    EXPECT_EQ(act.trackAt(3), b1);
    EXPECT_EQ(act.trackAt(4), nullptr);
    EXPECT_EQ(act.trackAt(-1), nullptr);
    EXPECT_EQ(b->trackCount(), 2);
}

// A show with one marked animation; each clip added plays frame `frame` of it (x = 1000 frame).
struct RenderFixture
{
    KX::Show show;
    Act* act = nullptr;
    KX::Sequence* animation = nullptr;

    RenderFixture()
    {
        // Eight frames, numbered 0 to 7, which covers the highest number the tests ask for.
        animation =
            KXTimelineTest::addMarkedAnimation(*show.firstChildOfType(KX::TypeId::SequenceFolder), "A", 8);
        act = new Act;
        show.appendChild(act);
    }

    Track* trackIn(KX::ShowFileItem& parent, int frame)
    {
        auto* track = new Track;
        parent.appendChild(track);
        auto* clip = addItem<KX::Clip>(*track, 0, 10 * s);
        // First and last frame are the same, so the clip shows that frame at whatever time it is
        // rendered between 0 and 10 s.
        clip->setSequence(animation, frame, frame);
        return track;
    }
};

std::vector<double> markers(const KX::Frame& frame)
{
    std::vector<double> out;
    // Turns each object back into its frame number: a first node at x = 5000 comes out as 5. The
    // order of the objects is kept.
    for (size_t i = 0; i < frame.objects().size(); ++i)
        out.push_back(KXTimelineTest::firstNode(frame, i).x / 1000.0);
    return out;
}

TEST(Act, RendersFromTheLastGroupAndTrackToTheFirst)
{
    RenderFixture f;
    auto* first = new TrackGroup;
    f.act->appendChild(first);
    f.trackIn(*first, 0);
    f.trackIn(*first, 1);
    auto* second = new TrackGroup;
    f.act->appendChild(second);
    f.trackIn(*second, 2);
    auto* nested = new TrackGroup;
    second->appendChild(nested);
    f.trackIn(*nested, 3);
    f.trackIn(*nested, 4);
    // Older files: a track right under the act.
    f.trackIn(*f.act, 5);

    const auto frame = f.act->renderFrameAt(1 * s, KX::RenderSettings(), KX::RenderContext());
    // The act goes through its children backwards: the loose track gives 5, then the second group
    // gives its nested group (4, 3) before its own track 2, and the first group gives 1, 0.
    EXPECT_EQ(markers(*frame), (std::vector<double>{5, 4, 3, 2, 1, 0}));

    KX::Frame upTo;
    // Goes backwards too but stops once the nested group is drawn, so track 2, which stands before
    // it, is left out.
    EXPECT_TRUE(second->renderUpTo(nested, upTo, 1 * s, KX::RenderSettings(), KX::RenderContext()));
    EXPECT_EQ(markers(upTo), (std::vector<double>{4, 3}));
    KX::Frame all;
    EXPECT_TRUE(second->renderFrameAt(all, 1 * s, KX::RenderSettings(), KX::RenderContext()));
    EXPECT_EQ(markers(all), (std::vector<double>{4, 3, 2}));
    KX::Frame nothing;
    // All clips end at 10 s. With nothing playing at 20 s the group returns false.
    EXPECT_FALSE(second->renderFrameAt(nothing, 20 * s, KX::RenderSettings(), KX::RenderContext()));
}

TEST(Act, TwoGroupsGiveTheSecondGroupsObjectsFirst)
{
    RenderFixture f;
    auto* first = new TrackGroup;
    f.act->appendChild(first);
    f.trackIn(*first, 6);
    auto* second = new TrackGroup;
    f.act->appendChild(second);
    f.trackIn(*second, 7);
    const auto frame = f.act->renderFrameAt(0, KX::RenderSettings(), KX::RenderContext());
    EXPECT_EQ(markers(*frame), (std::vector<double>{7, 6}));
}

KX::Lighting::CueList* cueListSetting(KX::ShowFileItem& owner, const char* fixture, double dimmer)
{
    auto* list = new KX::Lighting::CueList;
    auto* cue = new KX::Lighting::Cue;
    // With all four times at zero the fixture value is fully reached by the time the test looks,
    // so it can be compared exactly.
    cue->setTiming(0, 0, 0, 0);
    cue->ownPreset()->setFixtureValue(fixture, "Dimmer", dimmer);
    list->appendChild(cue);
    owner.appendChild(list);
    return list;
}

TEST(Act, LightingMergesEveryGroupTheFirstWinning)
{
    Act act;
    KX::Show holder;
    for (double dimmer : {0.2, 0.8}) {
        auto* group = new TrackGroup;
        act.appendChild(group);
        auto* track = new Track;
        group->appendChild(track);
        auto* clip = addItem<KX::CueListClip>(*track, 0, 10 * s);
        clip->setCueList(cueListSetting(holder, "Par", dimmer));
        auto* own = new Track;
        group->appendChild(own);
        auto* single = addItem<KX::CueListClip>(*own, 0, 10 * s);
        // The dimmer also picks the name: 0.2 belongs to "First" and 0.8 to "Second".
        single->setCueList(cueListSetting(holder, dimmer < 0.5 ? "First" : "Second", dimmer));
    }
    const auto preset = act.lightingPresetAt(1 * s, KX::RenderSettings(), KX::RenderContext());
    double v = 0;
    EXPECT_TRUE(preset->fixtureValue("Par", "Dimmer", v));
    EXPECT_EQ(v, 0.2);
    EXPECT_TRUE(preset->fixtureValue("First", "Dimmer", v));
    EXPECT_EQ(v, 0.2);
    EXPECT_TRUE(preset->fixtureValue("Second", "Dimmer", v));
    EXPECT_EQ(v, 0.8);
    // Past the end of every clip the preset is empty but still there to be asked.
    EXPECT_TRUE(act.lightingPresetAt(20 * s, KX::RenderSettings(), KX::RenderContext())->isEmpty());
}

std::shared_ptr<KX::AudioBuffer> countingAudio(uint32_t frames)
{
    auto audio = std::make_shared<KX::AudioBuffer>(48000, frames, 2);
    // There are two samples to a frame and the division drops the remainder, so samples 6 and 7
    // both hold 3: each channel carries its frame number.
    for (uint32_t k = 0; k < 2 * frames; ++k)
        audio->samples()[k] = float(k / 2);
    return audio;
}

TEST(Act, MixesItsMainAudio)
{
    KX::Show show;
    KX::ShowFileItem* footage = show.firstChildOfType(KX::TypeId::MediaFolder);
    auto* song = new KX::MediaObject;
    song->setName("Song");
    footage->appendChild(song);
    song->setMediaData(countingAudio(1000));
    auto* act = new Act;
    show.appendChild(act);
    act->setMediaObject(song);

    KX::AudioBuffer buffer(48000, 10, 2);
    // The audio has 1000 frames, so starting at 995 fills five frames with 995 to 999. The other
    // five lie past its end and stay at 0.
    act->mixAudio(995, buffer);
    for (uint32_t j = 0; j < 10; ++j)
        EXPECT_EQ(buffer.sample(j, 1), j < 5 ? float(995 + j) : 0.0f) << j;
    // A buffer with a sample rate of 0 gets nothing mixed in.
    KX::AudioBuffer silent(0, 10, 2);
    act->mixAudio(0, silent);
    EXPECT_EQ(silent.sample(3, 0), 0.0f);

    // Unresolved and resolved again by name; removed with the object.
    act->unresolveLinks();
    EXPECT_EQ(act->mediaObject(), nullptr);
    EXPECT_EQ(act->mediaObjectName(), "Song");
    act->resolveLinks();
    EXPECT_EQ(act->mediaObject(), song);
    // Deleting the audio clears the name as well as the pointer, unlike unresolveLinks, so a later
    // resolve has nothing to look for.
    footage->deleteChild(song);
    EXPECT_EQ(act->mediaObject(), nullptr);
    EXPECT_TRUE(act->mediaObjectName().empty());
    KX::AudioBuffer after(48000, 10, 2);
    act->mixAudio(0, after);
    EXPECT_EQ(after.sample(3, 0), 0.0f);
}

TEST(Act, OutsideAShowTheAudioStaysUnlinked)
{
    Act act;
    KX::MediaObject song;
    song.setName("Song");
    act.setMediaObject(&song);
    act.unresolveLinks();
    EXPECT_EQ(act.mediaObjectName(), "Song");
    // Without a show there is nowhere to search. The pointer stays null and the name is kept,
    // while setting a null object below clears the name too.
    act.resolveLinks();
    EXPECT_EQ(act.mediaObject(), nullptr);
    EXPECT_EQ(act.mediaObjectName(), "Song");
    act.setMediaObject(nullptr);
    EXPECT_TRUE(act.mediaObjectName().empty());
}

TEST(Act, CopiesKeepTheAudioLink)
{
    KX::Show show;
    auto* song = new KX::MediaObject;
    song->setName("Song");
    show.firstChildOfType(KX::TypeId::MediaFolder)->appendChild(song);
    auto* act = new Act;
    show.appendChild(act);
    act->copyData(filledAct());
    act->setMediaObject(song);
    auto* group = new TrackGroup;
    act->appendChild(group);
    group->appendChild(new Track);
    std::unique_ptr<KX::ShowFileItem> copy(act->clone());
    auto* cloned = dynamic_cast<Act*>(copy.get());
    ASSERT_NE(cloned, nullptr);
    // The clone links to the same audio object, not to a copy of it.
    EXPECT_EQ(cloned->mediaObject(), song);
    EXPECT_EQ(cloned->tempo, 98.5);
    EXPECT_EQ(cloned->trackCount(), 1);
    copy.reset();
    // A clone registers with the audio it links to and must take itself off when destroyed, or the
    // song would keep a pointer to a deleted act.
    EXPECT_FALSE(song->hasDependent(cloned));
}

} // namespace

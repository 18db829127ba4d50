/*
 * Checks how a media clip on a timeline track plays its media: which source frames it mixes into
 * an audio buffer, what picture it puts into a frame, and how its links to the media object and
 * the bus behave when written, read back, resolved and deleted. Each test builds its own small
 * show with one media object and one track, then adds clips to it. The audio tests use a source
 * whose sample values encode their own frame number, so a shift by a single frame changes the
 * result. The picture tests render into a frame the caller supplies and inspect the raster object
 * found there.
 */
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/rasterobject.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"
#include "engine/io/audio/audiobuffer.h"
#include "engine/model/mediaobject.h"
#include "engine/model/projectionbus.h"
#include "engine/model/show.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/mediaclip.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"
#include "engine/model/typeids.h"
#include "tests/model/timeline/support/timelinefixtures.h"
#include "tests/support/memorycontainer.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

using KX::AudioBuffer;
using KX::KeyFrame;
using KX::KeyFrameTrack;
using KX::MediaClip;
using KX::MediaObject;
using KX::Vector;
using KXTimelineTest::addItem;
using KXTimelineTest::s;

// Sample (k, c) of the source: k + 1 on the left, -(k + 1) on the right, 0.5 on a third channel.
std::shared_ptr<AudioBuffer> sourceAudio(uint32_t frames, uint32_t channels = 2, int32_t rate = 48000)
{
    // Samples are interleaved, so frame k starts at k * channels. Counting from 1 keeps source
    // frame 0 distinguishable from silence, and the opposite signs show up swapped channels.
    auto audio = std::make_shared<AudioBuffer>(rate, frames, channels);
    for (uint32_t k = 0; k < frames; ++k)
        for (uint32_t c = 0; c < channels; ++c)
            audio->samples()[uint64_t(k) * channels + c] = c == 0   ? float(k + 1)
                                                           : c == 1 ? -float(k + 1)
                                                                    : 0.5f;
    return audio;
}

// A show with one media object and the chain act, track group, track. The show owns the whole
// tree, so the raw pointers below are valid only while the fixture lives.
struct MediaFixture
{
    KX::Show show;
    MediaObject* media = nullptr;
    KX::Track* track = nullptr;

    MediaFixture()
    {
        media = new MediaObject;
        media->setName("tone.wav");
        // The media object has to sit inside the show: the round-trip test finds it again by its
        // name "tone.wav".
        show.firstChildOfType(KX::TypeId::MediaFolder)->appendChild(media);
        auto* act = new KX::Act;
        show.appendChild(act);
        auto* group = new KX::TrackGroup;
        act->appendChild(group);
        track = new KX::Track;
        group->appendChild(track);
    }

    // Times and offset are in microseconds. The offset is added to the time since the clip's start
    // to give the media time.
    MediaClip* addClip(int64_t start, int64_t end, int64_t offset = 0)
    {
        MediaClip* clip = addItem<MediaClip>(*track, start, end);
        clip->setMediaObject(media);
        clip->setTimeOffset(offset);
        return clip;
    }
};

// One row of the mixing table. Clip times are in microseconds, while buffer and source positions
// count frames at 48 kHz.
struct MixCase
{
    const char* name;
    int64_t start, end, offset;
    uint32_t sourceFrames, sourceChannels;
    int64_t bufferStart;
    uint32_t bufferFrames, bufferChannels;
    // Expected return value of mixAudio: true only in rows where at least one buffer frame
    // receives footage.
    bool result;
    // Buffer frames first..last receive source frames from sourceFirst on; firstDest -1: none.
    int64_t firstDest, lastDest, sourceFirst;
};

// At 48 kHz an offset of 250000 is 12000 frames. Positive, it makes the clip's first frame read
// source frame 12000. Negative, it leaves the first 12000 buffer frames silent, so a buffer of
// 12010 frames gets source frames 0..9 at 12000..12009. The two rows with extreme int64_t values
// expect false and an untouched buffer.
const MixCase mixCases[] = {
    // [1 s, 2 s) at 48 kHz into 1024 frames from 47616: source 0..639 on 384..1023.
    {"clip start inside the buffer", 1 * s, 2 * s, 0, 96000, 2, 47616, 1024, 2, true, 384, 1023, 0},
    // The clip's end frame is included: a buffer at 96000 gets source frame 48000 at frame 0.
    {"end frame included", 1 * s, 2 * s, 0, 96001, 2, 96000, 1024, 2, true, 0, 0, 48000},
    {"end frame beyond the media", 1 * s, 2 * s, 0, 48000, 2, 96000, 1024, 2, false, -1, -1, 0},
    {"inside the clip", 1 * s, 2 * s, 0, 96000, 2, 60000, 100, 2, true, 0, 99, 12000},
    {"with a time offset", 1 * s, 2 * s, 250000, 96000, 2, 48000, 10, 2, true, 0, 9, 12000},
    {"negative offset starts late", 1 * s, 2 * s, -250000, 96000, 2, 48000, 12010, 2, true, 12000, 12009, 0},
    {"media ends within the buffer", 1 * s, 3 * s, 0, 100, 2, 48000, 1024, 2, true, 0, 99, 0},
    {"buffer before the clip", 1 * s, 2 * s, 0, 96000, 2, 0, 1024, 2, false, -1, -1, 0},
    {"buffer after the clip", 1 * s, 2 * s, 0, 96000, 2, 96001, 1024, 2, false, -1, -1, 0},
    {"mono media into stereo", 1 * s, 2 * s, 0, 96000, 1, 48000, 4, 2, true, 0, 3, 0},
    {"three channels into stereo", 1 * s, 2 * s, 0, 96000, 3, 48000, 4, 2, true, 0, 3, 0},
    {"a buffer without channels holds no frames", 1 * s, 2 * s, 0, 96000, 2, 48000, 4, 0, false, -1, -1, 0},
    {"hostile offset", 1 * s, 2 * s, std::numeric_limits<int64_t>::max(), 96000, 2, 48000, 4, 2, false, -1,
     -1, 0},
    {"hostile start frame", 1 * s, 2 * s, 0, 96000, 2, std::numeric_limits<int64_t>::min(), 4, 2, false, -1,
     -1, 0},
};

TEST(MediaClip, MixesFrameExactly)
{
    for (const MixCase& c : mixCases) {
        MediaFixture f;
        f.media->setMediaData(sourceAudio(c.sourceFrames, c.sourceChannels));
        MediaClip* clip = f.addClip(c.start, c.end, c.offset);
        AudioBuffer buffer(48000, c.bufferFrames, c.bufferChannels);
        EXPECT_EQ(clip->mixAudio(c.bufferStart, buffer), c.result) << c.name;
        // Channels map one to one: a mono source leaves the right channel silent, and a third
        // source channel is dropped, not mixed down.
        const uint32_t shared = std::min(c.sourceChannels, c.bufferChannels);
        for (uint32_t j = 0; j < c.bufferFrames; ++j) {
            for (uint32_t ch = 0; ch < c.bufferChannels; ++ch) {
                float expected = 0.0f;
                if (c.firstDest >= 0 && int64_t(j) >= c.firstDest && int64_t(j) <= c.lastDest &&
                    ch < shared) {
                    // Source frame n holds n + 1. In the row with a time offset, buffer frame 9
                    // expects 12000 + 9 + 1 = 12010 on the left and -12010 on the right. Whole
                    // numbers of this size are exact in a float, so the comparison needs no
                    // tolerance.
                    const float k = float(c.sourceFirst + (int64_t(j) - c.firstDest) + 1);
                    expected = ch == 0 ? k : -k;
                }
                ASSERT_EQ(buffer.sample(j, ch), expected) << c.name << " frame " << j << " channel " << ch;
            }
        }
    }
}

// Three separate reasons to mix nothing: a media object without audio data, a buffer with sample
// rate 0, and a clip without a media object. The data is set before the second check, so only the
// rate can cause that refusal.
TEST(MediaClip, MixesNothingWithoutAudio)
{
    MediaFixture f;
    MediaClip* clip = f.addClip(0, 1 * s);
    AudioBuffer buffer(48000, 16, 2);
    EXPECT_FALSE(clip->mixAudio(0, buffer));
    f.media->setMediaData(sourceAudio(100));
    AudioBuffer noRate(0, 16, 2);
    EXPECT_FALSE(clip->mixAudio(0, noRate));
    MediaClip unlinked;
    unlinked.setEndTime(1 * s);
    EXPECT_FALSE(unlinked.mixAudio(0, buffer));
}

// Two key frames, the first at its default position and the second at 1.0, the clip's end. They
// are passed in order of position, as copySorted expects.
KeyFrameTrack fade(Vector from, Vector to, double fromIntensity, double toIntensity)
{
    KeyFrame a;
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

// Gives the last object in the frame, or nullptr if the clip refuses to render, the frame is empty
// or that object is no raster object. The pointer comes from the frame, so the frame must outlive
// its use.
const KX::RasterObject* renderedPicture(const MediaClip& clip, int64_t time, KX::Frame& frame,
                                        KX::ProjectionBus* bus = nullptr)
{
    KX::RenderContext context;
    context.bus = bus;
    if (!clip.render(frame, time, KX::RenderSettings(), context))
        return nullptr;
    return frame.objects().empty() ? nullptr : dynamic_cast<const KX::RasterObject*>(frame.objects().back());
}

TEST(MediaClip, RendersARasterObjectAtTheMediaTime)
{
    MediaFixture f;
    MediaClip* clip = f.addClip(2 * s, 4 * s, 1 * s);
    clip->setPlayMode(MediaClip::Repeat);
    KX::Frame frame;
    const KX::RasterObject* picture = renderedPicture(*clip, 3 * s, frame);
    ASSERT_NE(picture, nullptr);
    // 3 s is 1 s into the clip; with the offset of 1 s the media time is 2 s.
    EXPECT_EQ(picture->mediaTime(), 2 * s);
    EXPECT_EQ(picture->mediaObject(), f.media);
    EXPECT_EQ(picture->mediaClip(), clip);
    EXPECT_EQ(picture->playMode(), MediaClip::Repeat);
    EXPECT_EQ(picture->alpha(), 1.0);
    EXPECT_TRUE(picture->placement().isIdentity());
}

TEST(MediaClip, KeyFramesPlaceAndFadeThePicture)
{
    MediaFixture f;
    MediaClip* clip = f.addClip(0, 1 * s);
    clip->setKeyFrames(fade(Vector(0, 0), Vector(2000, -1000), 1.0, 0.0));
    KX::Frame frame;
    // 500000 is halfway through the clip, so the point lies halfway to (2000, -1000) and the
    // intensity is 0.5.
    const KX::RasterObject* picture = renderedPicture(*clip, 500000, frame);
    ASSERT_NE(picture, nullptr);
    const Vector moved = picture->placement().map(Vector(0, 0));
    EXPECT_DOUBLE_EQ(moved.x, 1000.0);
    EXPECT_DOUBLE_EQ(moved.y, -500.0);
    // Intensity 0.5: alpha 255 - 127 laid over, the picture keeps 127 / 255.
    EXPECT_DOUBLE_EQ(picture->alpha(), 127.0 / 255.0);
    // At intensity 0 nothing renders.
    KX::Frame dark;
    // The clip's end time, where the second key frame applies in full. A fresh frame is used so
    // the picture rendered before can't be mistaken for a new one.
    EXPECT_EQ(renderedPicture(*clip, 1 * s, dark), nullptr);
    EXPECT_TRUE(dark.objects().empty());
}

TEST(MediaClip, PlaysOnItsBus)
{
    MediaFixture f;
    KX::ShowFileItem* busses = f.show.firstChildOfType(KX::TypeId::ProjectionBusses);
    auto* left = new KX::ProjectionBus;
    left->setName("Left");
    busses->appendChild(left);
    auto* right = new KX::ProjectionBus;
    right->setName("Right");
    busses->appendChild(right);
    MediaClip* clip = f.addClip(0, 1 * s);
    KX::Frame a, b, c;
    // A clip without a bus plays on whichever bus is being rendered; once it has one, it renders
    // there and not on the other.
    EXPECT_NE(renderedPicture(*clip, 10, a, right), nullptr);
    clip->setBus(left);
    EXPECT_TRUE(clip->isOnBus(left));
    EXPECT_FALSE(clip->isOnBus(right));
    EXPECT_EQ(renderedPicture(*clip, 10, b, right), nullptr);
    EXPECT_NE(renderedPicture(*clip, 10, c, left), nullptr);
    // Without a media object, render reports false.
    MediaClip none;
    EXPECT_FALSE(none.render(a, 0, KX::RenderSettings(), KX::RenderContext()));
}

TEST(MediaClip, BlockRoundTripAndLinks)
{
    MediaFixture f;
    KX::ShowFileItem* busses = f.show.firstChildOfType(KX::TypeId::ProjectionBusses);
    auto* bus = new KX::ProjectionBus;
    bus->setName("Screen");
    busses->appendChild(bus);
    MediaClip* clip = f.addClip(1 * s, 5 * s, 300000);
    clip->setPlayMode(MediaClip::AdjustLength);
    clip->setBus(bus);
    clip->setKeyFrames(fade(Vector(1, 2), Vector(3, 4), 0.25, 0.75));

    // The written block carries the media object and the bus as names, so the clip read from it
    // knows both names before any link is made.
    const std::string bytes = KXTest::writeToBuffer(*clip);
    auto item = KXTest::readFromBuffer(bytes);
    auto* read = dynamic_cast<MediaClip*>(item.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->startTime(), 1 * s);
    EXPECT_EQ(read->endTime(), 5 * s);
    EXPECT_EQ(read->timeOffset(), 300000);
    EXPECT_EQ(read->playMode(), MediaClip::AdjustLength);
    EXPECT_EQ(read->randomKey(), clip->randomKey());
    EXPECT_EQ(read->mediaObjectName(), "tone.wav");
    EXPECT_EQ(read->busName(), "Screen");
    EXPECT_TRUE(read->keyFrames() == clip->keyFrames());
    // Compared before the links are resolved: the stored names alone must reproduce the same
    // bytes.
    EXPECT_EQ(KXTest::writeToBuffer(*read), bytes);

    // The track takes ownership here, and read stays usable as a plain pointer. The clip must be
    // in the show's tree before resolveLinks can find its targets by name.
    f.track->appendChild(item.release());
    read->resolveLinks();
    EXPECT_EQ(read->mediaObject(), f.media);
    EXPECT_EQ(read->bus(), bus);
    // The stored names stay.
    EXPECT_EQ(read->mediaObjectName(), "tone.wav");
    // Unresolving drops the pointers but keeps the names, which is what allows the links to be
    // made again below.
    read->unresolveLinks();
    EXPECT_EQ(read->mediaObject(), nullptr);
    EXPECT_EQ(read->bus(), nullptr);
    EXPECT_EQ(read->busName(), "Screen");

    // Linked again so that the deletions meet live links. Deleting a target clears both the
    // pointer and the stored name, unlike unresolving, and losing the bus leaves the media link
    // intact.
    read->resolveLinks();
    busses->deleteChild(bus);
    EXPECT_EQ(read->bus(), nullptr);
    EXPECT_TRUE(read->busName().empty());
    EXPECT_EQ(read->mediaObject(), f.media);
    f.media->parent()->deleteChild(f.media);
    EXPECT_EQ(read->mediaObject(), nullptr);
    EXPECT_TRUE(read->mediaObjectName().empty());
}

} // namespace

/*
 * Mixes one second of constant stereo audio through an act in short blocks, mostly of another
 * sample rate, and checks which output frames are not silent. Placed builds the show tree and
 * holds the audio as a media object; a test then attaches that object to the act itself or to a
 * clip on the track. play() walks the act from time 0 and condenses the blocks into a Filled,
 * whose count, first and last frame are compared with the block rate.
 */
#include "engine/io/audio/audiobuffer.h"
#include "engine/model/mediaobject.h"
#include "engine/model/show.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/mediaclip.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"
#include "engine/model/typeids.h"
#include "tests/model/timeline/support/timelinefixtures.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using KX::AudioBuffer;
using KXTimelineTest::addItem;
using KXTimelineTest::s;

// Media audio at its own rate is played by time in blocks of another rate: one second of it
// fills one second of blocks, wherever it is placed.

std::shared_ptr<AudioBuffer> oneSecond(int32_t rate)
{
    auto audio = std::make_shared<AudioBuffer>(rate, uint32_t(rate), 2);
    // Samples are interleaved, two per frame. A constant non-zero level stays 0.5 when
    // interpolated, so a zero in the output can only mean silence.
    for (uint64_t i = 0; i < uint64_t(rate) * 2; ++i)
        audio->samples()[i] = 0.5f;
    return audio;
}

struct Filled
{
    // Frames are counted from time 0 at the block rate; -1 means nothing was heard. The sound has
    // no gap when count equals last - first + 1.
    int64_t count = 0;
    int64_t first = -1;
    int64_t last = -1;
};

// Plays `act` from 0 for `seconds` in 10 ms blocks at `rate`.
Filled play(const KX::Act& act, int32_t rate, int seconds)
{
    Filled filled;
    // 441 frames at 44100 Hz, 480 at 48000 Hz. A rate below 100 would give 0 and the loop would
    // never advance.
    const uint32_t block = uint32_t(rate / 100);
    for (int64_t start = 0; start < int64_t(seconds) * rate; start += block) {
        AudioBuffer buffer(rate, block, 2);
        act.mixAudio(start, buffer);
        for (uint32_t f = 0; f < block; ++f) {
            if (buffer.sample(f, 0) == 0.0f)
                continue;
            EXPECT_FLOAT_EQ(buffer.sample(f, 1), 0.5f);
            ++filled.count;
            if (filled.first < 0)
                filled.first = start + f;
            filled.last = start + f;
        }
    }
    return filled;
}

struct Placed
{
    KX::Show show;
    KX::Act* act = nullptr;
    KX::MediaObject* media = nullptr;
    KX::Track* track = nullptr;

    explicit Placed(int32_t mediaRate)
    {
        media = new KX::MediaObject;
        media->setName("tone.wav");
        media->setMediaData(oneSecond(mediaRate));
        show.firstChildOfType(KX::TypeId::MediaFolder)->appendChild(media);
        act = new KX::Act;
        show.appendChild(act);
        auto* group = new KX::TrackGroup;
        act->appendChild(group);
        track = new KX::Track;
        group->appendChild(track);
    }
};

TEST(MixRate, MainAudioOfOtherRateFillsItsTime)
{
    struct Case
    {
        int32_t mediaRate, blockRate;
    };
    for (const Case c : {Case{48000, 44100}, Case{44100, 44100}, Case{22050, 44100}, Case{44100, 48000}}) {
        Placed p(c.mediaRate);
        p.act->setMediaObject(p.media);
        // Two seconds are played so that an overrun shows: 48000 media frames copied one for one
        // into 44100 Hz blocks would end at frame 47999 instead of 44099.
        const Filled f = play(*p.act, c.blockRate, 2);
        EXPECT_EQ(f.count, c.blockRate) << c.mediaRate << " in " << c.blockRate;
        EXPECT_EQ(f.first, 0);
        EXPECT_EQ(f.last, c.blockRate - 1);
    }
}

TEST(MixRate, ClipOfOtherRateFillsItsTime)
{
    Placed p(48000);
    KX::MediaClip* clip = addItem<KX::MediaClip>(*p.track, 1 * s, 3 * s);
    clip->setMediaObject(p.media);
    const Filled f = play(*p.act, 44100, 4);
    EXPECT_EQ(f.count, 44100);
    EXPECT_EQ(f.first, 44100);
    EXPECT_EQ(f.last, 2 * 44100 - 1);

    // Half a second into the media: the other half plays from the clip's start.
    clip->setTimeOffset(500000);
    // Offsets are in microseconds, so 0.5 s of media remains: 22050 frames at 44100 Hz.
    const Filled late = play(*p.act, 44100, 4);
    EXPECT_EQ(late.count, 22050);
    EXPECT_EQ(late.first, 44100);
}

} // namespace

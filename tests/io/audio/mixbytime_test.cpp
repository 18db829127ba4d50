/*
 * Mixes a source buffer into blocks of another sample rate and checks which frames receive sound
 * and with what value. The offset given to mixByTime counts frames at the block's rate, the next
 * two arguments bound the block frames to fill, and the result is the number of frames that
 * received sound. Equal rates are compared with AudioBuffer::mixInto, other rates with a ramp that
 * holds its own time.
 */
#include "engine/io/audio/mixbytime.h"

#include "engine/io/audio/audiobuffer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using KX::AudioBuffer;
using KX::mixByTime;

AudioBuffer filled(int32_t rate, uint32_t frames, uint32_t channels, float value)
{
    AudioBuffer b(rate, frames, channels);
    for (uint64_t i = 0; i < uint64_t(frames) * channels; ++i)
        b.samples()[i] = value;
    return b;
}

// Mixes `source` block by block from position 0 and counts the frames that received sound.
int64_t framesFilled(const AudioBuffer& source, int32_t blockRate, uint32_t blockFrames, int blocks)
{
    int64_t filled = 0;
    for (int b = 0; b < blocks; ++b) {
        // A new block each round keeps the sound of the previous one out of the count.
        AudioBuffer block(blockRate, blockFrames, 2);
        mixByTime(source, int64_t(b) * blockFrames, 0, blockFrames, block);
        for (uint32_t f = 0; f < blockFrames; ++f)
            if (block.sample(f, 0) != 0.0f)
                ++filled;
    }
    return filled;
}

TEST(MixByTime, OneSecondFillsOneSecondAtEveryRate)
{
    struct Case
    {
        int32_t sourceRate;
        int32_t blockRate;
    };
    for (const Case c : {Case{48000, 44100}, Case{44100, 44100}, Case{22050, 44100}, Case{96000, 44100},
                         Case{44100, 48000}}) {
        const AudioBuffer second = filled(c.sourceRate, uint32_t(c.sourceRate), 2, 1.0f);
        const uint32_t block = uint32_t(c.blockRate / 100);
        // 110 blocks of 10 ms run past the source's end: at 44100 that is 48510 frames, of which
        // exactly 44100 may sound.
        EXPECT_EQ(framesFilled(second, c.blockRate, block, 110), c.blockRate)
            << c.sourceRate << " into " << c.blockRate;
    }
}

TEST(MixByTime, EqualRatesMatchMixInto)
{
    AudioBuffer source(44100, 500, 2);
    for (uint32_t i = 0; i < 1000; ++i)
        source.samples()[i] = float(i + 1);
    struct Case
    {
        int64_t from;
    };
    // With 441 frames a block, -100 starts before the source, 250 runs off its end after 250
    // frames, 499 catches only the last frame, and 500 and -441 just miss it on either side.
    for (const Case c : {Case{-100}, Case{0}, Case{250}, Case{499}, Case{500}, Case{-441}}) {
        AudioBuffer expected(44100, 441, 2), got(44100, 441, 2);
        source.mixInto(c.from, c.from + 441, expected);
        mixByTime(source, c.from, 0, 441, got);
        for (uint32_t i = 0; i < 882; ++i)
            ASSERT_EQ(got.samples()[i], expected.samples()[i]) << "from " << c.from << " sample " << i;
    }
}

TEST(MixByTime, OtherRateIsReadAtTheSameTime)
{
    // A 48 kHz ramp of its own time in seconds: each 44.1 kHz frame must carry its own time.
    AudioBuffer ramp(48000, 48000, 1);
    for (uint32_t f = 0; f < 48000; ++f)
        ramp.samples()[f] = float(f) / 48000.0f;
    AudioBuffer block(44100, 441, 1);
    // Frame 30000 at 44.1 kHz is 0.68027 s, or ramp frame 32653.06. It falls between two ramp
    // frames, which differ by about 2.1e-5, so the 1e-6 tolerance demands interpolation.
    const int64_t at = 30000;
    EXPECT_EQ(mixByTime(ramp, at, 0, 441, block), 441);
    for (uint32_t j = 0; j < 441; ++j)
        EXPECT_NEAR(block.sample(j, 0), double(at + j) / 44100.0, 1e-6) << j;
}

TEST(MixByTime, KeepsToTheGivenFramesAndChannels)
{
    const AudioBuffer mono = filled(48000, 1000, 1, 0.25f);
    AudioBuffer block(44100, 100, 2);
    // The end frame is exclusive, so 10 to 20 fills ten frames. A mono source reaches channel 0
    // only.
    EXPECT_EQ(mixByTime(mono, 0, 10, 20, block), 10);
    for (uint32_t f = 0; f < 100; ++f) {
        EXPECT_EQ(block.sample(f, 0), f >= 10 && f < 20 ? 0.25f : 0.0f) << f;
        EXPECT_EQ(block.sample(f, 1), 0.0f) << f;
    }
}

TEST(MixByTime, HostileOffsetsAddNothing)
{
    const AudioBuffer source = filled(48000, 1000, 2, 1.0f);
    // The frame range spans all of int64_t, so it has to be cut to the block without overflow.
    // Offset -1000 puts the block's last frame at -560, still before the source.
    for (int64_t offset : {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(), int64_t(-1000)}) {
        AudioBuffer block(44100, 441, 2);
        EXPECT_EQ(mixByTime(source, offset, std::numeric_limits<int64_t>::min(),
                            std::numeric_limits<int64_t>::max(), block),
                  0)
            << offset;
        for (uint32_t i = 0; i < 882; ++i)
            ASSERT_EQ(block.samples()[i], 0.0f);
    }
    AudioBuffer block(44100, 441, 2);
    // A source rate of 0 gives no time scale to read by, so nothing is added.
    EXPECT_EQ(mixByTime(AudioBuffer(0, 1000, 2), 0, 0, 441, block), 0);
}

} // namespace

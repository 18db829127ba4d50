/*
 * Checks AudioBuffer's storage, its mixing and its conversion between microseconds and frames.
 * Samples are interleaved floats, so frame f, channel c sits at f x channels + c. The mixing tests
 * fill a source with numbered(), call mixInto() with a range of source frames, and compare each
 * destination sample with the one source sample that should have been added to it. The time tests
 * use tables whose results would differ under narrower or wrapping arithmetic.
 */
#include "engine/io/audio/audiobuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

using KX::AudioBuffer;

// A buffer whose sample (frame, channel) is 1000 x frame + channel + 1, so that every mixed value
// tells where it came from.
AudioBuffer numbered(int32_t rate, uint32_t frames, uint32_t channels)
{
    // The numbers stay exact as floats: the largest one used here, frame 999 of a stereo buffer,
    // is 999002, well below 2 to the power of 24.
    AudioBuffer b(rate, frames, channels);
    for (uint32_t f = 0; f < frames; ++f)
        for (uint32_t c = 0; c < channels; ++c)
            b.samples()[uint64_t(f) * channels + c] = float(1000 * f + c + 1);
    return b;
}

TEST(AudioBuffer, ConstructorsGiveTheirFormat)
{
    const AudioBuffer plain;
    EXPECT_EQ(plain.sampleRate(), 44100);
    EXPECT_EQ(plain.channels(), 2u);
    EXPECT_EQ(plain.frames(), 0u);
    EXPECT_EQ(plain.samples(), nullptr);

    const AudioBuffer format(48000, 1);
    EXPECT_EQ(format.sampleRate(), 48000);
    EXPECT_EQ(format.channels(), 1u);
    EXPECT_EQ(format.frames(), 0u);

    const AudioBuffer block(44100, 441, 2);
    ASSERT_NE(block.samples(), nullptr);
    EXPECT_EQ(block.frames(), 441u);
    // The last sample of the block reads zero although nothing was written: new storage starts out
    // silent.
    EXPECT_EQ(block.sample(440, 1), 0.0f);
}

TEST(AudioBuffer, StorageTooLargeLeavesTheBufferEmpty)
{
    // The sample count just fits 64 bits, but its size at four bytes a sample does not. A wrapped
    // size would leave storage far smaller than the frame count says, so the buffer has to report
    // no frames at all.
    const AudioBuffer huge(48000, std::numeric_limits<uint32_t>::max(), std::numeric_limits<uint32_t>::max());
    EXPECT_EQ(huge.frames(), 0u);
    EXPECT_EQ(huge.samples(), nullptr);
}

TEST(AudioBuffer, CloneCopiesFormatAndSamples)
{
    const AudioBuffer source = numbered(48000, 10, 2);
    const std::unique_ptr<AudioBuffer> copy = source.clone();
    EXPECT_EQ(copy->sampleRate(), 48000);
    EXPECT_EQ(copy->frames(), 10u);
    EXPECT_EQ(copy->channels(), 2u);
    // A clone that shared its storage would pass every value comparison below; the differing
    // addresses rule that out.
    ASSERT_NE(copy->samples(), source.samples());
    for (uint32_t f = 0; f < 10; ++f)
        EXPECT_EQ(copy->sample(f, 1), source.sample(f, 1));

    const std::unique_ptr<AudioBuffer> empty = AudioBuffer(22050, 1).clone();
    EXPECT_EQ(empty->sampleRate(), 22050);
    EXPECT_EQ(empty->frames(), 0u);
    EXPECT_EQ(empty->samples(), nullptr);
}

TEST(AudioBuffer, ClearAndAppend)
{
    AudioBuffer b(44100, 2);
    float* first = b.append(3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, b.samples());
    // Index 5 is frame 2, channel 1, since 2 x 2 + 1 = 5.
    first[5] = 0.5f;
    // Growing may move the storage, so first is not used after this call; the earlier sample is
    // read back through the buffer.
    float* more = b.append(2);
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(b.frames(), 5u);
    // append() returns the first new frame, here three frames of two channels into the storage.
    EXPECT_EQ(more, b.samples() + 6);
    EXPECT_EQ(b.sample(2, 1), 0.5f);
    EXPECT_EQ(b.sample(4, 1), 0.0f);
    b.clear();
    EXPECT_EQ(b.sample(2, 1), 0.0f);
}

struct MixCase
{
    const char* name;
    // Range of source frames, with to exclusive: 10 to 20 fills destination frames 0 to 9.
    int64_t from, to;
    uint32_t sourceFrames, sourceChannels;
    uint32_t destFrames, destChannels;
    int64_t firstDest, lastDest; // destination frames that receive source frames (inclusive), -1: none
};

class AudioBufferMix : public ::testing::TestWithParam<MixCase>
{
};

TEST_P(AudioBufferMix, AddsTheOverlapOnly)
{
    const MixCase& c = GetParam();
    const AudioBuffer source = numbered(44100, c.sourceFrames, c.sourceChannels);
    AudioBuffer dest(44100, c.destFrames, c.destChannels);
    // A level other than zero tells adding from overwriting, and shows which samples were left
    // alone.
    for (uint32_t i = 0; i < c.destFrames * c.destChannels; ++i)
        dest.samples()[i] = 0.25f;
    source.mixInto(c.from, c.to, dest);
    const uint32_t shared = std::min(c.sourceChannels, c.destChannels);
    for (uint32_t j = 0; j < c.destFrames; ++j) {
        for (uint32_t ch = 0; ch < c.destChannels; ++ch) {
            const bool lands =
                c.firstDest >= 0 && int64_t(j) >= c.firstDest && int64_t(j) <= c.lastDest && ch < shared;
            // Source frame from + j lands on destination frame j. With from = -100, frame 100
            // receives source frame 0, so its left sample becomes 0.25 + 1 = 1.25.
            const float expected = lands ? 0.25f + float(1000 * (c.from + j) + ch + 1) : 0.25f;
            ASSERT_EQ(dest.sample(j, ch), expected) << c.name << " frame " << j << " channel " << ch;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioBufferMix,
                         ::testing::Values(
                             // -100..400 into a 441-frame block: source 0..340 land on 100..440.
                             MixCase{"negative from", -100, 400, 1000, 2, 441, 2, 100, 440},
                             MixCase{"inside", 10, 20, 100, 2, 441, 2, 0, 9},
                             MixCase{"limited by the source", 90, 500, 100, 2, 441, 2, 0, 9},
                             MixCase{"limited by the destination", 0, 1000, 1000, 2, 10, 2, 0, 9},
                             MixCase{"mono into stereo: left only", 0, 5, 10, 1, 5, 2, 0, 4},
                             MixCase{"stereo into mono", 0, 5, 10, 2, 5, 1, 0, 4},
                             MixCase{"empty range", 5, 5, 10, 2, 5, 2, -1, -1},
                             MixCase{"reversed range", 8, 2, 10, 2, 5, 2, -1, -1},
                             MixCase{"beyond the source", 20, 30, 10, 2, 5, 2, -1, -1},
                             MixCase{"entirely before", -50, -10, 10, 2, 5, 2, -1, -1}),
                         [](const ::testing::TestParamInfo<MixCase>& info) {
                             std::string name = info.param.name;
                             // GoogleTest accepts letters, digits and underscores in a parameter's
                             // name, so "negative from" becomes "negative_from". The cast is
                             // needed because isalnum is undefined for negative values.
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(AudioBuffer, MixingAddsWithoutClipping)
{
    AudioBuffer tone(44100, 4, 2);
    for (uint32_t i = 0; i < 8; ++i)
        tone.samples()[i] = 1.0f;
    AudioBuffer block(44100, 4, 2);
    tone.mixInto(0, 4, block);
    tone.mixInto(0, 4, block);
    // Two tones at full scale add up to 2.0; a mixer that clipped would stop at 1.0.
    EXPECT_EQ(block.sample(3, 1), 2.0f);
}

TEST(AudioBuffer, HostileRangesChangeNothing)
{
    const AudioBuffer source = numbered(44100, 4, 2);
    AudioBuffer dest(44100, 4, 2);
    const int64_t big = std::numeric_limits<int64_t>::max();
    const int64_t small = std::numeric_limits<int64_t>::min();
    // The length of this range, to - from, does not fit 64 bits. Source frame 0 would land far
    // beyond the four destination frames, so nothing is added.
    source.mixInto(small, big, dest);
    // Here from + j passes the largest 64-bit value from j = 2 on.
    source.mixInto(big - 1, big, dest);
    source.mixInto(small, small + 2, dest);
    for (uint32_t i = 0; i < 8; ++i)
        EXPECT_EQ(dest.samples()[i], 0.0f);
}

struct FrameCase
{
    int32_t rate;
    // Microseconds: 1500000 at 44100 Hz is 1.5 x 44100 = 66150 frames.
    int64_t time;
    int64_t frame;
};

// Rounding down would give -1 for a time of -1 and -48001 for -1000001; truncation gives 0 and
// -48000. A rate of 0 gives frame 0. For the largest time at 48000 Hz the product leaves 64 bits
// while the quotient still fits, so the intermediate value has to be wider.
TEST(AudioBuffer, FrameAtTruncatesTowardZero)
{
    const FrameCase cases[] = {
        {44100, 1500000, 66150},
        {44100, -1, 0},
        {48000, 1000000, 48000},
        {48000, -1000001, -48000},
        {48000, 999999, 47999},
        {0, 123456789, 0},
        // 64-bit times far beyond 32-bit products.
        {48000, 4000000000000LL, 192000000000LL},
        {48000, std::numeric_limits<int64_t>::max(), 442721857769029238LL},
        // A product beyond 64 bits saturates instead of wrapping.
        {std::numeric_limits<int32_t>::max(), std::numeric_limits<int64_t>::max(),
         std::numeric_limits<int64_t>::max()},
        {std::numeric_limits<int32_t>::max(), std::numeric_limits<int64_t>::min(),
         std::numeric_limits<int64_t>::min()},
    };
    for (const FrameCase& c : cases) {
        EXPECT_EQ(AudioBuffer::frameAt(c.time, c.rate), c.frame) << c.rate << " Hz at " << c.time;
        // The member form takes the rate from the buffer and has to agree with the static one.
        EXPECT_EQ(AudioBuffer(c.rate, 2).frameAt(c.time), c.frame);
    }
}

TEST(AudioBuffer, TimeOfFrame)
{
    EXPECT_EQ(AudioBuffer::timeOfFrame(47616, 48000), 992000);
    // One frame lasts 22.67 microseconds, cut to 22.
    EXPECT_EQ(AudioBuffer::timeOfFrame(1, 44100), 22);
    EXPECT_EQ(AudioBuffer::timeOfFrame(5, 0), 0);
    // start frame x 1 000 000 leaves 32 bits within a tenth of a second at 48 kHz.
    EXPECT_EQ(AudioBuffer::timeOfFrame(4800, 48000), 100000);
    EXPECT_EQ(AudioBuffer::timeOfFrame(48000LL * 3600 * 100, 48000), 360000000000LL);
}

TEST(AudioBuffer, MoveHandsTheStorageOver)
{
    AudioBuffer a = numbered(48000, 3, 1);
    const float* storage = a.samples();
    AudioBuffer b(std::move(a));
    // The same address shows that the samples were handed over, not copied. The moved-from buffers
    // are not looked at again.
    EXPECT_EQ(b.samples(), storage);
    EXPECT_EQ(b.frames(), 3u);
    AudioBuffer c;
    c = std::move(b);
    EXPECT_EQ(c.samples(), storage);
    EXPECT_EQ(c.sampleRate(), 48000);
}

} // namespace

/*
 * Drives the audio device class through a fake back end whose callbacks run only when a test asks
 * for them. Samples pass between write() or read() and the callbacks through a ring of bytes, and
 * the tests check its size, its whole-frame handling, the 16-bit conversion and what happens when
 * it runs empty or full. Others cover failed and repeated opens, and threads that block or compete
 * for one device. The usual order is to build the setup, look the device up by name, open it, move
 * samples, run periods and then inspect what the back end received.
 */
#include "engine/io/audio/audiobuffer.h"
#include "engine/io/audio/devices/fake/audiobackend_fake.h"
#include "engine/io/audio/devices/audiodevice.h"
#include "engine/io/audio/devices/audiodevices.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>

using KX::AudioBuffer;
using KX::AudioDevice;
using KX::AudioDevices;
using KX::FakeAudioBackend;

namespace {

// A device list over a fake back end with the given devices, scanned.
struct FakeSetup
{
    // The list takes ownership of the back end, so the plain pointer is taken before the move and
    // is valid only as long as the list lives. The scan comes last because the tests look devices
    // up by name straight after construction.
    explicit FakeSetup(const std::vector<FakeAudioBackend::Device>& devices)
    {
        std::unique_ptr<FakeAudioBackend> b(new FakeAudioBackend);
        for (const auto& d : devices)
            b->addDevice(d);
        backend = b.get();
        list.reset(new AudioDevices(std::move(b)));
        list->updateDevices();
    }
    FakeAudioBackend* backend;
    std::unique_ptr<AudioDevices> list;
};

// The default latency of 10 ms lies below the 20 ms floor that open() applies, so tests that leave
// it alone get a ring sized for 20 ms.
FakeAudioBackend::Device outputDevice(const std::string& name, int channels, double latency = 0.01)
{
    FakeAudioBackend::Device d;
    d.name = name;
    d.maxOutputChannels = channels;
    d.defaultLowLatency = latency;
    return d;
}

FakeAudioBackend::Device inputDevice(const std::string& name, int channels, double latency = 0.01)
{
    FakeAudioBackend::Device d;
    d.name = name;
    d.maxInputChannels = channels;
    d.maxOutputChannels = 0;
    d.defaultLowLatency = latency;
    return d;
}

// A stereo block whose frame k carries +(start + k) on the left and -(start + k) on the right.
AudioBuffer countingBlock(uint32_t frames, float start, float step = 1.0f / 8192)
{
    // Samples are interleaved, left then right, and each count is multiplied by step. The default
    // step is a power of two, so the small counts used here are exact in float; with start 1,
    // frame 0 holds +1/8192 and -1/8192. The opposite signs reveal swapped channels.
    AudioBuffer b(48000, frames, 2);
    for (uint32_t k = 0; k < frames; ++k) {
        b.samples()[2 * k] = (start + k) * step;
        b.samples()[2 * k + 1] = -(start + k) * step;
    }
    return b;
}

} // namespace

// The expected size is the larger of two latencies and two buffers in bytes, cut to a whole
// number, plus one byte. So 7680 gives 7681 and 16358.4 gives 16359. A frame takes 4 bytes per
// channel in float and 2 in 16-bit.
TEST(AudioDevice, RingSizes)
{
    struct Case
    {
        int channels;
        double latency;
        double rate;
        uint32_t framesPerBuffer;
        bool int16Only;
        uint32_t expected;
    };
    const Case cases[] = {
        // The latency is raised to 20 ms: 4 x 2 x 0.02 x 48000 = 7680 beats 2 x 480 x 4.
        {1, 0.01, 48000, 480, false, 7681},
        {1, 0.02, 48000, 480, false, 7681},
        // Two buffers are more than two latencies: 2 x 4096 x 8.
        {2, 0.02, 44100, 4096, false, 65537},
        // 16-bit stereo: 4 x 2 x 0.05 x 44100 = 17640.
        {2, 0.05, 44100, 441, true, 17641},
        // Not a whole number of frames: 8 x 2 x 0.0213 x 48000 = 16358.4.
        {2, 0.0213, 48000, 480, false, 16359},
    };
    for (const Case& c : cases) {
        FakeAudioBackend::Device d = outputDevice("Out", 2, c.latency);
        d.floatSupported = !c.int16Only;
        FakeSetup setup({d});
        AudioDevice* device = setup.list->outputDevice("Out [Fake]");
        ASSERT_NE(device, nullptr);
        // open() may lower the count through the pointer, so it gets a copy and the table stays
        // constant.
        int32_t channels = c.channels;
        ASSERT_TRUE(device->open(&channels, c.framesPerBuffer, c.rate));
        EXPECT_EQ(device->ringSize(), c.expected) << c.latency << " " << c.framesPerBuffer;
        EXPECT_EQ(device->sixteenBit(), c.int16Only);
        device->close();
    }
}

// A size of 0 means refusal. The first call would need 8 x 2 x 1e6 x 1e6 = 1.6e13 bytes, far
// beyond 32 bits; the second overflows through the buffer term, with no latency at all; the third
// has a latency that is not a number. The last call shows that ordinary values still give a ring.
TEST(AudioDevice, RingSizeOverflowIsRefused)
{
    EXPECT_EQ(AudioDevice::ringSizeFor(8, 1e6, 1e6, 480), 0u);
    EXPECT_EQ(AudioDevice::ringSizeFor(std::numeric_limits<uint32_t>::max(), 0.0, 48000, 0xffffffffu), 0u);
    EXPECT_EQ(AudioDevice::ringSizeFor(4, std::nan(""), 48000, 480), 0u);
    EXPECT_EQ(AudioDevice::ringSizeFor(4, 0.02, 48000, 480), 7681u);
}

TEST(AudioDevice, ChannelCountIsLoweredToTheDevice)
{
    FakeSetup setup({outputDevice("Mono", 1)});
    AudioDevice* device = setup.list->outputDevice("Mono [Fake]");
    int32_t channels = 2;
    ASSERT_TRUE(device->open(&channels, 441, 44100));
    // The caller learns the real count through its own variable, and a frame is then one float, 4
    // bytes.
    EXPECT_EQ(channels, 1);
    EXPECT_EQ(device->channels(), 1);
    EXPECT_EQ(device->bytesPerFrame(), 4);
    ASSERT_EQ(setup.backend->openedStreams().size(), 1u);
    EXPECT_EQ(setup.backend->openedStreams()[0].parameters.channels, 1);
    // The latency asked for is never below 20 ms.
    EXPECT_DOUBLE_EQ(setup.backend->openedStreams()[0].parameters.suggestedLatency, 0.02);
}

// Each device has one defect that stops open() at a different point. When starting fails the
// stream has already been opened, so an open stream count of 0 shows that it was closed again. The
// write afterwards must return false instead of waiting for a ring that nobody drains.
TEST(AudioDevice, OpenFailuresLeaveNoStream)
{
    struct Case
    {
        const char* what;
        FakeAudioBackend::Device device;
    };
    FakeAudioBackend::Device noFormat = outputDevice("Out", 2);
    noFormat.floatSupported = noFormat.int16Supported = false;
    FakeAudioBackend::Device wrongRate = outputDevice("Out", 2);
    // The open below asks for 44100, which this list leaves out.
    wrongRate.sampleRates = {48000};
    FakeAudioBackend::Device openFails = outputDevice("Out", 2);
    openFails.openFails = true;
    FakeAudioBackend::Device startFails = outputDevice("Out", 2);
    startFails.startFails = true;
    const Case cases[] = {
        {"no format", noFormat}, {"rate", wrongRate}, {"open", openFails}, {"start", startFails}};
    for (const Case& c : cases) {
        FakeSetup setup({c.device});
        AudioDevice* device = setup.list->outputDevice("Out [Fake]");
        int32_t channels = 2;
        EXPECT_FALSE(device->open(&channels, 441, 44100)) << c.what;
        EXPECT_FALSE(device->isOpen()) << c.what;
        EXPECT_EQ(setup.backend->openStreamCount(), 0) << c.what;
        EXPECT_FALSE(device->write(countingBlock(10, 1))) << c.what;
    }
}

TEST(AudioDevice, SecondOpenIsRefusedAndTheFirstStreamRuns)
{
    FakeSetup setup({outputDevice("Out", 2)});
    AudioDevice* device = setup.list->outputDevice("Out [Fake]");
    int32_t channels = 2;
    ASSERT_TRUE(device->open(&channels, 480, 48000));
    EXPECT_FALSE(device->open(&channels, 480, 48000));
    EXPECT_EQ(setup.backend->openStreamCount(), 1);
    ASSERT_TRUE(device->write(countingBlock(480, 1)));
    setup.backend->runPeriods(1);
    // Index 0 is the stream of the first open. One period of 480 stereo frames gives 960 floats,
    // and the first sample shows that the refused second open left the ring and its data alone.
    const std::vector<float> out = setup.backend->takeOutputFloats(0);
    ASSERT_EQ(out.size(), 960u);
    EXPECT_FLOAT_EQ(out[0], 1.0f / 8192);
}

// Frames keep their channels whatever the ring and the callbacks do: after an underrun (a
// callback that finds less than its period) and with a ring whose size is not a whole number
// of frames, every played frame is silence or a frame as it was written.
TEST(AudioDevice, OutputStaysFrameAlignedAfterUnderrun)
{
    FakeSetup setup({outputDevice("Out", 2, 0.0213)});
    AudioDevice* device = setup.list->outputDevice("Out [Fake]");
    int32_t channels = 2;
    ASSERT_TRUE(device->open(&channels, 480, 48000));
    // The size is 16359 bytes, 7 more than a multiple of 8, so the position where the ring wraps
    // falls inside a frame.
    ASSERT_EQ(device->ringSize() % 8, 7u);

    std::vector<float> played;
    // Counting starts at 1 so that no written frame is all zero and can be mistaken for silence.
    float next = 1;
    // Odd block sizes, drained in periods of 480: some callbacks underrun, positions wrap often.
    for (uint32_t frames : {100u, 1000u, 7u, 2000u, 333u, 1500u, 2044u, 1u, 999u}) {
        ASSERT_TRUE(device->write(countingBlock(frames, next)));
        next += frames;
        // Five periods take up to 2400 frames, more than the largest whole-frame fill of 2044, so
        // every block finds an empty ring and write() need not wait. A block of 100 frames leaves
        // the first callback 380 short.
        setup.backend->runPeriods(5);
        const std::vector<float> out = setup.backend->takeOutputFloats(0);
        played.insert(played.end(), out.begin(), out.end());
    }
    ASSERT_EQ(played.size() % 2, 0u);
    float expected = 1;
    size_t silent = 0;
    for (size_t i = 0; i < played.size(); i += 2) {
        if (played[i] == 0.0f && played[i + 1] == 0.0f) {
            ++silent;
            continue;
        }
        // Silent frames are skipped without advancing the count, so a lost, repeated or
        // half-shifted frame fails here.
        ASSERT_FLOAT_EQ(played[i], expected / 8192) << "frame " << i / 2;
        ASSERT_FLOAT_EQ(played[i + 1], -expected / 8192) << "frame " << i / 2;
        expected += 1;
    }
    // Equal counts prove that the tail of the last block was played too.
    EXPECT_EQ(expected, next);
    EXPECT_GT(silent, 0u);
}

TEST(AudioDevice, InputStaysFrameAlignedAfterOverrun)
{
    FakeSetup setup({inputDevice("In", 2, 0.0213)});
    AudioDevice* device = setup.list->inputDevice("In [Fake]");
    int32_t channels = 2;
    ASSERT_TRUE(device->open(&channels, 480, 48000));
    // One byte of the ring is never filled, so 16359 bytes hold 16358 / 8 = 2044 whole frames.
    const size_t capacityFrames = (device->ringSize() - 1) / 8;

    // Three times what the ring holds arrives before anyone reads: the newest frames are dropped.
    const AudioBuffer input = countingBlock(uint32_t(capacityFrames * 3), 1);
    setup.backend->feedInput(0, input.samples(), size_t(input.frames()) * 8);
    // The division rounds down, hence the extra period: 6132 frames are 12 full periods and 372
    // frames more.
    setup.backend->runPeriods(int(capacityFrames * 3 / 480) + 1);

    AudioBuffer got(48000, uint32_t(capacityFrames), 2);
    ASSERT_TRUE(device->read(got));
    for (uint32_t k = 0; k < got.frames(); ++k) {
        // The first frames fed are the ones kept, so the count starts at 1 again.
        ASSERT_FLOAT_EQ(got.sample(k, 0), (1.0f + k) / 8192) << k;
        ASSERT_FLOAT_EQ(got.sample(k, 1), -(1.0f + k) / 8192) << k;
    }
    // The next frames read are new ones, still whole.
    const AudioBuffer more = countingBlock(480, 100000);
    setup.backend->feedInput(0, more.samples(), 480 * 8);
    setup.backend->runPeriods(1);
    AudioBuffer next(48000, 480, 2);
    ASSERT_TRUE(device->read(next));
    EXPECT_FLOAT_EQ(next.sample(0, 0), 100000.0f / 8192);
    EXPECT_FLOAT_EQ(next.sample(479, 1), -(100000.0f + 479) / 8192);
}

TEST(AudioDevice, SixteenBitOutputSaturates)
{
    struct Case
    {
        float in;
        int16_t out;
    };
    const Case cases[] = {
        {0.0f, 0},          {1.0f, 32767}, {-1.0f, -32768}, {1.5f, 32767},
        {-7.0f, -32768},    {0.5f, 16383}, {-0.5f, -16384}, {std::numeric_limits<float>::infinity(), 32767},
        {std::nanf(""), 0}, {2.0f, 32767},
    };
    FakeAudioBackend::Device d = outputDevice("Out", 1);
    d.floatSupported = false;
    FakeSetup setup({d});
    AudioDevice* device = setup.list->outputDevice("Out [Fake]");
    int32_t channels = 1;
    // The period equals the number of cases, so one callback plays them all.
    ASSERT_TRUE(device->open(&channels, 10, 48000));
    ASSERT_TRUE(device->sixteenBit());
    AudioBuffer block(48000, 10, 1);
    for (size_t i = 0; i < 10; ++i)
        block.samples()[i] = cases[i].in;
    ASSERT_TRUE(device->write(block));
    setup.backend->runPeriods(1);
    const std::vector<uint8_t> bytes = setup.backend->takeOutput(0);
    ASSERT_EQ(bytes.size(), 20u);
    for (size_t i = 0; i < 10; ++i) {
        int16_t s;
        // The output is raw bytes, so each sample is copied out rather than read through a cast
        // pointer.
        std::memcpy(&s, bytes.data() + 2 * i, 2);
        EXPECT_EQ(s, cases[i].out) << cases[i].in;
    }
}

TEST(AudioDevice, SixteenBitInputIsReadAsFloat)
{
    FakeAudioBackend::Device d = inputDevice("In", 1);
    d.floatSupported = false;
    FakeSetup setup({d});
    AudioDevice* device = setup.list->inputDevice("In [Fake]");
    int32_t channels = 1;
    ASSERT_TRUE(device->open(&channels, 4, 48000));
    // Both extremes must reach full scale, +1 and -1, although their magnitudes differ by one; the
    // middle values are compared with a tolerance.
    const int16_t samples[4] = {32767, -32768, 0, 16384};
    setup.backend->feedInput(0, samples, sizeof samples);
    setup.backend->runPeriods(1);
    // A stereo buffer from a mono stream: the right channel stays silent.
    AudioBuffer got(48000, 4, 2);
    // Index 1 is the right sample of frame 0. The stale 9 proves that read() clears the channel
    // the stream does not supply.
    got.samples()[1] = 9.0f;
    ASSERT_TRUE(device->read(got));
    EXPECT_FLOAT_EQ(got.sample(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(got.sample(1, 0), -1.0f);
    EXPECT_NEAR(got.sample(2, 0), 0.0f, 1e-4);
    EXPECT_NEAR(got.sample(3, 0), 0.5f, 1e-4);
    EXPECT_EQ(got.sample(0, 1), 0.0f);
}

TEST(AudioDevice, StereoBlockOnMonoDeviceKeepsTheLeftChannel)
{
    FakeSetup setup({outputDevice("Mono", 1)});
    AudioDevice* device = setup.list->outputDevice("Mono [Fake]");
    int32_t channels = 2;
    ASSERT_TRUE(device->open(&channels, 4, 48000));
    ASSERT_TRUE(device->write(countingBlock(4, 1)));
    setup.backend->runPeriods(1);
    const std::vector<float> out = setup.backend->takeOutputFloats(0);
    ASSERT_EQ(out.size(), 4u);
    // The right channel is the negative of the left, so playing it would flip the sign and a mix
    // of both would give 0.
    for (int k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(out[k], (1.0f + k) / 8192);
}

TEST(AudioDevice, WriterThatStopsLeavesSilence)
{
    FakeSetup setup({outputDevice("Out", 2)});
    AudioDevice* device = setup.list->outputDevice("Out [Fake]");
    int32_t channels = 2;
    ASSERT_TRUE(device->open(&channels, 480, 48000));
    ASSERT_TRUE(device->write(countingBlock(480, 1)));
    setup.backend->runPeriods(3);
    const std::vector<float> out = setup.backend->takeOutputFloats(0);
    ASSERT_EQ(out.size(), 3u * 960);
    // The first 960 samples are the written block; the two later periods find the ring empty and
    // must play zeros, not old data.
    for (size_t i = 960; i < out.size(); ++i)
        ASSERT_EQ(out[i], 0.0f) << i;
}

// The ring has 15361 bytes, or 1920 frames, and two periods free at most 960 more, so 48000 frames
// can never all be accepted. The write can therefore end only through the flag or the dead stream,
// and must then return false.
TEST(AudioDevice, BlockedWriteEndsOnStopFlagOrDeadStream)
{
    for (bool kill : {false, true}) {
        FakeSetup setup({outputDevice("Out", 2)});
        AudioDevice* device = setup.list->outputDevice("Out [Fake]");
        int32_t channels = 2;
        ASSERT_TRUE(device->open(&channels, 480, 48000));
        std::atomic<bool> stop{false};
        std::atomic<int> result{-1};
        // Far more than the ring holds: the write blocks until the callbacks drain it.
        std::thread writer([&] { result = device->write(countingBlock(48000, 1), &stop) ? 1 : 0; });
        setup.backend->runPeriods(2);
        if (kill) {
            setup.backend->killStreams(0);
        } else {
            // The flag is set before the wake call, so a writer that wakes up finds it set. The
            // dead stream case has no such call: the write has to notice by itself.
            stop = true;
            device->wakeWaiters();
        }
        // The writer still uses the device until it returns, so the join comes before close().
        writer.join();
        EXPECT_EQ(result.load(), 0) << kill;
        device->close();
    }
}

// No period is run, so no input ever arrives and the read cannot succeed. The flag may be set
// before the reader has started to wait; the result must be false either way.
TEST(AudioDevice, BlockedReadEndsOnStopFlag)
{
    FakeSetup setup({inputDevice("In", 1)});
    AudioDevice* device = setup.list->inputDevice("In [Fake]");
    int32_t channels = 1;
    ASSERT_TRUE(device->open(&channels, 480, 48000));
    std::atomic<bool> stop{false};
    std::atomic<int> result{-1};
    std::thread reader([&] {
        AudioBuffer b(48000, 480, 1);
        result = device->read(b, &stop) ? 1 : 0;
    });
    stop = true;
    device->wakeWaiters();
    reader.join();
    EXPECT_EQ(result.load(), 0);
}

TEST(AudioDevice, ReadAndWriteNeedTheRightKindOfOpenDevice)
{
    FakeSetup setup({inputDevice("In", 1), outputDevice("Out", 1)});
    AudioDevice* in = setup.list->inputDevice("In [Fake]");
    AudioDevice* out = setup.list->outputDevice("Out [Fake]");
    AudioBuffer b(48000, 10, 1);
    // These two calls fit the kind of device but come before open(); the two at the end come after
    // it but go the wrong way. All four must return false without blocking.
    EXPECT_FALSE(out->write(b));
    EXPECT_FALSE(in->read(b));
    int32_t channels = 1;
    ASSERT_TRUE(in->open(&channels, 10, 48000));
    ASSERT_TRUE(out->open(&channels, 10, 48000));
    EXPECT_FALSE(in->write(b));
    EXPECT_FALSE(out->read(b));
}

// Two users (the audio thread and the LTC generator, say) open and close one device from their
// own threads; each closes only what it opened. At no time are there two streams, and the device
// always ends up with a ring whenever someone holds it open.
TEST(AudioDevice, OpenAndCloseFromTwoThreadsKeepOneStreamAtATime)
{
    FakeSetup setup({outputDevice("Out", 2)});
    AudioDevice* device = setup.list->outputDevice("Out [Fake]");
    ASSERT_NE(device, nullptr);
    std::atomic<int> holders{0};
    std::atomic<bool> twoAtOnce{false};
    std::atomic<bool> noRing{false};
    auto user = [&] {
        for (int i = 0; i < 2000; ++i) {
            int32_t channels = 2;
            // A refused open holds nothing, so the loop skips close(), which would take away the
            // other thread's stream.
            if (!device->open(&channels, 480, 48000))
                continue;
            if (++holders > 1 || setup.backend->openStreamCount() > 1)
                twoAtOnce = true;
            if (device->ringSize() == 0 || !device->isOpen())
                noRing = true;
            // The count drops before close(). In the other order, the second thread could open the
            // device in between and raise the count to 2 although only one stream exists.
            --holders;
            device->close();
        }
    };
    std::thread a(user);
    std::thread b(user);
    a.join();
    b.join();
    EXPECT_FALSE(twoAtOnce);
    EXPECT_FALSE(noRing);
    EXPECT_FALSE(device->isOpen());
    EXPECT_EQ(setup.backend->openStreamCount(), 0);
}

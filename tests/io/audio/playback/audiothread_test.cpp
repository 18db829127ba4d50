#include "engine/io/audio/playback/audiothread.h"
#include "engine/output/playback/projectormanager.h"

#include "tests/io/audio/playback/support/tonesource.h"
#include "tests/support/scopedaudiodevices.h"

#include <gtest/gtest.h>

#include <chrono>

using KX::AudioThread;
using KXTest::ScopedAudioDevices;
using KXTest::ToneSource;

namespace {

constexpr uint32_t kBlock = 441;

} // namespace

TEST(AudioThread, MixesEverySourceWithoutClipping)
{
    ScopedAudioDevices audio({ScopedAudioDevices::output("Out", 2, 44100)});
    ToneSource a(0, 1.0f), b(0, 1.0f);
    AudioThread thread;
    thread.setDeviceName("Out [Fake]");
    thread.setSources({&a, &b});
    ASSERT_TRUE(thread.isPlaying());
    KX::AudioDevice* device = audio.list().outputDevice("Out [Fake]");
    ASSERT_TRUE(ScopedAudioDevices::waitUntil([&] { return device->isOpen(); }));
    const auto streams = audio.backend().openedStreams();
    ASSERT_EQ(streams.size(), 1u);
    EXPECT_EQ(streams[0].sampleRate, 44100);
    EXPECT_EQ(streams[0].framesPerBuffer, kBlock);
    EXPECT_EQ(streams[0].parameters.channels, 2);

    bool fed = false;
    const std::vector<float> played = audio.playFed(0, device, 10, kBlock, &fed);
    ASSERT_TRUE(fed);
    ASSERT_EQ(played.size(), 10u * kBlock * 2);
    // Two full-scale sources add up to 2.0: nothing clips them before the device.
    for (float x : played)
        ASSERT_EQ(x, 2.0f);
    thread.setSources({});
    EXPECT_FALSE(thread.isPlaying());
    EXPECT_FALSE(device->isOpen());
    for (const auto& f : a.formats()) {
        EXPECT_EQ(f.frames, kBlock);
        EXPECT_EQ(f.channels, 2u);
        EXPECT_EQ(f.rate, 44100);
    }
    EXPECT_EQ(a.calls(), b.calls());
}

TEST(AudioThread, BlocksTakeTheChannelsTheDeviceHas)
{
    ScopedAudioDevices audio({ScopedAudioDevices::output("Mono", 1, 44100)});
    ToneSource a(0, 0.25f);
    AudioThread thread;
    thread.setDeviceName("Mono [Fake]");
    thread.setSources({&a});
    KX::AudioDevice* device = audio.list().outputDevice("Mono [Fake]");
    ASSERT_TRUE(ScopedAudioDevices::waitUntil([&] { return device->isOpen(); }));
    bool fed = false;
    const std::vector<float> played = audio.playFed(0, device, 3, kBlock, &fed);
    ASSERT_TRUE(fed);
    ASSERT_EQ(played.size(), 3u * kBlock);
    EXPECT_EQ(played[0], 0.25f);
    thread.stop();
    ASSERT_FALSE(a.formats().empty());
    EXPECT_EQ(a.formats()[0].channels, 1u);
}

TEST(AudioThread, UnknownDeviceEndsTheLoopAtOnce)
{
    ScopedAudioDevices audio({ScopedAudioDevices::output("Out", 2)});
    ToneSource a(0, 1.0f);
    AudioThread thread;
    thread.setDeviceName("Nowhere");
    thread.setSources({&a});
    ASSERT_TRUE(thread.wait(10000));
    EXPECT_EQ(a.calls(), 0);
    EXPECT_TRUE(audio.backend().openedStreams().empty());
    thread.setSources({});
    EXPECT_FALSE(thread.isPlaying());
}

// A device that another user holds does not open; the loop must neither close that user's
// stream nor spin, and it takes the device once it is free.
TEST(AudioThread, BusyDeviceIsLeftAloneAndTakenOnceFree)
{
    ScopedAudioDevices audio({ScopedAudioDevices::output("Out", 2, 44100)});
    KX::AudioDevice* device = audio.list().outputDevice("Out [Fake]");
    int32_t channels = 1;
    ASSERT_TRUE(device->open(&channels, 480, 48000));

    ToneSource a(0, 0.5f);
    AudioThread thread;
    thread.setDeviceName("Out [Fake]");
    const auto begin = std::chrono::steady_clock::now();
    thread.setSources({&a});
    // The sources go on at the blocks' pace while nothing plays them.
    ASSERT_TRUE(ScopedAudioDevices::waitUntil([&] { return a.calls() >= 5; }));
    const double elapsedMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    EXPECT_LE(a.calls(), int(elapsedMs / 10.0) * 2 + 20) << elapsedMs;
    EXPECT_TRUE(device->isOpen());
    EXPECT_EQ(audio.backend().openedStreams().size(), 1u);

    device->close();
    // The next try, about a second later, opens it for the thread.
    ASSERT_TRUE(ScopedAudioDevices::waitUntil([&] { return audio.backend().openedStreams().size() == 2; }));
    EXPECT_EQ(audio.backend().openedStreams()[1].framesPerBuffer, kBlock);
    thread.stop();
    EXPECT_FALSE(device->isOpen());
}

TEST(AudioThread, ChangesDeviceAtTheNextBlock)
{
    ScopedAudioDevices audio(
        {ScopedAudioDevices::output("A", 2, 44100), ScopedAudioDevices::output("B", 2, 44100)});
    KX::AudioDevice* a = audio.list().outputDevice("A [Fake]");
    KX::AudioDevice* b = audio.list().outputDevice("B [Fake]");
    ToneSource tone(0, 0.5f);
    AudioThread thread;
    thread.setDeviceName("A [Fake]");
    thread.setSources({&tone});
    ASSERT_TRUE(ScopedAudioDevices::waitUntil([&] { return a->queuedFrames() >= kBlock; }));
    thread.setDeviceName("B [Fake]");
    // The block waiting for room in A's ring goes there once A plays; the next goes to B.
    audio.backend().runPeriods(5);
    ASSERT_TRUE(ScopedAudioDevices::waitUntil([&] { return b->queuedFrames() >= kBlock && !a->isOpen(); }));
    thread.stop();
    EXPECT_FALSE(b->isOpen());
}

TEST(AudioThread, StopEndsABlockedWriteAndTheThreadCanStartAgain)
{
    ScopedAudioDevices audio({ScopedAudioDevices::output("Out", 2, 44100)});
    ToneSource tone(1000, 0.5f);
    AudioThread thread;
    thread.setDeviceName("default");
    thread.setSources({&tone});
    // "default" without a default device: nothing to play.
    ASSERT_TRUE(thread.wait(10000));
    thread.setSources({});
    audio.backend().setDefaultOutputDevice(0);
    thread.setDeviceName("default");
    thread.setSources({&tone});
    KX::AudioDevice* device = audio.list().outputDevice("Out [Fake]");
    // Nobody plays the device: the ring fills and the write blocks.
    ASSERT_TRUE(ScopedAudioDevices::waitUntil(
        [&] { return device->queuedFrames() + kBlock > (device->ringSize() - 1) / 8; }));
    thread.stop();
    EXPECT_FALSE(thread.isRunning());
    EXPECT_FALSE(device->isOpen());
    thread.start();
    ASSERT_TRUE(ScopedAudioDevices::waitUntil([&] { return device->isOpen(); }));
}

TEST(AudioThread, ProjectorManagerKeepsOneWhileASourceHasAudio)
{
    ScopedAudioDevices audio({ScopedAudioDevices::output("Out", 2, 44100)});
    KX::ProjectorManager manager;
    manager.setAudioDeviceName("Out [Fake]");
    manager.setAudioThreadFactory(AudioThread::factory());
    ToneSource a(0, 0.5f), b(0, 0.25f);
    manager.addSource(&a);
    manager.addSource(&b);
    KX::AudioDevice* device = audio.list().outputDevice("Out [Fake]");
    ASSERT_TRUE(ScopedAudioDevices::waitUntil([&] { return device->queuedFrames() >= kBlock; }));
    // Blocks mixed before the second source came may still be queued: play past all the ring
    // holds (two channels of floats a frame) and look at a block mixed after it.
    const int periods = int(device->ringSize() / 8 / kBlock) + 3;
    bool fed = false;
    const std::vector<float> played = audio.playFed(0, device, periods, kBlock, &fed);
    ASSERT_TRUE(fed);
    EXPECT_EQ(played.back(), 0.75f);
    manager.removeSource(&a);
    manager.removeSource(&b);
    // The thread is stopped and gone, the device closed.
    EXPECT_FALSE(device->isOpen());
}

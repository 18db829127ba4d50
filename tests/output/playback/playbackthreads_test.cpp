// Playback started and stopped from a thread other than the one that asks for presets and
// preview frames, while projector threads render: every path keeps the one lock order, so
// nothing waits for ever. A thread that hangs is reported and the program ends, so a run never
// blocks the suite.
#include "engine/geometry/frames/frame.h"
#include "engine/lighting/preset.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/laserdevice_virtual.h"
#include "engine/output/playback/frameplayer.h"
#include "engine/output/playback/projectormanager.h"
#include "engine/output/playback/projectorthread.h"
#include "engine/output/playback/transportclock.h"
#include "tests/output/playback/support/playbackscene.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Far beyond what any of these runs takes; only a deadlock comes near it.
constexpr auto kHangLimit = std::chrono::seconds(120);

// Waits for a thread's work; a thread that has not finished by the limit is stuck in a lock,
// and the test program cannot be torn down around it.
void finishOrAbort(std::future<void>& work, const char* what)
{
    if (work.wait_for(kHangLimit) == std::future_status::ready) {
        work.get();
        return;
    }
    std::fprintf(stderr, "%s did not finish: playback is deadlocked\n", what);
    std::fflush(stderr);
    std::abort();
}

// Waits, bounded, until `ready` holds; false when it never did.
template <typename Ready>
bool waitUntil(Ready ready)
{
    for (int i = 0; i < 5000; ++i) {
        if (ready())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return ready();
}

// Two projectors on virtual devices in real time; one player of the act, one of the animation.
struct PlaybackThreads : ::testing::Test
{
    KX::DeviceRegistry registry;
    KXPlaybackTest::Scene scene;
    std::unique_ptr<KX::ProjectorManager> manager;
    KX::TransportClock clock;
    KX::FramePlayer actPlayer;
    KX::FramePlayer sequencePlayer;

    void SetUp() override
    {
        for (int i = 1; i <= 2; ++i) {
            KX::VirtualLaserDevice::Config config;
            config.recordSamples = false;
            registry.addLaserDevice(new KX::VirtualLaserDevice("Virtual " + std::to_string(i), config));
        }
        scene = KXPlaybackTest::buildScene(2, 16, &registry);
        manager = std::make_unique<KX::ProjectorManager>(nullptr, &registry);
        manager->setProjectors(scene.setup.get());
        actPlayer.setProjectorManager(manager.get());
        actPlayer.setAct(scene.act);
        actPlayer.attach(&clock);
        sequencePlayer.setProjectorManager(manager.get());
        sequencePlayer.setSequence(scene.animation, {0});
        sequencePlayer.setTargetName("Side");
    }
    void TearDown() override
    {
        actPlayer.stop();
        sequencePlayer.stop();
        manager.reset();
    }

    uint64_t passesOf(KX::Projector* projector)
    {
        KX::ProjectorThread* thread = manager->threadOf(projector);
        return thread ? thread->passes() : 0;
    }
};

TEST_F(PlaybackThreads, StartAndStopOnAnotherThreadWhilePresetsAndFramesAreAsked)
{
    // The sequence plays throughout, so a projector thread renders while the act player comes
    // and goes; the act player holds the lighting preset the fixture tick asks for.
    sequencePlayer.start();
    ASSERT_TRUE(waitUntil([&] { return passesOf(scene.projectors[0]) > 0; }));

    std::atomic<bool> done{false};
    std::atomic<int> cycles{0};
    std::atomic<int> rendered{0};
    std::future<void> remote = std::async(std::launch::async, [&] {
        for (int i = 0; i < 60; ++i) {
            actPlayer.start();
            const uint64_t before = passesOf(scene.projectors[1]);
            if (waitUntil([&] { return passesOf(scene.projectors[1]) > before; }))
                ++rendered;
            actPlayer.stop();
            // The second player too, so both registrations cross the other thread's calls.
            sequencePlayer.stop();
            sequencePlayer.start();
            ++cycles;
        }
        done = true;
    });

    // This thread plays the part of the user interface: the fixture tick, the preview and a
    // setter, as fast as it can while the other thread starts and stops.
    std::future<void> local = std::async(std::launch::async, [&] {
        int asked = 0;
        while (!done || asked < 10) {
            std::unique_ptr<KX::Lighting::Preset> preset = manager->mergedPreset();
            EXPECT_TRUE(preset);
            for (KX::Projector* p : scene.projectors)
                manager->currentFrame(p);
            sequencePlayer.setTargetName(asked % 2 ? "Side" : "Main");
            ++asked;
        }
    });

    finishOrAbort(remote, "the thread starting and stopping playback");
    finishOrAbort(local, "the thread asking for presets and frames");
    EXPECT_EQ(cycles.load(), 60);
    EXPECT_EQ(rendered.load(), 60);
    EXPECT_TRUE(actPlayer.isRunning() == false);
    EXPECT_TRUE(sequencePlayer.isRunning());
}

// A start on one thread and a stop on another, racing: the player ends registered exactly when
// it ends running, so its destructor leaves no pointer to it in the manager.
TEST_F(PlaybackThreads, RacingStartAndStopLeaveTheRegistrationAsTheRunningFlag)
{
    for (int round = 0; round < 40; ++round) {
        std::atomic<bool> go{false};
        std::future<void> starter = std::async(std::launch::async, [&] {
            while (!go) {
            }
            actPlayer.start();
        });
        std::future<void> stopper = std::async(std::launch::async, [&] {
            while (!go) {
            }
            actPlayer.stop();
        });
        go = true;
        finishOrAbort(starter, "start");
        finishOrAbort(stopper, "stop");
        EXPECT_EQ(manager->hasSources(), actPlayer.isRunning()) << "round " << round;
        actPlayer.stop();
        EXPECT_FALSE(manager->hasSources()) << "round " << round;
    }
}

} // namespace

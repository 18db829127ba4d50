#include "engine/lighting/preset.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/laserdevice_virtual.h"
#include "engine/output/playback/frameplayer.h"
#include "engine/output/playback/projectormanager.h"
#include "engine/output/playback/projectorthread.h"
#include "engine/output/playback/outputsource.h"
#include "engine/output/playback/transportclock.h"
#include "engine/output/render/outputpoint.h"
#include "tests/output/playback/support/playbackscene.h"
#include "tests/support/faketimesource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int64_t second = 1000000;

// Two projectors mapping the bus "Main" on two virtual devices, all on one fake time source.
struct Playback : ::testing::Test
{
    KXTest::FakeTimeSource time{1000 * second};
    KX::DeviceRegistry registry;
    std::vector<KX::VirtualLaserDevice*> devices;
    KXPlaybackTest::Scene scene;
    std::unique_ptr<KX::ProjectorManager> manager;
    KX::TransportClock clock{&time};
    KX::FramePlayer player;
    std::vector<bool> running;

    void SetUp() override
    {
        for (int i = 1; i <= 2; ++i) {
            auto* d = new KX::VirtualLaserDevice("Virtual " + std::to_string(i), KX::VirtualLaserDevice::Config(), &time);
            registry.addLaserDevice(d);
            devices.push_back(d);
        }
        scene = KXPlaybackTest::buildScene(2, 16, &registry);
        manager = std::make_unique<KX::ProjectorManager>(&time, &registry);
        manager->setProjectors(scene.setup.get());
        manager->setRunningCallback([this](bool on) { running.push_back(on); });
        player.setProjectorManager(manager.get());
        player.setAct(scene.act);
        clock.addListener(&player);
    }
    void TearDown() override
    {
        stopClock();
        clock.removeListener(&player);
        time.release();
        manager.reset();
    }

    // Stopping joins the threads, which sleep on the fake time: keep it moving meanwhile.
    void stopClock()
    {
        time.whileMoving([&] { clock.stopAndNotify(); });
    }

    // Runs both threads in lock step until the fake time has moved by `us`.
    void runFor(int64_t us, int sleepers = 2)
    {
        const int64_t end = time.now() + us;
        while (time.now() < end) {
            ASSERT_TRUE(time.waitForSleepers(sleepers)) << "threads did not come to sleep";
            ASSERT_TRUE(time.advanceToNextWake());
        }
    }
};

TEST_F(Playback, TwoProjectorsReceiveTheirRateWithBlankMovesBetweenRegions)
{
    clock.start();
    EXPECT_EQ(manager->threadCount(), 2u);
    runFor(second);
    for (KX::VirtualLaserDevice* d : devices) {
        const auto c = d->counters();
        EXPECT_TRUE(c.open && c.started) << d->name();
        // 30 000 points per second, plus at most the device's buffer ahead.
        EXPECT_GE(c.samples, 29000u) << d->name();
        EXPECT_LE(c.samples, 30000u + 3000u + 2000u) << d->name();
        EXPECT_EQ(c.underruns, 0u) << d->name();
        EXPECT_GT(c.busyAnswers, 0u) << d->name();
        // Lit samples on both halves, and dark samples between a left run and a right run.
        const std::vector<KX::DeviceSample> samples = d->recordedSamples();
        auto lit = [](const KX::DeviceSample& s) {
            for (uint16_t ch : s.channel)
                if (ch)
                    return true;
            return false;
        };
        int state = 0;  // 0 looking for lit left, 1 dark after it, 2 found lit right after dark
        for (const KX::DeviceSample& s : samples) {
            if (state == 0 && lit(s) && s.x < 0)
                state = 1;
            else if (state == 1 && !lit(s))
                state = 2;
            else if (state == 2 && lit(s) && s.x > 0) {
                state = 3;
                break;
            } else if (state == 2 && lit(s))
                state = 1;
        }
        EXPECT_EQ(state, 3) << d->name() << ": no blank move from the left region to the right one";
    }
    stopClock();
    EXPECT_EQ(manager->threadCount(), 0u);
    EXPECT_EQ(running, (std::vector<bool>{true, false}));
    for (KX::VirtualLaserDevice* d : devices)
        EXPECT_FALSE(d->counters().open);
}

TEST_F(Playback, DisablingOutputClosesTheDeviceWithinOnePass)
{
    clock.start();
    runFor(200000);
    ASSERT_TRUE(devices[0]->counters().open);
    manager->setOutputEnabled(false);
    KX::ProjectorThread* thread = manager->threadOf(scene.projectors[0]);
    ASSERT_NE(thread, nullptr);
    const uint64_t passes = thread->passes();
    while (thread->passes() < passes + 2)
        runFor(1000);
    EXPECT_FALSE(devices[0]->counters().open);
    const uint64_t samples = devices[0]->counters().samples;
    runFor(200000);
    EXPECT_EQ(devices[0]->counters().samples, samples) << "a disabled projector still wrote";
    manager->setOutputEnabled(true);
    runFor(200000);
    EXPECT_TRUE(devices[0]->counters().open);
    EXPECT_EQ(devices[0]->counters().opens, 2u);
}

TEST_F(Playback, DeviceThatFailsToOpenIsRetriedAndNotUsed)
{
    devices[1]->setOpenResult(0);
    clock.start();
    runFor(300000);
    const auto c = devices[1]->counters();
    EXPECT_GT(c.opens, 1u);
    EXPECT_EQ(c.starts, 0u);
    EXPECT_EQ(c.frames, 0u);
    devices[1]->setOpenResult(1);
    runFor(300000);
    EXPECT_GT(devices[1]->counters().frames, 0u);
}

TEST_F(Playback, SourceMatchingNoRegionStartsNoThread)
{
    KX::FramePlayer stray;
    stray.setProjectorManager(manager.get());
    stray.setTargetName("Nowhere");
    stray.start();
    EXPECT_EQ(manager->threadCount(), 0u);
    EXPECT_TRUE(manager->hasSources());
    stray.stop();
    EXPECT_TRUE(running.empty());
}

TEST_F(Playback, PlayerRestrictedToOneProjectorFeedsOnlyIt)
{
    player.setProjector(scene.projectors[0]);
    clock.start();
    EXPECT_EQ(manager->threadCount(), 1u);
    EXPECT_NE(manager->threadOf(scene.projectors[0]), nullptr);
    EXPECT_EQ(manager->currentFrame(scene.projectors[1]), nullptr);
}


// A source that makes frames of a fixed number of points for one projector and takes a fixed
// time of the fake clock to make each, as rendering takes time on a real one.
class TimedSource : public KX::OutputSource
{
  public:
    TimedSource(KX::Projector* projector, KXTest::FakeTimeSource& time, size_t points, int64_t renderTime)
        : m_projector(projector), m_time(time), m_points(points), m_renderTime(renderTime)
    {
    }
    void renderFrame(const KX::RenderSettings*, KX::RenderContext&, const int64_t*, KX::OutputPointList& points) override
    {
        m_time.advance(m_renderTime);
        for (size_t i = 0; i < m_points; ++i)
            points.emplace_back(double(i % 100) * 100.0, 0.0, 0.0, 0xffffffffu, 0);
    }
    std::unique_ptr<KX::Lighting::Preset> currentPreset() override { return nullptr; }
    void mixAudio(KX::AudioBuffer&) override {}
    std::vector<std::string> targetNames() override { return {"Main"}; }
    KX::Projector* projector() override { return m_projector; }
    bool hasAudio() override { return false; }

  private:
    KX::Projector* m_projector;
    KXTest::FakeTimeSource& m_time;
    size_t m_points;
    int64_t m_renderTime;
};

TEST_F(Playback, FramesMadeFasterThanRealTimePlayWithoutAGapWhateverTheirLength)
{
    // The device buffers 100 ms; the projector scans 30 000 points per second. Whenever the
    // renderer keeps up, the device must never run dry, even when one frame outlasts its buffer;
    // when it cannot keep up, every write that finds the queue empty is an under-run.
    const struct
    {
        const char* name;
        size_t points;
        int64_t renderTime;
        bool keepsUp;
    } cases[] = {
        {"75 ms frames", 2250, 5000, true},
        {"100 ms frames", 3000, 5000, true},
        {"110 ms frames", 3300, 5000, true},
        {"366 ms frames", 11000, 20000, true},
        {"110 ms frames rendered in 120 ms", 3300, 120000, false},
    };
    const int64_t played = 4 * second;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KX::VirtualLaserDevice* device = devices[0];
        const KX::VirtualLaserDevice::Counters before = device->counters();
        TimedSource source(scene.projectors[0], time, c.points, c.renderTime);
        manager->addSource(&source);
        ASSERT_EQ(manager->threadCount(), 1u);
        // A renderer slower than real time never sleeps: the fake time moves with its renders.
        const int64_t end = time.now() + played;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (time.now() < end && std::chrono::steady_clock::now() < deadline)
            if (!time.advanceToNextWake())
                std::this_thread::yield();
        ASSERT_GE(time.now(), end) << "the thread stalled";
        const KX::VirtualLaserDevice::Counters after = device->counters();
        time.whileMoving([&] { manager->removeSource(&source); });
        const uint64_t frames = after.frames - before.frames;
        const uint64_t underruns = after.underruns - before.underruns;
        const int64_t scan = int64_t(c.points) * second / 30000;
        ASSERT_GT(frames, 1u);
        if (c.keepsUp) {
            EXPECT_EQ(underruns, 0u) << frames << " frames";
            EXPECT_GE(int64_t(frames), played / scan) << "frames were dropped";
        } else {
            EXPECT_EQ(underruns, frames - 1) << "every write after the first finds the queue empty";
            EXPECT_EQ(after.lateFrames - before.lateFrames, 0u) << "each gap is shorter than a frame";
        }
    }
}

}  // namespace

#include "engine/geometry/frames/frame.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/devicesample.h"
#include "engine/output/devices/laserdevice.h"
#include "engine/output/playback/frameplayer.h"
#include "engine/output/playback/projectormanager.h"
#include "engine/output/playback/projectorthread.h"
#include "engine/output/playback/transportclock.h"
#include "engine/output/projector/scannersettings.h"
#include "tests/output/playback/support/playbackscene.h"
#include "tests/support/faketimesource.h"
#include "tests/support/lockingobserver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <mutex>
#include <string>
#include <vector>

namespace {

constexpr int64_t second = 1000000;
constexpr int Busy = -1, Ready = 1, Drop = 0;

// A laser device whose status answers follow a script (then one answer for good); it logs the
// calls of its output side and keeps every written frame.
class ScriptedDevice : public KX::LaserDevice
{
  public:
    // `readyIn`: what the device says, while busy, about when it can take the next frame.
    ScriptedDevice(const std::string& name, std::vector<int> script, int after = Busy, int64_t readyIn = -1)
        : KX::LaserDevice(name), m_script(std::move(script)), m_after(after), m_readyIn(readyIn)
    {
    }
    int64_t timeUntilReady() override { return m_readyIn; }
    int open() override { return note("open", 1); }
    void close() override { note("close", 0); }
    void start(int) override { note("start", 0); }
    void stop() override { note("stop", 0); }
    int status(int) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_statusCalls;
        return m_next < m_script.size() ? m_script[m_next++] : m_after;
    }
    void write(const KX::DeviceSample* samples, uint64_t count, uint32_t rate, int) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_log += "write ";
        m_frames.emplace_back(samples, samples + count);
        m_rate = rate;
    }
    KX::ProjectorInfoRecord info() override { return KX::ProjectorInfoRecord(); }
    std::vector<KX::DmxDevice*> dmxPorts() override { return {}; }

    std::string log() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_log;
    }
    std::vector<std::vector<KX::DeviceSample>> frames() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_frames;
    }
    uint32_t rate() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_rate;
    }

  private:
    int note(const char* call, int result)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_log += call;
        m_log += ' ';
        return result;
    }
    mutable std::mutex m_mutex;
    std::vector<int> m_script;
    size_t m_next = 0;
    int m_after;
    int64_t m_readyIn;
    int m_statusCalls = 0;
    std::string m_log;
    std::vector<std::vector<KX::DeviceSample>> m_frames;
    uint32_t m_rate = 0;
};

// The fake time, also noting every sleep asked for (0 included, which returns at once).
class SleepRecordingTime : public KXTest::FakeTimeSource
{
  public:
    using FakeTimeSource::FakeTimeSource;
    void sleepFor(int64_t us) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_sleeps.push_back(us);
        }
        FakeTimeSource::sleepFor(us);
    }
    std::vector<int64_t> sleeps() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_sleeps;
    }

  private:
    mutable std::mutex m_mutex;
    std::vector<int64_t> m_sleeps;
};

// One projector mapping "Main" and "Side", bound to the given devices' first, played by the act
// on fake time.
struct Rig
{
    SleepRecordingTime time{1000 * second};
    KX::DeviceRegistry registry;
    KXTest::LockingObserver setupLock;  // the projector tree's lock, as the tree model keeps it
    KXPlaybackTest::Scene scene;
    std::unique_ptr<KX::ProjectorManager> manager;
    KX::TransportClock clock{&time};
    KX::FramePlayer player;

    Rig(const std::vector<ScriptedDevice*>& devices, bool returnToCenter)
    {
        for (ScriptedDevice* d : devices)
            registry.addLaserDevice(d);
        scene = KXPlaybackTest::buildScene(1, 16, &registry);
        scene.projectors[0]->scannerSettings()->setReturnToCenter(returnToCenter);
        scene.setup->setItemModel(&setupLock);
        manager = std::make_unique<KX::ProjectorManager>(&time, &registry);
        manager->setProjectors(scene.setup.get());
        player.setProjectorManager(manager.get());
        player.setAct(scene.act);
        clock.addListener(&player);
    }
    ~Rig()
    {
        // Stopping joins the thread, which may sleep on the fake time: keep it moving meanwhile.
        time.whileMoving([&] { clock.stopAndNotify(); });
        clock.removeListener(&player);
        time.release();
        manager.reset();
        scene.setup->setItemModel(nullptr);
    }
    // The projector's device name changes under the tree's write lock, as an edit does.
    void renameDevice(const std::string& name)
    {
        KX::ShowFileItem::WriteLocker lock(scene.setup.get());
        projector()->setDeviceName(name);
    }
    KX::Projector* projector() const { return scene.projectors[0]; }
    // Lets the projector thread run, moving the fake time whenever it sleeps, until it has asked
    // for at least n sleeps and sleeps in the last one.
    bool runUntilSleeps(size_t n)
    {
        for (;;) {
            if (!time.waitForSleepers(1))
                return false;
            if (time.sleeps().size() >= n)
                return true;
            if (!time.advanceToNextWake())
                return false;
        }
    }
    // One more sleep from where the thread sleeps now.
    bool runOneSleep() { return runUntilSleeps(time.sleeps().size() + 1); }
};

int64_t scanTime(size_t samples, uint32_t rate)
{
    return int64_t(uint64_t(samples) * 1000000u / rate);
}

TEST(ProjectorThread, BusyAnswersSleepTheScanTimeOfTheFrameDroppedBefore)
{
    // Every frame is the same (the beam returns to the centre), so every scan time is T. Busy
    // answers sleep 0 the first time, then the scan time of the frame dropped before; a device
    // answering 0 drops the frame after the shortest sleep; a ready one is written at once.
    const struct
    {
        const char* name;
        std::vector<int> script;
        std::vector<int64_t> sleeps;
    } cases[] = {
        {"busy three times, then ready", {Busy, Busy, Busy, Ready}, {0, -1, -1, -1}},
        {"busy once drops one frame", {Busy, Ready}, {0, -1}},
        {"drop, then ready", {Drop, Ready}, {1000, 0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* device = new ScriptedDevice("Virtual 1", c.script);
        Rig rig({device}, true);
        rig.clock.start();
        ASSERT_TRUE(rig.runUntilSleeps(c.sleeps.size()));
        const auto frames = device->frames();
        ASSERT_EQ(frames.size(), 1u) << "only the pass answered ready is written";
        EXPECT_EQ(device->rate(), 30000u);
        const int64_t t = scanTime(frames[0].size(), device->rate());
        ASSERT_GT(t, 0);
        std::vector<int64_t> expected;
        for (int64_t s : c.sleeps)
            expected.push_back(s < 0 ? t : s);
        EXPECT_EQ(rig.time.sleeps(), expected);
        EXPECT_EQ(device->log(), "open start write ");
    }
}

TEST(ProjectorThread, ABusyDeviceThatTellsWhenItCanTakeAFrameIsWaitedForJustThatLong)
{
    // Busy, ready (written), then busy for good: each busy answer sleeps what the device says,
    // but never so little that the thread spins nor so long that a wrong answer stalls it.
    const struct
    {
        const char* name;
        int64_t readyIn;
        int64_t sleep;
    } cases[] = {
        {"a few milliseconds", 7000, 7000},
        {"ready now, though busy", 0, 100},
        {"five seconds", 5 * second, second},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* device = new ScriptedDevice("Virtual 1", {Busy, Ready}, Busy, c.readyIn);
        Rig rig({device}, true);
        rig.clock.start();
        ASSERT_TRUE(rig.runUntilSleeps(3));
        EXPECT_EQ(device->frames().size(), 1u);
        EXPECT_EQ(rig.time.sleeps(), std::vector<int64_t>(3, c.sleep));
        EXPECT_EQ(device->log(), "open start write ");
    }
}

TEST(ProjectorThread, TheBeamCarriesOverFromFrameToFrame)
{
    // Without the return to the centre each frame starts its blank move where the one before
    // ended, not at the origin.
    auto* device = new ScriptedDevice("Virtual 1", {Ready, Ready, Ready});
    Rig rig({device}, false);
    rig.clock.start();
    ASSERT_TRUE(rig.runUntilSleeps(1));
    const auto frames = device->frames();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].front().x, 0);
    EXPECT_EQ(frames[0].front().y, 0);
    for (size_t i = 1; i < frames.size(); ++i) {
        const KX::DeviceSample& end = frames[i - 1].back();
        const KX::DeviceSample& next = frames[i].front();
        EXPECT_GT(std::abs(int(end.x)), 8000) << "the scene ends a frame away from the centre";
        EXPECT_LE(std::hypot(double(next.x) - end.x, double(next.y) - end.y), 2.0) << "frame " << i;
    }
}

TEST(ProjectorThread, RenamingTheDeviceSwitchesOnTheNextPass)
{
    auto* first = new ScriptedDevice("Virtual 1", {Ready});
    auto* second = new ScriptedDevice("Other", {Ready});
    Rig rig({first, second}, true);
    rig.clock.start();
    ASSERT_TRUE(rig.runUntilSleeps(2)); // written, then busy twice: asleep for a frame's time
    EXPECT_EQ(first->log(), "open start write ");
    rig.renameDevice("Other");
    ASSERT_TRUE(rig.runOneSleep());
    EXPECT_EQ(first->log(), "open start write stop close ");
    EXPECT_EQ(second->log(), "open start write ");
    // A name no device carries: the old device is closed and the thread paces on its own.
    rig.renameDevice("Nowhere");
    ASSERT_TRUE(rig.runOneSleep());
    EXPECT_EQ(second->log(), "open start write stop close ");
    const std::vector<int64_t> sleeps = rig.time.sleeps();
    EXPECT_EQ(sleeps.back(), scanTime(second->frames()[0].size(), 30000));
    ASSERT_TRUE(rig.runOneSleep());
    EXPECT_EQ(first->log(), "open start write stop close ");
    EXPECT_EQ(second->frames().size(), 1u);
}

TEST(ProjectorThread, CurrentFrameIsAnIndependentCopy)
{
    auto* device = new ScriptedDevice("Virtual 1", {Ready});
    Rig rig({device}, true);
    rig.clock.start();
    ASSERT_TRUE(rig.runUntilSleeps(2));
    std::unique_ptr<KX::Frame> a = rig.manager->currentFrame(rig.projector());
    std::unique_ptr<KX::Frame> b = rig.manager->currentFrame(rig.projector());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a.get(), b.get());
    // One object per region: the polygon seen through "Main" and through "Side".
    ASSERT_EQ(a->objects().size(), 2u);
    EXPECT_EQ(b->objects().size(), 2u);
    EXPECT_NE(a->objects()[0], b->objects()[0]);
    a->clearChildren();
    a.reset();
    std::unique_ptr<KX::Frame> c = rig.manager->currentFrame(rig.projector());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->objects().size(), 2u);
    EXPECT_EQ(c->parent(), nullptr);
}

} // namespace

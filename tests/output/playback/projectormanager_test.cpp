#include "engine/geometry/frames/frame.h"
#include "engine/io/audio/audiobuffer.h"
#include "engine/lighting/cue.h"
#include "engine/lighting/cuelist.h"
#include "engine/lighting/preset.h"
#include "engine/model/mediaobject.h"
#include "engine/model/timeline/cuelistclip.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/laserdevice_virtual.h"
#include "engine/output/playback/frameplayer.h"
#include "engine/model/projectionregion.h"
#include "engine/output/playback/projectormanager.h"
#include "engine/output/playback/projectorthread.h"
#include "engine/output/playback/transportclock.h"
#include "tests/output/playback/support/playbackscene.h"
#include "tests/support/faketimesource.h"
#include "tests/support/lockingobserver.h"
#include "tests/support/recordingaudiooutputthread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Calls = std::vector<std::string>;
constexpr int64_t second = 1000000;

// The projector tree's lock that also tells how many readers wait for it or hold it.
class CountingLock : public KXTest::LockingObserver
{
  public:
    void lockForRead(KX::ShowFileItem* item) override
    {
        ++m_readers;
        LockingObserver::lockForRead(item);
    }
    void unlockRead(KX::ShowFileItem* item) override
    {
        LockingObserver::unlockRead(item);
        --m_readers;
    }
    int readers() const { return m_readers.load(); }

  private:
    std::atomic<int> m_readers{0};
};

// Projectors on virtual devices, a player of the scene's act on a clock, all on fake time;
// the audio thread is the recording double.
struct ManagerFixture : ::testing::Test
{
    KXTest::FakeTimeSource time{1000 * second};
    KX::DeviceRegistry registry;
    std::vector<KX::VirtualLaserDevice*> devices;
    CountingLock setupLock;  // the projector tree's lock, as the tree model keeps it
    KXPlaybackTest::Scene scene;
    std::unique_ptr<KX::ProjectorManager> manager;
    KX::TransportClock clock{&time};
    KX::FramePlayer player;
    std::vector<bool> running;
    std::shared_ptr<KXTest::RecordingAudioOutputThread::Log> audio =
        std::make_shared<KXTest::RecordingAudioOutputThread::Log>();

    void build(int projectors)
    {
        for (int i = 1; i <= projectors; ++i) {
            auto* d = new KX::VirtualLaserDevice("Virtual " + std::to_string(i),
                                                 KX::VirtualLaserDevice::Config(), &time);
            registry.addLaserDevice(d);
            devices.push_back(d);
        }
        scene = KXPlaybackTest::buildScene(projectors, 16, &registry);
        scene.setup->setItemModel(&setupLock);
        manager = std::make_unique<KX::ProjectorManager>(&time, &registry);
        manager->setProjectors(scene.setup.get());
        manager->setRunningCallback([this](bool on) { running.push_back(on); });
        manager->setAudioThreadFactory(KXTest::RecordingAudioOutputThread::factory(audio));
        player.setProjectorManager(manager.get());
        player.setAct(scene.act);
        clock.addListener(&player);
    }
    void SetUp() override { build(0); }
    void TearDown() override
    {
        time.whileMoving([&] {
            clock.stopAndNotify();
            manager->rerouteAll();
        });
        clock.removeListener(&player);
        time.release();
        manager.reset();
        if (scene.setup)
            scene.setup->setItemModel(nullptr);
    }
    // Lets every projector thread run until each sleeps.
    void settle(int threads)
    {
        ASSERT_TRUE(time.waitForSleepers(threads));
        for (int i = 0; i < 5; ++i) {
            ASSERT_TRUE(time.advanceToNextWake());
            ASSERT_TRUE(time.waitForSleepers(threads));
        }
    }
};

// --- The audio thread -------------------------------------------------------------------------

TEST_F(ManagerFixture, AnAudioThreadExistsWhileASourceHasAudio)
{
    manager->setAudioDeviceName("Speakers");
    KX::FramePlayer preview; // a sequence player has no audio
    preview.setProjectorManager(manager.get());
    preview.setTargetName("Main");
    preview.start();
    EXPECT_EQ(audio->takeCalls(), Calls{});
    clock.start();
    EXPECT_EQ(audio->takeCalls(), (Calls{"created", "device Speakers", "sources 1"}));
    EXPECT_EQ(audio->sources, std::vector<KX::OutputSource*>{&player});
    KX::FramePlayer second;
    second.setProjectorManager(manager.get());
    second.setAct(scene.act);
    second.start();
    EXPECT_EQ(audio->takeCalls(), Calls{"sources 2"});
    preview.stop();
    EXPECT_EQ(audio->takeCalls(), Calls{"sources 2"});
    clock.stopAndNotify();
    EXPECT_EQ(audio->takeCalls(), Calls{"sources 1"});
    EXPECT_EQ(audio->sources, std::vector<KX::OutputSource*>{&second});
    second.stop();
    EXPECT_EQ(audio->takeCalls(), (Calls{"sources 0", "deleted"}));
    EXPECT_EQ(audio->alive, 0);
    // Playing again makes a new one, with the device name it has then.
    manager->setAudioDeviceName("Headphones");
    clock.start();
    EXPECT_EQ(audio->takeCalls(), (Calls{"created", "device Headphones", "sources 1"}));
}

TEST_F(ManagerFixture, WithoutAFactoryNoAudioIsPlayed)
{
    manager->setAudioThreadFactory(nullptr);
    clock.start();
    clock.stopAndNotify();
    EXPECT_EQ(audio->takeCalls(), Calls{});
}

TEST_F(ManagerFixture, TheManagerGoesWithItsAudioThread)
{
    clock.start();
    audio->takeCalls();
    clock.removeListener(&player);
    player.setProjectorManager(nullptr);
    manager.reset();
    EXPECT_EQ(audio->takeCalls(), (Calls{"sources 0", "deleted"}));
    manager = std::make_unique<KX::ProjectorManager>(&time, &registry);
    clock.addListener(&player);
}

// The act plays a counting song at 1000 frames per second: frame i holds the value i.
struct AudioFixture : ManagerFixture
{
    void SetUp() override
    {
        build(0);
        auto* song = new KX::MediaObject;
        song->setName("Song");
        scene.show->firstChildOfType(KX::TypeId::MediaFolder)->appendChild(song);
        auto data = std::make_shared<KX::AudioBuffer>(1000, 10000, 2);
        for (uint32_t k = 0; k < 2 * 10000; ++k)
            data->samples()[k] = float(k / 2);
        song->setMediaData(data);
        scene.act->setMediaObject(song);
    }
    // The first frame of the next 10-frame block the audio thread mixes; -1 for silence (told
    // by the last frame, which is never 0 in a mixed block).
    float nextBlock()
    {
        KX::AudioBuffer block(1000, 10, 2);
        if (audio->current)
            audio->current->mixBlock(block);
        else
            player.mixAudio(block);
        if (block.sample(9, 1) == 0.0f)
            return -1.0f;
        EXPECT_EQ(block.sample(9, 1), block.sample(0, 0) + 9.0f);
        return block.sample(0, 0);
    }
};

TEST_F(AudioFixture, BlocksFollowTheClockOnlyWhenItJumps)
{
    EXPECT_EQ(nextBlock(), -1.0f) << "a stopped player mixes nothing";
    int64_t at = 2500000;
    clock.setPosition(&at);
    clock.start();
    EXPECT_EQ(nextBlock(), 2500.0f);
    EXPECT_EQ(nextBlock(), 2510.0f);
    // The clock moved on by itself: the stream keeps counting blocks.
    time.advance(second);
    EXPECT_EQ(nextBlock(), 2520.0f);
    // A jump while playing takes the clock's position again.
    at = 5000000;
    clock.setPosition(&at);
    EXPECT_EQ(nextBlock(), 5000.0f);
    EXPECT_EQ(nextBlock(), 5010.0f);
}

TEST_F(AudioFixture, AHeldClockIsSilentButAJumpPlaysOneBlock)
{
    clock.start();
    EXPECT_EQ(nextBlock(), 0.0f);
    EXPECT_EQ(nextBlock(), 10.0f);
    clock.setHold(true);
    EXPECT_EQ(nextBlock(), -1.0f);
    EXPECT_EQ(nextBlock(), -1.0f);
    int64_t at = 7000000;
    clock.setPosition(&at);
    EXPECT_EQ(nextBlock(), 7000.0f);
    EXPECT_EQ(nextBlock(), -1.0f);
    // The block heard at the jump did not advance the stream.
    clock.setHold(false);
    EXPECT_EQ(nextBlock(), 7000.0f);
    EXPECT_EQ(nextBlock(), 7010.0f);
}

// --- Presets ----------------------------------------------------------------------------------

// A source that only offers a lighting preset, as the programmer does.
class PresetSource : public KX::OutputSource
{
  public:
    explicit PresetSource(std::vector<std::pair<const char*, double>> dimmers) : m_dimmers(std::move(dimmers))
    {
    }
    void renderFrame(const KX::RenderSettings*, KX::RenderContext&, const int64_t*,
                     KX::OutputPointList&) override
    {
    }
    std::unique_ptr<KX::Lighting::Preset> currentPreset() override
    {
        ++asked;
        if (m_dimmers.empty())
            return nullptr;
        auto p = std::make_unique<KX::Lighting::Preset>();
        for (const auto& d : m_dimmers)
            p->setFixtureValue(d.first, "Dimmer", d.second);
        return p;
    }
    void mixAudio(KX::AudioBuffer&) override {}
    std::vector<std::string> targetNames() override { return {}; }
    KX::Projector* projector() override { return nullptr; }
    bool hasAudio() override { return false; }
    int asked = 0;

  private:
    std::vector<std::pair<const char*, double>> m_dimmers;
};

double dimmer(const KX::Lighting::Preset& p, const char* fixture)
{
    double v = -1.0;
    return p.fixtureValue(fixture, "Dimmer", v) ? v : -1.0;
}

TEST_F(ManagerFixture, MergedPresetTakesEverySourceInOrderTheLaterWinning)
{
    std::unique_ptr<KX::Lighting::Preset> none = manager->mergedPreset();
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->isEmpty());
    PresetSource first({{"Par", 0.2}, {"Wash", 0.3}}), nothing({}), last({{"Par", 0.8}});
    for (PresetSource* s : {&first, &nothing, &last})
        manager->addSource(s);
    std::unique_ptr<KX::Lighting::Preset> merged = manager->mergedPreset();
    EXPECT_EQ(dimmer(*merged, "Par"), 0.8);
    EXPECT_EQ(dimmer(*merged, "Wash"), 0.3);
    EXPECT_EQ(nothing.asked, 1);
    manager->removeSource(&last);
    EXPECT_EQ(dimmer(*manager->mergedPreset(), "Par"), 0.2);
    manager->removeSource(&first);
    manager->removeSource(&nothing);
    EXPECT_TRUE(manager->mergedPreset()->isEmpty());
    EXPECT_TRUE(running.empty());
}

TEST_F(ManagerFixture, APlayerOffersTheActsLightingWhileItRuns)
{
    auto* list = new KX::Lighting::CueList;
    auto* cue = new KX::Lighting::Cue;
    cue->setTiming(0, 0, 0, 0);
    cue->ownPreset()->setFixtureValue("Par", "Dimmer", 0.5);
    list->appendChild(cue);
    scene.show->appendChild(list);
    auto* group = new KX::TrackGroup;
    scene.act->appendChild(group);
    auto* track = new KX::Track;
    group->appendChild(track);
    KXTimelineTest::addItem<KX::CueListClip>(*track, 0, 10 * second)->setCueList(list);

    EXPECT_EQ(player.currentPreset(), nullptr) << "not running";
    clock.start();
    std::unique_ptr<KX::Lighting::Preset> p = player.currentPreset();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(dimmer(*p, "Par"), 0.5);
    EXPECT_EQ(dimmer(*manager->mergedPreset(), "Par"), 0.5);
    // Past the clip the act has nothing to say, but the player still answers.
    int64_t at = 10 * second;
    clock.setPosition(&at);
    p = player.currentPreset();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isEmpty());

    KX::FramePlayer preview; // a sequence player offers no lighting
    preview.start();
    EXPECT_EQ(preview.currentPreset(), nullptr);
    preview.stop();
}

// --- Projectors come and go while playing -----------------------------------------------------

struct TwoProjectors : ManagerFixture
{
    void SetUp() override { build(2); }
    // The first projector's thread was told to end: it does so on waking and closes its
    // device, the next call joins it, and the second plays on.
    void expectFirstThreadJoined()
    {
        time.whileMoving([&] { manager->rerouteAll(); });
        EXPECT_FALSE(devices[0]->counters().open);
        EXPECT_EQ(devices[0]->counters().closes, 1u);
        EXPECT_TRUE(devices[1]->counters().open);
        EXPECT_EQ(manager->threadCount(), 1u);
    }
};

TEST_F(TwoProjectors, AProjectorInsertedWhilePlayingGetsAThread)
{
    std::unique_ptr<KX::ShowFileItem> later(scene.setup->takeChild(scene.projectors[1]));
    later->setItemModel(nullptr);
    clock.start();
    EXPECT_EQ(manager->threadCount(), 1u);
    settle(1);
    {
        KX::ShowFileItem::WriteLocker lock(scene.setup.get());
        scene.setup->appendChild(later.release());
    }
    manager->projectorsInserted(1, 1);
    EXPECT_EQ(manager->threadCount(), 2u);
    EXPECT_NE(manager->threadOf(scene.projectors[1]), nullptr);
    settle(2);
    EXPECT_GT(devices[1]->counters().samples, 0u);
    EXPECT_TRUE(devices[1]->counters().open);
    // Indices past the folder's end and a reversed range change nothing.
    manager->projectorsInserted(5, 9);
    manager->projectorsInserted(1, 0);
    EXPECT_EQ(manager->threadCount(), 2u);
    EXPECT_EQ(running, std::vector<bool>{true});
}

TEST_F(TwoProjectors, AProjectorRemovedWhilePlayingLosesItsThread)
{
    clock.start();
    settle(2);
    ASSERT_TRUE(devices[0]->counters().open);
    // The removal notification comes under the tree's write lock, which no pass holds then: it
    // only tells the thread to end, and the projector goes before the lock is released.
    {
        KX::ShowFileItem::WriteLocker lock(scene.setup.get());
        manager->projectorsAboutToBeRemoved(0, 0);
        EXPECT_EQ(manager->threadCount(), 1u);
        EXPECT_EQ(manager->threadOf(scene.projectors[0]), nullptr);
        EXPECT_EQ(manager->currentFrame(scene.projectors[0]), nullptr);
        scene.setup->deleteChild(scene.projectors[0]);
    }
    EXPECT_EQ(running, std::vector<bool>{true});
    // The thread ends on waking and closes its device; the next call joins it.
    expectFirstThreadJoined();
    // The last one going reports that nothing runs any more.
    {
        KX::ShowFileItem::WriteLocker lock(scene.setup.get());
        manager->projectorsAboutToBeRemoved(0, 0);
        EXPECT_EQ(manager->threadCount(), 0u);
        scene.setup->deleteChild(scene.projectors[1]);
    }
    EXPECT_EQ(running, (std::vector<bool>{true, false}));
    time.whileMoving([&] { clock.stopAndNotify(); });
    EXPECT_FALSE(devices[1]->counters().open);
    EXPECT_EQ(running, (std::vector<bool>{true, false}));
}

// Runs `edit` on another thread under the projector tree's write lock, as the tree model runs a
// removal and its notifications, once every projector thread has woken and waits for the read
// lock in the middle of its pass. A deadlock cannot be undone, so it ends the program.
void editWhilePassesWait(ManagerFixture& f, int threads, const std::function<void()>& edit)
{
    std::atomic<bool> locked{false}, go{false}, done{false};
    std::thread editor([&] {
        KX::ShowFileItem::WriteLocker lock(f.scene.setup.get());
        locked = true;
        while (!go)
            std::this_thread::yield();
        edit();
        done = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!locked)
        std::this_thread::yield();
    while (f.setupLock.readers() < threads && std::chrono::steady_clock::now() < deadline) {
        f.time.advanceToNextWake();
        std::this_thread::yield();
    }
    EXPECT_EQ(f.setupLock.readers(), threads) << "the passes did not reach the lock";
    go = true;
    while (!done && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!done) {
        std::fprintf(stderr, "deadlock: the edit under the write lock waits for a projector thread\n");
        std::fflush(stderr);
        std::_Exit(1);
    }
    editor.join();
}

TEST_F(TwoProjectors, RemovingTheLastMappedRegionUnderTheWriteLockDoesNotWaitForThePass)
{
    clock.start();
    settle(2);
    KX::Projector* p = scene.projectors[0];
    ASSERT_TRUE(devices[0]->counters().open);
    // With "Side" gone "Main" still feeds the projector.
    {
        KX::ShowFileItem::WriteLocker lock(scene.setup.get());
        p->mappings()->deleteChild(p->mappings()->findChild("Side"));
        manager->projectorMappingsChanged(p);
    }
    ASSERT_NE(manager->threadOf(p), nullptr);
    // The last one goes while both threads wait for the read lock mid-pass: the notification
    // (rowsRemoved, still under the write lock) must not join the thread that waits for it, nor
    // route there; the routing runs once the lock is released.
    editWhilePassesWait(*this, 2, [&] {
        p->mappings()->deleteChild(p->mappings()->findChild("Main"));
        manager->projectorMappingsChanged(p);
        EXPECT_NE(manager->threadOf(p), nullptr);
    });
    EXPECT_EQ(manager->threadOf(p), nullptr);
    EXPECT_EQ(manager->currentFrame(p), nullptr);
    EXPECT_EQ(manager->threadCount(), 1u);
    EXPECT_EQ(running, std::vector<bool>{true});
    // The thread ends once the lock is free.
    expectFirstThreadJoined();
    EXPECT_EQ(running, std::vector<bool>{true});
}

TEST_F(TwoProjectors, ARerouteUnderTheWriteLockWaitsForItsRelease)
{
    // A player's targets change inside an edit (its bus goes): the routing it asks for must not
    // join the thread that waits for the read lock, and runs once the lock is released.
    clock.start();
    settle(2);
    KX::Projector* p = scene.projectors[0];
    editWhilePassesWait(*this, 2, [&] {
        p->mappings()->deleteChild(p->mappings()->findChild("Main"));
        p->mappings()->deleteChild(p->mappings()->findChild("Side"));
        manager->rerouteAll();
        EXPECT_NE(manager->threadOf(p), nullptr);
    });
    EXPECT_EQ(manager->threadOf(p), nullptr);
    EXPECT_EQ(manager->threadCount(), 1u);
    expectFirstThreadJoined();
    EXPECT_EQ(running, std::vector<bool>{true});
}

// A virtual device whose stop takes its time: until it is opened once more, or 300 ms have
// passed, so that an overlap of two threads on it shows.
class SlowToStopDevice : public KX::VirtualLaserDevice
{
  public:
    using VirtualLaserDevice::VirtualLaserDevice;
    void stop() override
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (counters().opens < 2 && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        VirtualLaserDevice::stop();
    }
};

TEST_F(TwoProjectors, ARegionRemovedAndBackUnderOneWriteLockKeepsTheThreadPlaying)
{
    // An undo puts the region back before the lock is released: the routing, run once the lock
    // is released, finds the projector mapped as before and leaves its thread alone.
    KX::Projector* p = scene.projectors[0];
    clock.start();
    settle(2);
    {
        KX::ShowFileItem::WriteLocker lock(scene.setup.get());
        p->mappings()->deleteChild(p->mappings()->findChild("Side"));
        manager->projectorMappingsChanged(p);
    }
    KX::ProjectorThread* before = manager->threadOf(p);
    ASSERT_NE(before, nullptr);
    editWhilePassesWait(*this, 2, [&] {
        p->mappings()->deleteChild(p->mappings()->findChild("Main"));
        manager->projectorMappingsChanged(p);
        auto* region = new KX::ProjectionRegion;
        region->setName("Main");
        p->mappings()->appendChild(region);
        manager->projectorMappingsChanged(p);
    });
    EXPECT_EQ(manager->threadOf(p), before);
    const uint64_t samples = devices[0]->counters().samples;
    settle(2);
    const auto c = devices[0]->counters();
    EXPECT_TRUE(c.open && c.started);
    EXPECT_GT(c.samples, samples) << "the device no longer plays";
    EXPECT_EQ(c.opens, 1u);
    EXPECT_EQ(c.closes, 0u);
    EXPECT_EQ(running, std::vector<bool>{true});
}

TEST_F(TwoProjectors, ARegionRemovedAndBackInTwoEditsKeepsTheDevicePlaying)
{
    // An undo puts the region back right after: the new thread must not open the device before
    // the old one, ending, has stopped and closed it.
    auto* slow = new SlowToStopDevice("Slow", KX::VirtualLaserDevice::Config(), &time);
    registry.addLaserDevice(slow);
    KX::Projector* p = scene.projectors[0];
    {
        KX::ShowFileItem::WriteLocker lock(scene.setup.get());
        p->setDeviceName("Slow", &registry);
    }
    devices[0] = slow;
    clock.start();
    settle(2);
    {
        KX::ShowFileItem::WriteLocker lock(scene.setup.get());
        p->mappings()->deleteChild(p->mappings()->findChild("Side"));
        manager->projectorMappingsChanged(p);
    }
    KX::ProjectorThread* before = manager->threadOf(p);
    editWhilePassesWait(*this, 2, [&] {
        p->mappings()->deleteChild(p->mappings()->findChild("Main"));
        manager->projectorMappingsChanged(p);
    });
    {
        KX::ShowFileItem::WriteLocker lock(scene.setup.get());
        auto* region = new KX::ProjectionRegion;
        region->setName("Main");
        p->mappings()->appendChild(region);
        manager->projectorMappingsChanged(p);
    }
    EXPECT_NE(manager->threadOf(p), nullptr);
    EXPECT_NE(manager->threadOf(p), before);
    time.whileMoving([&] { manager->rerouteAll(); });
    settle(2);
    const uint64_t samples = devices[0]->counters().samples;
    settle(2);
    const auto c = devices[0]->counters();
    EXPECT_TRUE(c.open && c.started);
    EXPECT_GT(c.samples, samples) << "the device no longer plays";
    EXPECT_EQ(c.opens, 2u);
    EXPECT_EQ(c.closes, 1u);
    EXPECT_EQ(running, std::vector<bool>{true});
}

} // namespace

// The projector manager between threads, with the tree's own lock: a player started and stopped
// on a thread of its own while the main thread edits the projector setup under the write lock
// and tells the manager as the tree model's notifications do. Run under the thread sanitizer too.

#include "engine/model/projectionregion.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/laserdevice_virtual.h"
#include "engine/output/playback/frameplayer.h"
#include "engine/output/playback/projectormanager.h"
#include "tests/output/playback/support/playbackscene.h"
#include "tests/support/lockingobserver.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Ends the program when the test has not finished in time: a deadlock cannot be undone, and a
// hang must fail rather than wait for the test runner's limit.
class Watchdog
{
  public:
    explicit Watchdog(std::chrono::seconds limit)
        : m_thread([this, limit] {
              std::unique_lock<std::mutex> lock(m_mutex);
              if (!m_changed.wait_for(lock, limit, [this] { return m_done; })) {
                  std::fprintf(stderr, "deadlock: the test did not finish within %lld s\n",
                               static_cast<long long>(limit.count()));
                  std::fflush(stderr);
                  std::_Exit(1);
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

  private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_done = false;
    std::thread m_thread;
};

TEST(ProjectorManagerThreads, StopAndStartFromAnotherThreadDuringNotificationsUnderTheWriteLock)
{
    KXTest::LockingObserver tree;  // the show and the setup share one tree lock, as in the program
    KX::DeviceRegistry registry;
    std::vector<KX::VirtualLaserDevice*> lasers;
    KX::VirtualLaserDevice::Config config;
    config.recordSamples = false;
    for (int i = 1; i <= 2; ++i) {
        lasers.push_back(new KX::VirtualLaserDevice("Virtual " + std::to_string(i), config));
        registry.addLaserDevice(lasers.back());
    }
    KXPlaybackTest::Scene scene = KXPlaybackTest::buildScene(2, 16, &registry);
    scene.show->setItemModel(&tree);
    scene.setup->setItemModel(&tree);
    KX::ProjectorManager manager(nullptr, &registry);
    manager.setProjectors(scene.setup.get());
    KX::FramePlayer player;
    player.setProjectorManager(&manager);
    player.setAct(scene.act);
    player.start();
    ASSERT_EQ(manager.threadCount(), 2u);

    Watchdog watchdog(60s);
    std::atomic<bool> done{false};
    std::atomic<int> toggles{0};
    std::thread playing([&] {
        while (!done) {
            player.stop();
            player.start();
            ++toggles;
        }
    });
    const int rounds = 100;
    for (int round = 0; round < rounds; ++round) {
        const unsigned index = unsigned(round % 2);
        KX::Projector* p = scene.projectors[index];
        {
            // A region goes and comes back in one edit (an undo of a cut, say).
            KX::ShowFileItem::WriteLocker lock(scene.setup.get());
            std::unique_ptr<KX::ShowFileItem> main(p->mappings()->takeChild(p->mappings()->findChild("Main")));
            manager.projectorMappingsChanged(p);
            std::this_thread::sleep_for(200us);
            p->mappings()->appendChild(main.release());
            manager.projectorMappingsChanged(p);
            // As a player whose target changed inside the edit asks.
            manager.rerouteAll();
        }
        {
            // The projector goes and comes back, in two edits.
            KX::ShowFileItem::WriteLocker lock(scene.setup.get());
            manager.projectorsAboutToBeRemoved(int(p->index()), int(p->index()));
            std::unique_ptr<KX::ShowFileItem> taken(scene.setup->takeChild(p));
            std::this_thread::sleep_for(200us);
            scene.setup->insertChild(index, taken.release());
        }
        {
            KX::ShowFileItem::WriteLocker lock(scene.setup.get());
            manager.projectorsInserted(int(index), int(index));
            std::this_thread::sleep_for(200us);
        }
    }
    done = true;
    playing.join();
    EXPECT_GT(toggles.load(), 0);
    // Both projectors play again once the edits are over.
    manager.rerouteAll();
    EXPECT_EQ(manager.threadCount(), 2u);
    EXPECT_NE(manager.threadOf(scene.projectors[0]), nullptr);
    EXPECT_NE(manager.threadOf(scene.projectors[1]), nullptr);
    player.stop();
    EXPECT_EQ(manager.threadCount(), 0u);
    for (KX::VirtualLaserDevice* laser : lasers)
        EXPECT_FALSE(laser->counters().open) << laser->name();
    scene.show->setItemModel(nullptr);
    scene.setup->setItemModel(nullptr);
}

} // namespace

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
#include "tests/support/watchdog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

using KXTest::Watchdog;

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

// As the animation editor's laser preview does when its frames or its animation go: inside the
// removal, under the write lock, while the projector threads' passes wait for the read lock and
// another thread starts and stops a show, the preview is stopped, given what is left and started.
// None of it may wait for the manager; the preview never reads what the edit deletes.
TEST(ProjectorManagerThreads, PreviewRestartedUnderTheWriteLockWhileItsFramesAndAnimationGo)
{
    KXTest::LockingObserver tree;
    KX::DeviceRegistry registry;
    std::vector<KX::VirtualLaserDevice*> lasers;
    KX::VirtualLaserDevice::Config config;
    config.recordSamples = false;
    for (int i = 1; i <= 2; ++i) {
        lasers.push_back(new KX::VirtualLaserDevice("Virtual " + std::to_string(i), config));
        registry.addLaserDevice(lasers.back());
    }
    KXPlaybackTest::Scene scene = KXPlaybackTest::buildScene(2, 16, &registry);
    const int frames = 24;
    for (int i = 1; i < frames; ++i) {
        auto* frame = new KX::Frame;
        KXTimelineTest::addLine(*frame, KXPlaybackTest::polygon(8 + i, 9000.0));
        scene.animation->frames()->appendChild(frame);
    }
    scene.show->setItemModel(&tree);
    scene.setup->setItemModel(&tree);
    KX::ProjectorManager manager(nullptr, &registry);
    manager.setProjectors(scene.setup.get());
    auto allFrames = [&scene] {
        std::vector<uint32_t> order(scene.animation->frames()->childCount());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = uint32_t(i);
        return order;
    };
    KX::FramePlayer preview;
    preview.setProjectorManager(&manager);
    preview.setTargetName("Main");
    preview.setFrameRate(1000.0);
    preview.setSequence(scene.animation, allFrames());
    preview.start();
    ASSERT_EQ(manager.threadCount(), 2u);
    KX::FramePlayer show;
    show.setProjectorManager(&manager);
    show.setAct(scene.act);

    Watchdog watchdog(60s);
    std::atomic<bool> done{false};
    std::thread playing([&] {
        while (!done) {
            show.start();
            show.stop();
        }
    });
    for (int round = 0; round + 1 < frames; ++round) {
        KX::ShowFileItem::WriteLocker lock(scene.show.get());
        std::this_thread::sleep_for(300us);
        preview.stop();
        if (round % 3 != 2) {
            delete scene.animation->frames()->takeChild(scene.animation->frames()->child(0));
            preview.setSequence(scene.animation, allFrames());
            preview.start();
        }
        std::this_thread::sleep_for(300us);
    }
    {
        // The animation goes: the preview lets it go first.
        KX::ShowFileItem::WriteLocker lock(scene.show.get());
        std::this_thread::sleep_for(300us);
        preview.setSequence(nullptr, {});
        preview.stop();
        preview.start();
        delete scene.animation->parent()->takeChild(scene.animation);
        scene.animation = nullptr;
        scene.frame = nullptr;
    }
    // The threads go on rendering the preview without an animation.
    std::this_thread::sleep_for(20ms);
    done = true;
    playing.join();
    EXPECT_TRUE(manager.hasSources());
    {
        KX::ShowFileItem::WriteLocker lock(scene.show.get());
        preview.stop();
    }
    // The stop was handed over to the end of the edit.
    EXPECT_FALSE(manager.hasSources());
    EXPECT_EQ(manager.threadCount(), 0u);
    for (KX::VirtualLaserDevice* laser : lasers)
        EXPECT_FALSE(laser->counters().open) << laser->name();
    scene.show->setItemModel(nullptr);
    scene.setup->setItemModel(nullptr);
}

} // namespace

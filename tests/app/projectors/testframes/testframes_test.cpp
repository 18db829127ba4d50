/*
 * Drives Settings::TestFrames through its states Off, Armed and Showing and checks what it leaves
 * in the projector manager. A pattern sent with testFrame is copied and played by a FramePlayer,
 * which registers as a source with the manager; the manager in turn has a thread for a projector
 * that is being served. The tests therefore look at both sides: the state and player of
 * TestFrames, and hasSources and threadOf of the manager. One test repeats this while a tree write
 * lock is held and a second player competes, and the last checks the ready-made circle sequence.
 */
#include "app/projectors/testframes/testframes.h"

#include "app/projectors/testframes/geometrytestframe.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/model/projectionregion.h"
#include "engine/model/projectors.h"
#include "engine/model/typeids.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/laserdevice_virtual.h"
#include "engine/output/playback/frameplayer.h"
#include "engine/output/playback/projectormanager.h"
#include "engine/output/projector/projector.h"
#include "tests/model/timeline/support/timelinefixtures.h"
#include "tests/support/lockingobserver.h"
#include "tests/support/watchdog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using State = Settings::TestFrames::State;

// Adds a projector with a single mapping region, whose name is the target that the projector
// answers to. The returned pointer is borrowed: the projector has become a child of setup.
KX::Projector* addProjector(KX::Projectors& setup, const std::string& name, const std::string& mapping)
{
    auto* projector = new KX::Projector;
    projector->setName(name);
    auto* region = new KX::ProjectionRegion;
    region->setName(mapping);
    projector->mappings()->appendChild(region);
    setup.appendChild(projector);
    return projector;
}

// Two projectors under a projector manager without devices: "Left" maps the default target,
// "Right" only the bus "Main".
class TestFramesTest : public ::testing::Test
{
  protected:
    // The projectors are complete, mappings included, before the manager is given the tree. Types
    // are registered before any sequence or test frame is built.
    void SetUp() override
    {
        KXTimelineTest::registerAllTypes();
        left = addProjector(setup, "Left", Settings::TestFrames::DefaultTarget);
        right = addProjector(setup, "Right", "Main");
        manager.setProjectors(&setup);
        grid = std::make_unique<KX::Sequence>();
        // The frames container takes over the released frame, so grid owns it from here on.
        grid->frames()->appendChild(Settings::geometryTestFrame().release());
    }
    // The test frames go first, while the manager they point to still has its projectors. Only
    // then is the tree taken away from the manager.
    void TearDown() override
    {
        frames.reset();
        manager.setProjectors(nullptr);
    }

    // The order of these members matters: the manager is built with the registry's address and
    // frames with the manager's. Destruction runs the other way round, so the manager goes before
    // the projector tree and the registry.
    KX::DeviceRegistry registry;
    KX::Projectors setup;
    KX::ProjectorManager manager{nullptr, &registry};
    KX::Projector* left = nullptr;
    KX::Projector* right = nullptr;
    std::unique_ptr<KX::Sequence> grid;
    std::unique_ptr<Settings::TestFrames> frames = std::make_unique<Settings::TestFrames>(&manager);
};

// The steps form one continuous sequence, each starting from the state the previous one left, so
// they cannot be reordered on their own.
TEST_F(TestFramesTest, OffArmedShowing)
{
    struct Step
    {
        const char* what;
        int action; // 0 switch on, 1 switch off, 2 show on Left, 3 take off
        State state;
        bool managerHasSource;
    };
    // A pattern sent while off is dropped and not remembered: the next step switches on and
    // reaches only Armed. In the same way, switching off while showing forgets the pattern, so
    // switching on again gives Armed and not Showing.
    const Step steps[] = {
        {"a pattern while off", 2, State::Off, false}, {"switched on", 0, State::Armed, false},
        {"a pattern", 2, State::Showing, true},        {"taken off", 3, State::Armed, false},
        {"another pattern", 2, State::Showing, true},  {"switched off while showing", 1, State::Off, false},
        {"switched on again", 0, State::Armed, false},
    };
    EXPECT_EQ(frames->state(), State::Off);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        switch (s.action) {
        case 0:
            frames->setEnabled(true);
            break;
        case 1:
            frames->setEnabled(false);
            break;
        case 2:
            frames->testFrame(left, grid.get(), std::string(), false);
            break;
        default:
            frames->testFrame(left, nullptr, std::string(), false);
            break;
        }
        EXPECT_EQ(frames->state(), s.state);
        // Player and sequence exist exactly while a pattern shows; in Off and Armed both are null.
        EXPECT_EQ(frames->player() != nullptr, s.state == State::Showing);
        EXPECT_EQ(frames->sequence() != nullptr, s.state == State::Showing);
        EXPECT_EQ(manager.hasSources(), s.managerHasSource);
    }
}

// The inner scope destroys the sent sequence while the pattern still shows, so everything read
// afterwards must come from the copy.
TEST_F(TestFramesTest, OnePlayerMovesBetweenProjectorsAndPlaysItsOwnCopy)
{
    frames->setEnabled(true);
    {
        auto sent = std::make_unique<KX::Sequence>();
        sent->frames()->appendChild(Settings::geometryTestFrame().release());
        frames->testFrame(left, sent.get(), std::string(), false);
        EXPECT_NE(frames->sequence(), sent.get());
    }
    // The sender's sequence is gone; the copy plays on.
    ASSERT_NE(frames->sequence(), nullptr);
    EXPECT_EQ(frames->sequence()->frames()->childCount(), 1u);
    KX::FramePlayer* player = frames->player();
    EXPECT_EQ(player->projector(), left);
    // An empty bus name stands for the default target.
    EXPECT_EQ(player->targetNames(), std::vector<std::string>{Settings::TestFrames::DefaultTarget});
    EXPECT_NE(manager.threadOf(left), nullptr);

    frames->testFrame(right, grid.get(), "Main", true);
    // The same player object is moved to the other projector, not replaced. The old projector must
    // lose its thread in the same call, or both would go on being served.
    EXPECT_EQ(frames->player(), player);
    EXPECT_EQ(player->projector(), right);
    EXPECT_EQ(frames->projector(), right);
    EXPECT_EQ(player->targetNames(), std::vector<std::string>{"Main"});
    // This is the last argument of testFrame, passed on to the player; it is read through load.
    EXPECT_TRUE(player->skipRegionGeometry.load());
    EXPECT_NE(manager.threadOf(right), nullptr);
    EXPECT_EQ(manager.threadOf(left), nullptr);

    // A page's clearing call takes the pattern off whichever projector shows it.
    frames->testFrame(left, nullptr, std::string(), false);
    EXPECT_EQ(frames->state(), State::Armed);
    EXPECT_FALSE(manager.hasSources());
}

// Showing describes TestFrames and not the projector: the state is reached even when no mapping
// matches. Whether the projector takes part is seen from the manager having a thread for it.
TEST_F(TestFramesTest, OnlyAProjectorWithTheTargetsMappingShowsIt)
{
    struct Case
    {
        const char* what;
        bool onRight;
        std::string bus;
        bool shown;
    };
    const Case cases[] = {
        {"default target on Left", false, "", true},
        {"default target on Right, which has no such mapping", true, "", false},
        {"Main on Right", true, "Main", true},
        {"Main on Left, which has no such mapping", false, "Main", false},
    };
    frames->setEnabled(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KX::Projector* target = c.onRight ? right : left;
        frames->testFrame(target, grid.get(), c.bus, false);
        EXPECT_EQ(frames->state(), State::Showing);
        EXPECT_EQ(manager.threadOf(target) != nullptr, c.shown);
        // Taking the pattern off between cases makes each one start from Armed, so a thread left
        // by the previous case cannot count for this one.
        frames->takeOff();
    }
}

// The answer is yes for the showing projector itself and for an item above it in the tree. A
// sibling, a child of the projector and null all give no, and after takeOff nothing holds it any
// more.
TEST_F(TestFramesTest, KnowsWhichItemsHoldItsProjector)
{
    frames->setEnabled(true);
    EXPECT_FALSE(frames->showsWithin(&setup));
    frames->testFrame(right, grid.get(), "Main", false);
    EXPECT_FALSE(frames->showsWithin(left));
    EXPECT_FALSE(frames->showsWithin(right->mappings()));
    EXPECT_FALSE(frames->showsWithin(nullptr));
    EXPECT_TRUE(frames->showsWithin(right));
    EXPECT_TRUE(frames->showsWithin(&setup));
    frames->takeOff();
    EXPECT_FALSE(frames->showsWithin(right));
    EXPECT_EQ(frames->projector(), nullptr);
}

// The mapping page's current cell moves inside a removal, under the tree's write lock, and takes
// the pattern off while the laser's pass waits for the read lock and another player starts and
// stops: nothing waits for the manager there, and the player and its copy live until the edit
// ends.
TEST_F(TestFramesTest, TakenOffUnderTheWriteLockWhileTheLaserPlays)
{
    KXTest::LockingObserver tree;
    KX::VirtualLaserDevice::Config config;
    config.recordSamples = false;
    auto* laser = new KX::VirtualLaserDevice("Virtual 1", config);
    registry.addLaserDevice(laser);
    // Only this test gives a projector a device, so that a real output pass runs against the lock.
    left->setDeviceName("Virtual 1", &registry);
    // The tree observer is local while setup belongs to the fixture, so it is detached again in
    // the last line, before it goes out of scope.
    setup.setItemModel(&tree);
    frames->setEnabled(true);
    // A deadlock would otherwise block the test for good; the limit is far above the few
    // milliseconds the rounds sleep in total.
    KXTest::Watchdog watchdog(std::chrono::seconds(60));
    KX::FramePlayer other;
    other.setProjectorManager(&manager);
    other.setTargetName(Settings::TestFrames::DefaultTarget);
    other.setSequence(grid.get(), {0});
    // Shared with the playing thread, hence atomic. The thread captures other by reference, so it
    // has to be joined before this function returns.
    std::atomic<bool> done{false};
    std::thread playing([&] {
        while (!done) {
            other.start();
            other.stop();
        }
    });
    // Odd rounds show the pattern before taking the lock and even rounds while holding it, so both
    // orders run ten times.
    for (int round = 0; round < 20; ++round) {
        // Shown inside the same edit, or before it.
        if (round % 2)
            frames->testFrame(left, grid.get(), std::string(), false);
        {
            KX::ShowFileItem::WriteLocker lock(&setup);
            if (round % 2 == 0)
                frames->testFrame(left, grid.get(), std::string(), false);
            // Gives the laser's pass and the other player time to run into the held lock before
            // the pattern is taken off.
            std::this_thread::sleep_for(std::chrono::microseconds(500));
            frames->takeOff();
            // Checked with the lock still held: takeOff has to change the state at once, without
            // waiting for the threads that the lock is blocking.
            EXPECT_EQ(frames->state(), State::Armed);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    done = true;
    playing.join();
    other.stop();
    // Looked at only after the competing player has been joined and stopped, since until then it
    // could still be a source itself. No source, no thread and a closed device mean that nothing
    // from the twenty rounds is left over.
    EXPECT_FALSE(manager.hasSources());
    EXPECT_EQ(manager.threadCount(), 0u);
    EXPECT_FALSE(laser->counters().open);
    setup.setItemModel(nullptr);
}

TEST(ProjectorTestSequence, AWhiteCircleOverTheOutputSquare)
{
    KXTimelineTest::registerAllTypes();
    const std::unique_ptr<KX::Sequence> sequence = Settings::TestFrames::createProjectorTestSequence();
    // Appended after the layer every new animation has.
    ASSERT_GE(sequence->layers()->childCount(), 1u);
    auto* layer = static_cast<KX::Layer*>(sequence->layers()->child(sequence->layers()->childCount() - 1));
    EXPECT_EQ(layer->name(), "Testframe");
    EXPECT_EQ(layer->layerId(), 101);
    ASSERT_EQ(sequence->frames()->childCount(), 1u);
    const KX::ShowFileItem* frame = sequence->frames()->child(0);
    EXPECT_EQ(frame->typeId(), int(KX::TypeId::Frame));
    EXPECT_EQ(frame->name(), "Color Mapping Test Frame");
    ASSERT_EQ(frame->childCount(), 1u);
    auto* object = static_cast<const KX::VectorObject*>(frame->child(0));
    EXPECT_EQ(object->layer(), layer);
    ASSERT_EQ(object->childCount(), 1u);
    auto* path = static_cast<const KX::Path*>(object->child(0));
    EXPECT_TRUE(path->isClosed());
    ASSERT_FALSE(path->nodes().empty());
    // Starting from zero works because the circle surrounds the origin, so each extreme lies
    // beyond it. A shape lying to one side would keep a zero here and fail the limits below.
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const KX::PathNode& node : path->nodes()) {
        // Bézier handles carry no colour of their own.
        if (node.isHandle())
            continue;
        EXPECT_EQ(node.colourIn, 0xFFFFFFFFu);
        minX = std::min(minX, node.x);
        maxX = std::max(maxX, node.x);
        minY = std::min(minY, node.y);
        maxY = std::max(maxY, node.y);
    }
    // The output range is not symmetric: its centre is -0.5 and its half width 32767.5. The
    // tolerance of one unit allows for a circle centred on zero.
    EXPECT_NEAR(minX, -32768.0, 1.0);
    EXPECT_NEAR(maxX, 32767.0, 1.0);
    EXPECT_NEAR(minY, -32768.0, 1.0);
    EXPECT_NEAR(maxY, 32767.0, 1.0);
}

} // namespace

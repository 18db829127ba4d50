// The timeline editor repaints its stage and items view only for a change: held, the 10 ms tick
// runs on and paints nothing; a seek or an edit while held repaints.

#include "tests/app/timeline/editor/support/editorfixture.h"
#include "tests/app/timeline/support/guienvironment.h"

#include "tests/support/paintcounter.h"

#include "app/timeline/items/timelinescroll.h"
#include "app/timeline/stage/animateview.h"
#include "app/timeline/transport/transport.h"
#include "engine/output/playback/transportclock.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace KXEditorTest;
// Counts the paint events that reach the viewports of the stage and items views while the
// transport is held, sought, stopped or playing, or the show is edited. Waits run in real time so
// that the Qt timer and repaints get their turn, while show time is moved separately, by advancing
// the services' time or by seeking. Both tests need the demo loaded and shown first, and stop at
// once when that fails.
constexpr int64_t s = 1000000;

class EditorIdleTest : public ::testing::Test, public EditorFixture
{
  public:
    QAction* action(const char* name) const { return window->findChild<QAction*>(QLatin1String(name)); }

    // The demo composition in the shown window; its stage view, null when that failed.
    TimeLine::AnimateView* showDemo()
    {
        if (!demoWritten)
            return nullptr;
        // Success is judged by the show's name, so a failed load gives null instead of paint
        // counts from the wrong composition.
        window->loadFile(demoFile);
        if (showName() != "Demo")
            return nullptr;
        window->resize(1000, 700);
        window->show();
        return window->findChild<TimeLine::AnimateView*>();
    }
};

TEST_F(EditorIdleTest, HeldTheTickPaintsNothingAndAChangeRepaints)
{
    TimeLine::AnimateView* stageView = showDemo();
    ASSERT_NE(stageView, nullptr);
    KXTest::PaintCounter stage(stageView->viewport());
    KXTest::PaintCounter items(window->itemsView()->viewport());

    // One second is played and ticked by hand before the pause, so the hold begins away from the
    // start with the update timer still active.
    action("actionPlay")->trigger();
    services->time.advance(s);
    window->transport()->updateTimerTimeout();
    action("actionPause")->trigger();
    ASSERT_TRUE(window->clock()->held());
    ASSERT_TRUE(window->transport()->updateTimer().isActive());
    QTest::qWait(100);
    // Without this, a counter that sees no paints at all would satisfy the cases that expect none.
    ASSERT_GT(stage.paints, 0) << "the stage view was never painted";

    struct Case
    {
        const char* what;
        void (*change)(EditorIdleTest&);
        bool stageRepaints;
        bool itemsRepaint;
    };
    // Order matters: each case starts from the state the one before it left, and the seek to 3 s
    // sets the position checked after the loop.
    const Case cases[] = {
        {"held, 300 ms of ticks", [](EditorIdleTest&) {}, false, false},
        {"seek while held", [](EditorIdleTest& t) { t.window->transport()->mp3search(TCTime(3 * s)); }, true, true},
        {"held again", [](EditorIdleTest&) {}, false, false},
        {"edit while held", [](EditorIdleTest& t) { t.show()->setName("Edited"); }, true, false},
        {"stopped", [](EditorIdleTest& t) { t.action("actionStop")->trigger(); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Lets out repaints still pending from the previous case before the counters are cleared.
        QTest::qWait(50);
        stage.paints = items.paints = 0;
        c.change(*this);
        QTest::qWait(300);
        // One stray paint is tolerated; repainting on every 10 ms tick would give far more within
        // 300 ms.
        if (c.stageRepaints)
            EXPECT_GE(stage.paints, 1);
        else
            EXPECT_LE(stage.paints, 1);
        if (c.itemsRepaint)
            EXPECT_GE(items.paints, 1);
        else
            EXPECT_LE(items.paints, 1);
    }
    EXPECT_EQ(window->clock()->position(), 3 * s);
}

TEST_F(EditorIdleTest, PlayingTheStageRepaintsOnlyWhereTheFrameIsNotEmpty)
{
    TimeLine::AnimateView* stageView = showDemo();
    ASSERT_NE(stageView, nullptr);
    KXTest::PaintCounter stage(stageView->viewport());
    action("actionPlay")->trigger();

    // The demo draws its square over [0, 2 s) and nothing on the laser after 6 s.
    struct Case
    {
        const char* what;
        int64_t from;
        bool repaints;
    };
    const Case cases[] = {
        {"the square moves", 500000, true},
        {"nothing is drawn", 7 * s, false},
        {"the square again", 1 * s, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window->transport()->mp3search(TCTime(c.from));
        QTest::qWait(50);
        stage.paints = 0;
        // Ten steps of 20 ms play 200 ms of show time, so the cases cover 0.5 to 0.7 s, 7 to 7.2 s
        // and 1 to 1.2 s.
        for (int i = 0; i < 10; ++i) {
            services->time.advance(20000);
            QTest::qWait(30);
        }
        // Proves playback advanced, so a low count at 7 s comes from the empty frame and not from
        // a standing clock.
        EXPECT_GT(window->clock()->position(), c.from);
        if (c.repaints)
            EXPECT_GE(stage.paints, 3);
        else
            EXPECT_LE(stage.paints, 1);
    }
}

} // namespace

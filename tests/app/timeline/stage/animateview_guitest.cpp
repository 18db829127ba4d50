// The stage view's paced repaints on the raster viewport: the playhead asks for frames, and the
// view paints at most one per tick of its frame timer, which stops once nothing is asked for.
#include "app/timeline/stage/animateview.h"
#include "app/timeline/stage/timelinescene.h"

#include "tests/app/timeline/stage/support/stagefixtures.h"
#include "tests/support/paintcounter.h"

#include <QCoreApplication>
#include <QTest>

using TimeLine::AnimateView;
using TimeLine::TimeLineScene;

namespace {

// A shown view on the circle document's stage; paints are counted from a settled start.
struct PacedStage : ::testing::Test
{
    KXStageTest::CircleDocument document;
    KXStageTest::FakeStageHost host;
    TimeLineScene scene{nullptr, nullptr};
    AnimateView view;

    void SetUp() override
    {
        host.position = 2 * KXTimelineTest::s;
        scene.setHost(&host);
        scene.setAct(document.act);
        view.setScene(&scene);
        view.resize(300, 300);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        ASSERT_FALSE(view.usesOpenGL());
        deliver();
    }
    // Posted events only (the repaint requests), not the frame timer.
    static void deliver()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents();
    }
};

TEST_F(PacedStage, ManyPlayheadMovesBetweenTwoTicksMakeOnePaint)
{
    KXTest::PaintCounter paints(view.viewport());
    for (int i = 0; i < 25; ++i) {
        host.position += 10000;
        scene.playheadMoved();
    }
    deliver();
    EXPECT_EQ(paints.paints, 0);
    EXPECT_TRUE(view.frameRequested());

    view.frameTick();
    deliver();
    EXPECT_EQ(paints.paints, 1);
    EXPECT_FALSE(view.frameRequested());
    EXPECT_FALSE(view.paintInFlight());

    // Nothing asked since: the tick paints nothing and the timer stops.
    view.frameTick();
    deliver();
    EXPECT_EQ(paints.paints, 1);
    EXPECT_FALSE(view.pacing());
}

TEST_F(PacedStage, TheFrameTimerRunsAtTheDisplaysIntervalOnlyWhileFramesAreAsked)
{
    EXPECT_FALSE(view.pacing());
    const int interval = view.frameIntervalMs();
    EXPECT_GE(interval, 2);
    EXPECT_LE(interval, 50);
    view.requestFrame();
    EXPECT_TRUE(view.pacing());
    view.frameTick();
    view.frameTick();
    EXPECT_FALSE(view.pacing());
}

TEST_F(PacedStage, AHiddenViewIsNotPaintedForThePlayhead)
{
    KXTest::PaintCounter paints(view.viewport());
    view.hide();
    scene.playheadMoved();
    view.frameTick();
    deliver();
    EXPECT_EQ(paints.paints, 0);
    EXPECT_FALSE(view.paintInFlight());
    EXPECT_FALSE(view.frameRequested());
}

TEST_F(PacedStage, AnEditStillRepaintsAtOnce)
{
    KXTest::PaintCounter paints(view.viewport());
    scene.update();
    // The scene reports its change through the event loop.
    QCoreApplication::processEvents();
    deliver();
    EXPECT_GE(paints.paints, 1);
    const QImage image = view.viewport()->grab().toImage();
    EXPECT_TRUE(KXTimelineGuiTest::saveScreenshot(image, QStringLiteral("animateview-paced-raster")));
}

} // namespace

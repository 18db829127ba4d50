#include "app/timeline/stage/animateview.h"
#include "app/timeline/stage/timelinescene.h"

#include "tests/app/timeline/stage/support/stagefixtures.h"

#include "app/timeline/stage/previewbackgrounditem.h"
#include "engine/model/previewprojector.h"
#include "engine/model/projectionregion.h"
#include "engine/output/projector/projector.h"

#include <QOpenGLWidget>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using TimeLine::AnimateView;
using TimeLine::TimeLineScene;

namespace {

// The stage needs no session bus, and libdbus keeps a buffer of its connection that the leak
// check at exit would report; set before the application object connects.
[[maybe_unused]] const bool noSessionBus = qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");

TEST(AnimateView, GLViewportShowsTheStage)
{
    if (!AnimateView::openGLAvailable())
        GTEST_SKIP() << "no OpenGL context can be made on this display";
    KXStageTest::CircleDocument document;
    KXStageTest::FakeStageHost host;
    host.position = 2 * KXTimelineTest::s;
    // The setup's projector shows the bus "Main" (the clip, on no bus of its own, plays on
    // every bus) with its screen on: the preview draws the circle there.
    auto* setup = document.root->firstChildOfType(KX::TypeId::Projectors);
    auto* projector = dynamic_cast<KX::Projector*>(setup->child(0));
    ASSERT_NE(projector, nullptr);
    auto* region = new KX::ProjectionRegion;
    region->setName("Main");
    projector->mappings()->appendChild(region);
    auto* preview = dynamic_cast<KX::PreviewProjector*>(projector->previews()->child(0));
    ASSERT_NE(preview, nullptr);
    preview->showScreen = true;
    TimeLineScene scene(nullptr, nullptr);
    scene.setHost(&host);
    scene.setAct(document.act);
    AnimateView view;
    ASSERT_TRUE(view.usesOpenGL());
    auto* gl = qobject_cast<QOpenGLWidget*>(view.viewport());
    ASSERT_NE(gl, nullptr);
    view.setScene(&scene);
    view.resize(400, 400);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QTest::qWait(50);
    // The pixels on the display: QWidget::grab does not see what the view paints on a GL viewport.
    const QImage image = view.screen()->grabWindow(view.winId()).toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(KXTimelineGuiTest::saveScreenshot(image, QStringLiteral("animateview-gl")));
    // The circle on the projection screen, drawn by the OpenGL preview.
    bool green = false;
    for (int y = 0; y < image.height() && !green; ++y)
        for (int x = 0; x < image.width() && !green; ++x) {
            const QColor c = image.pixelColor(x, y);
            green = c.green() > 120 && c.red() < 120 && c.blue() < 120;
        }
    EXPECT_TRUE(green);
    EXPECT_TRUE(scene.backgroundItem()->isInitialised());

    // Moving the view to another parent makes a new context; the background is rebuilt.
    view.recreateBackgroundItem();
    EXPECT_NE(scene.backgroundItem(), nullptr);
}

// An OpenGL frame is in flight until it was swapped: ticks meanwhile paint nothing more, and the
// newest request is painted after it.
TEST(AnimateView, AFrameIsNotPaintedWhileThePreviousOneIsOnItsWayToTheScreen)
{
    if (!AnimateView::openGLAvailable())
        GTEST_SKIP() << "no OpenGL context can be made on this display";
    KXStageTest::CircleDocument document;
    KXStageTest::FakeStageHost host;
    host.position = 2 * KXTimelineTest::s;
    TimeLineScene scene(nullptr, nullptr);
    scene.setHost(&host);
    scene.setAct(document.act);
    AnimateView view;
    ASSERT_TRUE(view.usesOpenGL());
    auto* gl = qobject_cast<QOpenGLWidget*>(view.viewport());
    ASSERT_NE(gl, nullptr);
    view.setScene(&scene);
    view.resize(300, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QSignalSpy swapped(gl, &QOpenGLWidget::frameSwapped);
    QTest::qWait(100);

    scene.playheadMoved();
    view.frameTick();
    EXPECT_TRUE(view.paintInFlight());
    // Asked again before the first one reached the screen: that tick is skipped.
    host.position += 40000;
    scene.playheadMoved();
    view.frameTick();
    EXPECT_TRUE(view.frameRequested());
    swapped.clear();
    ASSERT_TRUE(swapped.wait(5000));
    EXPECT_FALSE(view.paintInFlight());
    // The frame timer paints the waiting request on its own.
    for (int i = 0; i < 100 && view.frameRequested(); ++i)
        QTest::qWait(20);
    EXPECT_FALSE(view.frameRequested());
}

TEST(AnimateView, RasterViewportWithoutOpenGL)
{
    if (AnimateView::openGLAvailable())
        GTEST_SKIP() << "OpenGL is available here; the raster fallback is covered offscreen";
    AnimateView view;
    EXPECT_FALSE(view.usesOpenGL());
    EXPECT_EQ(qobject_cast<QOpenGLWidget*>(view.viewport()), nullptr);
}

} // namespace

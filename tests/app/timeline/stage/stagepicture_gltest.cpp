// The stage view's picture of a busy stage (8 projectors, screens, beams through haze, accents,
// glow, icons and outlines at 960 x 540) against a picture stored from an earlier build. The
// stored picture was rendered by Mesa's software rasteriser (llvmpipe), which gives the same
// pixels run after run; other renderers round differently, so there it is not compared.
#include "app/preview/previewpainter.h"
#include "app/timeline/stage/animateview.h"
#include "app/timeline/stage/previewbackgrounditem.h"
#include "app/timeline/stage/timelinescene.h"

#include "tests/app/preview/support/previewscene.h"
#include "tests/app/timeline/stage/support/stagefixtures.h"

#include "engine/model/projectors.h"
#include "engine/model/showfile.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <cstdlib>

namespace {

[[maybe_unused]] const bool noSessionBus = qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");

const QString referencePath = QStringLiteral(KX_TEST_DATA_DIR "/app/timeline/stage/busy_stage_llvmpipe.png");

// Paints the view once and waits for the renderer.
void paintOnce(TimeLine::AnimateView& view)
{
    auto* gl = qobject_cast<QOpenGLWidget*>(view.viewport());
    view.viewport()->update();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    gl->makeCurrent();
    gl->context()->functions()->glFinish();
    gl->doneCurrent();
}

TEST(StagePicture, BusyStageLooksAsItDid)
{
    if (!TimeLine::AnimateView::openGLAvailable())
        GTEST_SKIP() << "no OpenGL context can be made on this display";
    KXStageTest::registerStageTypes();
    KXPreviewTest::Stage stage = KXPreviewTest::buildStage(8, 120.0);
    KXPreviewTest::addShowFigures(*stage.scene.frame);
    KX::ShowFile root;
    KXPreviewTest::moveIntoShowFile(stage, root);

    KXStageTest::FakeStageHost host;
    host.position = 1000000;
    TimeLine::TimeLineScene scene(nullptr, nullptr);
    scene.setHost(&host);
    scene.setAct(stage.scene.act);
    TimeLine::AnimateView view;
    view.setScene(&scene);
    view.resize(960, 540);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // A fixed number of paints: each advances the haze and the dither by one step.
    for (int i = 0; i < 8; ++i) {
        host.position = 1000000 + i * 40000;
        paintOnce(view);
    }
    ASSERT_TRUE(scene.backgroundItem()->isInitialised());
    auto* gl = qobject_cast<QOpenGLWidget*>(view.viewport());
    gl->makeCurrent();
    const QString renderer =
        QString::fromLatin1(reinterpret_cast<const char*>(gl->context()->functions()->glGetString(GL_RENDERER)));
    gl->doneCurrent();
    const QImage shown = view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(960, 540));
    EXPECT_TRUE(KXTimelineGuiTest::saveScreenshot(shown, QStringLiteral("stage-busy")));
    if (const char* record = std::getenv("KX_RECORD_STAGE_PICTURE")) {
        ASSERT_TRUE(shown.save(QString::fromLocal8Bit(record), "PNG"));
        GTEST_SKIP() << "picture recorded";
    }
    if (!renderer.contains(QLatin1String("llvmpipe")))
        GTEST_SKIP() << "the stored picture is llvmpipe's; this renderer is " << renderer.toStdString();
    QImage reference(referencePath);
    ASSERT_FALSE(reference.isNull()) << referencePath.toStdString();
    reference = reference.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(reference.size(), shown.size());
    int differing = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < shown.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(reference.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            if (qRed(a[x]) != qRed(b[x]) || qGreen(a[x]) != qGreen(b[x]) || qBlue(a[x]) != qBlue(b[x])) {
                if (differing++ == 0) {
                    firstX = x;
                    firstY = y;
                }
            }
        }
    }
    EXPECT_EQ(differing, 0) << "first at (" << firstX << ", " << firstY << ")";
}

} // namespace

// The timeline editor under a real display server: the window with the demo composition as a
// picture, and the large stage screenshot on the clipboard.

#include "tests/app/timeline/editor/support/editorfixture.h"
#include "app/timeline/stage/animateview.h"
#include "tests/app/timeline/support/guienvironment.h"

#include "app/shell/programstartup.h"
#include "app/timeline/transport/transport.h"
#include "engine/model/showfile.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/timeline/track.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace KXEditorTest;
constexpr int64_t s = 1000000;

// The window needs no session bus, and libdbus keeps a buffer of its connection that the leak
// check at exit would report; set before the application object connects.
[[maybe_unused]] const bool noSessionBus = qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");

class TimeLineEditorGlTest : public ::testing::Test, public EditorFixture
{
  protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            GTEST_SKIP() << "needs a display server (run under xvfb-run)";
    }
};

TEST_F(TimeLineEditorGlTest, WindowWithTheDemoCompositionAsAPicture)
{
    // The demo with two more tracks of clips, so the picture shows several rows.
    KX::ShowFile scratch;
    KXTimelineTest::SmallComposition demo =
        KXTimelineTest::buildSmallComposition(scratch, KXTimelineTest::toneBuffer());
    KX::ShowFileItem* group = demo.trackA->parent();
    for (int i = 0; i < 2; ++i) {
        KX::Track* track = KXTimelineTest::addTrackTo(*group);
        auto* clip = KXTimelineTest::addItem<KX::Clip>(*track, (1 + 2 * i) * s, (4 + 2 * i) * s);
        clip->setName("Extra");
    }
    std::string error;
    ASSERT_EQ(KX::CompositionFile::write(*demo.show, demoFile.toStdString(), ShowFileItemBytes::containerKeys(), error), 0) << error;

    // In the program's look; the style sheet is the application's, so it is taken off again.
    const QString styleSheet = ProgramStartup::programStyleSheet();
    ASSERT_FALSE(styleSheet.isEmpty());
    qApp->setStyleSheet(styleSheet);
    struct Unstyle
    {
        ~Unstyle() { qApp->setStyleSheet(QString()); }
    } unstyle;

    window->loadFile(demoFile);
    ASSERT_EQ(showName(), "Demo");
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->transport()->mp3search(TCTime(2500000));
    QTest::qWait(200);
    // The display's pixels: a grab of the widgets leaves the OpenGL stage view white.
    const QImage picture = window->screen()->grabWindow(window->winId()).toImage();
    EXPECT_EQ(picture.size(), window->size() * window->devicePixelRatioF());
    const QString path = KXTimelineGuiTest::screenshotPath(QStringLiteral("timelineeditor-demo"));
    ASSERT_TRUE(picture.save(path, "PNG"));
    std::printf("screenshot: %s\n", path.toLocal8Bit().constData());
}

TEST_F(TimeLineEditorGlTest, LargeScreenshotPutsA4096SquareOnTheClipboard)
{
    window->loadFile(demoFile);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QApplication::clipboard()->clear();
    form().actionScreenShot->trigger();
    const QImage image = QApplication::clipboard()->image();
    EXPECT_EQ(image.size(), QSize(4096, 4096));
    ASSERT_TRUE(KXTimelineGuiTest::saveScreenshot(image.scaled(512, 512), QStringLiteral("timelineeditor-large-shot")));

    form().actionScreenShotSmall->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().size(),
              form().animateView->size() * form().animateView->devicePixelRatioF());
}

} // namespace

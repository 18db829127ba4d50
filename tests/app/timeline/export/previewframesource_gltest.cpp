// The video export with the real stage preview: what the offscreen renderer draws reaches the
// movie in its size and colours.

#include "tests/app/preview/support/glapplication.h"
#include "tests/app/preview/support/previewscene.h"
#include "tests/io/video/support/moviereader.h"
#include "tests/support/recordingprompt.h"

#include "app/preview/previewimagerenderer.h"
#include "app/timeline/export/previewframesource.h"
#include "app/timeline/export/videoexport.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

#include <gtest/gtest.h>

namespace {

TEST(PreviewFrameSource, TheExportedMovieShowsTheStageTheRendererDraws)
{
    KXPreviewTest::Stage stage = KXPreviewTest::buildStage(2, 120.0);
    KXPreviewTest::addShowFigures(*stage.scene.frame);
    stage.scene.act->startTime = 0;
    stage.scene.act->endTime = 200000;
    {
        PreviewImageRenderer probe;
        probe.setProjectors(stage.scene.setup.get());
        if (!probe.init(QSize(1920, 1080)))
            GTEST_SKIP() << "no OpenGL context: " << probe.errorString().toStdString();
    }
    QTemporaryDir dir;
    KXTest::RecordingPrompt prompt;
    TimeLine::VideoExport exporter(prompt);
    exporter.setFrameSource(std::make_unique<TimeLine::PreviewFrameSource>(stage.scene.setup.get()));
    const QString path = dir.filePath(QStringLiteral("stage.mp4"));
    ASSERT_TRUE(exporter.exportVideo(path, stage.scene.act, nullptr));
    ASSERT_TRUE(prompt.messages.empty()) << prompt.messages[0].text.toStdString();

    // The same picture drawn directly, against the movie's frame 2 at 80 ms.
    PreviewImageRenderer renderer;
    renderer.setProjectors(stage.scene.setup.get());
    ASSERT_TRUE(renderer.init(QSize(1920, 1080)));
    const QImage drawn = renderer.render(stage.scene.act, 80000, 80000);
    // The most colourful spot of the stage, where a mix-up of the channels would show.
    QPoint brightest(drawn.width() / 2, drawn.height() / 2);
    int best = -1;
    // Only where the colour is the same two pixels around, so that the movie's half-size colour
    // planes hold it unmixed.
    auto even = [&drawn](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (drawn.pixel(x + dx, y + dy) != drawn.pixel(x, y))
                    return false;
        return true;
    };
    for (int y = 4; y < drawn.height() - 4; y += 2)
        for (int x = 4; x < drawn.width() - 4; x += 2) {
            const QColor c = drawn.pixelColor(x, y);
            if (!even(x, y))
                continue;
            const int spread =
                std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
            if (spread > best) {
                best = spread;
                brightest = QPoint(x, y);
            }
        }
    ASSERT_GT(best, 60) << "the stage drew nothing coloured";
    const KXTest::DecodedMovie decoded =
        KXTest::decodeMovie(path.toStdString(), brightest.x(), brightest.y());
    ASSERT_EQ(decoded.centres.size(), 5u);
    const QColor expected = drawn.pixelColor(brightest);
    EXPECT_NEAR(decoded.centres[2][0], expected.blue(), 16) << expected.name().toStdString();
    EXPECT_NEAR(decoded.centres[2][1], expected.green(), 16) << expected.name().toStdString();
    EXPECT_NEAR(decoded.centres[2][2], expected.red(), 16) << expected.name().toStdString();
    std::printf("compared at (%d, %d): drawn %s, movie %d %d %d (blue green red)\n", brightest.x(),
                brightest.y(), qPrintable(expected.name()), decoded.centres[2][0], decoded.centres[2][1],
                decoded.centres[2][2]);
}

} // namespace

int main(int argc, char** argv)
{
    return KXPreviewTest::runGlTests<QApplication>(argc, argv);
}

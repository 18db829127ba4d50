#include "app/preview/previewimagerenderer.h"
#include "app/preview/previewpainter.h"
#include "tests/app/preview/support/glapplication.h"
#include "tests/app/preview/support/previewscene.h"

#include <QCoreApplication>
#include <QOpenGLContext>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// This program asks Mesa for a plain OpenGL 2.1 context without B, G, R, A vertex colours: the
// overrides must be in place before the first context of the process is made.
const bool kContextForced = [] {
    setenv("MESA_GL_VERSION_OVERRIDE", "2.1", 1);
    setenv("MESA_EXTENSION_OVERRIDE", "-GL_ARB_vertex_array_bgra -GL_EXT_vertex_array_bgra", 1);
    return true;
}();

struct ChannelSums
{
    long long red = 0, green = 0, blue = 0;
};

// Over the rows from `fromRow` down.
ChannelSums channelSums(const QImage& image, int fromRow = 0)
{
    ChannelSums sums;
    for (int y = fromRow; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            sums.red += qRed(c);
            sums.green += qGreen(c);
            sums.blue += qBlue(c);
        }
    return sums;
}

// The line, its beam and the accent are drawn in their own colours on such a context.
TEST(PreviewPlainTwoPointOne, DrawsTheFrameInItsColoursWithoutBgraVertexColours)
{
    ASSERT_TRUE(kContextForced);
    PreviewImageRenderer probe;
    if (!probe.init(QSize(64, 36)))
        GTEST_SKIP() << "no OpenGL context here: " << probe.errorString().toStdString();
    const QSurfaceFormat format = QOpenGLContext::currentContext()->format();
    if (format.majorVersion() != 2 || format.minorVersion() != 1 ||
        QOpenGLContext::currentContext()->hasExtension("GL_ARB_vertex_array_bgra"))
        GTEST_SKIP() << "the driver did not take the overrides";

    // A red line first: its screen line and beam are red, never blue.
    {
        KXPreviewTest::Stage stage = KXPreviewTest::buildStage(1);
        KXPreviewTest::addLine(*stage.scene.frame, -20000, 20000, 10000, 0xffff0000u);
        PreviewImageRenderer renderer;
        renderer.setProjectors(stage.scene.setup.get());
        ASSERT_TRUE(renderer.init(QSize(480, 270)));
        const QImage image = renderer.render(stage.scene.act, 1000000, 0);
        image.save(QCoreApplication::applicationDirPath() + QStringLiteral("/preview-plain21-red.png"));
        ASSERT_TRUE(renderer.previewPainter().isReady()) << renderer.previewPainter().lastError().toStdString();
        const ChannelSums sums = channelSums(image);
        EXPECT_GT(sums.red, 255 * 200);
        EXPECT_GT(sums.red, 4 * sums.blue);
        EXPECT_GT(sums.red, 4 * sums.green);
    }
    // Then a lone blue accent: blue, never red, below the projector's icon.
    {
        KXPreviewTest::Stage stage = KXPreviewTest::buildStage(1);
        KXPreviewTest::addAccent(*stage.scene.frame, 0, -15000, 0xff0000ffu, 1.0f);
        PreviewImageRenderer renderer;
        renderer.setProjectors(stage.scene.setup.get());
        ASSERT_TRUE(renderer.init(QSize(480, 270)));
        const QImage image = renderer.render(stage.scene.act, 1000000, 0);
        image.save(QCoreApplication::applicationDirPath() + QStringLiteral("/preview-plain21-blue.png"));
        const ChannelSums sums = channelSums(image, image.height() * 2 / 3);
        EXPECT_GT(sums.blue, 255 * 20);
        EXPECT_GT(sums.blue, 4 * sums.red);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    return KXPreviewTest::runGlTests(argc, argv);
}

#include "app/preview/previewimagerenderer.h"
#include "app/preview/previewpainter.h"
#include "tests/app/preview/support/glapplication.h"
#include "tests/app/preview/support/previewscene.h"

#include <QOpenGLContext>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// This program asks Mesa for an OpenGL 2.0 context: the override must be in place before the
// first context of the process is made.
const bool kVersionForced = [] {
    setenv("MESA_GL_VERSION_OVERRIDE", "2.0", 1);
    return true;
}();

TEST(PreviewVersionGate, ForcedTwoPointZeroKeepsThePreviewOff)
{
    ASSERT_TRUE(kVersionForced);
    KXPreviewTest::Stage stage = KXPreviewTest::buildStage(1);
    KXPreviewTest::addLine(*stage.scene.frame, -20000, 20000, 10000, 0xffff0000u);
    PreviewImageRenderer renderer;
    renderer.setProjectors(stage.scene.setup.get());
    if (!renderer.init(QSize(320, 180)))
        GTEST_SKIP() << "no OpenGL context here: " << renderer.errorString().toStdString();
    const QImage image = renderer.render(stage.scene.act, 1000000, 0);
    const QString error = renderer.previewPainter().lastError();
    if (!error.contains(QStringLiteral("2.0")))
        GTEST_SKIP() << "the driver did not take the version override: " << error.toStdString();
    EXPECT_FALSE(renderer.previewPainter().isReady());
    EXPECT_TRUE(error.contains(QStringLiteral("2.1"))) << error.toStdString();
    // The preview draws nothing: the image stays cleared to transparent black.
    ASSERT_EQ(image.size(), QSize(320, 180));
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            ASSERT_EQ(image.pixel(x, y), 0u) << x << "," << y;
}

}  // namespace

int main(int argc, char** argv)
{
    return KXPreviewTest::runGlTests(argc, argv);
}

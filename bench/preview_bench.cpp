// The stage preview through the offscreen renderer: 8 projectors, haze and glow, 960 x 540, as
// the video export drives it. Prints frames per second and the ratio to the aim of 30; also the
// cost of collecting one projector's frame geometry. Needs a display: run under xvfb-run.

#include "app/preview/previewgeometry.h"
#include "app/preview/previewimagerenderer.h"
#include "app/preview/previewpainter.h"
#include "tests/app/preview/support/previewscene.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cmath>
#include <cstdio>

namespace {

constexpr double kAimFps = 30.0;


}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    KXPreviewTest::Stage stage = KXPreviewTest::buildStage(8, 120.0);
    KXPreviewTest::addShowFigures(*stage.scene.frame);
    for (KX::PreviewProjector* p : stage.previews)
        p->target.y = 0.0;

    // Geometry collection alone.
    {
        PreviewGeometry geometry;
        const std::unique_ptr<KX::Frame> frame = stage.scene.projectors[0]->renderShowFrame(*stage.scene.act, 1000000, true);
        const int rounds = 2000;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < rounds; ++i)
            geometry.collectFrame(*frame);
        const double us = double(timer.nsecsElapsed()) / 1000.0 / rounds;
        std::printf("geometry collection: %.1f us per projector frame (%zu points, %zu accent vertices)\n", us,
                    geometry.segmentPoints.size(), geometry.accentVertices.size());
    }

    PreviewImageRenderer renderer;
    renderer.setProjectors(stage.scene.setup.get());
    if (!renderer.init(QSize(960, 540)) || !renderer.previewPainter().isReady()) {
        std::fprintf(stderr, "no usable OpenGL context: %s %s\n", qPrintable(renderer.errorString()),
                     qPrintable(renderer.previewPainter().lastError()));
        return 1;
    }
    for (int i = 0; i < 5; ++i)
        (void)renderer.render(stage.scene.act, 1000000, i * 40000);
    const int frames = 60;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < frames; ++i)
        (void)renderer.render(stage.scene.act, 1000000 + i * 40000, i * 40000);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const double fps = frames / seconds;
    const QImage last = renderer.render(stage.scene.act, 1000000, 0);
    if (argc > 1)
        last.save(QString::fromLocal8Bit(argv[1]));
    std::printf("offscreen preview, 8 projectors, haze and glow, 960x540: %.1f frames/s (aim %.0f, ratio %.2f)\n", fps,
                kAimFps, fps / kAimFps);
    return 0;
}

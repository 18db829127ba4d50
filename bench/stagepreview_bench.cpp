// The timeline window's stage: the stage view (OpenGL viewport) showing 8 projectors with
// haze and glow at 960 x 540, as the user watches it: each frame is the view's whole paint cycle
// (scene items, preview passes, the widget's resolve, the window's compose and swap). Prints the
// median frames per second of several runs, their spread and the ratio to the aim of 30, and the
// share of a frame that the beam pass takes (the same stage with the beams switched off). Needs a
// display: run under xvfb-run (software OpenGL there, whose speed follows the machine's load).

#include "app/preview/previewpainter.h"
#include "app/timeline/stage/animateview.h"
#include "app/timeline/stage/previewbackgrounditem.h"
#include "app/timeline/stage/stagehost.h"
#include "app/timeline/stage/timelinescene.h"
#include "engine/model/projectors.h"
#include "engine/model/showfile.h"
#include "tests/app/preview/support/previewscene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr double kAimFps = 30.0;
constexpr int kFrames = 30;
// Runs of kFrames each; the figures are their medians.
constexpr int kRuns = 7;

class BenchHost : public TimeLine::StageHost
{
  public:
    KX::ProjectionBus* currentBus() const override { return nullptr; }
    int64_t playheadPosition() const override { return position; }
    int64_t position = 1000000;
};


// Seconds per frame of `frames` paints of the view, waiting for the renderer each time.
double secondsPerFrame(TimeLine::AnimateView& view, BenchHost& host, int frames)
{
    auto* gl = qobject_cast<QOpenGLWidget*>(view.viewport());
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < frames; ++i) {
        host.position = 1000000 + i * 40000;
        view.viewport()->update();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        gl->makeCurrent();
        gl->context()->functions()->glFinish();
        gl->doneCurrent();
    }
    return double(timer.nsecsElapsed()) / 1e9 / frames;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

// Seconds per frame of each of kRuns runs.
std::vector<double> runs(TimeLine::AnimateView& view, BenchHost& host)
{
    std::vector<double> seconds;
    for (int run = 0; run < kRuns; ++run)
        seconds.push_back(secondsPerFrame(view, host, kFrames));
    return seconds;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (!TimeLine::AnimateView::openGLAvailable()) {
        std::fprintf(stderr, "no OpenGL context can be made on this display\n");
        return 1;
    }
    KXPreviewTest::Stage stage = KXPreviewTest::buildStage(8, 120.0);
    KXPreviewTest::addShowFigures(*stage.scene.frame);
    KX::ShowFile root;
    KXPreviewTest::moveIntoShowFile(stage, root);

    BenchHost host;
    TimeLine::TimeLineScene scene(nullptr, nullptr);
    scene.setHost(&host);
    scene.setAct(stage.scene.act);
    TimeLine::AnimateView view;
    view.setScene(&scene);
    view.resize(960, 540);
    view.show();
    QElapsedTimer exposure;
    exposure.start();
    while ((!view.windowHandle() || !view.windowHandle()->isExposed()) && exposure.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Warm up: shaders, textures, framebuffers.
    (void)secondsPerFrame(view, host, 5);
    if (!scene.backgroundItem()->isInitialised()) {
        std::fprintf(stderr, "the stage preview was never painted\n");
        return 1;
    }
    PreviewPainter& preview = scene.backgroundItem()->previewPainter();
    const double fogBefore = preview.fogOffset();
    const std::vector<double> withBeamRuns = runs(view, host);
    // Each paint of the preview advances its haze by one step: the frames were really drawn.
    const long painted = std::lround((fogBefore - preview.fogOffset()) / 0.0006640625);
    if (painted < kRuns * kFrames) {
        std::fprintf(stderr, "only %ld of %d frames were painted\n", painted, kRuns * kFrames);
        return 1;
    }
    for (KX::PreviewProjector* p : stage.previews)
        p->showBeams = false;
    (void)secondsPerFrame(view, host, 3);
    const std::vector<double> withoutBeamRuns = runs(view, host);
    if (argc > 1) {
        for (KX::PreviewProjector* p : stage.previews)
            p->showBeams = true;
        (void)secondsPerFrame(view, host, 1);
        QCoreApplication::processEvents();
        view.screen()->grabWindow(view.winId()).save(QString::fromLocal8Bit(argv[1]));
    }
    const double withBeams = median(withBeamRuns);
    const double withoutBeams = median(withoutBeamRuns);
    const double fps = 1.0 / withBeams;
    const auto [fastest, slowest] = std::minmax_element(withBeamRuns.begin(), withBeamRuns.end());
    const double share = withBeams > 0 ? std::max(0.0, 1.0 - withoutBeams / withBeams) : 0.0;
    std::printf("stage view, 8 projectors, haze and glow, 960x540: %.1f frames/s, median of %d runs of %d frames "
                "(runs %.1f to %.1f; aim %.0f, ratio %.2f); beam pass %.0f %% of a frame (%.1f ms of %.1f ms)\n",
                fps, kRuns, kFrames, 1.0 / *slowest, 1.0 / *fastest, kAimFps, fps / kAimFps, 100.0 * share,
                1000.0 * (withBeams - withoutBeams), 1000.0 * withBeams);
    return 0;
}

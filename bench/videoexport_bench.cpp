// The video export: the movie writer alone on 250 BGRA 1920 x 1080 frames with their audio
// (aim: at least 25 frames per second), then the whole export of the preview benchmark's stage
// for 10 s under whatever OpenGL there is (printed, no aim). The second part needs a display:
// run under xvfb-run; without one it says so. For the aim's 8 cores: taskset -c 0-7.

#include "app/timeline/export/previewframesource.h"
#include "app/timeline/export/videoexport.h"
#include "engine/io/audio/audiobuffer.h"
#include "engine/io/video/videofilewriter.h"
#include "tests/app/preview/support/previewscene.h"
#include "tests/support/recordingprompt.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sched.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr double kAimFps = 25.0;
constexpr int kFrames = 250;

// The cores this process may run on (taskset -c 0-7 gives the aim's 8).
int usableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
}

// A dark stage with a few moving coloured bands, so the encoder has real work per frame.
void paintFrame(std::vector<uint8_t>& bgra, int frame)
{
    const int w = 1920, h = 1080;
    for (int y = 0; y < h; ++y) {
        uint8_t* row = bgra.data() + size_t(y) * w * 4;
        for (int x = 0; x < w; ++x) {
            const int band = ((x + frame * 7) / 40 + (y + frame * 3) / 60) % 9;
            row[4 * x] = uint8_t(band == 1 ? 230 : (x ^ y) & 15);
            row[4 * x + 1] = uint8_t(band == 4 ? 200 : 0);
            row[4 * x + 2] = uint8_t(band == 7 ? 255 : (x + frame) & 7);
            row[4 * x + 3] = 255;
        }
    }
}

int writerAlone(const QString& folder)
{
    std::vector<std::vector<uint8_t>> pictures(10, std::vector<uint8_t>(size_t(1920) * 1080 * 4));
    for (int i = 0; i < 10; ++i)
        paintFrame(pictures[size_t(i)], i * 25);
    KX::AudioBuffer block(44100, 1764, 2);
    KX::VideoFileWriter writer;
    const std::string path = QDir(folder).filePath(QStringLiteral("writer.mp4")).toStdString();
    QElapsedTimer timer;
    timer.start();
    if (!writer.open(path)) {
        std::fprintf(stderr, "writer: %s\n", writer.errorString().c_str());
        return 1;
    }
    for (int i = 0; i < kFrames; ++i) {
        for (uint32_t s = 0; s < block.frames(); ++s)
            block.samples()[2 * s] = block.samples()[2 * s + 1] =
                float(0.4 * std::sin(2.0 * 3.14159265358979 * 440.0 * double(i * 1764 + s) / 44100.0));
        if (!writer.appendImage(pictures[size_t(i % 10)].data(), 1920, 1080, 1920 * 4, i) ||
            !writer.appendAudio(block, int64_t(i) * 1764)) {
            std::fprintf(stderr, "writer: %s\n", writer.errorString().c_str());
            return 1;
        }
    }
    if (!writer.finish()) {
        std::fprintf(stderr, "writer: %s\n", writer.errorString().c_str());
        return 1;
    }
    const double fps = kFrames / (double(timer.nsecsElapsed()) / 1e9);
    std::printf(
        "movie writer alone, %d BGRA 1920x1080 frames with audio, %d cores: %.1f frames/s (aim at least "
        "%.0f): ratio %.2f\n",
        kFrames, usableCores(), fps, kAimFps, fps / kAimFps);
    return 0;
}

void wholeExport(const QString& folder)
{
    KXPreviewTest::Stage stage = KXPreviewTest::buildStage(8, 120.0);
    KXPreviewTest::addShowFigures(*stage.scene.frame);
    stage.scene.act->startTime = 0;
    stage.scene.act->endTime = 10000000;
    KXTest::RecordingPrompt prompt;
    TimeLine::VideoExport exporter(prompt);
    exporter.setFrameSource(std::make_unique<TimeLine::PreviewFrameSource>(stage.scene.setup.get()));
    int written = 0;
    exporter.setFrameWritten([&written](int n) { written = n; });
    QElapsedTimer timer;
    timer.start();
    const bool ok =
        exporter.exportVideo(QDir(folder).filePath(QStringLiteral("export.mp4")), stage.scene.act, nullptr);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (!ok || written == 0) {
        std::printf("whole export: not run (%s)\n",
                    prompt.messages.empty() ? "no frames"
                                            : qPrintable(prompt.messages.back().text.simplified()));
        return;
    }
    std::printf("whole export, 8 projectors, 1920x1080, %d frames under this OpenGL: %.1f frames/s (printed, "
                "no aim)\n",
                written, written / seconds);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    const int rc = writerAlone(folder.path());
    wholeExport(folder.path());
    return rc;
}

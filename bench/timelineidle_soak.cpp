// The timeline editor window as the program opens it, on its empty composition: the process's
// CPU time per wall second while the transport is stopped, paused and playing, and how often
// the stage view and the items view painted. Each phase lasts the given number of seconds (5 by
// default, the first argument). The aim is paused under 2 % of one core; the ratio to it is
// printed. Run it under xvfb-run (QT_QPA_PLATFORM=xcb) for the OpenGL stage, or offscreen for the
// raster one. No sound card, MIDI port or laser is used.
#include "app/shell/programstartup.h"
#include "app/shell/shellenvironment.h"
#include "app/shell/vantorelmain.h"
#include "app/showtree/showfilemodel.h"
#include "app/timeline/editor/vantorelmainservices.h"
#include "app/timeline/items/timelinescroll.h"
#include "app/timeline/stage/animateview.h"
#include "engine/io/audio/devices/fake/audiobackend_fake.h"
#include "engine/io/midi/loopback/midibackend_loopback.h"
#include "engine/output/devices/deviceregistry.h"
#include "tests/support/paintcounter.h"
#include "tests/support/recordingprompt.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

// Fontconfig keeps a cache for the life of the process; the leak checker need not report it.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

namespace {

constexpr double kPausedAim = 0.02; // of one core

double processCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void runEventLoop(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Phase
{
    double cpuPerWallSecond = 0;
    double stagePaintsPerSecond = 0;
    double itemsPaintsPerSecond = 0;
};

Phase measure(double seconds, KXTest::PaintCounter& stage, KXTest::PaintCounter& items)
{
    // Let what the last transport change queued settle first. A real event loop, not a
    // processEvents poll, which would itself keep a core busy.
    runEventLoop(300);
    stage.paints = items.paints = 0;
    const double cpu0 = processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    runEventLoop(int(seconds * 1000));
    const double elapsed = double(wall.nsecsElapsed()) * 1e-9;
    Phase p;
    p.cpuPerWallSecond = (processCpuSeconds() - cpu0) / elapsed;
    p.stagePaintsPerSecond = stage.paints / elapsed;
    p.itemsPaintsPerSecond = items.paints / elapsed;
    return p;
}

void print(const char* name, const Phase& p)
{
    std::printf("%-8s CPU %6.1f %% of one core   stage paints %6.1f/s   items view paints %6.1f/s\n", name,
                p.cpuPerWallSecond * 100, p.stagePaintsPerSecond, p.itemsPaintsPerSecond);
}

} // namespace

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
    if (!(seconds > 0)) {
        std::fprintf(stderr, "usage: %s [seconds per phase]\n", argv[0]);
        return 2;
    }
    QStandardPaths::setTestModeEnabled(true);
    // Kept until the process ends: deleting it leaks what the offscreen platform made.
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
    ProgramStartup::registerResources();
    ProgramStartup::registerShowTypes();
    ShowFileModel::createTypeIcons();

    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    QSettings settings(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    KXTest::RecordingPrompt prompt;
    KX::DeviceRegistry::setInstance(new KX::DeviceRegistry);

    ShellEnvironment environment;
    environment.settings = &settings;
    environment.prompt = &prompt;
    environment.dataFolder = folder.filePath(QStringLiteral("data"));
    environment.windows.timeLineEditor = &TimeLine::createTimeLineEditor;
    environment.audioBackend = [] { return std::unique_ptr<KX::AudioBackend>(new KX::FakeAudioBackend); };
    environment.midiBackend = [] { return std::unique_ptr<KX::MidiBackend>(new KX::LoopbackMidiBackend); };
    auto controller = std::make_unique<VantorelMain>(std::move(environment));

    QWidget* editor = controller->timeLineEditor();
    auto* stageView = editor ? editor->findChild<TimeLine::AnimateView*>() : nullptr;
    auto* itemsView = editor ? editor->findChild<TimeLine::TimeLineScroll*>() : nullptr;
    auto* play = editor ? editor->findChild<QAction*>(QStringLiteral("actionPlay")) : nullptr;
    auto* pause = editor ? editor->findChild<QAction*>(QStringLiteral("actionPause")) : nullptr;
    auto* stop = editor ? editor->findChild<QAction*>(QStringLiteral("actionStop")) : nullptr;
    auto* loop = editor ? editor->findChild<QAction*>(QStringLiteral("actionLoop")) : nullptr;
    if (!stageView || !itemsView || !play || !pause || !stop || !loop) {
        std::fprintf(stderr, "the timeline editor or its views and actions were not found\n");
        return 1;
    }
    editor->resize(1280, 800);
    editor->show();
    KXTest::PaintCounter stagePaints(stageView->viewport());
    KXTest::PaintCounter itemsPaints(itemsView->viewport());

    std::printf("timeline editor on an empty composition, platform %s, stage %s, %.1f s per phase\n",
                qPrintable(QGuiApplication::platformName()), stageView->usesOpenGL() ? "OpenGL" : "raster",
                seconds);
    const Phase stopped = measure(seconds, stagePaints, itemsPaints);
    // Loop on: a short composition keeps playing for the whole phase.
    if (!loop->isChecked())
        loop->trigger();
    play->trigger();
    const Phase playing = measure(seconds, stagePaints, itemsPaints);
    const bool played = !stop->isChecked();
    pause->trigger();
    const Phase paused = measure(seconds, stagePaints, itemsPaints);
    stop->trigger();

    print("stopped", stopped);
    print("playing", playing);
    print("paused", paused);
    if (!played)
        std::printf("note: the transport had stopped by itself before the end of the playing phase\n");
    std::printf("paused: %.2f %% of one core, %.2f x the aim of %.0f %%\n", paused.cpuPerWallSecond * 100,
                paused.cpuPerWallSecond / kPausedAim, kPausedAim * 100);

    controller.reset();
    VantorelMain::clearInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ShowFileModel::freeTypeIcons();
    return 0;
}

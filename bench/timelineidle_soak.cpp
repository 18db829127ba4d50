// The timeline editor window as the program opens it, on its empty composition: the process's
// CPU time per wall second while the transport is stopped, paused and playing, and how often
// the stage view and the items view painted. Each phase lasts the given number of seconds (5 by
// default, the first argument). The aim is paused under 2 % of one core; the ratio to it is
// printed. Then the demo composition plays in a loop with its beams: the user-interface thread's
// share of a core (aim: under 50 %) and how late the event loop answers and a menu opens (aim:
// within 100 ms), each with its ratio to the aim. Run it under xvfb-run (QT_QPA_PLATFORM=xcb) for
// the OpenGL stage, or offscreen for the raster one. No sound card, MIDI port or laser is used.
#include "app/shell/programstartup.h"
#include "app/shell/shellenvironment.h"
#include "app/shell/vantorelmain.h"
#include "app/showtree/showfilemodel.h"
#include "app/timeline/editor/timelineeditor.h"
#include "engine/output/playback/transportclock.h"
#include "app/timeline/items/timelinescroll.h"
#include "app/timeline/stage/animateview.h"
#include "engine/io/audio/devices/fake/audiobackend_fake.h"
#include "engine/io/midi/loopback/midibackend_loopback.h"
#include "engine/model/projectionregion.h"
#include "engine/model/projectors.h"
#include "engine/model/typeids.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/projector/projector.h"
#include "tests/support/paintcounter.h"
#include "tests/support/recordingprompt.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

// Fontconfig keeps a cache for the life of the process; the leak checker need not report it.
extern "C" __attribute__((used)) const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

namespace {

constexpr double kPausedAim = 0.02;   // of one core
constexpr double kUiThreadAim = 0.50; // of one core, while the demo plays
constexpr double kAnswerAimMs = 100.0;

double cpuSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double processCpuSeconds()
{
    return cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
}

// Called on the user-interface thread.
double uiThreadCpuSeconds()
{
    return cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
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
    double uiThreadPerWallSecond = 0;
    double stagePaintsPerSecond = 0;
    double itemsPaintsPerSecond = 0;
    // How late a timer asked for every 50 ms ran, in ms.
    double lateMax = 0;
    double late95 = 0;
};

Phase measure(double seconds, KXTest::PaintCounter& stage, KXTest::PaintCounter& items)
{
    // Let what the last transport change queued settle first. A real event loop, not a
    // processEvents poll, which would itself keep a core busy.
    runEventLoop(300);
    stage.paints = items.paints = 0;
    std::vector<double> late;
    QElapsedTimer probe;
    QTimer answers;
    answers.setTimerType(Qt::PreciseTimer);
    answers.setInterval(50);
    QObject::connect(&answers, &QTimer::timeout, [&] {
        if (probe.isValid())
            late.push_back(std::max(0.0, double(probe.nsecsElapsed()) * 1e-6 - 50.0));
        probe.start();
    });
    const double cpu0 = processCpuSeconds();
    const double ui0 = uiThreadCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    answers.start();
    runEventLoop(int(seconds * 1000));
    answers.stop();
    const double elapsed = double(wall.nsecsElapsed()) * 1e-9;
    Phase p;
    p.cpuPerWallSecond = (processCpuSeconds() - cpu0) / elapsed;
    p.uiThreadPerWallSecond = (uiThreadCpuSeconds() - ui0) / elapsed;
    p.stagePaintsPerSecond = stage.paints / elapsed;
    p.itemsPaintsPerSecond = items.paints / elapsed;
    if (!late.empty()) {
        std::sort(late.begin(), late.end());
        p.lateMax = late.back();
        p.late95 = late[std::min(late.size() - 1, late.size() * 95 / 100)];
    }
    return p;
}

// Opens the menu as a click on the menu bar does and waits for its first paint: the longest of
// a few tries, in ms.
double slowestMenuOpen(QMenu* menu, int tries)
{
    double slowest = 0;
    for (int i = 0; i < tries; ++i) {
        KXTest::PaintCounter painted(menu);
        QElapsedTimer t;
        t.start();
        menu->popup(QPoint(100, 100));
        while (painted.paints == 0 && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        slowest = std::max(slowest, double(t.nsecsElapsed()) * 1e-6);
        menu->hide();
        runEventLoop(200);
    }
    return slowest;
}

void print(const char* name, const Phase& p)
{
    std::printf("%-8s CPU %6.1f %% of one core (UI thread %5.1f %%)   stage paints %6.1f/s   items view paints "
                "%6.1f/s   timer late by %.1f ms at most, %.1f ms at the 95th percentile\n",
                name, p.cpuPerWallSecond * 100, p.uiThreadPerWallSecond * 100, p.stagePaintsPerSecond,
                p.itemsPaintsPerSecond, p.lateMax, p.late95);
}

// The show's busses on the setup's first projector (a region per bus it lacks), so that the
// stage shows the demo's beams; the number of busses it maps afterwards.
int mapShowOnFirstProjector(VantorelMain& controller)
{
    KX::Projectors* setup = controller.projectorsSection();
    auto* projector = setup && setup->childCount() ? dynamic_cast<KX::Projector*>(setup->child(0)) : nullptr;
    if (!projector || !projector->mappings())
        return 0;
    std::vector<KX::ShowFileItem*> pending{&controller.showRoot()};
    KX::ShowFileItem* busses = nullptr;
    while (!pending.empty()) {
        KX::ShowFileItem* item = pending.back();
        pending.pop_back();
        if (item->typeId() == int(KX::TypeId::ProjectionBusses))
            busses = item;
        for (KX::ShowFileItem* child : item->children())
            pending.push_back(child);
    }
    int mapped = 0;
    for (unsigned i = 0; busses && i < busses->childCount(); ++i) {
        const std::string name = busses->child(i)->name();
        if (!projector->mappings()->findChild(name)) {
            auto* region = new KX::ProjectionRegion;
            region->setName(name);
            projector->mappings()->appendChild(region);
        }
        ++mapped;
    }
    return mapped;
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

    // The demo composition, in a loop with the beams of the default projector setup. Its file
    // name has a blank, which the command line would split: a copy is opened.
    const QString demo = QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources/Demo Show/Demo Show.kxc");
    const QString copy = folder.filePath(QStringLiteral("demo.kxc"));
    if (!QFile::copy(demo, copy)) {
        std::printf("demo: %s not found (build the demoshow tool's output first); no playing case\n",
                    qPrintable(QDir::toNativeSeparators(demo)));
    } else {
        controller->handleMessage(copy);
        runEventLoop(500);
        for (const QString& line : prompt.shown)
            std::printf("demo: the program said \"%s\"\n", qPrintable(line));
        const int mapped = mapShowOnFirstProjector(*controller);
        std::printf("demo: the first projector maps %d of the show's busses\n", mapped);
        runEventLoop(300);
        if (!loop->isChecked())
            loop->trigger();
        play->trigger();
        // The pause of the empty composition's phase outlives its Stop and the opening: release it.
        auto* window = qobject_cast<TimeLine::TimeLineEditor*>(editor);
        KX::TransportClock* clock = window ? window->clock() : nullptr;
        if (clock && clock->held())
            pause->trigger();
        runEventLoop(300);
        if (clock)
            std::printf("demo: the clock is %s at %.2f s of %.2f s\n",
                        clock->state() == KX::TransportClock::Stopped ? "stopped"
                        : clock->held()                               ? "held"
                                                                      : "playing",
                        double(clock->position()) * 1e-6, double(clock->length()) * 1e-6);
        const Phase demoPlaying = measure(seconds, stagePaints, itemsPaints);
        QMenu* menu = nullptr;
        if (auto* bar = editor->findChild<QMenuBar*>())
            for (QAction* action : bar->actions())
                if (action->menu()) {
                    menu = action->menu();
                    break;
                }
        const double menuMs = menu ? slowestMenuOpen(menu, 5) : -1;
        const bool demoPlayed = !stop->isChecked();
        stop->trigger();
        print("demo", demoPlaying);
        if (!demoPlayed)
            std::printf("note: the demo had stopped by itself before the end of its phase\n");
        std::printf("demo playing: UI thread %.1f %% of one core, %.2f x the aim of %.0f %%\n",
                    demoPlaying.uiThreadPerWallSecond * 100, demoPlaying.uiThreadPerWallSecond / kUiThreadAim,
                    kUiThreadAim * 100);
        std::printf("demo playing: the event loop answered %.1f ms late at most, %.2f x the aim of %.0f ms\n",
                    demoPlaying.lateMax, demoPlaying.lateMax / kAnswerAimMs, kAnswerAimMs);
        if (menu)
            std::printf("demo playing: a menu opened within %.1f ms, %.2f x the aim of %.0f ms\n", menuMs,
                        menuMs / kAnswerAimMs, kAnswerAimMs);
    }

    controller.reset();
    VantorelMain::clearInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ShowFileModel::freeTypeIcons();
    return 0;
}

#include "app/animationeditor/animationeditor.h"
#include "app/lighting/patch/patchdialog.h"
#include "app/lighting/programmer/presetprogrammer.h"
#include "app/preview/video/videowindow.h"
#include "app/projectors/mapping/mappingdialog.h"
#include "app/shell/languagechoice.h"
#include "app/shell/programstartup.h"
#include "app/shell/startupprompt.h"
#include "app/shell/vantorelapplication.h"
#include "app/shell/vantorelmain.h"
#include "app/showtree/dialogprompt.h"
#include "app/showtree/showfilemodel.h"
#include "app/timeline/editor/timelineeditor.h"
#include "engine/io/audio/decode/audiodecoder.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/virtualdeviceprovider.h"
#include "engine/output/playback/renderheap.h"

#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QSplashScreen>
#include <QTranslator>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    KX::keepRenderHeap();
    auto app = std::make_unique<VantorelApplication>(argc, argv);
    const QString commandLine = ProgramStartup::commandLineText(QCoreApplication::arguments());
    ProgramStartup::registerResources();

    // These three locate the per-user settings store.
    QCoreApplication::setOrganizationName(QStringLiteral("Vantorel"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("vantorel.org"));
    QCoreApplication::setApplicationName(QStringLiteral("Vantorel-Atelier-Edition"));
    auto settings = std::make_unique<QSettings>();

    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    QCoreApplication::setAttribute(Qt::AA_SynthesizeMouseForUnhandledTouchEvents, true);
    QCoreApplication::setAttribute(Qt::AA_SynthesizeTouchForUnhandledMouseEvents, true);

    const QString language =
        LanguageChoice::choose(*settings, QLocale::system().name(), &LanguageChoice::programTranslationExists);
    ProgramTranslators translators = ProgramStartup::installTranslators(language);

    app->setStyleSheet(ProgramStartup::programStyleSheet());

    std::unique_ptr<QSplashScreen> splash(ProgramStartup::createSplash());
    splash->show();
    QCoreApplication::processEvents();

    ProgramStartup::registerShowTypes();
    ShowFileModel::createTypeIcons();
    if (!KX::DeviceRegistry::instance()) {
        auto* registry = new KX::DeviceRegistry;
        KX::DeviceRegistry::setInstance(registry);
        KX::registerVirtualLaserDevices(
            *registry, settings->value(QStringLiteral("devices/virtualLasers"), QString()).toString().toStdString());
    }

    // The editors sit above the shell: the program hands the controller their factories, one for
    // each row of its window table.
    ShellEnvironment environment;
    // A box the start has to show closes the splash first, which would otherwise cover it.
    DialogPrompt dialogs;
    StartupPrompt prompt(dialogs, splash.get());
    environment.prompt = &prompt;
    environment.windows.timeLineEditor = &TimeLine::createTimeLineEditor;
    environment.windows.animationEditor = &AnimationEditor::createAnimationEditor;
    environment.windows.mappingDialog = [] { return static_cast<EditorWindow*>(Settings::createMappingDialog()); };
    environment.windows.patchDialog = [] { return Settings::createPatchDialog(); };
    environment.windows.programmer = &createPresetProgrammer;
    environment.windows.videoWindow = [] { return static_cast<EditorWindow*>(createVideoWindow()); };
    auto* controller = new VantorelMain(std::move(environment));
    KX::AudioDecoder::initialize();

    // The splash lets events through while it waits for the window: a Quit pressed meanwhile
    // has closed and deleted every window, and no event loop would end.
    QPointer<QWidget> editor = controller->timeLineEditor();
    const bool editorMade = editor;
    if (editor) {
        splash->finish(editor);
        if (editor)
            editor->show();
    }
    splash.reset();
    const bool quitDuringStart = editorMade && !editor;
    // Opening a composition asks its load options in a box of its own: asked under the splash,
    // which stays on top, the box would be hidden and the program would seem not to start.
    if (!quitDuringStart)
        controller->handleMessage(commandLine);

    QObject::connect(app.get(), &QGuiApplication::applicationStateChanged, controller, &VantorelMain::appStateChange);
    QObject::connect(app.get(), &QGuiApplication::lastWindowClosed, controller, &VantorelMain::exita);

    const qint64 startedMs = ProgramStartup::millisecondsSinceProcessStart();
    std::fprintf(stderr, "Vantorel: %lld ms from process start to the event loop\n", static_cast<long long>(startedMs));
    const int code = quitDuringStart ? 0 : app->exec();

    KX::AudioDecoder::terminate();
    delete controller;
    VantorelMain::clearInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ShowFileModel::freeTypeIcons();
    translators.program.reset();
    translators.toolkit.reset();
    settings.reset();
    app.reset();
    return code;
}

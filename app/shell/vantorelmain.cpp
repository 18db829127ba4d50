/*
 * Builds and tears down the program's controller, which owns the show tree's root, its model, the
 * output managers, the network nodes and the windows. The constructor runs numbered steps in
 * dependency order: settings and prompt, device lists, model, managers, actions, setups, then
 * windows. The destructor saves first and then releases users before what they use, with the
 * device registry near the end and the model and root last. Between the two, actions carry the
 * user's commands to the windows and managers, and small helpers look up the tree's sections.
 */
#include "app/shell/vantorelmain.h"
#include "app/shell/containerkeys.h"

#include "app/shell/powerinhibitor.h"
#include "app/shell/sleepnotifier.h"
#include "app/shell/updatecheck.h"

#include "app/showtree/dialogprompt.h"
#include "app/showtree/showfilemodel.h"
#include "engine/io/audio/devices/audiobackend.h"
#include "engine/io/audio/devices/audiodevices.h"
#include "engine/io/audio/playback/audiothread.h"
#include "engine/io/artnet/artnetnode.h"
#include "engine/io/artnetsettings.h"
#include "engine/io/midi/midibackend.h"
#include "engine/io/midi/mididevices.h"
#include "engine/io/osc/oscnode.h"
#include "engine/io/timecode/timecodecontroller.h"
#include "engine/lighting/output/fixturemanager.h"
#include "engine/lighting/preset.h"
#include "engine/model/projectors.h"
#include "engine/model/typeids.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/laserdevice.h"
#include "engine/output/playback/projectormanager.h"
#include "engine/output/projector/projectorlookups.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QFontDatabase>
#include <QFile>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QUndoStack>

#include <utility>

namespace {

// Does not own the controller: clearInstance() only forgets the pointer and deletes nothing.
VantorelMain* controllerInstance = nullptr;

const char* const DigitalFont = ":/res/digital-7 (mono italic).ttf";

} // namespace

VantorelMain* VantorelMain::instance()
{
    return controllerInstance;
}

void VantorelMain::clearInstance()
{
    controllerInstance = nullptr;
}

VantorelMain::VantorelMain(ShellEnvironment environment) : QObject(nullptr), m_environment(std::move(environment))
{
    // 1. The root is made with its sections; the controller is reachable from here on.
    controllerInstance = this;
    note("+show root");
    // Settings and prompt given by the environment stay the caller's; otherwise the controller
    // makes its own and keeps them in the m_own members. The plain pointers serve both cases, so
    // later code need not ask which it was.
    if (m_environment.settings) {
        m_settings = m_environment.settings;
    } else {
        m_ownSettings.reset(new QSettings);
        m_settings = m_ownSettings.get();
    }
    ContainerKeys::applyKeySetting(*m_settings);
    if (m_environment.prompt) {
        m_prompt = m_environment.prompt;
    } else {
        m_ownPrompt.reset(new DialogPrompt);
        m_prompt = m_ownPrompt.get();
    }
    m_dataFolder = m_environment.dataFolder;
    if (m_dataFolder.isEmpty()) {
        const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::AppLocalDataLocation);
        // May stay empty when the platform names no such location.
        m_dataFolder = locations.isEmpty() ? QString() : locations.first();
    }

    // 2. The sleep and wake observer, and the idle-sleep lock that running projectors hold.
    {
        const QDBusConnection bus = shellSystemBus(m_environment.systemBus);
        m_powerAssertion = std::make_unique<PowerInhibitor>(bus);
        m_sleepNotifier = std::make_unique<SleepNotifier>(bus);
        // Set before the signal is connected, so that no sleep signal meets a notifier without a
        // controller.
        m_sleepNotifier->setMainWindow(this);
        m_sleepNotifier->installSleepWakeNotifiers();
    }

    // 3. Devices may still be announcing themselves just after start.
    QThread::msleep(10);
    if (KX::DeviceRegistry* registry = KX::DeviceRegistry::instance())
        registry->refreshDevices();

    // 4. The MIDI port and audio device lists.
    if (!KX::MidiDevices::instance()) {
        KX::MidiDevices::setInstance(
            new KX::MidiDevices(m_environment.midiBackend ? m_environment.midiBackend() : nullptr, m_settings));
    }
    // A list that somebody installed beforehand is used as it is, but the destructor deletes it
    // just like one made here: the controller takes it over. The audio list below follows the same
    // rule.
    m_midiDevices = KX::MidiDevices::instance();
    m_midiDevices->updateDevices();
    note("+midi devices");
    if (!KX::AudioDevices::instance()) {
        KX::AudioDevices::setInstance(
            new KX::AudioDevices(m_environment.audioBackend ? m_environment.audioBackend() : nullptr));
    }
    m_audioDevices = KX::AudioDevices::instance();
    m_audioDevices->updateDevices();
    note("+audio devices");

    // 5. The model over the root, and the projector setup's row signals.
    m_model = new ShowFileModel(&m_root, this);
    m_model->setPrompt(m_prompt);
    // Paired with freeParameterNames() in the destructor.
    ShowFileModel::createParameterNames();
    note("+model");
    // Connected before the setups are loaded in step 16, so the handlers are in place for rows
    // that come later.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &VantorelMain::projectorsRowsInserted);
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &VantorelMain::projectorsRowsAboutToBeRemoved);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &VantorelMain::projectorsRowsRemoved);

    // 6. Device-bound projectors take their devices' universes.
    if (KX::DeviceRegistry* registry = KX::DeviceRegistry::instance()) {
        if (KX::Projectors* projectors = projectorsSection())
            KX::ProjectorLookups::updateDeviceUniverses(*projectors, *registry);
    }

    // 7. The timecode displays' font, where it is installed.
    if (QFile::exists(QString::fromLatin1(DigitalFont)))
        QFontDatabase::addApplicationFont(QString::fromLatin1(DigitalFont));

    // 8. The projector manager over the projector setup. Its running report may come from any
    // operation's thread, so it is queued onto the main thread.
    m_projectorManager.reset(new KX::ProjectorManager(nullptr, KX::DeviceRegistry::instance()));
    note("+projector manager");
    m_projectorManager->setProjectors(projectorsSection());
    connect(this, &VantorelMain::projectorsRunningChanged, this, &VantorelMain::projectorsRunning,
            Qt::QueuedConnection);
    // The lambda holds a bare pointer to the controller, which is good because the destructor
    // resets the manager while the controller's members still exist.
    m_projectorManager->setRunningCallback([this](bool on) { emit projectorsRunningChanged(on); });
    m_projectorManager->setAudioThreadFactory(KX::AudioThread::factory());

    // 9. The fixture manager, which starts its DMX output on the setup.
    m_fixtureManager.reset(new KX::FixtureManager(m_projectorManager.get(), KX::DeviceRegistry::instance()));
    note("+fixture manager");
    m_fixtureManager->setLightingSetup(lightingSetup());

    // 10. Actions, the timecode controller, the undo pairs, the connections.
    buildActions();
    note("+actions");
    // Needs the MIDI list of step 4, and it must exist before the Art-Net node is connected to its
    // signal below.
    m_timeCodeController.reset(new KX::TimeCodeController(nullptr, m_settings, m_midiDevices));
    note("+timecode controller");
    buildUndoActions();
    connectActions();

    // 11. The Art-Net node, which also sends the timecode controller's Art-Net timecode.
    KX::ArtNet::ArtNetNode::Options artNetOptions;
    artNetOptions.settings = m_settings;
    artNetOptions.broadcastTargets = m_environment.artNetBroadcastTargets;
    m_artNetNode.reset(new KX::ArtNet::ArtNetNode(KX::DeviceRegistry::instance(), artNetOptions));
    note("+art-net node");
    connect(m_timeCodeController.get(), &KX::TimeCodeController::sendArtNetTimeCode, m_artNetNode.get(),
            &KX::ArtNet::ArtNetNode::sendTimeCode);

    // 12. Master laser enable.
    m_masterLaserEnableAction->setChecked(m_settings->value(QStringLiteral("animationeditor/enableLasers"), true).toBool());
    // Called explicitly because toggled() fires only on a change. The action starts unchecked, so
    // a stored false emits nothing, and this line is what hands that state to the manager.
    m_projectorManager->setOutputEnabled(m_masterLaserEnableAction->isChecked());

    // 13, 14. Audio and MIDI device choices.
    readDeviceChoices();

    // 15. The help process, idle.
    m_helpProcess = new QProcess(this);
    note("+help process");

    // 16. The installation's setups.
    loadProjectorSetup();
    loadLightingSetup();

    // 17, 18. The Art-Net node and the fixture manager take their settings from the setup.
    applyLightingSetupToNodes();

    // 19. The preview needs OpenGL 2.1; without it the program still runs.
    if (!openGlAvailable()) {
        // The program goes on after the box; the result of the test is not kept here.
        m_prompt->critical(nullptr, tr("OpenGL Error"),
                           tr("Vantorel requires at least OpenGL Version 2.1.\n Please update the driver of your "
                              "video card."));
    }

    // 20. The update check, asked only when the user turned it on.
    m_updateCheck = std::make_unique<UpdateCheck>(
        *m_prompt, m_settings->value(QString::fromLatin1(UpdateCheck::ServerKey), QString::fromLatin1(UpdateCheck::DefaultServer))
                       .toString());
    m_updateCheck->addCaCertificates(m_environment.updateCheckCertificates);

    // 21. The OSC node and its settings.
    m_oscNode.reset(new KX::OSC::OscNode(m_settings));
    note("+osc node");
    m_oscNode->applySettings();

    // 22. The timeline editor.
    showWindow(WindowKind::TimeLineEditor);
    note("+timeline editor");

    // 23. The windows that were open at the last quit, in their order. Only true flags are set:
    // the timeline editor is open already, and a false flag must not close it. They open behind
    // it: a window the user did not ask for now (an editor with nothing open) is not put in front.
    m_restoringWindows = true;
    // Checking an action emits toggled(), which connectActions() has tied to toggleWindow(), so
    // this loop opens windows without calling showWindow() itself.
    for (WindowKind kind : windowOrder(&WindowRow::startRank)) {
        if (m_settings->value(QString::fromLatin1(windowRow(kind).settingsKey), false).toBool())
            windowAction(kind)->setChecked(true);
    }
    m_restoringWindows = false;
    if (QWidget* main = window(WindowKind::TimeLineEditor)) {
        main->raise();
        main->activateWindow();
    }

    // 24. The timeline editor is always open after start.
    windowAction(WindowKind::TimeLineEditor)->setChecked(timeLineEditor() != nullptr);

    // 25. Once the event loop runs.
    if (m_settings->value(QStringLiteral("updateCheck"), false).toBool())
        QTimer::singleShot(100, m_updateCheck.get(), &UpdateCheck::check);

    // Comes last because it asks the device lists, the Art-Net node and the OSC node, which the
    // steps above have made.
    logWhatIsMissing();
}

// The setups and settings are written while the tree, the actions and the managers are still
// whole. After that, each object goes before the ones it holds pointers to.
VantorelMain::~VantorelMain()
{
    // 1. The installation's setups.
    saveProjectorSetup();
    saveLightingSetup();

    // 2. Device choices and the master switch.
    m_settings->setValue(QStringLiteral("animationeditor/enableLasers"), m_masterLaserEnableAction->isChecked());
    m_settings->setValue(QStringLiteral("audio/audioInDevice"), m_audioInDevice);
    m_settings->setValue(QStringLiteral("audio/audioOutDevice"), m_audioOutDevice);
    m_settings->setValue(QStringLiteral("midi/midiInDevice"), m_midiInDevice);
    m_settings->setValue(QStringLiteral("midi/midiOutDevice"), m_midiOutDevice);
    // Writes the settings out now instead of leaving it to a later moment of the shutdown.
    m_settings->sync();

    // 3. The help process.
    if (m_helpProcess && m_helpProcess->state() != QProcess::NotRunning) {
        // Asks the process to end and then blocks for at most three seconds, so a help viewer that
        // does not react cannot hold up the exit for longer here.
        m_helpProcess->terminate();
        m_helpProcess->waitForFinished(3000);
    }

    // 4. Engine singletons and windows, in this order.
    m_oscNode.reset();
    note("-osc node");
    // Either library may have been made without the other, so one test covers both and a single
    // note reports them.
    if (m_laserFontLibrary || m_builtInFontLibrary) {
        m_laserFontLibrary.reset();
        m_builtInFontLibrary.reset();
        note("-laser font library");
    }
    // Windows go in their own delete order, which is separate from the start order, and before the
    // managers they may still show.
    for (WindowKind kind : windowOrder(&WindowRow::deleteRank))
        deleteWindow(kind);
    // Goes before the projector manager, because it was constructed with a plain pointer to it.
    m_fixtureManager.reset();
    note("-fixture manager");
    m_projectorManager.reset();
    note("-projector manager");
    if (m_fixtureLibrary) {
        m_fixtureLibrary.reset();
        note("-fixture library");
    }
    // Like both managers, the node was given the device registry's pointer, so it has to be gone
    // before the registry is deleted below.
    m_artNetNode.reset();
    note("-art-net node");
    m_timeCodeController.reset();
    note("-timecode controller");
    m_updateCheck.reset();
    // A sleep signal during tear-down reaches nobody; the idle lock goes with its holder.
    if (m_sleepNotifier)
        m_sleepNotifier->setMainWindow(nullptr);
    m_powerAssertion.reset();
    m_powerAssertionHeld = false;

    // 5. The MIDI ports, the audio devices, and the device registry last.
    if (m_midiDevices) {
        // The global pointer is cleared only if it still names this list; an instance that someone
        // else has set since is left in place. The list itself is deleted in either case.
        if (KX::MidiDevices::instance() == m_midiDevices)
            KX::MidiDevices::setInstance(nullptr);
        delete m_midiDevices;
        m_midiDevices = nullptr;
        note("-midi devices");
    }
    if (m_audioDevices) {
        if (KX::AudioDevices::instance() == m_audioDevices)
            KX::AudioDevices::setInstance(nullptr);
        delete m_audioDevices;
        m_audioDevices = nullptr;
        note("-audio devices");
    }
    if (KX::DeviceRegistry* registry = KX::DeviceRegistry::instance()) {
        // Cleared before the delete, so that nothing can fetch a half-destroyed registry through
        // instance(). The registry was not made in the constructor, yet it ends here, so whoever
        // installed it must not delete it too.
        KX::DeviceRegistry::setInstance(nullptr);
        delete registry;
        note("-device registry");
    }

    // 6. The model lets go of the tree before it goes.
    m_root.setItemModel(nullptr);
    ShowFileModel::freeParameterNames();
    m_model->setPrompt(nullptr);
    // The model is also a child of the controller, but Qt would delete children only in the
    // QObject destructor, after the member m_root is gone. Deleting it here keeps the tree alive
    // for as long as the model points to it.
    delete m_model;
    m_model = nullptr;
    note("-model");
    // Reported just ahead of the fact: the root is a member and is destroyed after this body ends.
    note("-show root");
}

void VantorelMain::note(const char* step) const
{
    // The callback is optional. Steps begin with "+" when a part has been made and with "-" when
    // it has gone, so a listener can check the order of both.
    if (m_environment.lifecycle)
        m_environment.lifecycle(step);
}

KX::Projectors* VantorelMain::projectorsSection() const
{
    // The cast relies on the type id alone: an item with this id has to be a KX::Projectors.
    // Without such a child the result is null.
    return static_cast<KX::Projectors*>(m_root.firstChildOfType(KX::TypeId::Projectors));
}

KX::ShowFileItem* VantorelMain::lightingSetup() const
{
    return m_root.firstChildOfType(KX::TypeId::LightingSetup);
}

QAction* VantorelMain::undoAction(int stack) const
{
    // Only stacks 0 and 2 have actions; another number gives null, so the caller has to be ready
    // for that.
    return stack == 0 ? m_undoAction0 : stack == 2 ? m_undoAction2 : nullptr;
}

QAction* VantorelMain::redoAction(int stack) const
{
    return stack == 0 ? m_redoAction0 : stack == 2 ? m_redoAction2 : nullptr;
}

void VantorelMain::buildActions()
{
    buildWindowActions();

    QIcon laserIcon;
    // The off picture is given for the normal mode only, and Qt derives the others from it. The on
    // picture is set for all four modes, so an enabled master switch looks the same even while the
    // action is disabled or selected.
    laserIcon.addFile(QStringLiteral(":/res/laser-off.svg"), QSize(), QIcon::Normal, QIcon::Off);
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
        laserIcon.addFile(QStringLiteral(":/res/laser-y.svg"), QSize(), mode, QIcon::On);
    m_masterLaserEnableAction = new QAction(laserIcon, QString(), this);
    m_masterLaserEnableAction->setObjectName(QStringLiteral("actionPreview"));
    m_masterLaserEnableAction->setToolTip(tr("Master Laser Enable"));
    m_masterLaserEnableAction->setCheckable(true);
    m_masterLaserEnableAction->setShortcut(QKeySequence(Qt::Key_F9));

    m_killLasersAction = new QAction(this);
    m_killLasersAction->setShortcut(QKeySequence(Qt::Key_Pause));
    // Application-wide, so the key works in whichever of the program's windows has the focus,
    // unlike the F9 switch, which keeps the default window context.
    m_killLasersAction->setShortcutContext(Qt::ApplicationShortcut);
}

void VantorelMain::buildUndoActions()
{
    // Fills the two member pointers through references. The stack's own factory is used because
    // its actions follow the stack: they are enabled only while there is a step to take, and their
    // text names that step.
    auto pair = [this](int stack, QAction*& undo, QAction*& redo) {
        QUndoStack* undoStack = m_model->undoStack(stack);
        undo = undoStack->createUndoAction(this, tr("&Undo"));
        undo->setIcon(QIcon(QStringLiteral(":/res/undo.svg")));
        undo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
        redo = undoStack->createRedoAction(this, tr("&Redo"));
        // Through the model, which records an edit still being typed as its own step first.
        QObject::disconnect(undo, SIGNAL(triggered()), undoStack, SLOT(undo()));
        QObject::disconnect(redo, SIGNAL(triggered()), undoStack, SLOT(redo()));
        // Captured instead of the controller, and also used as the connection's context. The
        // actions are children of the controller and outlive the model, so the connection has to
        // end with the model.
        ShowFileModel* model = m_model;
        connect(undo, &QAction::triggered, model, [model, stack] { model->undo(stack); });
        connect(redo, &QAction::triggered, model, [model, stack] { model->redo(stack); });
        redo->setIcon(QIcon(QStringLiteral(":/res/redo.svg")));
        redo->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
    };
    pair(ShowFileModel::ShowsStack, m_undoAction0, m_redoAction0);
    // Both pairs carry the same shortcuts. A window should hold only one of them, since Qt treats
    // a key that matches two active actions as ambiguous and triggers neither.
    pair(ShowFileModel::LightingStack, m_undoAction2, m_redoAction2);
}

void VantorelMain::connectActions()
{
    for (const WindowRow& row : windowTable()) {
        // Copied so that the lambda holds its own value and does not depend on the loop's row
        // later.
        const WindowKind kind = row.kind;
        connect(windowAction(kind), &QAction::toggled, this, [this, kind](bool on) { toggleWindow(kind, on); });
    }
    connect(m_masterLaserEnableAction, &QAction::toggled, this, &VantorelMain::enableLasers);
    connect(m_killLasersAction, &QAction::triggered, this, &VantorelMain::killLasers);
}

void VantorelMain::readDeviceChoices()
{
    // Only the audio output is checked against the devices present. The audio input and both MIDI
    // names are kept as stored, so a device that is unplugged today is still the chosen one at the
    // next start.
    const QString defaultDevice = QStringLiteral("default");
    m_audioInDevice = m_settings->value(QStringLiteral("audio/audioInDevice"), defaultDevice).toString();
    QString out = m_settings->value(QStringLiteral("audio/audioOutDevice"), defaultDevice).toString();
    // "default" is not asked about: there is nothing to change it to, and a machine without any
    // audio device must start without a box.
    if (!out.isEmpty() && out != defaultDevice && m_audioDevices &&
        !m_audioDevices->outputDevice(out.toUtf8().toStdString())) {
        // If the user says no, the missing name is kept and handed on, and the destructor stores
        // it again.
        if (m_prompt->warningYesNo(nullptr, tr("Audio Device Error"),
                                   tr("Audio device \"%1\" not found.\n Change to default?").arg(out)))
            out = defaultDevice;
    }
    // Goes through the setter because two other objects need the name as well, while the remaining
    // three choices are just stored in members here.
    setAudioOutDevice(out);
    m_midiInDevice = m_settings->value(QStringLiteral("midi/midiInDevice"), defaultDevice).toString();
    m_midiOutDevice = m_settings->value(QStringLiteral("midi/midiOutDevice"), defaultDevice).toString();
}

void VantorelMain::setAudioOutDevice(const QString& name)
{
    m_audioOutDevice = name;
    // Both receivers are optional, so the choice is remembered even when neither exists.
    if (m_projectorManager)
        m_projectorManager->setAudioDeviceName(name.toUtf8().toStdString());
    if (m_timeCodeController)
        m_timeCodeController->setPlaybackDevice(name.toUtf8().toStdString());
}

void VantorelMain::applyLightingSetupToNodes()
{
    // Runs only after the Art-Net node and the fixture manager are made, since both are used below
    // without a test. Without a lighting setup they keep their present state.
    KX::ShowFileItem* setup = lightingSetup();
    if (!setup)
        return;
    if (KX::ShowFileItem* artNet = setup->firstChildOfType(KX::TypeId::ArtNetSettings))
        m_artNetNode->setSettings(*static_cast<KX::ArtNet::ArtNetSettings*>(artNet));
    // Done even when the setup has no Art-Net section; the node's current settings then decide.
    m_artNetNode->setEnabled(m_artNetNode->settings().isEnabled());
    m_artNetNode->sendPollReply();
    // The values are copied into the fixture manager's own output preset, which does not become
    // the setup's item.
    if (KX::ShowFileItem* preset = setup->firstChildOfType(KX::TypeId::Preset))
        m_fixtureManager->outputPreset().copyValues(*static_cast<KX::Lighting::Preset*>(preset));
}

bool VantorelMain::openGlAvailable() const
{
    // An answer supplied by the environment replaces the real test, so no context is created then.
    if (m_environment.openGlAvailable)
        return m_environment.openGlAvailable();
    QOpenGLContext context;
    if (!context.create())
        return false;
    const QSurfaceFormat format = context.format();
    // The minor version counts only for major version 2: 2.0 fails and 2.1 passes, while 3.0
    // passes by its major version although its minor is 0.
    return format.majorVersion() > 2 || (format.majorVersion() == 2 && format.minorVersion() >= 1);
}

void VantorelMain::logWhatIsMissing() const
{
    KX::DeviceRegistry* registry = KX::DeviceRegistry::instance();
    // A missing registry is treated like one without devices.
    const std::vector<KX::LaserDevice*> devices = registry ? registry->laserDevices() : std::vector<KX::LaserDevice*>();
    if (devices.empty()) {
        qInfo("Vantorel: no laser output device found; projectors pace themselves without output.");
    } else {
        QStringList names;
        for (KX::LaserDevice* device : devices)
            names << QString::fromStdString(device->name());
        qInfo("Vantorel: laser output devices: %s", qPrintable(names.join(QStringLiteral(", "))));
    }
    if (!m_audioDevices || m_audioDevices->outputDeviceNames().empty())
        qInfo("Vantorel: no audio output device found; audio is not played.");
    if (!m_audioDevices || m_audioDevices->inputDeviceNames().empty())
        qInfo("Vantorel: no audio input device found; LTC cannot be read.");
    if (!m_midiDevices || m_midiDevices->inputNames().empty())
        qInfo("Vantorel: no MIDI input port found; MIDI time code cannot be read.");
    if (!m_midiDevices || m_midiDevices->outputNames().empty())
        qInfo("Vantorel: no MIDI output port found; MIDI time code is not sent.");
    // A chain, so only the first reason that applies is logged: a node that is switched off is not
    // also reported for having no socket.
    if (m_artNetNode && !m_artNetNode->settings().isEnabled())
        qInfo("Vantorel: Art-Net is switched off.");
    else if (m_artNetNode && !m_artNetNode->hasSocket())
        qInfo("Vantorel: Art-Net could not open its UDP port.");
    else if (m_artNetNode && m_artNetNode->portInUse())
        qInfo("Vantorel: Art-Net port %u is in use by another program: input is off.",
              unsigned(m_artNetNode->artNetPort()));
    else if (m_artNetNode && m_artNetNode->broadcastAddresses().empty())
        qInfo("Vantorel: no network interface to broadcast Art-Net on.");
    // A receiver that is switched off has no need of a socket and is not mentioned.
    if (m_oscNode && m_oscNode->isEnabled() && !m_oscNode->hasSocket())
        qInfo("Vantorel: the OSC receiver could not open UDP port %u.", unsigned(m_oscNode->port()));
}

KX::ShowFileItem* VantorelMain::modelItem(const QModelIndex& index) const
{
    // The destructor sets m_model to null after deleting it, so a late call gets null instead of
    // reaching a dead model.
    return m_model ? m_model->itemFromIndex(index) : nullptr;
}

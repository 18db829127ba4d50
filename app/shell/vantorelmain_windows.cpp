// The controller's window family, edit routing, editor queries and commands.

#include "app/shell/vantorelmain.h"

#include "app/io/artnetsettingsdialog.h"
#include "app/io/timecodesettingsdialog.h"
#include "app/shell/editorwindows.h"
#include "app/shell/languagechoice.h"
#include "app/shell/powerinhibitor.h"
#include "app/shell/updatecheck.h"
#include "app/shell/vantorelabout.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/statusnotice.h"
#include "app/showtree/userprompt.h"
#include "app/widgets/laserfonts/laserfontcombobox.h"
#include "app/widgets/laserfonts/laserfontlibrary.h"
#include "engine/io/artnet/artnetnode.h"
#include "engine/io/timecode/timecodecontroller.h"
#include "engine/model/sequencefolder.h"
#include "engine/model/projectors.h"
#include "engine/model/typeids.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/playback/projectormanager.h"
#include "engine/output/projector/projector.h"
#include "engine/output/projector/projectorlookups.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Appends redo, then undo, to the window's edit menu.
void addUndoPair(EditorWindow& window, QAction* redo, QAction* undo)
{
    if (QMenu* edit = window.editMenu()) {
        edit->addAction(redo);
        edit->addAction(undo);
    }
}

// Every row stands at the index of its kind, so a kind finds its row without a search.
template <typename Row, size_t N> constexpr bool rowsInKindOrder(const std::array<Row, N>& rows)
{
    for (size_t i = 0; i < N; ++i) {
        if (size_t(rows[i].kind) != i)
            return false;
    }
    return true;
}

// No two rows share a rank of one order; rows ranked `none` stay out of it, which only an order
// that need not hold every kind allows.
template <typename Row, size_t N>
constexpr bool ranksDistinct(const std::array<Row, N>& rows, int Row::*rank, int none, bool everyKind)
{
    for (size_t i = 0; i < N; ++i) {
        if (rows[i].*rank == none) {
            if (everyKind)
                return false;
            continue;
        }
        for (size_t j = i + 1; j < N; ++j) {
            if (rows[i].*rank == rows[j].*rank)
                return false;
        }
    }
    return true;
}

} // namespace

// --- The window table ---------------------------------------------------------------------

const std::array<VantorelMain::WindowRow, WindowKindCount>& VantorelMain::windowTable()
{
    // In the order of WindowKind. A new window kind is its row here, its factory in
    // WindowFactories and the line of main.cpp that fills that in.
    static constexpr std::array<WindowRow, WindowKindCount> rows = {{
        // kind, settings flag, action name, text, tool tip, icon, lifecycle step, factory, undo stack,
        // ranks {menu, start, quit, tear-down, sleep}, wire, shown
        {WindowKind::TimeLineEditor, "showTimelineEditor", nullptr, QT_TRANSLATE_NOOP("VantorelMain", "Timeline Editor"),
         QT_TRANSLATE_NOOP("VantorelMain", "Show Timeline Editor Window"), ":/res/show.svg", "-timeline editor",
         &WindowFactories::timeLineEditor, ShowFileModel::ShowsStack,
         10, 40, 40, 20, 10,
         &VantorelMain::wireTimeLineEditor, nullptr},
        {WindowKind::AnimationEditor, "showAnimationEditor", nullptr,
         QT_TRANSLATE_NOOP("VantorelMain", "Animation Editor"),
         QT_TRANSLATE_NOOP("VantorelMain", "Show Animation Editor Window"), ":/res/frame-clear.svg",
         "-animation editor", &WindowFactories::animationEditor, ShowFileModel::ShowsStack,
         20, 60, 60, 10, 30,
         &VantorelMain::wireAnimationEditor, nullptr},
        {WindowKind::Programmer, "showProgrammer", nullptr, QT_TRANSLATE_NOOP("VantorelMain", "Programmer"),
         QT_TRANSLATE_NOOP("VantorelMain", "Show Programmer Window for Lighting Cues"), ":/res/preset.svg",
         "-programmer", &WindowFactories::programmer, ShowFileModel::LightingStack,
         40, 10, 30, 40, Unranked,
         nullptr, nullptr},
        {WindowKind::PatchDialog, "showPatch", nullptr, QT_TRANSLATE_NOOP("VantorelMain", "Fixture Patch"),
         QT_TRANSLATE_NOOP("VantorelMain", "Show Fixture Patch Window"), ":/res/patch.svg", "-patch dialog",
         &WindowFactories::patchDialog, NoUndoStack,
         50, 50, 50, 50, Unranked,
         nullptr, nullptr},
        {WindowKind::MappingDialog, "showMapping", nullptr, QT_TRANSLATE_NOOP("VantorelMain", "Projector Mapping"),
         QT_TRANSLATE_NOOP("VantorelMain", "Show Projector Mapping Window"), ":/res/projector-setup.svg",
         "-mapping dialog", &WindowFactories::mappingDialog, NoUndoStack,
         30, 20, 20, 30, 20,
         nullptr, nullptr},
        {WindowKind::VideoSurface, "showVideoSurface", "actionVideoSurface",
         QT_TRANSLATE_NOOP("VantorelMain", "Video Surface"), QT_TRANSLATE_NOOP("VantorelMain", "Show Video Surface"),
         ":/res/beamer.svg", "-video window", &WindowFactories::videoWindow, NoUndoStack,
         60, 30, 10, 60, Unranked,
         nullptr, &VantorelMain::attachVideoSurface},
    }};
    static_assert(rowsInKindOrder(rows), "every kind has its row, in the order of WindowKind");
    static_assert(ranksDistinct(rows, &WindowRow::menuRank, Unranked, true),
                  "every kind has a menu rank of its own");
    static_assert(ranksDistinct(rows, &WindowRow::startRank, Unranked, true),
                  "every kind has a start-up rank of its own");
    static_assert(ranksDistinct(rows, &WindowRow::quitRank, Unranked, true),
                  "every kind has a quit rank of its own");
    static_assert(ranksDistinct(rows, &WindowRow::deleteRank, Unranked, true),
                  "every kind has a tear-down rank of its own");
    static_assert(ranksDistinct(rows, &WindowRow::suspendRank, Unranked, false),
                  "no two kinds share a sleep rank");
    return rows;
}

const VantorelMain::WindowRow& VantorelMain::windowRow(WindowKind kind)
{
    return windowTable()[size_t(kind)];
}

std::vector<WindowKind> VantorelMain::windowOrder(int WindowRow::*rank)
{
    std::vector<const WindowRow*> rows;
    for (const WindowRow& row : windowTable()) {
        if (row.*rank != Unranked)
            rows.push_back(&row);
    }
    std::sort(rows.begin(), rows.end(),
              [rank](const WindowRow* a, const WindowRow* b) { return a->*rank < b->*rank; });
    std::vector<WindowKind> kinds;
    kinds.reserve(rows.size());
    for (const WindowRow* row : rows)
        kinds.push_back(row->kind);
    return kinds;
}

template <typename Interface> Interface* VantorelMain::editor(WindowKind kind) const
{
    return dynamic_cast<Interface*>(m_windows[size_t(kind)].editor);
}

QWidget* VantorelMain::window(WindowKind kind) const
{
    return m_windows[size_t(kind)].widget;
}

QAction* VantorelMain::windowAction(WindowKind kind) const
{
    return m_windows[size_t(kind)].action;
}

void VantorelMain::buildWindowActions()
{
    for (const WindowRow& row : windowTable()) {
        auto* action = new QAction(QIcon(QString::fromLatin1(row.icon)), tr(row.text), this);
        action->setToolTip(tr(row.toolTip));
        action->setCheckable(true);
        // A window that is not built opens nothing: its entry is shown, disabled.
        action->setEnabled(bool(m_environment.windows.*row.factory));
        if (row.actionName)
            action->setObjectName(QString::fromLatin1(row.actionName));
        m_windows[size_t(row.kind)].action = action;
    }
}

bool VantorelMain::ensureWindow(WindowKind kind)
{
    OpenWindow& open = m_windows[size_t(kind)];
    if (open.widget)
        return true;
    const WindowRow& row = windowRow(kind);
    const WindowFactories::Factory& factory = m_environment.windows.*row.factory;
    EditorWindow* made = factory ? factory() : nullptr;
    QWidget* widget = made ? made->widget() : nullptr;
    if (!widget)
        return false;
    open.editor = made;
    open.widget = widget;
    widget->setAttribute(Qt::WA_DeleteOnClose);
    connect(widget, &QObject::destroyed, this, [this, kind] { windowClosed(kind); });
    if (row.undoStack != NoUndoStack)
        addUndoPair(*made, redoAction(row.undoStack), undoAction(row.undoStack));
    if (row.wire)
        (this->*row.wire)(*made);
    return true;
}

void VantorelMain::showWindow(WindowKind kind)
{
    QAction* action = windowAction(kind);
    if (!ensureWindow(kind)) {
        // A factory that made no window will not make one later either.
        action->setChecked(false);
        action->setEnabled(false);
        return;
    }
    // A window shown by a show call is open as far as its action is concerned; blocked, so the
    // toggle does not show it a second time.
    {
        const QSignalBlocker block(action);
        action->setChecked(true);
    }
    QWidget* widget = window(kind);
    if (m_restoringWindows) {
        // Reopened, not asked for: the main window stays in front and keeps the focus.
        const bool quiet = widget->testAttribute(Qt::WA_ShowWithoutActivating);
        widget->setAttribute(Qt::WA_ShowWithoutActivating);
        widget->show();
        widget->setAttribute(Qt::WA_ShowWithoutActivating, quiet);
    } else {
        widget->show();
        widget->raise();
        widget->activateWindow();
    }
    const WindowRow& row = windowRow(kind);
    if (row.shown)
        (this->*row.shown)(*m_windows[size_t(kind)].editor);
}

void VantorelMain::toggleWindow(WindowKind kind, bool on)
{
    if (on)
        showWindow(kind);
    else if (QWidget* widget = window(kind))
        widget->close();
}

void VantorelMain::endGestures(std::optional<WindowKind> except)
{
    for (const WindowRow& row : windowTable())
        if (EditorWindow* open = m_windows[size_t(row.kind)].editor; open && row.kind != except)
            open->endGesture();
}

void VantorelMain::windowClosed(WindowKind kind)
{
    OpenWindow& open = m_windows[size_t(kind)];
    open.editor = nullptr;
    open.widget = nullptr;
    open.action->setChecked(false);
}

void VantorelMain::deleteWindow(WindowKind kind)
{
    OpenWindow& open = m_windows[size_t(kind)];
    if (!open.widget)
        return;
    // The window's destroyed() must not reach a controller being torn down.
    disconnect(open.widget, nullptr, this, nullptr);
    delete open.widget;
    open.widget = nullptr;
    open.editor = nullptr;
    note(windowRow(kind).deletedStep);
}

// --- Wiring of each kind --------------------------------------------------------------------

// A window that offers only the plain interface of every kind gets only the plain wiring.

void VantorelMain::wireTimeLineEditor(EditorWindow& window)
{
    QWidget* widget = window.widget();
    // Windows without a status line say things in passing in the main window's.
    StatusNotice::setMainWindow(widget);
    widget->addAction(m_killLasersAction);
    // The Art-Net node is the controller's: its dialog joins the window's settings menu.
    if (QMenu* settingsMenu = window.settingsMenu()) {
        QAction* artNet = settingsMenu->addAction(QIcon(QStringLiteral(":/res/artnet.svg")), tr("ArtNET Settings..."));
        artNet->setObjectName(QStringLiteral("actionArtNetSettings"));
        connect(artNet, &QAction::triggered, this, &VantorelMain::artNetSettings);
    }
    // The node says in the main window when another program holds its port.
    if (auto* mainWindow = qobject_cast<QMainWindow*>(widget); mainWindow && m_artNetNode) {
        auto* portState = new QLabel(mainWindow->statusBar());
        portState->setObjectName(QStringLiteral("labelArtNetPortState"));
        portState->setStyleSheet(QStringLiteral("QLabel { color: white; background: #B00000; padding: 1px 4px; }"));
        mainWindow->statusBar()->addPermanentWidget(portState);
        const auto show = [portState, node = m_artNetNode.get()] {
            const QString text = ArtNetSettingsDialog::portStateText(*node, true);
            portState->setText(text);
            portState->setToolTip(ArtNetSettingsDialog::portStateText(*node, false));
            portState->setVisible(!text.isEmpty());
        };
        show();
        connect(m_artNetNode.get(), &KX::ArtNet::ArtNetNode::portStateChanged, portState, show);
    }
    // The timecode controller says there when "Send LTC" is on and no LTC goes out.
    if (auto* mainWindow = qobject_cast<QMainWindow*>(widget); mainWindow && m_timeCodeController) {
        auto* ltcState = new QLabel(mainWindow->statusBar());
        ltcState->setObjectName(QStringLiteral("labelLtcOutputState"));
        ltcState->setStyleSheet(QStringLiteral("QLabel { color: white; background: #B00000; padding: 1px 4px; }"));
        mainWindow->statusBar()->addPermanentWidget(ltcState);
        const auto show = [ltcState, controller = m_timeCodeController.get()] {
            const QString text = TimeLine::TimeCodeSettingsDialog::ltcOutputText(*controller, true);
            ltcState->setText(text);
            ltcState->setToolTip(TimeLine::TimeCodeSettingsDialog::ltcOutputText(*controller, false));
            ltcState->setVisible(!text.isEmpty());
        };
        show();
        connect(m_timeCodeController.get(), &KX::TimeCodeController::tcChanged, ltcState, show);
    }
    auto* editor = dynamic_cast<TimeLineEditorWindow*>(&window);
    if (!editor)
        return;
    connect(m_model, &ShowFileModel::undoExecuted, widget, [editor] { editor->restoreSelectedTrackItems(); });
    editor->setModel(m_model);
    editor->setSelectionModel(new QItemSelectionModel(m_model, widget));
    editor->fileNew();
}

void VantorelMain::wireAnimationEditor(EditorWindow& window)
{
    if (auto* editor = dynamic_cast<AnimationEditorWindow*>(&window))
        connect(m_model, &ShowFileModel::undoExecuted, window.widget(), [editor] { editor->undoAbort(); });
}

void VantorelMain::attachVideoSurface(EditorWindow& window)
{
    if (auto* surface = dynamic_cast<VideoSurfaceWindow*>(&window))
        surface->attachToShow();
}

void VantorelMain::editAnimation(KX::ShowFileItem* item)
{
    showWindow(WindowKind::AnimationEditor);
    AnimationEditorWindow* animationEditor = editor<AnimationEditorWindow>(WindowKind::AnimationEditor);
    if (!animationEditor)
        return;
    if (item)
        animationEditor->openSequence(m_model->indexOfItem(item));
    else
        animationEditor->fileNew();
}

void VantorelMain::editCueList(KX::ShowFileItem* item)
{
    showWindow(WindowKind::Programmer);
    ProgrammerWindow* programmer = editor<ProgrammerWindow>(WindowKind::Programmer);
    if (!programmer)
        return;
    if (!item) {
        programmer->selectLastCueList();
        programmer->insertCueList();
        return;
    }
    if (item->typeId() == int(KX::TypeId::CueList)) {
        programmer->selectCueList(int(item->index()));
    } else if (item->typeId() == int(KX::TypeId::Cue) && item->parent()) {
        programmer->selectCueList(int(item->parent()->index()));
        const QModelIndex cue = m_model->indexOfItem(item);
        programmer->setCurrentCue(cue);
        programmer->callCue(cue);
    }
}

// --- Queries ------------------------------------------------------------------------------

KX::ShowFileItem* VantorelMain::currentShow() const
{
    const TimeLineEditorWindow* editor = this->editor<TimeLineEditorWindow>(WindowKind::TimeLineEditor);
    return editor ? editor->currentShow() : nullptr;
}

KX::TransportClock* VantorelMain::timelineClock() const
{
    const TimeLineEditorWindow* editor = this->editor<TimeLineEditorWindow>(WindowKind::TimeLineEditor);
    return editor ? editor->transportClock() : nullptr;
}

KX::ShowFileItem* VantorelMain::currentAnimationCollection() const
{
    KX::ShowFileItem* show = currentShow();
    if (!show) {
        KX::ShowFileItem* shows = m_root.firstChildOfType(KX::TypeId::Patterns);
        show = shows ? shows->firstChildOfType(KX::TypeId::Show) : nullptr;
    }
    return show ? show->firstChildOfType(KX::TypeId::SequenceFolder) : nullptr;
}

QList<QAction*> VantorelMain::windowActions(QAction* except) const
{
    QList<QAction*> list;
    for (WindowKind kind : windowOrder(&WindowRow::menuRank)) {
        QAction* action = windowAction(kind);
        if (action != except)
            list << action;
    }
    return list;
}

KX::ShowFileItem* VantorelMain::laserFontLibrary(bool builtInOnly)
{
    // One library for each kind of request, each loaded once: switching a single library between
    // the two would change the fonts a font list offers under its current choice (a text clip's
    // font chosen anew without the user), and load and keep one more library on every switch.
    std::unique_ptr<KX::ShowFileItem>& library = builtInOnly ? m_builtInFontLibrary : m_laserFontLibrary;
    if (library)
        return library.get();
    library.reset(loadLaserFontLibrary(builtInOnly, model()));
    library->setName(tr("Laser Fonts").toStdString());
    // The font lists show the whole library; those made before it was loaded get it now.
    if (!builtInOnly)
        LaserFontComboBox::handOverFontLibrary(nullptr, library.get());
    return library.get();
}

// --- Commands -----------------------------------------------------------------------------

void VantorelMain::enableLasers(bool on)
{
    if (m_projectorManager)
        m_projectorManager->setOutputEnabled(on);
}

void VantorelMain::killLasers()
{
    if (m_masterLaserEnableAction->isChecked())
        m_masterLaserEnableAction->toggle();
}

void VantorelMain::updateDevices()
{
    KX::DeviceRegistry* registry = KX::DeviceRegistry::instance();
    if (!registry)
        return;
    registry->refreshDevices();
    if (KX::Projectors* projectors = projectorsSection())
        KX::ProjectorLookups::updateDeviceUniverses(*projectors, *registry);
}

void VantorelMain::artNetSettings()
{
    if (!m_artNetNode)
        return;
    ArtNetSettingsDialog dialog(*m_artNetNode, timeLineEditor());
    m_prompt->runDialog(dialog);
}

void VantorelMain::aboutVantorelClick()
{
    VantorelAbout about(nullptr);
    m_prompt->runDialog(about);
}

void VantorelMain::quit()
{
    // The flags first: closing a window unchecks its action.
    for (WindowKind kind : windowOrder(&WindowRow::quitRank))
        m_settings->setValue(QString::fromLatin1(windowRow(kind).settingsKey), windowAction(kind)->isChecked());
    // A pending update check is aborted; its late answer is never shown.
    m_updateCheck.reset();
    // A full-screen stage window refuses a close of its own (it leaves full screen instead), which
    // would stop closing the others; it goes back into its window first.
    if (TimeLineEditorWindow* timeline = editor<TimeLineEditorWindow>(WindowKind::TimeLineEditor))
        timeline->exitFullScreenMode();
    // Every window asks about its unsaved changes while closing; none may save the others'
    // half-made gestures.
    endGestures();
    QApplication::closeAllWindows();
}

void VantorelMain::exita()
{
    // Aborts a pending request.
    m_updateCheck.reset();
}

// Before the system sleeps: every window stops what it sends to the lasers, in the sleep order of
// the window table (the timeline's transport first).
void VantorelMain::suspend()
{
    m_suspendedWindows.clear();
    for (WindowKind kind : windowOrder(&WindowRow::suspendRank)) {
        if (EditorWindow* window = m_windows[static_cast<size_t>(kind)].editor) {
            window->suspendOutput();
            m_suspendedWindows.push_back(kind);
        }
    }
}

// After wake: what suspend() stopped starts again, in the same order.
void VantorelMain::resume()
{
    const std::vector<WindowKind> kinds = std::move(m_suspendedWindows);
    m_suspendedWindows.clear();
    for (WindowKind kind : kinds) {
        if (EditorWindow* window = m_windows[static_cast<size_t>(kind)].editor)
            window->resumeOutput();
    }
}

// The manager reports true when the first output starts and false when the last one stops, so
// one idle-sleep lock at most is held. A refused lock is ignored: output runs without it.
void VantorelMain::projectorsRunning(bool on)
{
    if (on) {
        m_powerAssertionHeld = m_powerAssertion && m_powerAssertion->take(QStringLiteral("idle:sleep"),
                                                                           QStringLiteral("Vantorel Show Running!"),
                                                                           QStringLiteral("block"));
        return;
    }
    if (m_powerAssertionHeld && m_powerAssertion)
        m_powerAssertion->release();
    m_powerAssertionHeld = false;
}

TimeLine::TimelineOsc* VantorelMain::timelineRemote() const
{
    const TimeLineEditorWindow* timeline = editor<TimeLineEditorWindow>(WindowKind::TimeLineEditor);
    return timeline ? timeline->timelineOsc() : nullptr;
}

void VantorelMain::appStateChange(Qt::ApplicationState) {}

// --- Projector setup changes --------------------------------------------------------------

void VantorelMain::projectorsRowsInserted(QModelIndex parent, int start, int end)
{
    KX::ShowFileItem* item = modelItem(parent);
    if (!item || !m_projectorManager)
        return;
    if (item == projectorsSection()) {
        m_projectorManager->projectorsInserted(start, end);
    } else if (item->typeId() == int(KX::TypeId::RegionFolder) && item->parent() &&
               item->parent()->typeId() == int(KX::TypeId::Projector)) {
        m_projectorManager->projectorMappingsChanged(static_cast<KX::Projector*>(item->parent()));
    }
}

void VantorelMain::projectorsRowsAboutToBeRemoved(QModelIndex parent, int start, int end)
{
    KX::ShowFileItem* item = modelItem(parent);
    if (item && m_projectorManager && item == projectorsSection())
        m_projectorManager->projectorsAboutToBeRemoved(start, end);
}

void VantorelMain::projectorsRowsRemoved(QModelIndex parent, int, int)
{
    KX::ShowFileItem* item = modelItem(parent);
    if (item && m_projectorManager && item->typeId() == int(KX::TypeId::RegionFolder) && item->parent() &&
        item->parent()->typeId() == int(KX::TypeId::Projector)) {
        m_projectorManager->projectorMappingsChanged(static_cast<KX::Projector*>(item->parent()));
    }
}

// --- Command line and help ----------------------------------------------------------------

void VantorelMain::handleMessage(QString message)
{
    const QStringList parts = message.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    if (parts.size() != 1)
        return;
    const QString& word = parts.first();
    if (word.endsWith(QLatin1String(".KXC"), Qt::CaseInsensitive)) {
        showWindow(WindowKind::TimeLineEditor);
        if (TimeLineEditorWindow* editor = this->editor<TimeLineEditorWindow>(WindowKind::TimeLineEditor))
            editor->loadFile(word);
    } else if (word.endsWith(QLatin1String(".KXA"), Qt::CaseInsensitive)) {
        showWindow(WindowKind::AnimationEditor);
    }
}

void VantorelMain::goHelp(QString chapter)
{
    // Cleaned: the path is shown to the user when no browser opens it.
    const QString folder = QDir::toNativeSeparators(QDir::cleanPath(
        m_environment.manualFolder.isEmpty()
            ? QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources/manual")
            : m_environment.manualFolder));
    // Only a language code may become part of the page's name.
    const QString stored = m_settings->value(QStringLiteral("language"), QString()).toString();
    const QString language = LanguageChoice::isLanguageCode(stored) ? stored : QString();
    QString page = folder + QDir::separator() + QStringLiteral("manual_") + language + QStringLiteral(".html");
    if (!QFileInfo::exists(page))
        page = folder + QDir::separator() + QStringLiteral("manual.html");
    QFile file(page);
    if (!file.open(QIODevice::ReadOnly)) {
        m_prompt->critical(nullptr, tr("Help"),
                           tr("The manual \"%1\" cannot be opened:\n%2").arg(page, file.errorString()));
        return;
    }
    file.close();
    QUrl url = QUrl::fromLocalFile(page);
    // Only a plain anchor name becomes the page's fragment.
    static const QRegularExpression anchor(QStringLiteral("^[A-Za-z][A-Za-z0-9_-]*$"));
    if (anchor.match(chapter).hasMatch())
        url.setFragment(chapter);
    // Without a browser the desktop opens nothing: the user still learns where the manual is.
    if (!m_prompt->openUrl(url))
        m_prompt->information(nullptr, tr("Help"),
                              tr("No program of the desktop could open the manual. It is the file\n%1\n"
                                 "and opens in any web browser.")
                                  .arg(page));
}

void VantorelMain::sendHelpCommand(QString cmd)
{
    if (m_helpProcess && m_helpProcess->state() == QProcess::Running)
        m_helpProcess->write(cmd.toLocal8Bit() + '\n');
}

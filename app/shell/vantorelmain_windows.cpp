// The controller's window family, edit routing, editor queries and commands.

#include "app/shell/vantorelmain.h"

#include "app/shell/languagechoice.h"
#include "app/shell/shellprompt.h"
#include "app/shell/vantorelabout.h"
#include "app/showtree/showfilemodel.h"
#include "engine/model/sequencefolder.h"
#include "engine/model/projectors.h"
#include "engine/model/typeids.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/playback/projectormanager.h"
#include "engine/output/projector/projector.h"
#include "engine/output/projector/projectorlookups.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMetaMethod>
#include <QMetaObject>
#include <QProcess>
#include <QSettings>
#include <QSignalBlocker>
#include <QUrl>
#include <QWidget>

namespace {

// Editor operations are called by name, so the controller builds before the editors do and a
// window that lacks one simply does not take that step.
template <typename... Args> bool callIfPresent(QObject* object, const char* method, Args... args)
{
    if (!object)
        return false;
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        if (meta->method(i).name() == method)
            return QMetaObject::invokeMethod(object, method, Qt::DirectConnection, args...);
    }
    return false;
}

// Appends redo, then undo, to the window's edit menu.
void addUndoPair(QWidget* window, QAction* redo, QAction* undo)
{
    if (QMenu* edit = window->findChild<QMenu*>(QStringLiteral("menuEdit"))) {
        edit->addAction(redo);
        edit->addAction(undo);
    }
}

QAbstractItemView* timeLineItemsView(QWidget* editor)
{
    return editor ? editor->findChild<QAbstractItemView*>(QStringLiteral("timeLineScroll")) : nullptr;
}

} // namespace

bool VantorelMain::ensureWindow(QWidget*& window, const std::function<QWidget*()>& factory, const char* closedSlot)
{
    if (window)
        return true;
    window = factory ? factory() : nullptr;
    if (!window)
        return false;
    window->setAttribute(Qt::WA_DeleteOnClose);
    const QByteArray slot = QByteArray("1") + closedSlot + "()";
    connect(window, SIGNAL(destroyed()), this, slot.constData());
    return true;
}

void VantorelMain::presentWindow(QWidget* window, QAction* action)
{
    // A window shown by a show slot is open as far as its action is concerned; blocked, so the
    // toggle slot does not show it a second time.
    {
        const QSignalBlocker block(action);
        action->setChecked(true);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

// --- Timeline editor ----------------------------------------------------------------------

void VantorelMain::toggleTimeLineEditor(bool on)
{
    if (on)
        showTimeLineEditor();
    else if (m_timeLineEditor)
        m_timeLineEditor->close();
}

void VantorelMain::showTimeLineEditor()
{
    const bool isNew = !m_timeLineEditor;
    if (!ensureWindow(m_timeLineEditor, m_environment.windows.timeLineEditor, "timeLineClosed")) {
        m_timeLineEditorAction->setChecked(false);
        return;
    }
    if (isNew)
        wireTimeLineEditor(m_timeLineEditor);
    presentWindow(m_timeLineEditor, m_timeLineEditorAction);
}

void VantorelMain::wireTimeLineEditor(QWidget* window)
{
    addUndoPair(window, m_redoAction0, m_undoAction0);
    window->addAction(m_killLasersAction);
    if (QAbstractItemView* view = timeLineItemsView(window)) {
        connect(m_model, &ShowFileModel::undoExecuted, view, [view] { callIfPresent(view, "restoreSelectedTrackItems"); });
    }
    callIfPresent(window, "setModel", Q_ARG(QAbstractItemModel*, m_model));
    QItemSelectionModel* selection = new QItemSelectionModel(m_model, window);
    callIfPresent(window, "setSelectionModel", Q_ARG(QItemSelectionModel*, selection));
    callIfPresent(window, "fileNew");
}

void VantorelMain::timeLineClosed()
{
    m_timeLineEditor = nullptr;
    m_timeLineEditorAction->setChecked(false);
}

// --- Animation editor ---------------------------------------------------------------------

void VantorelMain::toggleAnimationEditor(bool on)
{
    if (on)
        showAnimationEditor();
    else if (m_animationEditor)
        m_animationEditor->close();
}

void VantorelMain::showAnimationEditor()
{
    const bool isNew = !m_animationEditor;
    if (!ensureWindow(m_animationEditor, m_environment.windows.animationEditor, "animationEditorClosed")) {
        m_animationEditorAction->setChecked(false);
        return;
    }
    if (isNew)
        wireAnimationEditor(m_animationEditor);
    presentWindow(m_animationEditor, m_animationEditorAction);
}

void VantorelMain::wireAnimationEditor(QWidget* window)
{
    addUndoPair(window, m_redoAction0, m_undoAction0);
    connect(m_model, &ShowFileModel::undoExecuted, window, [window] { callIfPresent(window, "undoAbort"); });
}

void VantorelMain::editAnimation(KX::ShowFileItem* item)
{
    showAnimationEditor();
    if (!m_animationEditor)
        return;
    if (item)
        callIfPresent(m_animationEditor, "openSequence", Q_ARG(QModelIndex, m_model->indexOfItem(item)));
    else
        callIfPresent(m_animationEditor, "fileNew");
}

void VantorelMain::animationEditorClosed()
{
    m_animationEditor = nullptr;
    m_animationEditorAction->setChecked(false);
}

// --- Programmer ---------------------------------------------------------------------------

void VantorelMain::toggleProgrammer(bool on)
{
    if (on)
        showProgrammer();
    else if (m_programmer)
        m_programmer->close();
}

void VantorelMain::showProgrammer()
{
    const bool isNew = !m_programmer;
    if (!ensureWindow(m_programmer, m_environment.windows.programmer, "programmerClosed")) {
        m_programmerAction->setChecked(false);
        return;
    }
    if (isNew)
        wireProgrammer(m_programmer);
    presentWindow(m_programmer, m_programmerAction);
}

void VantorelMain::wireProgrammer(QWidget* window)
{
    addUndoPair(window, m_redoAction2, m_undoAction2);
}

void VantorelMain::editCueList(KX::ShowFileItem* item)
{
    showProgrammer();
    if (!m_programmer)
        return;
    if (!item) {
        callIfPresent(m_programmer, "selectLastCueList");
        callIfPresent(m_programmer, "insertCueList");
        return;
    }
    if (item->typeId() == int(KX::TypeId::CueList)) {
        callIfPresent(m_programmer, "selectCueList", Q_ARG(int, int(item->index())));
    } else if (item->typeId() == int(KX::TypeId::Cue) && item->parent()) {
        callIfPresent(m_programmer, "selectCueList", Q_ARG(int, int(item->parent()->index())));
        const QModelIndex cue = m_model->indexOfItem(item);
        callIfPresent(m_programmer, "setCurrentCue", Q_ARG(QModelIndex, cue));
        callIfPresent(m_programmer, "callCue", Q_ARG(QModelIndex, cue));
    }
}

void VantorelMain::programmerClosed()
{
    m_programmer = nullptr;
    m_programmerAction->setChecked(false);
}

// --- Patch and mapping --------------------------------------------------------------------

void VantorelMain::togglePatch(bool on)
{
    if (on)
        showPatch();
    else if (m_patchDialog)
        m_patchDialog->close();
}

void VantorelMain::showPatch()
{
    if (!ensureWindow(m_patchDialog, m_environment.windows.patchDialog, "patchClosed")) {
        m_patchAction->setChecked(false);
        return;
    }
    presentWindow(m_patchDialog, m_patchAction);
}

void VantorelMain::patchClosed()
{
    m_patchDialog = nullptr;
    m_patchAction->setChecked(false);
}

void VantorelMain::toggleMapping(bool on)
{
    if (on)
        showMappingDialog();
    else if (m_mappingDialog)
        m_mappingDialog->close();
}

void VantorelMain::showMappingDialog()
{
    if (!ensureWindow(m_mappingDialog, m_environment.windows.mappingDialog, "mappingDialogClosed")) {
        m_mappingAction->setChecked(false);
        return;
    }
    presentWindow(m_mappingDialog, m_mappingAction);
}

void VantorelMain::mappingDialogClosed()
{
    m_mappingDialog = nullptr;
    m_mappingAction->setChecked(false);
}

// --- Video surface ------------------------------------------------------------------------

void VantorelMain::toggleVideoSurface(bool on)
{
    if (!on) {
        if (m_videoWindow)
            m_videoWindow->close();
        return;
    }
    if (!m_videoWindow) {
        m_videoWindow = m_environment.windows.videoWindow ? m_environment.windows.videoWindow() : nullptr;
        if (!m_videoWindow) {
            m_videoSurfaceAction->setChecked(false);
            return;
        }
        m_videoWindow->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_videoWindow, &QObject::destroyed, this, [this] {
            m_videoWindow = nullptr;
            m_videoSurfaceAction->setChecked(false);
        });
    }
    presentWindow(m_videoWindow, m_videoSurfaceAction);
    callIfPresent(m_videoWindow, "attachToShow");
}

// --- Queries ------------------------------------------------------------------------------

KX::ShowFileItem* VantorelMain::currentShow() const
{
    QAbstractItemView* view = timeLineItemsView(m_timeLineEditor);
    if (!view || !view->rootIndex().isValid())
        return nullptr;
    KX::ShowFileItem* trackGroup = m_model->itemFromIndexOrNull(view->rootIndex());
    return trackGroup ? trackGroup->parent() : nullptr;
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
    for (QAction* action : {m_timeLineEditorAction, m_animationEditorAction, m_mappingAction, m_programmerAction,
                            m_patchAction, m_videoSurfaceAction}) {
        if (action != except)
            list << action;
    }
    return list;
}

KX::ShowFileItem* VantorelMain::laserFontLibrary(bool builtInOnly)
{
    if (m_laserFontLibrary && m_fontLibraryBuiltInOnly == builtInOnly)
        return m_laserFontLibrary.get();
    // The new library is built before the old one is retired; the old one stays alive for
    // whoever still holds it.
    // Gap: the fonts come with the laser font library of the animation editor; until then the
    // library is an empty folder.
    std::unique_ptr<KX::ShowFileItem> library(new KX::SequenceFolder);
    library->setName(tr("Laser Fonts").toStdString());
    if (m_laserFontLibrary)
        m_retiredFontLibraries.push_back(std::move(m_laserFontLibrary));
    m_laserFontLibrary = std::move(library);
    m_fontLibraryBuiltInOnly = builtInOnly;
    return m_laserFontLibrary.get();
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
    // Gap: the Art-Net settings dialog comes with the Art-Net node.
    qInfo("Vantorel: the Art-Net settings dialog is not built yet.");
}

void VantorelMain::aboutVantorelClick()
{
    VantorelAbout about(nullptr);
    m_prompt->runDialog(about);
}

void VantorelMain::quit()
{
    // The flags first: closing a window unchecks its action.
    m_settings->setValue(QStringLiteral("showVideoSurface"), m_videoSurfaceAction->isChecked());
    m_settings->setValue(QStringLiteral("showMapping"), m_mappingAction->isChecked());
    m_settings->setValue(QStringLiteral("showProgrammer"), m_programmerAction->isChecked());
    m_settings->setValue(QStringLiteral("showTimelineEditor"), m_timeLineEditorAction->isChecked());
    m_settings->setValue(QStringLiteral("showPatch"), m_patchAction->isChecked());
    m_settings->setValue(QStringLiteral("showAnimationEditor"), m_animationEditorAction->isChecked());
    // Gap: the update check, when built, is deleted here.
    QApplication::closeAllWindows();
}

void VantorelMain::exita()
{
    // Gap: deletes the update check, which aborts a pending request.
}

void VantorelMain::suspend()
{
    // Gap: stopping output before the system sleeps comes with the operating-system glue.
}

void VantorelMain::resume() {}

void VantorelMain::projectorsRunning(bool on)
{
    // Gap: the idle-sleep assertion itself comes with the operating-system glue.
    m_powerAssertionHeld = on;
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
        showTimeLineEditor();
        callIfPresent(m_timeLineEditor, "loadFile", Q_ARG(QString, word));
    } else if (word.endsWith(QLatin1String(".KXA"), Qt::CaseInsensitive)) {
        showAnimationEditor();
    }
}

void VantorelMain::goHelp(QString)
{
    const QString folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() +
                                                    QStringLiteral("/../Resources/manual"));
    // Only a language code may become part of the page's name.
    const QString stored = m_settings->value(QStringLiteral("language"), QString()).toString();
    const QString language = LanguageChoice::isLanguageCode(stored) ? stored : QString();
    QString page = folder + QDir::separator() + QStringLiteral("manual_") + language + QStringLiteral(".html");
    if (!QFileInfo::exists(page))
        page = folder + QDir::separator() + QStringLiteral("manual.html");
    m_prompt->openUrl(QUrl::fromLocalFile(page));
}

void VantorelMain::sendHelpCommand(QString cmd)
{
    if (m_helpProcess && m_helpProcess->state() == QProcess::Running)
        m_helpProcess->write(cmd.toLocal8Bit() + '\n');
}

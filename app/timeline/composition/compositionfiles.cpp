/*
 * Creates, opens and saves the composition shown in the window and keeps the show in the model's
 * root section in step with it. New, open, recent and sent shows take the same path: playback is
 * stopped, maybeSave offers to save the old show, and replaceShow puts the new one in its place
 * before the window gets it. The lighting and projector setups live in root sections of their own;
 * saving copies them into the show, and opening copies them back if the user wants that.
 * m_fileName ties the show to its file, and is emptied when a show comes from no file.
 */
#include "app/timeline/composition/compositionfiles.h"

#include "app/showtree/showfilemodel.h"
#include "app/showtree/userprompt.h"
#include "app/timeline/composition/compositioncontroller.h"
#include "app/timeline/composition/compositionwindow.h"
#include "app/timeline/composition/openshowdialog.h"
#include "app/timeline/composition/recentfiles.h"
#include "engine/model/composition/newcomposition.h"
#include "engine/model/projectionbusses.h"
#include "engine/model/show.h"
#include "engine/model/showfile.h"
#include "engine/model/timeline/act.h"
#include "engine/model/typeids.h"
#include "engine/output/playback/transportclock.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QUndoStack>

#include <memory>

namespace TimeLine {

namespace T = KX::TypeId;

namespace {

// Settings key of the folder that the open dialog starts in.
const char* const CompositionDirKey = "timelineeditor/CompositionDir";

// Overwrites the target with a copy of the source, when both exist; true when it did.
bool overwrite(KX::ShowFileItem* target, const KX::ShowFileItem* source)
{
    // The types must match as well, since the content of one kind is about to be assigned to the
    // other. On false the target is unchanged.
    if (!target || !source || target->typeId() != source->typeId())
        return false;
    target->assignAll(*source);
    return true;
}

// The second part of an error box: which file, and why.
QString fileAndReason(const QString& path, const QString& reason)
{
    // The two-argument arg() fills both places in one pass, so a path that itself contains "%2" is
    // not altered by the reason.
    return QLatin1String("\n\n") +
           CompositionFiles::tr("File: %1\nReason: %2").arg(QDir::toNativeSeparators(path), reason);
}

// Why the file cannot be read at all; empty when it opens.
QString whyUnreadable(const QString& path)
{
    // The tests run from the broadest cause to the narrowest, so that the first one to fail names
    // the reason: a folder passes the first test and fails the second. The file is opened only as
    // a trial, and closes when the object goes out of scope.
    const QFileInfo info(path);
    if (!info.exists())
        return CompositionFiles::tr("The file does not exist.");
    if (!info.isFile())
        return CompositionFiles::tr("It is a folder or a device, not a file.");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return CompositionFiles::tr("You have no permission to read it.");
    return QString();
}

} // namespace

CompositionFiles::CompositionFiles(ShowFileModel& model, CompositionWindow& window, UserPrompt& prompt,
                                   QWidget* dialogParent, CompositionController& controller, QSettings& settings,
                                   const QString& applicationFolder)
    : m_model(model), m_window(window), m_prompt(prompt), m_dialogParent(dialogParent), m_controller(controller),
      m_settings(settings), m_applicationFolder(applicationFolder)
{
}

CompositionFiles::Answer CompositionFiles::askYesNoCancel(const QString& title, const QString& text)
{
    const QMessageBox::StandardButton button =
        m_prompt.question(m_dialogParent, title, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                          QMessageBox::Cancel);
    if (button == QMessageBox::Yes)
        return Answer::Yes;
    if (button == QMessageBox::No)
        return Answer::No;
    // Any result other than Yes or No counts as Cancel, so a box that is merely dismissed changes
    // nothing.
    return Answer::Cancel;
}

// Returns false on cancel and leaves both flags as the caller set them; they are written only
// after the dialog is accepted.
bool CompositionFiles::askLoadOptions(bool& loadProjectors, bool& loadLighting)
{
    OpenShowDialog dialog(m_dialogParent);
    if (m_prompt.runDialog(dialog) != QDialog::Accepted)
        return false;
    loadProjectors = dialog.checkBoxLoadProjectors()->isChecked();
    loadLighting = dialog.checkBoxLoadLighting()->isChecked();
    return true;
}

KX::ShowFileItem* CompositionFiles::rootSection(uint32_t typeId) const
{
    return m_model.rootSection(typeId);
}

QString CompositionFiles::demoFolder() const
{
    // Ends with a slash because demoComposition appends the file name directly.
    return m_applicationFolder + QLatin1String("/../Resources/Demo Show/");
}

QString CompositionFiles::demoComposition() const
{
    return demoFolder() + QLatin1String("Demo Show.kxc");
}

QStringList CompositionFiles::recentFileList() const
{
    return RecentFiles::read(m_settings, QStringList{demoComposition()});
}

void CompositionFiles::rememberFile(const QString& path)
{
    // The list is stored before the window refreshes its actions, so that the refresh can find the
    // new entry.
    RecentFiles::remember(m_settings, path);
    m_window.updateRecentFileActions();
}

// --- Replacing the show in "Shows" ---------------------------------------------------------

KX::Show* CompositionFiles::replaceShow(KX::ShowFileItem* show, const char* emptyText,
                                        const char* replaceText)
{
    // The section that holds the shows is the root section of type T::Patterns. The same type id
    // marks the pattern collection inside a show, which fileNew fills.
    KX::ShowFileItem* shows = rootSection(T::Patterns);
    if (!shows) {
        // This method takes over the show from its callers, so it must free it when there is no
        // section to put it in.
        delete show;
        return nullptr;
    }
    // Read before the insertion hands the show to the model.
    const QString name = QString::fromStdString(show->name());
    bool inserted = false;
    if (shows->childCount() == 0) {
        inserted =
            m_model.insertItem(shows, static_cast<int>(shows->childCount()), show, tr(emptyText).arg(name));
    } else {
        // Only the first row is removed, which empties a section holding one show. The count is
        // read again for the insertion, so with one old show the new one goes in at 0.
        m_model.removeRows(0, 1, m_model.indexOfItem(shows));
        inserted =
            m_model.insertItem(shows, static_cast<int>(shows->childCount()), show, tr(replaceText).arg(name));
    }
    // The old show cannot be brought back by undo, and the new one starts with an empty history.
    if (QUndoStack* stack = m_model.undoStack(ShowFileModel::ShowsStack))
        stack->clear();
    if (!inserted || shows->childCount() == 0)
        return nullptr;
    // The show is read back from the tree, where it is now the last child. Callers must use this
    // pointer, and null means there is nothing to display.
    return dynamic_cast<KX::Show*>(shows->child(shows->childCount() - 1));
}

// --- Save prompt ---------------------------------------------------------------------------

bool CompositionFiles::maybeSave()
{
    // True means that the caller may go on and replace the show, so having no show is a yes.
    KX::Show* show = m_window.shownShow();
    if (!show)
        return true;
    // Gestures and typed text must be finished before the modified test below, or a change still
    // in progress would be missed and lost with the old show.
    m_window.endGestures();
    // Text still being typed is a change too.
    m_model.commitPendingEdits();
    if (!m_model.isModified(ShowFileModel::ShowsStack))
        return true;
    const Answer answer = askYesNoCancel(
        tr("Save Compositions"), tr("Do you want to save the changes to the Composition \"%1\" ?")
                                     .arg(QString::fromStdString(show->name())));
    switch (answer) {
    case Answer::Yes:
        // Without a file name the controller still asks for one. Cancelling there returns false,
        // which also stops the new or open that led here.
        return fileSave(false);
    case Answer::No:
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}

// --- New -----------------------------------------------------------------------------------

void CompositionFiles::fileNew()
{
    m_window.triggerStop();
    if (!maybeSave())
        return;
    std::unique_ptr<KX::Show> built =
        KX::newComposition(tr("New Composition").toStdString(), tr("New Show").toStdString());
    KX::Show* show = replaceShow(built.release(), QT_TR_NOOP("Create new show named \"%1\""),
                                 QT_TR_NOOP("Create new show named \"%1\""));
    if (!show)
        return;

    // The defaults are copied over the contents of the folders that newComposition made, so the
    // folders themselves stay in place. If no default is available, overwrite does nothing and the
    // folder keeps what it has.
    if (KX::ShowFileItem* animations = show->firstChildOfType(T::SequenceFolder)) {
        const std::unique_ptr<KX::ShowFileItem> collection = m_window.defaultAnimationCollection();
        overwrite(animations, collection.get());
        animations->resolveLinks();
    }
    const KX::ProjectionBusses freshBusses;
    overwrite(show->firstChildOfType(T::ProjectionBusses), &freshBusses);
    if (KX::ShowFileItem* patterns = show->firstChildOfType(T::Patterns)) {
        const std::unique_ptr<KX::ShowFileItem> collection = m_window.defaultPatternCollection();
        overwrite(patterns, collection.get());
    }
    // Runs over the whole show once the patterns and busses are in place too, so that links held
    // as names are looked up among the final contents.
    show->resolveLinks();

    m_window.setShow(show);
    // The new show has no file yet; an empty name makes the next save ask for one.
    m_fileName.clear();
}

// --- Open ----------------------------------------------------------------------------------

void CompositionFiles::fileOpen()
{
    m_window.triggerStop();
    if (!maybeSave())
        return;
    // Until a folder has been remembered, the dialog starts in the demo folder.
    const QString folder = m_settings.value(QLatin1String(CompositionDirKey), demoFolder()).toString();
    const QString path =
        m_prompt.openFileName(m_dialogParent, tr("Open Composition"), folder, tr("Vantorel Compositions (*.kxc)"));
    if (path.isEmpty())
        return;
    if (!QFileInfo::exists(path)) {
        m_prompt.critical(m_dialogParent, tr("Open Composition Error"),
                          tr("File not found!") + fileAndReason(path, tr("The file does not exist.")));
        return;
    }
    // Stored before the file is read, so the folder is remembered even if the file is then
    // refused.
    m_settings.setValue(QLatin1String(CompositionDirKey), QFileInfo(path).absolutePath());
    // Asked above already: the answer stands.
    openFile(path);
}

void CompositionFiles::loadFile(const QString& openFileName)
{
    m_window.triggerStop();
    if (!maybeSave())
        return;
    openFile(openFileName);
}

// Expects that the caller has already stopped playback and run maybeSave. Everything that can
// refuse or cancel comes first; the file name, the setups and the show change only after the last
// question, so backing out leaves the current composition as it was.
void CompositionFiles::openFile(const QString& openFileName)
{

    // A file that cannot be opened is refused before anything else is asked (the recent list
    // offers files that may have gone since), with one box that says why.
    const QString unreadable = whyUnreadable(openFileName);
    if (!unreadable.isEmpty()) {
        m_prompt.critical(m_dialogParent, tr("Open Composition Error"), tr("Could not read file!") + fileAndReason(openFileName, unreadable));
        return;
    }

    m_prompt.setWaitCursor(true);
    // Held by a unique_ptr so that each early return below frees the loaded show.
    std::unique_ptr<KX::ShowFileItem> loaded(m_model.loadFile(openFileName, false));
    // The normal cursor returns before any box or dialog opens, and the wait cursor is set again
    // for the replacement.
    m_prompt.setWaitCursor(false);
    // Only a show can be the composition: another object in a ".kxc" file is refused as unreadable.
    if (!loaded || loaded->typeId() != static_cast<int>(T::Show)) {
        m_prompt.critical(m_dialogParent, tr("Open Composition Error"),
                          tr("Could not read file!") +
                              fileAndReason(openFileName, tr("The file is damaged or holds no composition.")));
        return;
    }

    bool loadProjectors = false;
    bool loadLighting = false;
    if (!askLoadOptions(loadProjectors, loadLighting))
        return;
    // Cancel at the first question skips the second. With both options ticked and only the
    // lighting modified, No turns loadLighting off, the projectors pass without a question, and
    // opening goes on with the projectors alone.
    if (!confirmReplace(loadLighting, ShowFileModel::LightingStack,
                        QT_TR_NOOP("The lighting setup has unsaved changes. Replace it with the one saved "
                                   "in the composition?")) ||
        !confirmReplace(loadProjectors, ShowFileModel::ProjectorsStack,
                        QT_TR_NOOP("The projector setup has unsaved changes. Replace it with the one "
                                   "saved in the composition?")))
        return;

    m_prompt.setWaitCursor(true);
    m_fileName = openFileName;
    rememberFile(openFileName);
    // The setups must be copied while loaded still owns the show: release() below hands it to
    // replaceShow, which may delete it.
    if (loadLighting)
        replaceSetup(T::LightingSetup, loaded->firstChildOfType(T::LightingSetup),
                     ShowFileModel::LightingStack);
    if (loadProjectors)
        replaceSetup(T::Projectors, loaded->firstChildOfType(T::Projectors), ShowFileModel::ProjectorsStack);

    KX::Show* show = replaceShow(loaded.release(), QT_TR_NOOP("Open show named \"%1\""),
                                 QT_TR_NOOP("Open new show named \"%1\""));
    if (show) {
        m_window.setShow(show);
        // The media are decoded relative to the folder of the opened file, with symbolic links
        // resolved.
        m_window.decodeShowMedia(show, QFileInfo(openFileName).canonicalPath());
    }
    m_prompt.setWaitCursor(false);
}

// Returns false only on Cancel. No is a valid way on: it clears the caller's flag, so the current
// setup is kept while the show is still opened.
bool CompositionFiles::confirmReplace(bool& load, int stackIndex, const char* question)
{
    if (!load || !m_model.isModified(stackIndex))
        return true;
    switch (askYesNoCancel(tr("Show Load Options"), tr(question))) {
    case Answer::Yes:
        return true;
    case Answer::No:
        load = false;
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}

void CompositionFiles::replaceSetup(uint32_t typeId, const KX::ShowFileItem* saved, int stackIndex)
{
    KX::ShowFileItem* section = rootSection(typeId);
    // A file without this setup gives a null saved, and the section then keeps both its content
    // and its undo history.
    if (!overwrite(section, saved))
        return;
    // The saved copy holds its links as names.
    section->resolveLinks();
    // The section's undo commands find their items by path in the setup that is now gone.
    if (QUndoStack* stack = m_model.undoStack(stackIndex))
        stack->clear();
}

void CompositionFiles::openRecentFile(const QString& actionData)
{
    loadFile(actionData);
}

void CompositionFiles::patternSent(const KX::Show* show, const QString& basePath)
{
    m_window.triggerStop();
    // maybeSave runs first, so the user is asked about unsaved changes even when the show passed
    // in is null.
    if (!maybeSave() || !show)
        return;
    // A clone goes into the model, so the sender keeps its own show.
    KX::Show* composition = replaceShow(show->clone(), QT_TR_NOOP("Open show named \"%1\""),
                                        QT_TR_NOOP("Open new show named \"%1\""));
    if (!composition)
        return;
    m_window.setShow(composition);
    m_window.decodeShowMedia(composition, basePath);
    // The file opened before holds another show: the next save must not write over it.
    m_fileName.clear();
}

// --- Save ----------------------------------------------------------------------------------

bool CompositionFiles::fileSave(bool ask)
{
    m_window.triggerStop();
    KX::Show* show = m_window.shownShow();
    if (!show)
        return false;
    // Half-made drawings and drags of any window are not saved.
    m_window.endGestures();
    // Recorded before the save clears the stack, so undo after the save cannot lose it.
    m_model.commitPendingEdits();
    // The setups are edited in the root sections, so their present state is copied into the show
    // just before it is written. The links in the copy go back to names, the form from which
    // replaceSetup resolves them after loading.
    if (KX::ShowFileItem* saved = show->firstChildOfType(T::LightingSetup)) {
        overwrite(saved, rootSection(T::LightingSetup));
        saved->unresolveLinks();
    }
    if (KX::ShowFileItem* saved = show->firstChildOfType(T::Projectors)) {
        overwrite(saved, rootSection(T::Projectors));
        saved->unresolveLinks();
    }
    // The file name changes only when the save succeeded.
    QString path = m_fileName;
    if (!m_controller.saveItemToFile(show, T::Show, path, ask))
        return false;
    m_fileName = path;
    // Reached only after a successful save, so a failed one loses no undo steps.
    if (QUndoStack* stack = m_model.undoStack(ShowFileModel::ShowsStack))
        stack->clear();
    rememberFile(m_fileName);
    return true;
}

// --- Clock ---------------------------------------------------------------------------------

void CompositionFiles::applyShowRange(const KX::Act& act, KX::TransportClock& clock)
{
    // The clock is given the addresses of the act's fields, not their values. The act's end time
    // is used as the length as it stands, with no start time subtracted.
    clock.setLength(&act.endTime);
    clock.setLoopStart(&act.loopStart);
    clock.setLoopEnd(&act.loopEnd);
}

} // namespace TimeLine

// The timeline editor's collections, audio and media: the Animations, Patterns and Media menus, the media list's menu, the video export and files dropped onto the source lists.

#include "app/timeline/editor/timelineeditor.h"

#include "app/shell/documentkinds.h"
#include "app/shell/shellservices.h"
#include "app/showtree/showfiledroprules.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/userprompt.h"
#include "app/timeline/composition/collections.h"
#include "app/timeline/export/videoexport.h"
#include "app/timeline/items/timelinescroll.h"
#include "app/timeline/catalogue/effectlistview.h"
#include "engine/model/show.h"
#include "engine/model/timeline/act.h"
#include "engine/model/typeids.h"
#include "engine/output/playback/transportclock.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>

namespace TimeLine {

namespace T = KX::TypeId;

namespace {

using Side = Collections::Side;

// The files a source list takes from a drop: what the loader reads into its collection (frame
// formats and animations, compositions as patterns), and collection files of its kind.
bool dropsOnto(Side side, const QString& path)
{
    // The suffix alone decides; the file is not opened here. A file with a fitting suffix can
    // still yield nothing once filterSourceDrop loads it.
    const QString suffix = ShowFileModel::fileSuffix(path);
    // The kac collection suffix is tested apart because acceptsFileSuffix is asked about single
    // files for the folder. Patterns have kpc in the same place, so a kpc file over the animations
    // list needs acceptsFileSuffix to take it.
    if (side == Side::Animations)
        return ShowFileModel::acceptsFileSuffix(suffix, T::SequenceFolder) || suffix == QLatin1String("kac");
    return ShowFileModel::acceptsFileSuffix(suffix, T::Patterns) || suffix == QLatin1String("kpc");
}

// Returns the paths the side accepts, in the order of the drag. Data that is null or carries no
// URLs gives an empty list, which filterSourceDrop treats as nothing to take.
QStringList droppedFiles(const QMimeData* data, Side side)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls()) {
        // toLocalFile gives an empty string for a URL that is not a local file, such as a web
        // address, so those drop out here.
        const QString path = url.toLocalFile();
        if (!path.isEmpty() && dropsOnto(side, path))
            files << path;
    }
    return files;
}

} // namespace

// Connects this part's actions, buttons and lists to their methods. The form must be set up
// before, since its pointers are used without a test.
void TimeLineEditor::wireMedia()
{
    TimeLineEditorForm& f = m_form;
    // Wraps a plain member function in a lambda so that menu commands go through connectCommand,
    // while the buttons further down connect straight to the same slots.
    auto on = [this](QAction* action, void (TimeLineEditor::*slot)()) {
        connectCommand(action, [this, slot] { (this->*slot)(); });
    };
    on(f.actionAnimationsLoadCollection, &TimeLineEditor::animationsLoadCollection);
    on(f.actionAnimationsSaveCollectionAs, &TimeLineEditor::animationsSaveCollectionAs);
    on(f.actionAnimationsSetToDefault, &TimeLineEditor::animationsSetToDefault);
    on(f.actionAnimationsSetToVantorel, &TimeLineEditor::animationsSetToVantorel);
    on(f.actionAnimationsSaveAsDefault, &TimeLineEditor::animationsSaveAsDefault);
    on(f.actionPatternsLoadCollection, &TimeLineEditor::patternsLoadCollection);
    on(f.actionPatternsSaveCollectionAs, &TimeLineEditor::patternsSaveCollectionAs);
    on(f.actionPatternsSetToDefault, &TimeLineEditor::patternsSetToDefault);
    on(f.actionPatternsSetToVantorel, &TimeLineEditor::patternsSetToVantorel);
    on(f.actionPatternsSaveAsDefault, &TimeLineEditor::patternsSaveAsDefault);
    on(f.actionAnimationLoad, &TimeLineEditor::animationLoad);
    on(f.actionPatternLoad, &TimeLineEditor::patternLoad);
    // Saving needs a current pattern, so this one goes through connectSelectionCommand.
    // patternSaveCurrentAs still checks for itself.
    connectSelectionCommand(f.actionPatternSaveCurrentAs, [this] { patternSaveCurrentAs(); });
    on(f.actionLoadAudio, &TimeLineEditor::audioFileOpen);
    on(f.actionLoad_Media, &TimeLineEditor::mediaLoad);
    on(f.actionExportVideo, &TimeLineEditor::exportVideo);
    connect(f.buttonAnimationLoad, &QToolButton::clicked, this, &TimeLineEditor::animationLoad);
    connect(f.buttonPatternNew, &QToolButton::clicked, this, &TimeLineEditor::patternLoad);
    connect(f.buttonMediaNew, &QToolButton::clicked, this, &TimeLineEditor::mediaLoad);
    connect(f.listViewMedia, &QWidget::customContextMenuRequested, this, &TimeLineEditor::mediaListContextMenu);
    // A double click on empty space of a list loads into it.
    connect(f.listViewMedia, &EffectListView::insertItem, this, [this] { mediaLoad(); });
    connect(f.listViewPatterns, &EffectListView::insertItem, this, [this] { patternLoad(); });
    // Drags reach the viewport when it takes drops, else the list.
    for (EffectListView* list : {f.listViewAnimations, f.listViewPatterns}) {
        // The filter sits on both the list and its viewport, and filterSourceDrop compares the
        // watched object with both. Leaving one out would let file drags past when they arrive at
        // that widget.
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }
}

// --- Hosting the media operations ------------------------------------------------------------

KX::ShowFileItem* TimeLineEditor::openItemFile(uint32_t kind, QString& path)
{
    return m_services.openItemFile(kind, path, this);
}

// path is filled by the call and read afterwards, as patternLoad does to find the folder of the
// loaded files.
std::vector<KX::ShowFileItem*> TimeLineEditor::openItemFiles(uint32_t kind, QString& path)
{
    return m_services.openItemFiles(kind, path, this);
}

std::unique_ptr<KX::ShowFileItem> TimeLineEditor::defaultAnimationCollection()
{
    return m_collections->defaultCollection(Side::Animations);
}

std::unique_ptr<KX::ShowFileItem> TimeLineEditor::defaultPatternCollection()
{
    return m_collections->defaultCollection(Side::Patterns);
}

// Decodes the media of a whole show, then has the spectrogram asked for again. insertLoaded calls
// the loader directly instead, without that second step.
void TimeLineEditor::decodeShowMedia(KX::Show* show, const QString& baseFolder)
{
    m_mediaLoader->decodeShowMedia(show, baseFolder);
    // The view painted while the decoder kept events going: its first columns were analysed
    // without the sound.
    soundTrackChanged();
}

// Triggers the Stop action rather than the clock, so whatever is connected to Stop runs just as it
// does for a user's click.
void TimeLineEditor::holdTransport()
{
    m_form.actionStop->trigger();
}

// Null when the items view has no root or its root is not an Act, so callers must test the result.
KX::Act* TimeLineEditor::shownAct() const
{
    return dynamic_cast<KX::Act*>(viewRootItem(m_itemsView));
}

// The clock is handed the address of the act's endTime, not a number. Without an act the clock
// keeps what it had and the view is still fitted.
void TimeLineEditor::actLengthChanged()
{
    if (KX::Act* act = shownAct())
        m_clock->setLength(&act->endTime);
    m_itemsView->fitToView();
}

// Asks for the spectrogram again at the position it already has, so the view does not move when
// the sound changes.
void TimeLineEditor::soundTrackChanged()
{
    m_itemsView->requestSpectrogram(m_itemsView->spectrogramX(), true);
}

// A counter, not a flag, so busy stretches may nest: a load inside an export takes it from 1 to 2
// and back to 1, and the window still counts as busy. Each call with true needs one with false.
void TimeLineEditor::setMediaBusy(bool busy)
{
    m_mediaBusy += busy ? 1 : -1;
}

// The collection a list shows is the item at its root index. Null means there is no model or the
// list has no root; the load and drop paths here use that as their sign that there is nowhere to
// insert.
KX::ShowFileItem* TimeLineEditor::listRoot(const QAbstractItemView* list) const
{
    ShowFileModel* model = showModel();
    const QModelIndex root = list->rootIndex();
    return model && root.isValid() ? model->itemFromIndexOrNull(root) : nullptr;
}

// --- Collections -----------------------------------------------------------------------------

void TimeLineEditor::animationsLoadCollection()
{
    // The root is passed on even when it is null, unlike in animationLoad, which returns before
    // asking for files.
    m_collections->loadCollection(Side::Animations, listRoot(m_form.listViewAnimations));
}

void TimeLineEditor::animationsSaveCollectionAs()
{
    m_collections->saveCollectionAs(Side::Animations, listRoot(m_form.listViewAnimations));
}

void TimeLineEditor::animationsSetToDefault()
{
    m_collections->setToDefault(Side::Animations, listRoot(m_form.listViewAnimations));
}

void TimeLineEditor::animationsSetToVantorel() {}

// --- Video export ----------------------------------------------------------------------------

void TimeLineEditor::exportVideo()
{
    // Checks run from cheap to costly: an act to export, a projector that shows it, then a path.
    // Playback is not touched until all three are settled, so cancelling leaves it running.
    KX::Act* act = shownAct();
    if (!act)
        return;
    // The movie shows what the projectors show: without one on a bus of the show every frame is black.
    if (!VideoExport::projectorShowsAct(act) &&
        m_services.prompt().question(this, tr("Video Export"),
                                     tr("No projector shows a bus of this composition, so every frame of the movie "
                                        "would be black. Map a bus to a projector under Busses & Projectors › Projector Setup "
                                        "first, or export anyway?"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    const QString path = VideoExport::askPath(m_services.prompt(), m_services.settings(), this, fileName(), act);
    if (path.isEmpty())
        return;
    // The transport is stopped before the window is marked busy and frames are rendered.
    holdTransport();
    // The window stays open while the export processes events.
    setMediaBusy(true);
    // This call returns when the export is over, so the two setMediaBusy calls bracket the whole
    // of it.
    VideoExport(m_services.prompt()).exportVideo(path, act, this);
    setMediaBusy(false);
}

void TimeLineEditor::animationsSaveAsDefault()
{
    // The status message appears only when saveAsDefault reports success.
    if (m_collections->saveAsDefault(Side::Animations, listRoot(m_form.listViewAnimations)))
        showStatusMessage(tr("The animations are the default collection from now on."));
}

void TimeLineEditor::patternsLoadCollection()
{
    m_collections->loadCollection(Side::Patterns, listRoot(m_form.listViewPatterns));
}

void TimeLineEditor::patternsSaveCollectionAs()
{
    m_collections->saveCollectionAs(Side::Patterns, listRoot(m_form.listViewPatterns));
}

void TimeLineEditor::patternsSetToDefault()
{
    m_collections->setToDefault(Side::Patterns, listRoot(m_form.listViewPatterns));
}

void TimeLineEditor::patternsSetToVantorel() {}

void TimeLineEditor::patternsSaveAsDefault()
{
    if (m_collections->saveAsDefault(Side::Patterns, listRoot(m_form.listViewPatterns)))
        showStatusMessage(tr("The patterns are the default collection from now on."));
}

// --- Single animations and patterns ----------------------------------------------------------

void TimeLineEditor::insertLoaded(QAbstractItemView* list, std::vector<KX::ShowFileItem*> objects,
                                  const QString& text, const QString& baseFolder)
{
    // Takes over the loaded objects and inserts them into the list's collection. With no model or
    // no collection they have no new owner, so they are deleted here; the caller must not use them
    // afterwards in either case.
    ShowFileModel* model = showModel();
    KX::ShowFileItem* collection = listRoot(list);
    if (!model || !collection) {
        for (KX::ShowFileItem* object : objects)
            delete object;
        return;
    }
    // The old selection is dropped only when something is coming in, so a cancelled file dialog
    // leaves it as it was.
    QItemSelectionModel* selection = list->selectionModel();
    if (!objects.empty() && selection)
        selection->clearSelection();
    // New objects go after the current entry, or at the end without one. With five children and
    // row 1 current the row is 2; with no current entry it is 5.
    int row = int(collection->childCount());
    if (list->currentIndex().isValid())
        row = list->currentIndex().row() + 1;
    for (KX::ShowFileItem* object : objects) {
        // A refused insert skips the decoding and selecting below, which need an item that is
        // really in the collection.
        if (!model->insertItem(collection, row, object, text))
            continue;
        // The inserted item is looked up again in the collection. The clamp keeps the index in
        // range: with three children and row 3, the insert makes four and min(3, 3) gives 3.
        const int at = std::min(row, int(collection->childCount()) - 1);
        KX::ShowFileItem* inserted = collection->child(unsigned(at));
        // A pattern is itself a Show and can hold media, which is decoded against baseFolder.
        // Animations fail this cast, so animationLoad can pass an empty folder.
        if (auto* pattern = dynamic_cast<KX::Show*>(inserted))
            m_mediaLoader->decodeShowMedia(pattern, baseFolder);
        if (selection)
            selection->setCurrentIndex(model->indexOfItem(inserted),
                                       QItemSelectionModel::Select | QItemSelectionModel::Current);
    }
}

// The root is tested first so the user is not asked to choose files that could not be inserted.
// The path is not needed afterwards.
void TimeLineEditor::animationLoad()
{
    if (!listRoot(m_form.listViewAnimations))
        return;
    QString path;
    insertLoaded(m_form.listViewAnimations, openItemFiles(T::Sequence, path), tr("Load Animation"), QString());
}

void TimeLineEditor::patternLoad()
{
    if (!listRoot(m_form.listViewPatterns))
        return;
    QString path;
    // Loading has its own statement because path is read in the next one. Inside a single call the
    // order of the arguments is not fixed, and the folder could be taken from a path still empty.
    std::vector<KX::ShowFileItem*> loaded = openItemFiles(DocumentKinds::Pattern, path);
    insertLoaded(m_form.listViewPatterns, std::move(loaded), tr("Load Pattern"), QFileInfo(path).canonicalPath());
}

void TimeLineEditor::patternSaveCurrentAs()
{
    ShowFileModel* model = showModel();
    const QModelIndex current = m_form.listViewPatterns->currentIndex();
    // Null when there is no model, no current row or no item behind it; the save is then left out
    // without a message.
    KX::ShowFileItem* pattern = model && current.isValid() ? model->itemFromIndexOrNull(current) : nullptr;
    if (!pattern)
        return;
    QString path;
    saveItemToFile(pattern, DocumentKinds::Pattern, path, true);
}

// --- Audio and media -------------------------------------------------------------------------

void TimeLineEditor::audioFileOpen()
{
    m_mediaLoader->audioFileOpen(listRoot(m_form.listViewMedia));
}

void TimeLineEditor::mediaLoad()
{
    m_mediaLoader->mediaLoad(listRoot(m_form.listViewMedia));
}

void TimeLineEditor::mediaListContextMenu(const QPoint& point)
{
    EffectListView* list = m_form.listViewMedia;
    // The menu opens only over an entry. The point is in viewport coordinates, which is why
    // indexAt takes it as it is and the viewport maps it to the screen below.
    if (!list->indexAt(point).isValid())
        return;
    QMenu menu(this);
    QAction* load = menu.addAction(QIcon(QStringLiteral(":/res/open.svg")), tr("Load Media"));
    QAction* remove = menu.addAction(QIcon(QStringLiteral(":/res/delete.svg")), tr("Remove Media"));
    QAction* chosen = menu.exec(list->viewport()->mapToGlobal(point));
    // A menu closed without a choice gives null and matches neither branch. Remove works on the
    // list's selection, not just on the entry under the pointer.
    if (chosen == remove) {
        if (ShowFileModel* model = showModel())
            model->removeSelected(ShowFileModel::ShowsStack, list->selectionModel());
    } else if (chosen == load) {
        mediaLoad();
    }
}

// --- Files dropped onto the source lists -----------------------------------------------------

bool TimeLineEditor::filterSourceDrop(QObject* watched, QEvent* event)
{
    // Returning false lets the event go on to the widget; returning true ends it here, whether the
    // drag was accepted or ignored.
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    QAbstractItemView* list = nullptr;
    Side side = Side::Animations;
    if (watched == m_form.listViewAnimations || watched == m_form.listViewAnimations->viewport()) {
        list = m_form.listViewAnimations;
    } else if (watched == m_form.listViewPatterns || watched == m_form.listViewPatterns->viewport()) {
        list = m_form.listViewPatterns;
        side = Side::Patterns;
    } else {
        return false;
    }
    // The cast holds for the three event types let through above, since Qt's drag enter and drag
    // move events derive from QDropEvent.
    auto* drop = static_cast<QDropEvent*>(event);
    // Show objects dragged between views keep the lists' own rules.
    if (!drop->mimeData() || !drop->mimeData()->hasUrls())
        return false;
    const QStringList files = droppedFiles(drop->mimeData(), side);
    // A file left out is said, while it hovers when nothing would be taken, else when dropped.
    if (!listRoot(list)) {
        // Without a collection the files have nowhere to go. The event is still consumed, so the
        // list's own drop handling does not see it.
        drop->ignore();
        return true;
    }
    // With three files of which one does not fit, the hover is accepted silently and the drop
    // names that one. If none fit, the reasons already show while hovering.
    if (files.isEmpty() || type == QEvent::Drop) {
        QStringList reasons;
        for (const QUrl& url : drop->mimeData()->urls())
            if (!files.contains(url.toLocalFile()))
                reasons << ShowFileDropRules::fileRefusal(url, list->rootIndex().data(Qt::DisplayRole).toString());
        if (!reasons.isEmpty())
            showStatusMessage(reasons.join(QLatin1Char(' ')));
    }
    if (files.isEmpty()) {
        drop->ignore();
        return true;
    }
    // A hover ends here: it is accepted as a copy, and nothing is loaded before the drop.
    if (type != QEvent::Drop) {
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        return true;
    }

    // Every file's objects of the list's kind; a collection file gives its children.
    ShowFileModel* model = showModel();
    const uint32_t item = side == Side::Animations ? uint32_t(T::Sequence) : uint32_t(T::Show);
    const uint32_t folder = Collections::typeOf(side);
    std::vector<KX::ShowFileItem*> objects;
    for (const QString& path : files) {
        // model needs no null test, because listRoot returned an item above and does so only with
        // a model. The unique_ptr frees whatever is not released below, including an emptied
        // collection.
        std::unique_ptr<KX::ShowFileItem> loaded(model->loadFile(path, false));
        if (!loaded)
            continue;
        if (uint32_t(loaded->typeId()) == item) {
            objects.push_back(loaded.release());
        } else if (uint32_t(loaded->typeId()) == folder) {
            // Taking child 0 until none is left moves the children out in order. Wanted ones pass
            // to objects, and those of another type are deleted because the folder no longer owns
            // them.
            while (loaded->childCount() > 0) {
                KX::ShowFileItem* child = loaded->takeChildAt(0);
                if (uint32_t(child->typeId()) == item)
                    objects.push_back(child);
                else
                    delete child;
            }
        }
    }
    // Files with a fitting suffix may still fail to load or hold nothing of the wanted kind.
    // Stopping here avoids an empty undo step.
    if (objects.empty()) {
        drop->ignore();
        return true;
    }
    KX::ShowFileItem* collection = listRoot(list);
    // The macro makes the whole drop one undo step even when several objects go in. There may be
    // no stack, so both ends test for it.
    QUndoStack* stack = model->undoStack(model->undoStackIndexFor(collection));
    const QString text = side == Side::Animations ? tr("Load Animation") : tr("Load Pattern");
    if (stack)
        stack->beginMacro(text);
    // files is not empty at this point, so first() is valid. objects is moved away and must not be
    // read after this call.
    insertLoaded(list, std::move(objects), text, QFileInfo(files.first()).canonicalPath());
    if (stack)
        stack->endMacro();
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    return true;
}

} // namespace TimeLine

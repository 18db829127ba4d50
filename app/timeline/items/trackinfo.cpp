/*
 * Shows one header per row of the timeline items view and turns the user's track commands into
 * edits of the show tree. The headers hold no track: a row number is resolved through the items
 * view each time, so they have to be rebuilt when the rows change. Commands go from the context
 * menu through the insert and remove methods to the show model, which records them for undo. Each
 * edit first ends a live drag of the items view, and edits of several steps are bundled in one
 * macro. setItemsView has to come first, since without an items view there is neither a model nor
 * a track to work on.
 */
#include "app/timeline/items/trackinfo.h"

#include "app/timeline/items/actrows.h"

#include "app/showtree/showfileitemmimedata.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/statusnotice.h"
#include "app/timeline/items/timelinescroll.h"
#include "app/timeline/items/tracklistdelegate.h"
#include "app/timeline/items/trackstandarditemmodel.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QUndoStack>

#include <memory>

namespace TimeLine {

namespace {

// Compositions live in the "Shows" folder, whose edits go to the first stack.
constexpr int kCompositionStack = 0;

// The caller takes over the new track and passes it on to the model or to a group.
KX::ShowFileItem* newTrack()
{
    return KX::ShowFileItem::create(KX::Track::kTypeId);
}

} // namespace

TrackInfo::TrackInfo(QWidget* parent) : QListView(parent)
{
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Leaves a strip free above the rows for the caption, which is 20 pixels high too. The items
    // view puts a ruler of the same height above its rows, so headers and tracks line up.
    setViewportMargins(0, 20, 0, 0);
    auto* caption = new QLabel(tr("Tracks"), this);
    caption->setStyleSheet(QStringLiteral("font: bold; padding-left: 10px; background: #111111; "));
    caption->setFixedHeight(20);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption, 1, Qt::AlignTop);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setMinimumWidth(100);
    setStyleSheet(QStringLiteral("border: none; padding: 0px; padding-right: 0px;"));
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
}

void TrackInfo::setItemsView(TimeLineScroll* itemsView)
{
    m_itemsView = itemsView;
    // A Qt view does not own its delegate or its model, so the old ones are deleted here, and only
    // after the new ones are set: the view never points to a deleted object.
    QAbstractItemDelegate* oldDelegate = itemDelegate();
    setItemDelegate(new TrackListDelegate(this, itemsView));
    delete oldDelegate;
    TrackStandardItemModel* oldModel = m_model;
    m_model = new TrackStandardItemModel(this, itemsView);
    setModel(m_model);
    delete oldModel;
    rebuildHeaders();
}

// Fills the model with one blank item per row. Clearing it also drops the selection and the
// current index, so callers must read those before an edit that leads here.
void TrackInfo::rebuildHeaders()
{
    if (!m_model)
        return;
    m_model->clear();
    const int rows = m_itemsView ? m_itemsView->rowCount() : 0;
    for (int i = 0; i < rows; ++i) {
        auto* header = new QStandardItem;
        // Editable: the header delegate renames the row's track in the show tree.
        header->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled |
                         Qt::ItemIsDropEnabled);
        m_model->appendRow(header);
    }
}

void TrackInfo::updateHeader(int row)
{
    if (m_model)
        update(m_model->index(row, 0));
}

ShowFileModel* TrackInfo::showModel() const
{
    return m_itemsView ? m_itemsView->showModel() : nullptr;
}

// Gives null without an items view; callers check for null before they use the track.
KX::Track* TrackInfo::trackOfRow(int row) const
{
    return m_itemsView ? m_itemsView->trackAtRow(row) : nullptr;
}

// Inserts before the current track, under the same parent: with the current track at index 2 the
// new one takes 2 and the old one moves to 3. Without a current track it appends to the act's
// first track group, and fails if there is none.
bool TrackInfo::insertTrack()
{
    endItemDrag();
    ShowFileModel* model = showModel();
    if (!model)
        return false;
    const QModelIndex current = currentIndex();
    if (KX::Track* track = current.isValid() ? trackOfRow(current.row()) : nullptr)
        return model->insertItem(track->parent(), int(track->index()), newTrack(), tr("Insert Track"));
    KX::ShowFileItem* act = viewRootItem(m_itemsView);
    KX::ShowFileItem* group = act ? act->firstChildOfType(KX::TrackGroup::kTypeId) : nullptr;
    if (!group)
        return false;
    return model->insertItem(group, int(group->childCount()), newTrack(), tr("Insert Track"));
}

// Each track goes in directly after the clicked one, pushing the earlier new ones down. The macro
// makes them a single undo step and carries its name, so the single inserts need no text.
bool TrackInfo::insertTracksAfter(int row, int count)
{
    endItemDrag();
    ShowFileModel* model = showModel();
    KX::Track* track = trackOfRow(row);
    if (!model || !track || count < 1)
        return false;
    QUndoStack* stack = model->undoStack(kCompositionStack);
    stack->beginMacro(tr("Add Tracks..."));
    bool inserted = true;
    // The insert stands before the && so that it runs even after a failure; the result is true
    // only if all succeeded.
    for (int i = 0; i < count; ++i)
        inserted = model->insertItem(track->parent(), int(track->index()) + 1, newTrack(), QString()) && inserted;
    stack->endMacro();
    return inserted;
}

// Builds the group with all its subtracks before it enters the show tree, so one insert, and with
// it one undo step, is enough. The group becomes the next sibling of the clicked track.
bool TrackInfo::insertSubtracksAfter(int row, int count)
{
    endItemDrag();
    ShowFileModel* model = showModel();
    KX::Track* track = trackOfRow(row);
    if (!model || !track || count < 1)
        return false;
    auto* group = new KX::TrackGroup;
    for (int i = 0; i < count; ++i) {
        KX::ShowFileItem* subtrack = newTrack();
        subtrack->setName(tr("Subtrack").toStdString());
        group->appendChild(subtrack);
    }
    return model->insertItem(track->parent(), int(track->index()) + 1, group, tr("Add subtracks"));
}

void TrackInfo::endItemDrag()
{
    // The rows are about to change: a live drag or a placement of the items view goes back first,
    // so the track edit records the tracks as they were.
    if (m_itemsView)
        m_itemsView->restoreSelectedTrackItems();
}

// Opens no macro of its own: both callers wrap it together with pruneGroups. A track without a
// parent is not in the tree and is skipped.
void TrackInfo::removeTrack(KX::Track* track)
{
    ShowFileModel* model = showModel();
    if (model && track && track->parent())
        model->removeRows(int(track->index()), 1, model->indexOfItem(track->parent()));
}

// Searches below each group directly under the act. Those top groups themselves stay even when
// empty, as removeEmptyTrackGroups only removes children of the group it is given, and insertTrack
// needs one to append to.
void TrackInfo::pruneGroups()
{
    ShowFileModel* model = showModel();
    KX::ShowFileItem* act = viewRootItem(m_itemsView);
    if (!model || !act)
        return;
    for (unsigned i = 0; i < act->childCount(); ++i)
        if (isGroup(act->child(i)))
            removeEmptyTrackGroups(model, static_cast<KX::TrackGroup*>(act->child(i)));
}

bool TrackInfo::removeTrackAt(int row)
{
    endItemDrag();
    ShowFileModel* model = showModel();
    KX::Track* track = trackOfRow(row);
    if (!model || !track)
        return false;
    // The removal and the pruning share one macro, so a single undo brings back the track together
    // with a group that was removed for being empty.
    QUndoStack* stack = model->undoStack(kCompositionStack);
    stack->beginMacro(tr("Remove track"));
    removeTrack(track);
    pruneGroups();
    stack->endMacro();
    return true;
}

void TrackInfo::removeSelectedTracks()
{
    endItemDrag();
    ShowFileModel* model = showModel();
    if (!model)
        return;
    // Taken first: each removal rebuilds the headers and clears the selection.
    std::vector<KX::Track*> tracks;
    for (const QModelIndex& index : selectedIndexes())
        if (KX::Track* track = trackOfRow(index.row()))
            tracks.push_back(track);
    QUndoStack* stack = model->undoStack(kCompositionStack);
    stack->beginMacro(tr("Remove selected tracks"));
    for (KX::Track* track : tracks)
        removeTrack(track);
    // Runs once after all removals, since a group may become empty only with the last of its
    // selected tracks.
    pruneGroups();
    stack->endMacro();
}

void TrackInfo::removeEmptyTrackGroups(ShowFileModel* model, KX::TrackGroup* group)
{
    if (!model || !group)
        return;
    // The index moves on only when the child stays. With an empty group at 0 and a track at 1, the
    // removal brings the track to 0 and the loop looks at 0 again. If removeRows fails, the child
    // counts as kept and i advances, so the loop cannot hang.
    for (unsigned i = 0; i < group->childCount();) {
        KX::ShowFileItem* child = group->child(i);
        if (isGroup(child) && child->childCount() == 0 &&
            model->removeRows(int(i), 1, model->indexOfItem(group)))
            continue; // the next child now has this index
        if (isGroup(child))
            removeEmptyTrackGroups(model, static_cast<KX::TrackGroup*>(child));
        ++i;
    }
}

void TrackInfo::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid() || !trackOfRow(index.row()))
        return;
    // Kept as a plain number, because the model index could go stale while the menu and the dialog
    // run.
    const int row = index.row();
    auto menu = std::make_unique<QMenu>();
    QAction* insertTracks = menu->addAction(QIcon(QStringLiteral(":/res/add.svg")), tr("Insert Track(s)..."));
    QAction* insertSubtracks = menu->addAction(QIcon(QStringLiteral(":/res/add.svg")), tr("Insert Subtrack(s)..."));
    QAction* remove = menu->addAction(QIcon(QStringLiteral(":/res/delete.svg")), tr("Remove Track"));
    QAction* chosen = menu->exec(event->globalPos());
    // The choice is turned into flags while the actions still exist, as menu.reset() deletes them.
    // A dismissed menu returns null and sets none of the flags.
    const bool wantsTracks = chosen == insertTracks;
    const bool wantsSubtracks = chosen == insertSubtracks;
    const bool wantsRemove = chosen == remove;
    menu.reset();
    bool ok = false;
    if (wantsTracks) {
        // The dialog limits the count to 1 through 100, and ok stays false on cancel, so nothing
        // is inserted then. Subtracks start at 2, since a group is meant to split a row.
        const int n = QInputDialog::getInt(nullptr, tr("Add Tracks"), tr("Number of Tracks"), 1, 1, 100, 1, &ok);
        if (ok)
            insertTracksAfter(row, n);
    } else if (wantsSubtracks) {
        const int n =
            QInputDialog::getInt(nullptr, tr("Add Subtracks"), tr("Number of Subtracks"), 2, 2, 100, 1, &ok);
        if (ok)
            insertSubtracksAfter(row, n);
    } else if (wantsRemove) {
        removeTrackAt(row);
    }
}

// Refuses only drags that bring URLs without the show's own item format. A drag of show items
// passes even if it carries URLs as well. The notice tells the user where files can be dropped
// instead.
bool TrackInfo::refusesFiles(const QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data || !data->hasUrls() || data->hasFormat(QLatin1String(ShowFileItemMimeData::ItemsFormat)))
        return false;
    StatusNotice::show(this, tr("Not dropped: files go onto the timeline beside the track headers."));
    return true;
}

void TrackInfo::dragEnterEvent(QDragEnterEvent* event)
{
    // The base class is left out for a refused drag, as it could accept the event again after
    // ignore().
    if (refusesFiles(event)) {
        event->ignore();
        return;
    }
    QListView::dragEnterEvent(event);
}

void TrackInfo::dragMoveEvent(QDragMoveEvent* event)
{
    // Each move event carries its own acceptance, so the test is repeated here and not just on
    // entry.
    if (refusesFiles(event)) {
        event->ignore();
        return;
    }
    QListView::dragMoveEvent(event);
}

} // namespace TimeLine

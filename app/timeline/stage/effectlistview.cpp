/*
 * Adds hover previews, double-click signals and drag and drop rules to a list view. Mouse events
 * start and stop m_previewClock, whose hovered row and time the delegate reads while painting. A
 * drag out is run here in full, including the removal of moved rows, whereas a drag over the list
 * is first judged by QListView and then narrowed by ShowFileDropRules.
 */
#include "app/timeline/stage/effectlistview.h"

#include "app/timeline/stage/effectlistdelegate.h"

#include "app/showtree/showfiledroprules.h"
#include "app/showtree/showfilemodel.h"

#include <QDrag>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace TimeLine {

EffectListView::EffectListView(QWidget* parent) : QListView(parent)
{
    setItemDelegate(new EffectListDelegate(this));
    connect(this, &QListView::entered, this, &EffectListView::effectEntered);
    connect(this, &QListView::viewportEntered, this, &EffectListView::effectLeft);
    // Without tracking, entered and viewportEntered would come only while a mouse button is held.
    setMouseTracking(true);
}

void EffectListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        emit editItem(index);
    else
        emit insertItem(-1);
}

// The index is persistent, so it follows its row when others are inserted or removed; -1 matches
// no row.
int EffectListView::hoveredRow() const
{
    const QPersistentModelIndex& hovered = m_previewClock.hoveredIndex();
    return hovered.isValid() ? hovered.row() : -1;
}

void EffectListView::effectEntered(const QModelIndex& index)
{
    m_previewClock.enter(index);
}

void EffectListView::effectTimerTimeout()
{
    m_previewClock.tick();
}

void EffectListView::effectLeft()
{
    m_previewClock.leave();
}

// viewportEntered reports only a move onto empty space inside the list; leaving the widget has to
// stop the preview here.
void EffectListView::leaveEvent(QEvent* event)
{
    effectLeft();
    QListView::leaveEvent(event);
}

void EffectListView::dragMoveEvent(QDragMoveEvent* event)
{
    QListView::dragMoveEvent(event);
    auto* showModel = qobject_cast<ShowFileModel*>(model());
    // What the base class refused stays refused; the rules below can only take acceptance away.
    if (!event->isAccepted() || !showModel)
        return;
    // Onto an item or beside it: the item or the folder it is in takes it.
    const QModelIndex under = indexAt(event->pos());
    // Over empty space the list's root stands in for the item.
    const QModelIndex target = under.isValid() ? under : rootIndex();
    const KX::ShowFileItem* item = showModel->itemFromIndexOrNull(target);
    const KX::ShowFileItem* folder = target.isValid() ? showModel->itemFromIndexOrNull(target.parent()) : nullptr;
    if (!ShowFileDropRules::accepts(event->mimeData(), item) && !ShowFileDropRules::accepts(event->mimeData(), folder))
        event->ignore();
}

void EffectListView::startDrag(Qt::DropActions supportedActions)
{
    QModelIndexList indexes;
    // Selected items that may not be dragged are left out; if none remain, no drag starts.
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        if (model()->flags(index) & Qt::ItemIsDragEnabled)
            indexes << index;
    if (indexes.isEmpty())
        return;
    QMimeData* mime = model()->mimeData(indexes);
    if (!mime)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    // Copy is the default when it is offered, except in internal-move mode; IgnoreAction leaves
    // the default to Qt.
    const Qt::DropAction defaultAction =
        (supportedActions & Qt::CopyAction) && dragDropMode() != QAbstractItemView::InternalMove ? Qt::CopyAction
                                                                                               : Qt::IgnoreAction;
    // The source changes only after a completed move; a copy or a cancelled drag ends here.
    if (drag->exec(supportedActions, defaultAction) != Qt::MoveAction)
        return;
    // In overwrite mode the moved cells are blanked role by role and their rows stay.
    if (dragDropOverwriteMode()) {
        for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
            QMap<int, QVariant> roles = model()->itemData(index);
            for (auto it = roles.begin(); it != roles.end(); ++it)
                it.value() = QVariant();
            model()->setItemData(index, roles);
        }
        return;
    }
    // A copy, because removing rows changes the live selection. Its ranges hold persistent indexes
    // and so follow the rows as they shift.
    const QItemSelection selection = selectionModel()->selection();
    // Only ranges across all columns are removed: top 2 and bottom 4 remove 3 rows from row 2.
    for (auto range = selection.crbegin(); range != selection.crend(); ++range)
        if (range->left() == 0 && range->right() == model()->columnCount(range->parent()) - 1)
            model()->removeRows(range->top(), range->bottom() - range->top() + 1, range->parent());
}

} // namespace TimeLine

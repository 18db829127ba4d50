/*
 * Picks what a view may drag and runs the drag to its end. Choosing the indexes and running the
 * drag are separate steps, so that the caller decides how the mime data is made in between. The
 * run waits in exec() and touches the model only when the drop ended as a move.
 */
#include "app/timeline/catalogue/itemdrag.h"

#include <QDrag>
#include <QItemSelectionModel>
#include <QMimeData>

namespace TimeLine {

namespace {

void clearOrRemove(QAbstractItemView& view)
{
    QAbstractItemModel* model = view.model();
    if (view.dragDropOverwriteMode()) {
        for (const QModelIndex& index : view.selectionModel()->selectedIndexes()) {
            QMap<int, QVariant> roles = model->itemData(index);
            // Invalid variants under the roles the item already has blank the cell, while its row
            // stays.
            for (auto it = roles.begin(); it != roles.end(); ++it)
                it.value() = QVariant();
            model->setItemData(index, roles);
        }
        return;
    }
    // From the last range up, so that earlier rows keep their numbers.
    const QItemSelection selection = view.selectionModel()->selection();
    // Walks a copy of the selection, because removing rows alters the live one. A range that
    // misses a column is left alone; one over rows 3 to 5 and all columns becomes removeRows(3,
    // 3).
    for (auto range = selection.crbegin(); range != selection.crend(); ++range)
        if (range->left() == 0 && range->right() == model->columnCount(range->parent()) - 1)
            model->removeRows(range->top(), range->bottom() - range->top() + 1, range->parent());
}

} // namespace

QModelIndexList selectedDraggableIndexes(const QAbstractItemView& view)
{
    QModelIndexList indexes;
    if (!view.model() || !view.selectionModel())
        return indexes;
    for (const QModelIndex& index : view.selectionModel()->selectedIndexes())
        if (view.model()->flags(index) & Qt::ItemIsDragEnabled)
            indexes << index;
    return indexes;
}

void runItemDrag(QAbstractItemView& view, QMimeData* mime, Qt::DropActions supportedActions)
{
    if (!mime)
        return;
    // The drag object takes over the mime data, and Qt deletes the drag object itself after the
    // drag.
    auto* drag = new QDrag(&view);
    drag->setMimeData(mime);
    const Qt::DropAction defaultAction =
        (supportedActions & Qt::CopyAction) && view.dragDropMode() != QAbstractItemView::InternalMove
            ? Qt::CopyAction
            : Qt::IgnoreAction;
    if (drag->exec(supportedActions, defaultAction) == Qt::MoveAction)
        clearOrRemove(view);
}

} // namespace TimeLine

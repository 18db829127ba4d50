// The drop entry of ShowFileModel: the checks every drop passes before its rules run.

#include "app/showtree/showfilemodel.h"

#include "app/showtree/showfiledroprules.h"

#include <QMimeData>

using KX::ShowFileItem;

bool ShowFileModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                 const QModelIndex& parent)
{
    if (action == Qt::IgnoreAction)
        return true;
    if (column > 0)
        return false;
    if (!parent.isValid() || parent.row() < 0 || parent.column() < 0 || parent.model() != this || !data)
        return false;
    ShowFileItem* target = itemFromIndexOrNull(parent);
    // Nothing lands where no undo stack could take it back (the root).
    if (!target || !undoStack(undoStackIndexFor(target)))
        return false;
    return ShowFileDropRules(*this).drop(data, row, target);
}

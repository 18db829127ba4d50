#pragma once

#include <QAbstractItemView>
#include <QModelIndexList>

class QMimeData;

namespace TimeLine {

// The drag start shared by the catalogue tree and the effect lists.

// The selected indexes whose model flags allow a drag, in selection order.
QModelIndexList selectedDraggableIndexes(const QAbstractItemView& view);
// Runs a drag of the data (taken over) from the view without a drag image; the default action is
// a copy when offered and the view is not in internal-move mode. After a move the dragged rows
// are cleared (overwrite mode) or removed (whole-row selection ranges).
void runItemDrag(QAbstractItemView& view, QMimeData* mime, Qt::DropActions supportedActions);

} // namespace TimeLine

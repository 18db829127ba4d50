/*
 * Narrows a QListView to the rows directly under its root index. The model's data and row
 * notifications reach the base class only when concernsRows() accepts their parent. Drag events
 * take the opposite order: the base view judges first, then takesDrag() may turn its yes into a
 * no.
 */
#include "app/animationeditor/lists/filteredlistview.h"

#include "app/animationeditor/lists/filterproxymodel.h"
#include "app/showtree/showfiledroprules.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>

namespace AnimationEditor {

void FilteredListView::dragEnterEvent(QDragEnterEvent* event)
{
    QListView::dragEnterEvent(event);
    if (event->isAccepted() && !takesDrag(event->mimeData(), event->pos()))
        event->ignore();
}

void FilteredListView::dragMoveEvent(QDragMoveEvent* event)
{
    QListView::dragMoveEvent(event);
    if (event->isAccepted() && !takesDrag(event->mimeData(), event->pos()))
        event->ignore();
}

bool FilteredListView::takesDrag(const QMimeData* data, const QPoint& pos)
{
    // Objects and colours find their place by the model's rules when they land; files are
    // judged by their suffix now.
    const auto* proxy = qobject_cast<const FilterProxyModel*>(model());
    // A drag that is not purely files, a view without a root or a different kind of model leaves
    // the base view's verdict standing.
    if (!proxy || !rootIndex().isValid() || !ShowFileDropRules::carriesFilesOnly(data))
        return true;
    // Over empty space there is no row, so null goes in for the item and the root is still passed
    // as the place.
    const QModelIndex under = indexAt(pos);
    return ShowFileDropRules::listTakes(this, data, under.isValid() ? proxy->itemFromIndex(under) : nullptr,
                                        proxy->itemFromIndex(rootIndex()), rootIndex().data(Qt::DisplayRole).toString());
}

bool FilteredListView::concernsRows(const QModelIndex& parent) const
{
    // Top-level rows have an invalid parent, which would equal an unset root; the first test keeps
    // such a view from reacting to them.
    return rootIndex().isValid() && parent == rootIndex();
}

void FilteredListView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                   const QVector<int>& roles)
{
    if (topLeft.model() && concernsRows(topLeft.model()->parent(topLeft)))
        QListView::dataChanged(topLeft, bottomRight, roles);
}

void FilteredListView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    if (concernsRows(parent))
        QListView::rowsInserted(parent, start, end);
}

void FilteredListView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    if (concernsRows(parent))
        QListView::rowsAboutToBeRemoved(parent, start, end);
}

} // namespace AnimationEditor

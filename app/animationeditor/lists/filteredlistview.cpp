#include "app/animationeditor/lists/filteredlistview.h"

namespace AnimationEditor {

bool FilteredListView::concernsRows(const QModelIndex& parent) const
{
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

/*
 * Gives each row below the root a persistent editor, opened when the root is set and again when
 * rows arrive, so headers appear without a click.
 */
#include "app/projectors/mapping/projectorlistview.h"

namespace Settings {

ProjectorListView::ProjectorListView(QWidget* parent) : QListView(parent) {}

void ProjectorListView::setRootIndex(const QModelIndex& index)
{
    QListView::setRootIndex(index);
    if (!index.isValid() || !model())
        return;
    for (int row = 0; row < model()->rowCount(index); ++row)
        openPersistentEditor(model()->index(row, 0, index));
}

void ProjectorListView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QListView::rowsInserted(parent, start, end);
    // Rows inserted under another parent are not shown here and get no editor.
    if (parent != rootIndex() || !model())
        return;
    for (int row = start; row <= end; ++row)
        openPersistentEditor(model()->index(row, 0, parent));
}

} // namespace Settings

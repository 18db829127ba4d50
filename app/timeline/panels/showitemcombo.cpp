/*
 * Connects a combo box to one folder of the show tree by making the folder the root of the box's
 * view. Rows are therefore child positions under that root, which showItem() and itemAt()
 * translate to and from items.
 */
#include "app/timeline/panels/showitemcombo.h"

#include "app/showtree/showfilemodel.h"

#include <QComboBox>
#include <QStandardItemModel>

namespace TimeLine {
namespace ShowItemCombo {

void showChildren(QComboBox* combo, ShowFileModel* model, KX::ShowFileItem* folder)
{
    if (!model)
        return;
    // The model goes in with its root: its rows under the invalid index are the document's
    // sections, which a list view must never lay out.
    const QModelIndex root = folder ? model->indexOfItem(folder) : QModelIndex();
    if (!root.isValid()) {
        // An empty model replaces the show model; a box on any other model is left alone.
        if (combo->model() == model)
            combo->setModel(new QStandardItemModel(combo));
        return;
    }
    // The root index belongs to this model, so the model goes in first.
    if (combo->model() != model)
        combo->setModel(model);
    if (combo->rootModelIndex() != root)
        combo->setRootModelIndex(root);
}

void setFolder(QComboBox* combo, ShowFileModel* model, KX::ShowFileItem* folder)
{
    if (!model || !folder)
        return;
    showChildren(combo, model, folder);
    combo->setEnabled(folder->childCount() > 0);
}

void showItem(QComboBox* combo, ShowFileModel* model, KX::ShowFileItem* item)
{
    int row = -1;
    // An item's index is a valid row only if its parent is the folder shown.
    if (model && item && item->parent() && combo->rootModelIndex().isValid() &&
        model->itemFromIndexOrNull(combo->rootModelIndex()) == item->parent())
        row = static_cast<int>(item->index());
    combo->setCurrentIndex(row);
}

KX::ShowFileItem* itemAt(const QComboBox* combo, ShowFileModel* model, int row)
{
    if (!model || row < 0)
        return nullptr;
    const QModelIndex index = model->index(row, 0, combo->rootModelIndex());
    return index.isValid() ? model->itemFromIndexOrNull(index) : nullptr;
}

} // namespace ShowItemCombo
} // namespace TimeLine

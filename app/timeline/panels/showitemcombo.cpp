#include "app/timeline/panels/showitemcombo.h"

#include "app/showtree/showfilemodel.h"

#include <QComboBox>

namespace TimeLine {
namespace ShowItemCombo {

void setFolder(QComboBox* combo, ShowFileModel* model, KX::ShowFileItem* folder)
{
    if (!model || !folder) {
        if (!folder)
            combo->setEnabled(false);
        return;
    }
    const QModelIndex root = model->indexOfItem(folder);
    if (combo->rootModelIndex() != root)
        combo->setRootModelIndex(root);
    combo->setEnabled(model->rowCount(root) > 0);
}

void showItem(QComboBox* combo, ShowFileModel* model, KX::ShowFileItem* item)
{
    int row = -1;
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

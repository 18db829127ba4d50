#pragma once

class QComboBox;
class ShowFileModel;

namespace KX {
class ShowFileItem;
} // namespace KX

namespace TimeLine {

// Combo boxes that list the children of one show folder straight from the show tree model.
namespace ShowItemCombo {

// The folder's children become the rows; without rows the box is disabled. A null folder (an item
// outside any show) leaves the box as it is.
void setFolder(QComboBox* combo, ShowFileModel* model, KX::ShowFileItem* folder);
// The folder's children become the rows, whatever their number; a null folder leaves the box
// without rows.
void showChildren(QComboBox* combo, ShowFileModel* model, KX::ShowFileItem* folder);
// The item's row under the box's folder becomes current; none (-1) for a null item or one that is
// not there.
void showItem(QComboBox* combo, ShowFileModel* model, KX::ShowFileItem* item);
// The item at a row under the box's folder; null for a negative row or one past the end.
KX::ShowFileItem* itemAt(const QComboBox* combo, ShowFileModel* model, int row);

} // namespace ShowItemCombo

} // namespace TimeLine

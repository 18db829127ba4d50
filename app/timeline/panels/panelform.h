#pragma once

#include <QString>

class QBoxLayout;
class QComboBox;
class QLabel;
class QWidget;

namespace TimeLine {

// Pieces the panels' forms share.
namespace PanelForm {

// A label showing a resource icon at 24 x 24 at most, scaled.
QLabel* iconLabel(QWidget* parent, const QString& objectName, const QString& iconPath);
// A list that does not widen the panel to its longest entry (the panels live in a narrow dock).
void compactCombo(QComboBox* combo);

} // namespace PanelForm

} // namespace TimeLine

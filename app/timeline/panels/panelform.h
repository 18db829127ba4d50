#pragma once

#include <QString>

class QBoxLayout;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QWidget;

namespace TimeLine {

// Pieces the panels' forms share.
namespace PanelForm {

// A label showing a resource icon at 24 x 24 at most, scaled.
QLabel* iconLabel(QWidget* parent, const QString& objectName, const QString& iconPath);
// A list that does not widen the panel to its longest entry (the panels live in a narrow dock).
void compactCombo(QComboBox* combo);
// A coordinate of a 3-D vector in frame units: 1 decimal, -32768000 to 32767000, step 1.
QDoubleSpinBox* coordinateBox(QWidget* parent, const QString& objectName);
// The "X", "Y", "Z" headers over columns 2 to 4 of a grid row, right-aligned.
void coordinateHeaders(QGridLayout* grid, QWidget* parent, int row);
// The frame list of an animation: rows shown as thumbnails, not editable, at most 80 pixels wide.
QComboBox* frameCombo(QWidget* parent, const QString& objectName, const QString& toolTip, const QString& whatsThis);

} // namespace PanelForm

} // namespace TimeLine

#pragma once

#include <QString>

class QBoxLayout;
class QLabel;
class QWidget;

namespace TimeLine {

// Pieces the panels' forms share.
namespace PanelForm {

// A label showing a resource icon at 24 x 24 at most, scaled.
QLabel* iconLabel(QWidget* parent, const QString& objectName, const QString& iconPath);

} // namespace PanelForm

} // namespace TimeLine

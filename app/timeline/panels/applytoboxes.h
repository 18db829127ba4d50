#pragma once

#include <QString>

class QCheckBox;
class QGroupBox;
class QWidget;

namespace TimeLine {

// The "Apply to" group of the colour panels: "Path" and "Accents" side by side, the same words
// in every panel.
struct ApplyToBoxes
{
    ApplyToBoxes(QWidget* parent, const QString& groupName);

    QGroupBox* group = nullptr;
    QCheckBox* path = nullptr;
    QCheckBox* accents = nullptr;
};

} // namespace TimeLine

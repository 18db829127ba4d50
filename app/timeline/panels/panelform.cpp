/*
 * Builds and configures the small widgets that the panels' forms have in common. Each builder
 * creates its widget as a child of the given parent, so Qt deletes it with that parent and callers
 * need not. Placing the widget in a layout and connecting its signals is left to the caller,
 * except for the headers, which go straight into the grid.
 */
#include "app/timeline/panels/panelform.h"

#include "engine/base/storedrange.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QListView>

namespace TimeLine {
namespace PanelForm {

QLabel* iconLabel(QWidget* parent, const QString& objectName, const QString& iconPath)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setMaximumSize(24, 24);
    label->setScaledContents(true);
    label->setPixmap(QIcon(iconPath).pixmap(24, 24));
    return label;
}

void compactCombo(QComboBox* combo)
{
    // The width hint now follows the minimum length of 8 characters plus an icon, so a
    // 40-character entry asks for no more room than a short one.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(8);
}

QDoubleSpinBox* coordinateBox(QWidget* parent, const QString& objectName)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(objectName);
    // Decimals are set before the range because the spin box rounds its bounds to the current
    // number of decimals.
    box->setDecimals(1);
    box->setRange(KX::MinStoredCoordinate, KX::MaxStoredCoordinate);
    box->setSingleStep(1.0);
    box->setValue(0.0);
    return box;
}

void coordinateHeaders(QGridLayout* grid, QWidget* parent, int row)
{
    // Columns 0 and 1 stay free for a row's icon and caption.
    int column = 2;
    for (const char* axis : {"X", "Y", "Z"}) {
        auto* label = new QLabel(QLatin1String(axis), parent);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, row, column++);
    }
}

QComboBox* frameCombo(QWidget* parent, const QString& objectName, const QString& toolTip, const QString& whatsThis)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(objectName);
    combo->setToolTip(toolTip);
    combo->setWhatsThis(whatsThis);
    combo->setMaximumWidth(80);
    combo->setEditable(false);
    combo->setMaxVisibleItems(100);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // A hint of 100 characters is far wider than the 80 pixel maximum set above, so the maximum
    // decides the width.
    combo->setMinimumContentsLength(100);
    auto* frames = new QListView(combo);
    frames->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    frames->setIconSize(QSize(48, 48));
    combo->setView(frames);
    return combo;
}

} // namespace PanelForm
} // namespace TimeLine

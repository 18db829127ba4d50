#include "app/timeline/panels/panelform.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>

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
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(8);
}

} // namespace PanelForm
} // namespace TimeLine

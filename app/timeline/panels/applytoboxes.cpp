/*
 * Builds a titled group with two check boxes in one row; their state and signals are left to the
 * panel that uses them.
 */
#include "app/timeline/panels/applytoboxes.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>

namespace TimeLine {

ApplyToBoxes::ApplyToBoxes(QWidget* parent, const QString& groupName)
{
    group = new QGroupBox(QCoreApplication::translate("TimeLine::ApplyToBoxes", "Apply to"), parent);
    group->setObjectName(groupName);
    auto* row = new QHBoxLayout(group);
    path = new QCheckBox(QCoreApplication::translate("TimeLine::ApplyToBoxes", "Path"), group);
    path->setObjectName(QStringLiteral("checkBoxApplyToPath"));
    accents = new QCheckBox(QCoreApplication::translate("TimeLine::ApplyToBoxes", "Accents"), group);
    accents->setObjectName(QStringLiteral("checkBoxApplyToAccents"));
    row->addWidget(path);
    row->addWidget(accents);
    // The stretch takes up the spare width, so the two boxes stay together instead of spreading
    // out.
    row->addStretch(1);
}

} // namespace TimeLine

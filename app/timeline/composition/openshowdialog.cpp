/*
 * Builds a small form in code: two check boxes, a stretching gap and an OK/Cancel row in one
 * vertical layout. The buttons only end the dialog as accepted or rejected. Nothing here reads the
 * boxes, so whoever runs the dialog queries them afterwards through the header's getters.
 */
#include "app/timeline/composition/openshowdialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace TimeLine {

OpenShowDialog::OpenShowDialog(QWidget* parent) : QDialog(parent)
{
    // The form's texts are translated in the form's own context.
    setObjectName(QStringLiteral("OpenShowDialog"));
    setWindowTitle(QCoreApplication::translate("OpenShowDialog", "Show Load Options"));
    resize(184, 105);
    auto* layout = new QVBoxLayout(this);
    m_loadProjectors =
        new QCheckBox(QCoreApplication::translate("OpenShowDialog", "Load Projector Setup"), this);
    m_loadProjectors->setObjectName(QStringLiteral("checkBoxLoadProjectors"));
    layout->addWidget(m_loadProjectors);
    m_loadLighting =
        new QCheckBox(QCoreApplication::translate("OpenShowDialog", "Load Lighting Setup"), this);
    m_loadLighting->setObjectName(QStringLiteral("checkBoxLoadLighting"));
    layout->addWidget(m_loadLighting);
    // The expanding spacer takes the spare height, so the boxes stay at the top and the buttons at
    // the bottom when the dialog is enlarged.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_buttonBox);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

} // namespace TimeLine

/*
 * Builds the widget tree of a small dialog in code: two spin boxes, a check box and an OK/Cancel
 * row. The constructor only runs setupUi, which creates the widgets, has retranslateUi fill in the
 * texts and then ties the buttons to the dialog's accept and reject. The dialog copies no result
 * out of the widgets: the chosen values stay in the public ui member.
 */
#include "app/animationeditor/rasteroptionsdialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

void Ui_RasterOptionsDialog::setupUi(QDialog* dialog)
{
    // A name set before the call is kept; only an unnamed dialog gets the default one.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("RasterOptionsDialog"));
    dialog->resize(197, 96);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("label"));
    horizontalLayout->addWidget(label);
    spinBoxTilesHor = new QSpinBox(dialog);
    spinBoxTilesHor->setObjectName(QStringLiteral("spinBoxTilesHor"));
    // A new QSpinBox starts at 0, and setRange pulls the value into the range, so the box opens at
    // 2.
    spinBoxTilesHor->setRange(2, 100);
    horizontalLayout->addWidget(spinBoxTilesHor);
    label_2 = new QLabel(dialog);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setAlignment(Qt::AlignCenter);
    horizontalLayout->addWidget(label_2);
    spinBoxTilesVert = new QSpinBox(dialog);
    spinBoxTilesVert->setObjectName(QStringLiteral("spinBoxTilesVert"));
    spinBoxTilesVert->setRange(2, 100);
    horizontalLayout->addWidget(spinBoxTilesVert);
    verticalLayout->addLayout(horizontalLayout);
    checkBoxUniDirectional = new QCheckBox(dialog);
    checkBoxUniDirectional->setObjectName(QStringLiteral("checkBoxUniDirectional"));
    verticalLayout->addWidget(checkBoxUniDirectional);
    // The expanding spacer takes up spare height, so the button row stays at the bottom when the
    // dialog grows.
    verticalLayout->addItem(new QSpacerItem(20, 3, QSizePolicy::Minimum, QSizePolicy::Expanding));
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Ok);
    verticalLayout->addWidget(buttonBox);

    // Must follow the creation of the widgets, as it writes through the label and check box
    // pointers.
    retranslateUi(dialog);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

void Ui_RasterOptionsDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("RasterOptionsDialog", "Raster Options"));
    label->setText(QCoreApplication::translate("RasterOptionsDialog", "Raster Size:"));
    label_2->setText(QCoreApplication::translate("RasterOptionsDialog", "x"));
    checkBoxUniDirectional->setText(QCoreApplication::translate("RasterOptionsDialog", "unidirectional"));
}

RasterOptionsDialog::RasterOptionsDialog(QWidget* parent) : QDialog(parent)
{
    ui.setupUi(this);
}

RasterOptionsDialog::~RasterOptionsDialog() = default;

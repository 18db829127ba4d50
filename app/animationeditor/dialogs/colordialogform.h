#pragma once

// Pieces shared by the forms of the colour dialogs.

#include <QDialog>
#include <QDialogButtonBox>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace AnimationEditor {

// A slider paired with a spin box for real numbers holds tenths of the box's value.
inline int sliderTenths(double value)
{
    return int(std::trunc(value * 10.0));
}

// Puts the slider on the box's value; a slider already there sends nothing.
inline void followSpinBox(QSlider* slider, double value)
{
    slider->setValue(sliderTenths(value));
}

// The dialog's vertical layout, spacing and margins 5.
inline QVBoxLayout* colorDialogLayout(QDialog* dialog)
{
    auto* layout = new QVBoxLayout(dialog);
    layout->setSpacing(5);
    layout->setContentsMargins(5, 5, 5, 5);
    return layout;
}

// OK and Cancel at the bottom, wired to accept and reject.
inline QDialogButtonBox* addOkCancel(QDialog* dialog, QVBoxLayout* layout)
{
    auto* box = new QDialogButtonBox(Qt::Horizontal, dialog);
    box->setObjectName(QStringLiteral("buttonBox"));
    box->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(box);
    QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return box;
}

} // namespace AnimationEditor

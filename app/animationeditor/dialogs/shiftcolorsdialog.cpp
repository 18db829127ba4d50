/*
 * Lets the user pick a shift amount with a slider or a spin box and previews it through a
 * SelectionChangeHost. The two controls follow each other: the slider only sets the box, and the
 * box moves the slider and sends the amount to the host, so the host is called from one place. The
 * dialog keeps no colours itself. It ends with one call to the host, a commit on OK or a revert on
 * Cancel.
 */
#include "app/animationeditor/dialogs/shiftcolorsdialog.h"

#include "app/animationeditor/dialogs/selectionchangehost.h"
#include "app/animationeditor/dialogs/colordialogform.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace AnimationEditor {

void Ui_ColorShiftDialog::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("ColorShiftDialog"));
    dialog->resize(355, 197);
    QVBoxLayout* layout = colorDialogLayout(dialog);

    groupBoShift = new QGroupBox(dialog);
    groupBoShift->setObjectName(QStringLiteral("groupBoShift"));
    auto* groupLayout = new QVBoxLayout(groupBoShift);
    auto* radios = new QHBoxLayout;
    radioButtonPaths = new QRadioButton(groupBoShift);
    radioButtonPaths->setObjectName(QStringLiteral("radioButtonPaths"));
    radioButtonAccents = new QRadioButton(groupBoShift);
    radioButtonAccents->setObjectName(QStringLiteral("radioButtonAccents"));
    radioButtonBoth = new QRadioButton(groupBoShift);
    radioButtonBoth->setObjectName(QStringLiteral("radioButtonBoth"));
    radios->addWidget(radioButtonPaths);
    radios->addWidget(radioButtonAccents);
    radios->addWidget(radioButtonBoth);
    // The shift moves the paths' colours along their nodes; no other choice is offered.
    for (QRadioButton* radio : {radioButtonPaths, radioButtonAccents, radioButtonBoth})
        radio->setEnabled(false);
    groupLayout->addLayout(radios);

    auto* amount = new QHBoxLayout;
    horizontalSliderShift = new QSlider(Qt::Horizontal, groupBoShift);
    horizontalSliderShift->setObjectName(QStringLiteral("horizontalSliderShift"));
    // The slider counts tenths of a segment, so its limits are ten times those of the box: -1000
    // to 1000 stands for -100.0 to 100.0, and a step of 5 equals the box's 0.5. Change both sets
    // together.
    horizontalSliderShift->setRange(-1000, 1000);
    horizontalSliderShift->setSingleStep(5);
    horizontalSliderShift->setPageStep(10);
    doubleSpinBoxShift = new QDoubleSpinBox(groupBoShift);
    doubleSpinBoxShift->setObjectName(QStringLiteral("doubleSpinBoxShift"));
    doubleSpinBoxShift->setRange(-100.0, 100.0);
    // One decimal matches the slider's tenths, so each box value has its own slider position.
    doubleSpinBoxShift->setDecimals(1);
    doubleSpinBoxShift->setSingleStep(0.5);
    amount->addWidget(horizontalSliderShift, 1);
    amount->addWidget(doubleSpinBoxShift);
    groupLayout->addLayout(amount);
    layout->addWidget(groupBoShift);

    buttonBox = addOkCancel(dialog, layout);
    // Sets texts on the widgets, so it has to come after they are created.
    retranslateUi(dialog);
}

void Ui_ColorShiftDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(ShiftColorsDialog::tr("Shift Colors"));
    groupBoShift->setTitle(ShiftColorsDialog::tr("Shift"));
    radioButtonPaths->setText(ShiftColorsDialog::tr("Path Colors"));
    radioButtonAccents->setText(ShiftColorsDialog::tr("Accents"));
    radioButtonBoth->setText(ShiftColorsDialog::tr("Both"));
    doubleSpinBoxShift->setSuffix(ShiftColorsDialog::tr(" Segments"));
}

// The signals are connected after setupUi(), so setting up ranges and steps does not reach the
// host. The host is first called when the user changes the amount.
ShiftColorsDialog::ShiftColorsDialog(SelectionChangeHost& host, QWidget* parent) : QDialog(parent), m_host(host)
{
    ui.setupUi(this);
    connect(ui.horizontalSliderShift, &QSlider::valueChanged, this, &ShiftColorsDialog::shiftSliderChanged);
    connect(ui.doubleSpinBoxShift, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &ShiftColorsDialog::shiftChanged);
}

void ShiftColorsDialog::shiftSliderChanged(int h)
{
    // A slider at 25 puts 2.5 in the box. If the box changes, its signal runs shiftChanged(),
    // which does the actual preview.
    ui.doubleSpinBoxShift->setValue(h * 0.1);
}

void ShiftColorsDialog::shiftChanged(double h)
{
    // Moving the slider calls shiftSliderChanged(), which sets the box again. The loop ends there,
    // since a box that already holds the value sends no signal: 2.5 gives 25, and 25 gives 2.5.
    followSpinBox(ui.horizontalSliderShift, h);
    // The slider may have moved the box to its tenths; the box holds what is shown.
    m_host.shiftSelectionColors(ui.doubleSpinBoxShift->value());
}

// The preview has already changed the objects, so OK only has to commit what is there.
void ShiftColorsDialog::accept()
{
    m_host.commitSelectionChange(tr("Change Colors of Selection"));
    QDialog::accept();
}

// Escape and closing the window also arrive here, so those ways out drop the preview too.
void ShiftColorsDialog::reject()
{
    m_host.revertSelectionChange();
    QDialog::reject();
}

} // namespace AnimationEditor

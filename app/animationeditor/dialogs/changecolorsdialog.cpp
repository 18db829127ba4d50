/*
 * Builds a dialog with a slider and a spin box each for hue, saturation and value, and sends the
 * combined setting to a host as it changes. The spin boxes hold the values that count: a slider
 * only sets its box, and the box's change signal brings the slider along and calls preview. Accept
 * and reject settle the previewed change with the host before the dialog closes.
 */
#include "app/animationeditor/dialogs/changecolorsdialog.h"

#include "app/animationeditor/dialogs/selectionchangehost.h"
#include "app/animationeditor/dialogs/colordialogform.h"
#include "engine/effects/kinds/hsvadjustoperation.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSlider>
#include <QVBoxLayout>

namespace AnimationEditor {

namespace {

// Hands the three new widgets back through the reference parameters. Their object names are built
// from `name`, so "Hue" gives groupBoxHue, horizontalSliderHue and doubleSpinBoxHue; ranges and
// texts are left to the caller.
void addPair(QDialog* dialog, QVBoxLayout* layout, const char* name, QGroupBox*& group, QSlider*& slider,
             QDoubleSpinBox*& spin)
{
    const QString base = QString::fromLatin1(name);
    group = new QGroupBox(dialog);
    group->setObjectName(QStringLiteral("groupBox") + base);
    auto* row = new QHBoxLayout(group);
    slider = new QSlider(Qt::Horizontal, group);
    slider->setObjectName(QStringLiteral("horizontalSlider") + base);
    spin = new QDoubleSpinBox(group);
    spin->setObjectName(QStringLiteral("doubleSpinBox") + base);
    // The stretch gives the slider the spare width of the row.
    row->addWidget(slider, 1);
    row->addWidget(spin);
    layout->addWidget(group);
}

} // namespace

void Ui_ColorChangeDialog::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("ColorChangeDialog"));
    dialog->resize(401, 256);
    QVBoxLayout* layout = colorDialogLayout(dialog);

    addPair(dialog, layout, "Hue", groupBoxHue, horizontalSliderHue, doubleSpinBoxHue);
    // The slider counts tenths of a degree: 1800 stands for 180.0 in the box, and a single step of
    // 10 is one degree.
    horizontalSliderHue->setRange(-1800, 1800);
    horizontalSliderHue->setSingleStep(10);
    horizontalSliderHue->setPageStep(300);
    doubleSpinBoxHue->setRange(-180.0, 180.0);
    doubleSpinBoxHue->setDecimals(1);
    doubleSpinBoxHue->setSingleStep(1.0);

    addPair(dialog, layout, "Saturation", groupBoxSaturation, horizontalSliderSaturation, doubleSpinBoxSaturation);
    addPair(dialog, layout, "Value", groupBoxValue, horizontalSliderValue, doubleSpinBoxValue);
    for (QSlider* slider : {horizontalSliderSaturation, horizontalSliderValue}) {
        // Tenths of a percent, so 1000 matches 100.0 in the box.
        slider->setRange(-1000, 1000);
        slider->setSingleStep(10);
        slider->setPageStep(100);
    }
    for (QDoubleSpinBox* spin : {doubleSpinBoxSaturation, doubleSpinBoxValue}) {
        spin->setRange(-100.0, 100.0);
        spin->setDecimals(2);
        spin->setSingleStep(1.0);
    }

    buttonBox = addOkCancel(dialog, layout);
    // Needs the group and spin boxes to exist, so it comes last.
    retranslateUi(dialog);
}

void Ui_ColorChangeDialog::retranslateUi(QDialog* dialog)
{
    // The form struct is no QObject and has no tr of its own, so its texts use the dialog's
    // context.
    dialog->setWindowTitle(ChangeColorsDialog::tr("Change Colors"));
    groupBoxHue->setTitle(ChangeColorsDialog::tr("Hue"));
    groupBoxSaturation->setTitle(ChangeColorsDialog::tr("Saturation"));
    groupBoxValue->setTitle(ChangeColorsDialog::tr("Value"));
    doubleSpinBoxHue->setSuffix(ChangeColorsDialog::tr(" °"));
    doubleSpinBoxSaturation->setSuffix(ChangeColorsDialog::tr(" %"));
    doubleSpinBoxValue->setSuffix(ChangeColorsDialog::tr(" %"));
}

ChangeColorsDialog::ChangeColorsDialog(SelectionChangeHost& host, QWidget* parent) : QDialog(parent), m_host(host)
{
    ui.setupUi(this);
    const auto spinChanged = QOverload<double>::of(&QDoubleSpinBox::valueChanged);
    // Connected after setupUi, so that setting the ranges there starts no preview.
    connect(ui.horizontalSliderHue, &QSlider::valueChanged, this, &ChangeColorsDialog::hueSliderChanged);
    connect(ui.horizontalSliderSaturation, &QSlider::valueChanged, this, &ChangeColorsDialog::saturationSliderChanged);
    connect(ui.horizontalSliderValue, &QSlider::valueChanged, this, &ChangeColorsDialog::valueSliderChanged);
    connect(ui.doubleSpinBoxHue, spinChanged, this, &ChangeColorsDialog::hueChanged);
    connect(ui.doubleSpinBoxSaturation, spinChanged, this, &ChangeColorsDialog::saturationChanged);
    connect(ui.doubleSpinBoxValue, spinChanged, this, &ChangeColorsDialog::valueChanged);
}

// Undoes the slider's scale: 255 gives 25.5 degrees. The box's change signal then runs hueChanged,
// which does the preview.
void ChangeColorsDialog::hueSliderChanged(int h)
{
    ui.doubleSpinBoxHue->setValue(h * 0.1);
}

void ChangeColorsDialog::saturationSliderChanged(int s)
{
    ui.doubleSpinBoxSaturation->setValue(s * 0.1);
}

void ChangeColorsDialog::valueSliderChanged(int v)
{
    ui.doubleSpinBoxValue->setValue(v * 0.1);
}

// Runs for typed values and slider moves alike. After a slider move the slider already stands on
// the box's value, so the exchange of signals ends here.
void ChangeColorsDialog::hueChanged(double h)
{
    followSpinBox(ui.horizontalSliderHue, h);
    preview();
}

void ChangeColorsDialog::saturationChanged(double s)
{
    followSpinBox(ui.horizontalSliderSaturation, s);
    preview();
}

void ChangeColorsDialog::valueChanged(double v)
{
    followSpinBox(ui.horizontalSliderValue, v);
    preview();
}

void ChangeColorsDialog::preview()
{
    KX::HsvAdjustOperation operation;
    operation.hueShift = ui.doubleSpinBoxHue->value();
    // Percent become fractions, so 25 % gives a delta of 0.25; the hue above is passed on in
    // degrees as shown.
    operation.saturationDelta = ui.doubleSpinBoxSaturation->value() * 0.01;
    operation.valueDelta = ui.doubleSpinBoxValue->value() * 0.01;
    operation.applyToAccent = true;
    operation.applyToColors = true;
    m_host.applyColorOperationToSelection(operation);
}

void ChangeColorsDialog::accept()
{
    m_host.commitSelectionChange(tr("Change Colors of Selection"));
    QDialog::accept();
}

void ChangeColorsDialog::reject()
{
    // Escape and closing the window also end in reject, so those ways out revert the change as
    // well.
    m_host.revertSelectionChange();
    QDialog::reject();
}

} // namespace AnimationEditor

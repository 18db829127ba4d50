#pragma once

#include <QDialog>

class QDialogButtonBox;
class QDoubleSpinBox;
class QGroupBox;
class QSlider;

namespace AnimationEditor {

class SelectionChangeHost;

// The form of the change dialog.
struct Ui_ColorChangeDialog
{
    QGroupBox* groupBoxHue = nullptr;
    QSlider* horizontalSliderHue = nullptr;
    QDoubleSpinBox* doubleSpinBoxHue = nullptr;
    QGroupBox* groupBoxSaturation = nullptr;
    QSlider* horizontalSliderSaturation = nullptr;
    QDoubleSpinBox* doubleSpinBoxSaturation = nullptr;
    QGroupBox* groupBoxValue = nullptr;
    QSlider* horizontalSliderValue = nullptr;
    QDoubleSpinBox* doubleSpinBoxValue = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

// Turns the hue and moves saturation and value of the path and accent colours of the selected
// vector and raw objects, previewed live; OK is one undo step, Cancel restores the objects.
class ChangeColorsDialog : public QDialog
{
    Q_OBJECT

  public:
    // The host outlives the dialog.
    ChangeColorsDialog(SelectionChangeHost& host, QWidget* parent = nullptr);

    Ui_ColorChangeDialog ui;

  public slots:
    void hueSliderChanged(int h);
    void saturationSliderChanged(int s);
    void valueSliderChanged(int v);
    void hueChanged(double h);
    void saturationChanged(double s);
    void valueChanged(double v);
    void accept() override;
    void reject() override;

  private:
    // One operation from all three boxes, previewed from the snapshots.
    void preview();

    SelectionChangeHost& m_host;
};

} // namespace AnimationEditor

#pragma once

#include <QDialog>

class QDialogButtonBox;
class QDoubleSpinBox;
class QGroupBox;
class QRadioButton;
class QSlider;

namespace AnimationEditor {

class SelectionChangeHost;

// The form of the shift dialog.
struct Ui_ColorShiftDialog
{
    QGroupBox* groupBoShift = nullptr;
    QRadioButton* radioButtonPaths = nullptr;
    QRadioButton* radioButtonAccents = nullptr;
    QRadioButton* radioButtonBoth = nullptr;
    QSlider* horizontalSliderShift = nullptr;
    QDoubleSpinBox* doubleSpinBoxShift = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

// Moves the colours of the selected vector objects' paths along the paths, previewed live on the
// drawing area; OK is one undo step, Cancel restores the objects.
class ShiftColorsDialog : public QDialog
{
    Q_OBJECT

  public:
    // The host outlives the dialog.
    ShiftColorsDialog(SelectionChangeHost& host, QWidget* parent = nullptr);

    Ui_ColorShiftDialog ui;

  public slots:
    void shiftSliderChanged(int h);
    void shiftChanged(double h);
    void accept() override;
    void reject() override;

  private:
    SelectionChangeHost& m_host;
};

} // namespace AnimationEditor

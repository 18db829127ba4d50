#pragma once

#include "app/projectors/pages/settingspage.h"

class MultiSlider;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class QToolButton;

namespace KX {
class ScannerSettings;
}

namespace Settings {

// The "Scanner Settings" page of a projector: amplitude and offset of both deflection signals,
// mirroring and swapping of the axes, the output rate and returning to the centre. Edits go
// straight into the scanner settings (no undo); the page reads them when it is built and after
// an undo or redo of the window.
// Main thread only.
class SettingsPageProjectorScanners : public SettingsPage
{
    Q_OBJECT

  public:
    SettingsPageProjectorScanners(QWidget* parent, KX::ScannerSettings* scanners);

    KX::ScannerSettings* scanners() const;
    void reload() override;

    // The offset range left by an amplitude, so that offset ± half the amplitude stays within the
    // signal's ±10 V.
    static double offsetLimit(double amplitude);
    // The upper bound of the output rate controls for a device's maximum.
    static int speedBound(uint32_t deviceMaximum);

    QLabel* label_3 = nullptr;
    QLabel* label_7 = nullptr;
    QGroupBox* groupBoxScannerSignals = nullptr;
    QToolButton* toolButtonSwapXY = nullptr;
    QDoubleSpinBox* doubleSpinBoxAmplitudeX = nullptr;
    QDoubleSpinBox* doubleSpinBoxOffsetX = nullptr;
    MultiSlider* sliderAmplitudeX = nullptr;
    MultiSlider* sliderOffsetX = nullptr;
    QToolButton* toolButtonInvertX = nullptr;
    QDoubleSpinBox* doubleSpinBoxAmplitudeY = nullptr;
    QDoubleSpinBox* doubleSpinBoxOffsetY = nullptr;
    MultiSlider* sliderAmplitudeY = nullptr;
    MultiSlider* sliderOffsetY = nullptr;
    QToolButton* toolButtonInvertY = nullptr;
    QGroupBox* groupBoxScannerDynamics = nullptr;
    QSpinBox* spinBoxOutputSpeed = nullptr;
    MultiSlider* sliderOutputSpeed = nullptr;
    QDoubleSpinBox* doubleSpinBox_2 = nullptr;
    MultiSlider* sliderOutputSpeed_2 = nullptr;
    QCheckBox* checkBoxReturnToCenter = nullptr;

  public slots:
    void updateSpeed(int speed);
    void valuesChanged();
    void updateDescription();
    void sliderAmplitudeXChanged(int value);
    void spinBoxAmplitudeXChanged(double value);
    void sliderAmplitudeYChanged(int value);
    void spinBoxAmplitudeYChanged(double value);
    void sliderOffsetXChanged(int value);
    void spinBoxOffsetXChanged(double value);
    void sliderOffsetYChanged(int value);
    void spinBoxOffsetYChanged(double value);

  private:
    void setupUi();
    void updateOffsetLimits();
    void updateSpeedRange();

    // Set while the page fills its controls: nothing is written to the engine then.
    bool m_updating = false;
};

} // namespace Settings

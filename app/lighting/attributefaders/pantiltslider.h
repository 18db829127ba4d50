#pragma once

#include "engine/geometry/kernel/vector.h"

#include <QWidget>

#include <vector>

class CrossHairWidget;
class DigiCheck;
class DigiPush;
class FaderHost;
class MultiSlider;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QTabWidget;

namespace KX {
namespace Lighting {
class Attribute;
}
}  // namespace KX

// The programmer's fader for "Pan" and "Tilt" together: a fader column per axis and a
// cross-hair pad with pan along x and tilt along y (tilt 100 % at the top). Any change of one
// axis programs both, the changed one first. Main thread only.
class PanTiltSlider : public QWidget
{
    Q_OBJECT

  public:
    // programmer is required (not null); the tab shown follows its panTiltPadShown().
    explicit PanTiltSlider(FaderHost* programmer, QWidget* parent = nullptr);

    // Bound once; does nothing when either list is empty. Binding programs nothing.
    void setAttributes(const KX::Lighting::Attribute& pan, const KX::Lighting::Attribute& tilt,
                       const Qt::CheckState& panState, const Qt::CheckState& tiltState,
                       const std::vector<double>& panValues, const std::vector<double>& tiltValues);

    // For the programmer's storeAll(bool) -> setChecked(bool), pan first.
    DigiCheck* storeKeyPan() const { return m_checkBoxStorePan; }
    DigiCheck* storeKeyTilt() const { return m_checkBoxStoreTilt; }

  public slots:
    void namedValuePanChanged(int index);
    void updateNamedValuePan(double value);
    void namedValueTiltChanged(int index);
    void updateNamedValueTilt(double value);
    void tabChanged(int index);
    void storeToggledPan(bool on);
    void storeToggledTilt(bool on);
    void doubleSpinBoxValuePanChanged(double percent);
    void doubleSpinBoxValueTiltChanged(double percent);
    void sliderValuePanChanged(int position);
    void sliderValueTiltChanged(int position);
    void flashPanPressed();
    void flashPanReleased();
    void flashTiltPressed();
    void flashTiltReleased();
    void crossHairChanged(const KX::Vector& position);

  private:
    FaderHost* m_programmer;
    bool m_updating = false;
    double m_flashValuePan = 0.0;
    double m_flashValueTilt = 0.0;

    QLabel* m_labelNamePan = nullptr;
    QLabel* m_labelNameTilt = nullptr;
    QLabel* m_labelImagePan = nullptr;
    QLabel* m_labelImageTilt = nullptr;
    QDoubleSpinBox* m_doubleSpinBoxValuePan = nullptr;
    QDoubleSpinBox* m_doubleSpinBoxValueTilt = nullptr;
    QComboBox* m_comboBoxNamedValuePan = nullptr;
    QComboBox* m_comboBoxNamedValueTilt = nullptr;
    QTabWidget* m_tabWidget = nullptr;
    MultiSlider* m_sliderValuePan = nullptr;
    MultiSlider* m_sliderValueTilt = nullptr;
    CrossHairWidget* m_crossHair = nullptr;
    DigiPush* m_buttonFlashPan = nullptr;
    DigiPush* m_buttonFlashTilt = nullptr;
    DigiCheck* m_checkBoxStorePan = nullptr;
    DigiCheck* m_checkBoxStoreTilt = nullptr;
};

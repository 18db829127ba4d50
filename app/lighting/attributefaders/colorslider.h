#pragma once

#include "engine/geometry/kernel/vector.h"

#include <QWidget>

#include <array>
#include <string>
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

// The programmer's fader for three colour attributes: "Red", "Green", "Blue", or "Cyan",
// "Magenta", "Yellow" (subtractive: the pad shows 1 - channel). A fader column per channel and
// a hue and saturation wheel; any change of one channel programs all three, the changed one
// first. Main thread only.
class ColorSlider : public QWidget
{
    Q_OBJECT

  public:
    // programmer is required (not null); the tab shown follows its colorPadShown().
    explicit ColorSlider(FaderHost* programmer, QWidget* parent = nullptr);

    // The attributes in channel order; only the names are set when any list is empty.
    // Binding programs nothing.
    void setAttributes(const KX::Lighting::Attribute& attribute1, const KX::Lighting::Attribute& attribute2,
                       const KX::Lighting::Attribute& attribute3, const Qt::CheckState& state1,
                       const Qt::CheckState& state2, const Qt::CheckState& state3,
                       const std::vector<double>& values1, const std::vector<double>& values2,
                       const std::vector<double>& values3);

    bool isSubtractive() const { return m_subtractive; }
    // Channel 0, 1 or 2; for the programmer's storeAll(bool) -> setChecked(bool).
    DigiCheck* storeKey(int channel) const;

  public slots:
    void namedValueColor1Changed(int index);
    void namedValueColor2Changed(int index);
    void namedValueColor3Changed(int index);
    void updateNamedValueColor1(double value);
    void updateNamedValueColor2(double value);
    void updateNamedValueColor3(double value);
    void tabChanged(int index);
    void doubleSpinBoxValueColor1Changed(double percent);
    void doubleSpinBoxValueColor2Changed(double percent);
    void doubleSpinBoxValueColor3Changed(double percent);
    void sliderValueColor1Changed(int position);
    void sliderValueColor2Changed(int position);
    void sliderValueColor3Changed(int position);
    void flashColor1Pressed();
    void flashColor1Released();
    void flashColor2Pressed();
    void flashColor2Released();
    void flashColor3Pressed();
    void flashColor3Released();
    void crossHairChanged(const KX::Vector& position);
    void updateCrossHair();
    void storeToggledColor1(bool on);
    void storeToggledColor2(bool on);
    void storeToggledColor3(bool on);

  private:
    // One channel's widgets and state; the slots above forward to the channel they name.
    struct Channel
    {
        std::string name;
        double flashValue = 0.0;
        QLabel* labelName = nullptr;
        QLabel* labelImage = nullptr;
        QDoubleSpinBox* spinBox = nullptr;
        QComboBox* comboBox = nullptr;
        MultiSlider* slider = nullptr;
        DigiPush* flash = nullptr;
        DigiCheck* store = nullptr;
    };

    void namedValueChanged(int channel, int index);
    void updateNamedValue(int channel, double value);
    void spinBoxChanged(int channel, double percent);
    void sliderChanged(int channel, int position);
    void flashPressed(int channel);
    void flashReleased(int channel);
    void storeToggled(int channel, bool on);
    // The wheel point of a channel triple 0..1 (channel values, not yet inverted).
    KX::Vector padPointOf(double c1, double c2, double c3) const;

    FaderHost* m_programmer;
    bool m_updating = false;
    bool m_subtractive = false;
    std::array<Channel, 3> m_channels;
    QTabWidget* m_tabWidget = nullptr;
    CrossHairWidget* m_crossHair = nullptr;
};

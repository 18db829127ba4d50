#pragma once

#include <QWidget>

#include <string>
#include <vector>

class DigiCheck;
class DigiPush;
class FaderHost;
class MultiSlider;
class QComboBox;
class QDoubleSpinBox;
class QLabel;

namespace KX {
namespace Lighting {
class Attribute;
}
}  // namespace KX

// The programmer's fader for one attribute: fader, percent spin box, named values, Flash and
// Store. It programs through its host; it emits nothing. Main thread only.
class AttributeSlider : public QWidget
{
    Q_OBJECT

  public:
    // programmer may be null: the widgets then move but nothing is programmed.
    explicit AttributeSlider(FaderHost* programmer, QWidget* parent = nullptr);

    // Bound once, right after construction; values 0..1, one per selected fixture or group.
    // Binding programs nothing.
    void setAttribute(const KX::Lighting::Attribute& attribute, const Qt::CheckState& state,
                      const std::vector<double>& values);

    const std::string& attributeName() const { return m_attributeName; }
    // For the programmer's storeAll(bool) -> setChecked(bool).
    DigiCheck* storeKey() const { return m_checkBoxStore; }

  public slots:
    void namedValueChanged(int index);
    void updateNamedValue(double value);
    void storeToggled(bool on);
    void doubleSpinBoxValueChanged(double percent);
    void sliderValueChanged(int position);
    void flashPressed();
    void flashReleased();

  private:
    FaderHost* m_programmer;
    std::string m_attributeName;
    // Set while the fader fills its own widgets, so their change signals program nothing.
    bool m_updating = false;
    double m_flashValue = 0.0;

    QLabel* m_labelName = nullptr;
    QLabel* m_labelImage = nullptr;
    QDoubleSpinBox* m_doubleSpinBoxValue = nullptr;
    QComboBox* m_comboBoxNamedValue = nullptr;
    MultiSlider* m_sliderValue = nullptr;
    DigiPush* m_buttonFlash = nullptr;
    DigiCheck* m_checkBoxStore = nullptr;
};

#pragma once

#include "app/timeline/panels/effectpanel.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;

namespace TimeLine {

class PanelHost;

// The panel of a gradient effect: where the gradient lies in the frame (origin and end), its
// type and spread, its mode, whether it colours paths and accents, and a gradient fetched from
// one of the show's animations. Every change is one step.
class GradientParametersWidget : public EffectPanel
{
    Q_OBJECT

  public:
    GradientParametersWidget(ShowFileModel* model, const PanelHost* host);
    ~GradientParametersWidget() override;

    void setItem(KX::ShowFileItem* item) override;
    void refresh() override;

    QDoubleSpinBox* originBox(int i) const { return m_origin[i]; }
    QDoubleSpinBox* endBox(int i) const { return m_end[i]; }
    QComboBox* typeCombo() const { return m_type; }
    QComboBox* spreadCombo() const { return m_spread; }
    QComboBox* modeCombo() const { return m_mode; }
    QCheckBox* pathBox() const { return m_path; }
    QCheckBox* accentsBox() const { return m_accents; }
    QComboBox* sequenceCombo() const { return m_sequence; }
    QComboBox* gradientCombo() const { return m_gradient; }

  public slots:
    void sequenceChanged(int index);
    void gradientSelected(int r);
    void numericKeyUpdate();
    void valuesChanged();
    void applyToPaths(bool on);
    void applyToAccents(bool on);
    void modeChanged(int index);

  private:
    QDoubleSpinBox* m_origin[3] = {};
    QDoubleSpinBox* m_end[3] = {};
    QComboBox* m_type = nullptr;
    QComboBox* m_spread = nullptr;
    QComboBox* m_mode = nullptr;
    QCheckBox* m_path = nullptr;
    QCheckBox* m_accents = nullptr;
    QComboBox* m_sequence = nullptr;
    QComboBox* m_gradient = nullptr;
};

} // namespace TimeLine

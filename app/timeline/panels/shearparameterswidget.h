#pragma once

#include "app/timeline/panels/effectpanel.h"

class QComboBox;

namespace TimeLine {

class PanelHost;

// The panel of a shear effect: which coordinate is shifted by which, and its mode. Every choice
// is one step.
class ShearParametersWidget : public EffectPanel
{
    Q_OBJECT

  public:
    ShearParametersWidget(ShowFileModel* model, const PanelHost* host);

    void setItem(KX::ShowFileItem* item) override;
    void refresh() override;

    QComboBox* axisCombo() const { return m_axis; }
    QComboBox* modeCombo() const { return m_mode; }

  public slots:
    void shearAxisChanged(int index);
    void shearModeChanged(int index);

  private:
    QComboBox* m_axis = nullptr;
    QComboBox* m_mode = nullptr;
};

} // namespace TimeLine

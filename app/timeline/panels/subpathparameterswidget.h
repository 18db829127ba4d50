#pragma once

#include "app/timeline/panels/effectpanel.h"

class QComboBox;

namespace TimeLine {

class PanelHost;

// The panel of a sub-path effect: whether the frame's objects are cut as one sequence or each
// by itself (the start and end are its parameters). Each choice is one step.
class SubPathParametersWidget : public EffectPanel
{
    Q_OBJECT

  public:
    SubPathParametersWidget(ShowFileModel* model, const PanelHost* host);

    void setItem(KX::ShowFileItem* item) override;
    void refresh() override;

    QComboBox* modeCombo() const { return m_mode; }

  public slots:
    void modeChanged(int type);

  private:
    QComboBox* m_mode = nullptr;
};

} // namespace TimeLine

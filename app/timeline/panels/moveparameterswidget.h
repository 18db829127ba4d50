#pragma once

#include "app/timeline/panels/effectpanel.h"

class QDoubleSpinBox;

namespace TimeLine {

class PanelHost;

// The panel of a linear motion effect: the direction it moves in, kept at unit length (the
// distance is its parameter). A run of changes in a box is one step when the box is left.
class MoveParametersWidget : public EffectPanel
{
    Q_OBJECT

  public:
    MoveParametersWidget(ShowFileModel* model, const PanelHost* host);

    ~MoveParametersWidget() override;

    void setItem(KX::ShowFileItem* item) override;
    void refresh() override;

    QDoubleSpinBox* directionBox(int i) const { return m_direction[i]; }

  public slots:
    void directionChanged();
    void commit();

  private:
    QDoubleSpinBox* m_direction[3] = {};
};

} // namespace TimeLine

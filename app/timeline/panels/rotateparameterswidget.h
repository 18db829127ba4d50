#pragma once

#include "app/timeline/panels/transformparameterswidget.h"

namespace TimeLine {

class PanelHost;

// The panel of a rotate effect: its axis (kept at unit length), its origin and its mode.
class RotateParametersWidget : public TransformParametersWidget
{
    Q_OBJECT

  public:
    RotateParametersWidget(ShowFileModel* model, const PanelHost* host);

  protected:
    bool readFields(KX::Vector& axis, KX::Vector& origin, bool& eachObject, bool& moveOrigins) const override;
    void writeAxis(const KX::Vector& axis) override;
    void writeOrigin(const KX::Vector& origin) override;
    void writeMode(bool eachObject, bool moveOrigins) override;
    QString axisText() const override;
    QString originText() const override;
    QString modeText() const override;
};

} // namespace TimeLine

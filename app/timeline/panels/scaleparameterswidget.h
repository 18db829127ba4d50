#pragma once

#include "app/timeline/panels/transformparameterswidget.h"

namespace TimeLine {

class PanelHost;

// The panel of a scale effect: its origin and its mode (the factor is its parameter).
class ScaleParametersWidget : public TransformParametersWidget
{
    Q_OBJECT

  public:
    ScaleParametersWidget(ShowFileModel* model, const PanelHost* host);

  protected:
    bool readFields(KX::Vector& axis, KX::Vector& origin, bool& eachObject, bool& moveOrigins) const override;
    void writeOrigin(const KX::Vector& origin) override;
    void writeMode(bool eachObject, bool moveOrigins) override;
    QString originText() const override;
    QString modeText() const override;
};

} // namespace TimeLine

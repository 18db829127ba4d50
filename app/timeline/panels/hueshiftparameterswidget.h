#pragma once

#include "app/timeline/panels/effectpanel.h"

class QCheckBox;

namespace TimeLine {

class PanelHost;

// The panel of the colour effects (hue shift, saturation, complementary colour, intensity,
// colour parameters): whether the effect changes path colours and accent colours. Their values
// are their parameters. Each toggle is one step.
class HueShiftParametersWidget : public EffectPanel
{
    Q_OBJECT

  public:
    HueShiftParametersWidget(ShowFileModel* model, const PanelHost* host);

    void setItem(KX::ShowFileItem* item) override;
    void refresh() override;

    QCheckBox* pathBox() const { return m_path; }
    QCheckBox* accentsBox() const { return m_accents; }

  public slots:
    void applyToPaths(bool on);
    void applyToAccents(bool on);

  private:
    QCheckBox* m_path = nullptr;
    QCheckBox* m_accents = nullptr;
};

} // namespace TimeLine

#pragma once

#include "app/timeline/panels/parameterswidget.h"

class QLabel;

namespace KX {
class Parameter;
} // namespace KX

namespace TimeLine {

class PanelHost;

// A read-only tab for one parameter curve: its value at the host's playhead. It stands in for the
// parameter curve editor; titled with the parameter's display name.
class ParameterSummaryWidget : public ParametersWidget
{
    Q_OBJECT

  public:
    // host: where the playhead is read; null reads the value at the item's start.
    ParameterSummaryWidget(KX::Parameter* parameter, const PanelHost* host, QWidget* parent = nullptr);

    void refresh() override;
    void playheadChanged() override;

    KX::Parameter* parameter() const { return m_parameter; }
    QString valueText() const;

  private:
    KX::Parameter* m_parameter;
    const PanelHost* m_host;
    QLabel* m_value = nullptr;
};

} // namespace TimeLine

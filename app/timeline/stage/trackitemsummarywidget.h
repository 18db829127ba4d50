#pragma once

#include "app/timeline/stage/parameterswidget.h"

class QFormLayout;
class QLabel;

namespace TimeLine {

// A read-only panel for a clip or an effect: its kind, name, start, end and the current value
// of each of its parameters. Stands until the kinds' own parameter editors exist.
class TrackItemSummaryWidget : public ParametersWidget
{
    Q_OBJECT

  public:
    explicit TrackItemSummaryWidget(QWidget* parent = nullptr);

    void setItem(KX::ShowFileItem* item) override;
    void refresh() override;
    void playheadChanged() override;

    // The text shown for a row ("Name", "Start", ... then the parameters); empty when absent.
    QString valueText(const QString& label) const;

  private:
    QFormLayout* m_form = nullptr;
};

} // namespace TimeLine

#pragma once

#include "app/timeline/panels/parameterswidget.h"

#include <QStringList>

class QFormLayout;
class QLabel;

namespace TimeLine {

class PanelHost;

// A read-only panel for a clip or an effect: its kind, name, start, end and the value of each of
// its parameters at the host's playhead. It stands in for the kinds' own parameter editors.
class TrackItemSummaryWidget : public ParametersWidget
{
    Q_OBJECT

  public:
    // host: where the playhead is read; null reads the parameters at the item's start.
    explicit TrackItemSummaryWidget(const PanelHost* host, QWidget* parent = nullptr);

    void setItem(KX::ShowFileItem* item) override;
    void refresh() override;
    void playheadChanged() override;

    // The labels of the rows shown, in order, and the text of a row (empty when absent).
    QStringList labels() const;
    QString valueText(const QString& label) const;

  private:
    void addRow(const QString& label, const QString& value);

    const PanelHost* m_host = nullptr;
    QFormLayout* m_form = nullptr;
};

} // namespace TimeLine

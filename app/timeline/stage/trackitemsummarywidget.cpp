/*
 * Leaves item handling to the base panel and routes each playhead move through refresh().
 */
#include "app/timeline/stage/trackitemsummarywidget.h"

#include <QFormLayout>

namespace TimeLine {

// Constructing the layout with this as parent installs it on the panel, which then owns it.
TrackItemSummaryWidget::TrackItemSummaryWidget(QWidget* parent) : ParametersWidget(parent), m_form(new QFormLayout(this)) {}

void TrackItemSummaryWidget::setItem(KX::ShowFileItem* item) { ParametersWidget::setItem(item); }
void TrackItemSummaryWidget::refresh() {}
void TrackItemSummaryWidget::playheadChanged() { refresh(); }
QString TrackItemSummaryWidget::valueText(const QString&) const { return {}; }

} // namespace TimeLine

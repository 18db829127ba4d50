#include "app/timeline/stage/parameterswidget.h"

#include "app/showtree/showfilemodel.h"
#include "app/timeline/stage/stagehost.h"
#include "app/timeline/stage/trackitemsummarywidget.h"
#include "engine/model/timeline/trackitem.h"

namespace TimeLine {

ParametersWidget::ParametersWidget(QWidget* parent) : QWidget(parent) {}

void ParametersWidget::setItem(KX::ShowFileItem* item)
{
    m_item = item;
    refresh();
}

void ParametersWidget::refresh() {}

void ParametersWidget::playheadChanged() {}

QList<ParametersWidget*> ParametersWidget::createWidgets(KX::ShowFileItem* item, QWidget* editor, ShowFileModel*)
{
    if (!dynamic_cast<KX::TrackItem*>(item))
        return {};
    // Until the kinds' own editors exist, one read-only summary of the clip or effect.
    auto* summary = new TrackItemSummaryWidget(dynamic_cast<const StageHost*>(editor));
    const auto typeId = static_cast<uint32_t>(item->typeId());
    summary->setWindowTitle(ShowFileModel::typeNameForId(typeId));
    summary->setWindowIcon(ShowFileModel::effectTypeIcon(typeId));
    return {summary};
}

} // namespace TimeLine

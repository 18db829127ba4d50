/*
 * Gives the parameter panels their common behaviour: setItem() keeps the item's pointer and fills
 * the panel through the virtual refresh(), which does nothing here.
 */
#include "app/timeline/stage/parameterswidget.h"

#include "app/timeline/stage/parameterpanels.h"
#include "app/timeline/stage/stagehost.h"

namespace TimeLine {

ParametersWidget::ParametersWidget(QWidget* parent) : QWidget(parent) {}

void ParametersWidget::setItem(KX::ShowFileItem* item)
{
    m_item = item;
    refresh();
}

void ParametersWidget::refresh() {}

void ParametersWidget::playheadChanged() {}

QList<ParametersWidget*> ParametersWidget::createWidgets(KX::ShowFileItem* item, QWidget* editor, ShowFileModel* model)
{
    // An editor that is no StageHost gives a null host.
    return ParameterPanels::standard().create(item, dynamic_cast<const StageHost*>(editor), model);
}

} // namespace TimeLine

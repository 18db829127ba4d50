#include "app/timeline/stage/parameterswidget.h"

namespace TimeLine {

ParametersWidget::ParametersWidget(QWidget* parent) : QWidget(parent) {}

void ParametersWidget::setItem(KX::ShowFileItem* item) { m_item = item; refresh(); }
void ParametersWidget::refresh() {}
void ParametersWidget::playheadChanged() {}

QList<ParametersWidget*> ParametersWidget::createWidgets(KX::ShowFileItem*, QWidget*, ShowFileModel*) { return {}; }

} // namespace TimeLine

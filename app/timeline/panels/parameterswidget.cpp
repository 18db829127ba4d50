#include "app/timeline/panels/parameterswidget.h"

#include "app/showtree/showfilemodel.h"
#include "app/timeline/panels/parameterpanels.h"
#include "app/timeline/panels/parametersummarywidget.h"
#include "app/timeline/panels/trackitemtimewidget.h"
#include "engine/effects/parameter.h"
#include "engine/model/namedvaluelist.h"
#include "engine/model/timeline/trackitem.h"
#include "engine/model/typeids.h"

namespace TimeLine {

ParametersWidget::ParametersWidget(QWidget* parent) : QWidget(parent) {}

void ParametersWidget::setItem(KX::ShowFileItem* item)
{
    m_item = item;
    refresh();
}

void ParametersWidget::refresh() {}

void ParametersWidget::playheadChanged() {}

void ParametersWidget::commitChange(ShowFileModel* model, std::unique_ptr<KX::ShowFileItem>& before,
                                    KX::ShowFileItem* item, const QString& text)
{
    if (!before || !item)
        return;
    if (!model) {
        before.reset();
        return;
    }
    model->modifyItem(before.release(), item, false, text);
}

QList<ParametersWidget*> ParametersWidget::createWidgets(KX::ShowFileItem* item, const PanelHost* editor,
                                                         ShowFileModel* model)
{
    if (!dynamic_cast<KX::TrackItem*>(item))
        return {};
    QList<ParametersWidget*> panels = ParameterPanels::standard().create(item, editor, model);
    for (KX::ShowFileItem* child : item->children()) {
        if (static_cast<uint32_t>(child->typeId()) != KX::TypeId::Parameter)
            continue;
        if (auto* parameter = dynamic_cast<KX::Parameter*>(child))
            panels.append(new ParameterSummaryWidget(parameter, editor));
    }
    auto* time = new TrackItemTimeWidget(editor, model);
    time->setWindowTitle(tr("Time"));
    time->setWindowIcon(QIcon(QStringLiteral(":/res/time.svg")));
    panels.append(time);
    return panels;
}

} // namespace TimeLine

/*
 * Gives the parameter panels their common behaviour: taking an item, turning an edit into an undo
 * step, and staying quiet while rows of the model change. It also builds the ordered set of panels
 * for an item and measures how wide such panels get. An editing panel clones the item, changes it
 * and then calls commitChange(), in that order.
 */
#include "app/timeline/panels/parameterswidget.h"

#include "app/showtree/showfileitembytes.h"
#include "app/showtree/showfilemodel.h"
#include "app/timeline/panels/fieldreturnfilter.h"
#include "app/timeline/panels/parametereditorwidget.h"
#include "app/timeline/panels/parameterpanels.h"
#include "app/timeline/panels/parametersummarywidget.h"
#include "app/timeline/panels/trackitemtimewidget.h"
#include "engine/effects/parameter.h"
#include "engine/model/namedvaluelist.h"
#include "engine/model/timeline/trackitem.h"
#include "engine/model/typeids.h"

#include <QComboBox>

#include <algorithm>
#include <vector>

namespace TimeLine {

ParametersWidget::ParametersWidget(QWidget* parent) : QWidget(parent) {}

void ParametersWidget::setItem(KX::ShowFileItem* item)
{
    m_item = item;
    refresh();
}

void ParametersWidget::refresh() {}

void ParametersWidget::playheadChanged() {}

// With both a clone and an item, `before` is empty on return, either deleted or handed over, so a
// second call without a new clone records nothing.
void ParametersWidget::commitChange(ShowFileModel* model, std::unique_ptr<KX::ShowFileItem>& before,
                                    KX::ShowFileItem* item, const QString& text)
{
    if (!before || !item)
        return;
    // An edit that left the item as it was (a value typed again, an axis that normalises to
    // the stored one) is no step.
    if (!model || ShowFileItemBytes::sameContent(*before, *item)) {
        before.reset();
        return;
    }
    model->modifyItem(before.release(), item, false, text);
}

void ParametersWidget::holdListsWhileRowsChange(QAbstractItemModel* model)
{
    if (!model)
        return;
    // The about-to signals are used because the lists must be silent before the rows move, when
    // they would report a changed index.
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this, model] { holdListsUntil(model, &QAbstractItemModel::rowsRemoved); });
    connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this, model] { holdListsUntil(model, &QAbstractItemModel::rowsInserted); });
}

template <class Done> void ParametersWidget::holdListsUntil(QAbstractItemModel* model, Done done)
{
    // Only the first of several overlapping changes gathers the lists; a second pass would store
    // "blocked" as their earlier state and leave them silent for good.
    if (m_rowChanges++ == 0) {
        for (QComboBox* list : findChildren<QComboBox*>())
            if (list->model() == model)
                m_heldLists.append({list, list->blockSignals(true)});
    }
    // Connected now, so it runs after the lists have followed the rows.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(model, done, this, [this, connection] {
        // The connection serves one change only; left in place it would lower the counter again at
        // the next one.
        disconnect(*connection);
        if (--m_rowChanges > 0)
            return;
        const auto held = m_heldLists;
        m_heldLists.clear();
        // The earlier state is put back rather than false, so a list that someone else had blocked
        // stays blocked.
        for (const auto& list : held)
            list.first->blockSignals(list.second);
        // Later: removed items are not deleted yet, and their links not cut.
        QMetaObject::invokeMethod(
            this, [this] {
                // Checked when the queued call runs, since by then the item may be gone from the
                // panel or another change may have begun.
                if (m_item && m_rowChanges == 0)
                    refresh();
            },
            Qt::QueuedConnection);
    });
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
            panels.append(new ParameterEditorWidget(parameter, model));
    }
    // The time panel gets no item here, so it stays unfilled until setItem() is called on it.
    auto* time = new TrackItemTimeWidget(editor, model);
    time->setWindowTitle(tr("Time"));
    time->setWindowIcon(QIcon(QStringLiteral(":/res/time.svg")));
    panels.append(time);
    for (ParametersWidget* panel : panels)
        FieldReturnFilter::install(panel);
    return panels;
}

int ParametersWidget::widestPanelWidth(const PanelHost* editor, ShowFileModel* model)
{
    // Outlives its editor.
    KX::Parameter parameter;
    std::vector<std::unique_ptr<QWidget>> panels;
    for (const KindPanel& row : ParameterPanels::kindPanels())
        panels.emplace_back(row.make(model, editor));
    panels.emplace_back(new ParameterEditorWidget(&parameter, model));
    panels.emplace_back(new TrackItemTimeWidget(editor, model));
    int widest = 0;
    for (const std::unique_ptr<QWidget>& panel : panels)
        widest = std::max(widest, panel->minimumSizeHint().width());
    return widest;
}

} // namespace TimeLine

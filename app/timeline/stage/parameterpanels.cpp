/*
 * Picks the parameter panels for a clip or an effect from a table of factories keyed by type id,
 * with a summary panel for kinds that have no row. The shared table is built on first use and then
 * handed out as const.
 */
#include "app/timeline/stage/parameterpanels.h"

#include "app/showtree/showfilemodel.h"
#include "app/timeline/stage/parameterswidget.h"
#include "app/timeline/stage/trackitemsummarywidget.h"
#include "engine/model/timeline/trackitem.h"

#include <utility>

namespace TimeLine {

namespace {

QList<ParametersWidget*> summaryPanel(KX::ShowFileItem* item, const StageHost* host)
{
    // The item only decides title and icon here; the caller still has to set it on the panel.
    auto* summary = new TrackItemSummaryWidget(host);
    const auto typeId = static_cast<uint32_t>(item->typeId());
    summary->setWindowTitle(ShowFileModel::typeNameForId(typeId));
    summary->setWindowIcon(ShowFileModel::effectTypeIcon(typeId));
    return {summary};
}

} // namespace

void ParameterPanels::add(uint32_t typeId, Factory factory)
{
    // A second factory for the same id replaces the first.
    m_rows[typeId] = std::move(factory);
}

QList<ParametersWidget*> ParameterPanels::create(KX::ShowFileItem* item, const StageHost* host,
                                                 ShowFileModel* model) const
{
    // A null item fails the cast as well and gives no panels.
    if (!dynamic_cast<KX::TrackItem*>(item))
        return {};
    const auto row = m_rows.find(static_cast<uint32_t>(item->typeId()));
    if (row != m_rows.end())
        return row->second(item, host, model);
    return summaryPanel(item, host);
}

const ParameterPanels& ParameterPanels::standard()
{
    static const ParameterPanels table = [] {
        ParameterPanels panels;
        registerParameterPanels(panels);
        return panels;
    }();
    return table;
}

void registerParameterPanels(ParameterPanels&)
{
    // Until the kinds' own editors exist, every clip and effect shows the summary. Each kind's
    // panels become a row here: panels.add(typeId, factory).
}

} // namespace TimeLine

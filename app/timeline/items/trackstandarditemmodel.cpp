#include "app/timeline/items/trackstandarditemmodel.h"

#include "app/showtree/showfiledroprules.h"
#include "app/showtree/showfileitemmimedata.h"
#include "app/showtree/showfilemodel.h"
#include "app/timeline/items/timelinescroll.h"
#include "app/timeline/items/trackinfo.h"
#include "engine/model/timeline/track.h"

#include <vector>

namespace TimeLine {

TrackStandardItemModel::TrackStandardItemModel(QObject* parent, TimeLineScroll* itemsView)
    : QStandardItemModel(parent), m_view(itemsView)
{
}

KX::Track* TrackStandardItemModel::trackOfRow(int row) const
{
    return m_view ? m_view->trackAtRow(row) : nullptr;
}

QStringList TrackStandardItemModel::mimeTypes() const
{
    return {QStringLiteral("text/uri-list"), QStringLiteral("text/plain"), QStringLiteral("application/x-color"),
            QStringLiteral("application/kxlib-internal")};
}

QMimeData* TrackStandardItemModel::mimeData(const QModelIndexList& indexes) const
{
    std::vector<KX::ShowFileItem*> tracks;
    for (const QModelIndex& index : indexes)
        if (KX::Track* track = trackOfRow(index.row()))
            tracks.push_back(track);
    return tracks.empty() ? nullptr : ShowFileModel::createMimeData(tracks);
}

Qt::DropActions TrackStandardItemModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

TrackStandardItemModel::DropTarget TrackStandardItemModel::dropTarget(int row, const QModelIndex& parent) const
{
    ShowFileModel* model = m_view ? m_view->showModel() : nullptr;
    if (!model)
        return {};
    // Onto a header: into its track.
    if (parent.isValid()) {
        KX::Track* track = trackOfRow(parent.row());
        return track ? DropTarget{model, -1, model->indexOfItem(track)} : DropTarget{};
    }
    // Between headers: beside the track the indicator marks; below a header that is after its
    // track, which may sit in another group than the next header's. On the empty space under
    // the headers (no row): after the last track.
    const int rows = m_view->rowCount();
    const bool below = m_view->trackInfo() && m_view->trackInfo()->dropsBelowHeader();
    const bool after = below || row < 0;
    const int b = row < 0 ? rows - 1 : below ? row - 1 : row;
    KX::Track* track = b >= 0 && b < rows ? trackOfRow(b) : nullptr;
    if (!track || !track->parent())
        return {};
    return {model, int(track->index()) + (after ? 1 : 0), model->indexOfItem(track->parent())};
}

bool TrackStandardItemModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                             const QModelIndex& parent) const
{
    const DropTarget target = dropTarget(row, parent);
    // A payload the drop would do nothing with (a file, plain text) is refused, not taken.
    return target.model && data && column <= 0 && action != Qt::IgnoreAction &&
           ShowFileDropRules::accepts(data, target.model->itemFromIndexOrNull(target.parent));
}

bool TrackStandardItemModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                          const QModelIndex& parent)
{
    const DropTarget target = dropTarget(row, parent);
    return target.model && data && target.model->dropMimeData(data, action, target.row, column, target.parent);
}

bool TrackStandardItemModel::removeRows(int, int, const QModelIndex&)
{
    return false;
}

} // namespace TimeLine

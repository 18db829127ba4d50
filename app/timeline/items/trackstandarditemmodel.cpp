#include "app/timeline/items/trackstandarditemmodel.h"

#include "app/timeline/items/timelinescroll.h"

namespace TimeLine {

TrackStandardItemModel::TrackStandardItemModel(QObject* parent, TimeLineScroll* itemsView)
    : QStandardItemModel(parent), m_view(itemsView)
{
}
QStringList TrackStandardItemModel::mimeTypes() const { return {}; }
QMimeData* TrackStandardItemModel::mimeData(const QModelIndexList&) const { return nullptr; }
Qt::DropActions TrackStandardItemModel::supportedDropActions() const { return Qt::CopyAction | Qt::MoveAction; }
bool TrackStandardItemModel::dropMimeData(const QMimeData*, Qt::DropAction, int, int, const QModelIndex&) { return false; }
KX::Track* TrackStandardItemModel::trackOfRow(int) const { return nullptr; }

} // namespace TimeLine

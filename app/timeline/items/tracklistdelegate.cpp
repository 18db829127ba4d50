#include "app/timeline/items/tracklistdelegate.h"

#include "app/timeline/items/timelinescroll.h"

namespace TimeLine {

TrackListDelegate::TrackListDelegate(QObject* parent, TimeLineScroll* itemsView)
    : QStyledItemDelegate(parent), m_view(itemsView)
{
}

void TrackListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
}

QSize TrackListDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(100, (m_view ? m_view->rowHeight() : 40) + 1);
}

} // namespace TimeLine

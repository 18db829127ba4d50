#include "app/timeline/items/timelineitemdelegate.h"

#include "app/showtree/showfilemodel.h"

namespace TimeLine {

TimeLineItemDelegate::TimeLineItemDelegate(QObject* parent, TimeLineScroll* itemsView)
    : QAbstractItemDelegate(parent), m_view(itemsView)
{
}

void TimeLineItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    paintItem(painter, option, index.data(Qt::UserRole).value<KX::ShowFileItem*>());
}

QSize TimeLineItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return option.rect.size();
}

void TimeLineItemDelegate::paintItem(QPainter*, const QStyleOptionViewItem&, const KX::ShowFileItem*) const {}

} // namespace TimeLine

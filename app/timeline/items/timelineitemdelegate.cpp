#include "app/timeline/items/timelineitemdelegate.h"

#include "app/showtree/showfilemodel.h"
#include "engine/model/typeids.h"

#include <QPainter>

namespace TimeLine {

namespace {

// Boxes narrower than this get no name: nothing legible would fit.
constexpr int kMinTextWidth = 24;

QColor kindColour(int typeId)
{
    switch (typeId) {
    case KX::TypeId::Clip:
        return QColor(46, 110, 190);
    case KX::TypeId::PatternClip:
        return QColor(120, 70, 180);
    case KX::TypeId::MediaClip:
        return QColor(40, 140, 110);
    case KX::TypeId::TextClip:
        return QColor(170, 120, 40);
    case KX::TypeId::CueListClip:
        return QColor(170, 60, 90);
    case KX::TypeId::CommentClip:
        return QColor(110, 110, 110);
    default: // effects
        return QColor(190, 80, 40);
    }
}

} // namespace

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

void TimeLineItemDelegate::paintItem(QPainter* painter, const QStyleOptionViewItem& option,
                                     const KX::ShowFileItem* item) const
{
    if (!item || option.rect.isEmpty())
        return;
    const QRect r = option.rect.adjusted(0, 1, 0, -1);
    QColor fill = kindColour(item->typeId());
    // Items that do not play on the current bus are dimmed.
    if (!(option.state & QStyle::State_Raised))
        fill = fill.darker(150);
    if (option.state & QStyle::State_Selected)
        fill = fill.lighter(150);
    else if (option.state & QStyle::State_MouseOver)
        fill = fill.lighter(120);

    QColor outline = fill.lighter(140);
    if (option.state & QStyle::State_HasFocus)
        outline = QColor(255, 220, 60);
    else if (option.state & QStyle::State_Selected)
        outline = Qt::white;

    if (r.width() < 6) {
        painter->fillRect(r, fill);
        return;
    }
    painter->setPen(outline);
    painter->setBrush(fill);
    painter->drawRoundedRect(r.adjusted(0, 0, -1, -1), 3, 3);

    if (r.width() < kMinTextWidth)
        return;
    QString text = QString::fromStdString(item->name());
    if (text.isEmpty())
        text = ShowFileModel::typeName(item);
    painter->setPen((option.state & QStyle::State_Selected) ? Qt::black : Qt::white);
    painter->drawText(r.adjusted(4, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

} // namespace TimeLine

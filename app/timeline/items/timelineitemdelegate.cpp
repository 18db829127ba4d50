#include "app/timeline/items/timelineitemdelegate.h"

#include "app/showtree/showfilemodel.h"
#include "engine/model/typeids.h"

#include <QPainter>

namespace TimeLine {

namespace {

// Boxes narrower than this get no name: nothing legible would fit.
constexpr int kMinTextWidth = 24;
// Narrower boxes are drawn square: their corners would not show.
constexpr int kMinRoundedWidth = 16;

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
    if (r.height() <= 0)
        return;
    const Colours& c = colours(item->typeId(), option.state);
    if (r.width() < kMinRoundedWidth) {
        // Narrow boxes, the many of a zoomed-out view: the outline's colour, the fill inside it;
        // two solid fills with ready brushes, no path and no allocation.
        if (r.width() > 2 && r.height() > 2) {
            painter->fillRect(r, c.outlineBrush);
            painter->fillRect(r.adjusted(1, 1, -1, -1), c.fillBrush);
        } else {
            painter->fillRect(r, c.fillBrush);
        }
        return;
    }
    painter->setPen(c.outline);
    painter->setBrush(c.fill);
    painter->drawRoundedRect(r.adjusted(0, 0, -1, -1), 3, 3);

    if (r.width() < kMinTextWidth)
        return;
    QString text = QString::fromStdString(item->name());
    if (text.isEmpty())
        text = ShowFileModel::typeName(item);
    painter->setPen(c.text);
    painter->drawText(r.adjusted(4, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

const TimeLineItemDelegate::Colours& TimeLineItemDelegate::colours(int typeId, QStyle::State state) const
{
    const QStyle::State relevant =
        state & (QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Raised);
    const quint64 key = (quint64(uint32_t(typeId)) << 32) | quint64(uint32_t(relevant));
    auto it = m_colours.find(key);
    if (it != m_colours.end())
        return it.value();
    QColor fill = kindColour(typeId);
    // Items that do not play on the current bus are dimmed.
    if (!(relevant & QStyle::State_Raised))
        fill = fill.darker(150);
    if (relevant & QStyle::State_Selected)
        fill = fill.lighter(150);
    else if (relevant & QStyle::State_MouseOver)
        fill = fill.lighter(120);
    Colours c;
    c.fill = fill;
    c.outline = fill.lighter(140);
    if (relevant & QStyle::State_HasFocus)
        c.outline = QColor(255, 220, 60);
    else if (relevant & QStyle::State_Selected)
        c.outline = Qt::white;
    c.text = (relevant & QStyle::State_Selected) ? QColor(Qt::black) : QColor(Qt::white);
    c.fillBrush = QBrush(c.fill);
    c.outlineBrush = QBrush(c.outline);
    return m_colours.insert(key, c).value();
}

} // namespace TimeLine

#include "app/timeline/items/tracklistdelegate.h"

#include "app/timeline/items/timelinescroll.h"
#include "engine/model/timeline/track.h"

#include <QPainter>

#include <algorithm>

namespace TimeLine {

namespace {
// Subtracks are indented by this much per nesting level below the act's own groups.
constexpr int kIndent = 8;
// However deep the nesting, this much of the header stays for the name.
constexpr int kMinNameWidth = 40;
} // namespace

TrackListDelegate::TrackListDelegate(QObject* parent, TimeLineScroll* itemsView)
    : QStyledItemDelegate(parent), m_view(itemsView)
{
}

void TrackListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem box = option;
    box.rect.setHeight(std::max(0, option.rect.height() - 1)); // the row separator stays clear
    QStyledItemDelegate::paint(painter, box, index);
    const KX::Track* track = m_view ? m_view->trackAtRow(index.row()) : nullptr;
    if (!track)
        return;
    const KX::ShowFileItem* act = viewRootItem(m_view);
    const int depth = act ? std::max(0, track->levelsBelow(act) - 2) : 0;
    QString name = QString::fromStdString(track->name());
    if (name.isEmpty())
        name = tr("Track %1").arg(index.row() + 1);
    painter->save();
    const int indent = std::min(depth * kIndent, std::max(0, box.rect.width() - 10 - kMinNameWidth));
    const QRect r = box.rect.adjusted(6 + indent, 0, -4, 0);
    if (depth > 0)
        painter->fillRect(QRect(r.left() - 4, r.top() + 3, 2, std::max(0, r.height() - 6)), QColor(60, 60, 255));
    painter->setPen((option.state & QStyle::State_Selected) ? Qt::white : QColor(230, 230, 230));
    painter->drawText(r, Qt::AlignLeft | Qt::AlignVCenter, name);
    painter->restore();
}

QSize TrackListDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(100, (m_view ? m_view->rowHeight() : 40) + 1);
}

} // namespace TimeLine

#pragma once

#include <QAbstractItemDelegate>
#include <QBrush>
#include <QColor>
#include <QHash>
#include <QStyle>

namespace KX {
class ShowFileItem;
}

namespace TimeLine {

class TimeLineScroll;

// Draws one clip or effect of the timeline items view into the option's rectangle, in the
// painter's content coordinates, by the option's state (selected, focus, hover, on the current
// bus): a rounded box coloured by the item's kind with its name.
class TimeLineItemDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

  public:
    TimeLineItemDelegate(QObject* parent, TimeLineScroll* itemsView);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The fast path of the view's painting: the item itself, no model lookup.
    void paintItem(QPainter* painter, const QStyleOptionViewItem& option, const KX::ShowFileItem* item) const;

  private:
    struct Colours
    {
        QColor fill, outline, text;
        QBrush fillBrush, outlineBrush;
    };
    // By kind and state; a handful of entries, made once.
    const Colours& colours(int typeId, QStyle::State state) const;

    TimeLineScroll* m_view;
    mutable QHash<quint64, Colours> m_colours;
};

} // namespace TimeLine

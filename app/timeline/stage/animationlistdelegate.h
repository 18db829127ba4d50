#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace TimeLine {

// Paints the items of a list view as thumbnails of their show items with the name below.
class AnimationListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

  public:
    explicit AnimationListDelegate(QAbstractItemView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace TimeLine

#pragma once

#include <QStyledItemDelegate>

namespace TimeLine {

class TimeLineScroll;

// Draws row i of the track header list as the header of the items view's track of row i: its
// name (or its number) on a bar as high as the view's rows.
class TrackListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

  public:
    TrackListDelegate(QObject* parent, TimeLineScroll* itemsView);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // 100 pixels wide, one row pitch (row height + 1) high.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    TimeLineScroll* m_view;
};

} // namespace TimeLine

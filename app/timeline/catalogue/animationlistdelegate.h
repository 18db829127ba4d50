#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace TimeLine {

// Paints rows of show items with a live thumbnail: an animation shows one of its frames, a show
// its act rendered at a time; the hovered row of an EffectListView plays. Rows without a show
// item are not painted.
class AnimationListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

  public:
    explicit AnimationListDelegate(QAbstractItemView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The time into the item that a thumbnail shows after `elapsed` microseconds of hovering: the
    // frame index of an animation of `frameCount` frames (one step per 100 ms), or the act time.
    static int frameIndexAt(int64_t elapsed, int frameCount);
    static int64_t actTimeAt(int64_t elapsed, int64_t start, int64_t end);
};

} // namespace TimeLine

#pragma once

#include <QStyledItemDelegate>

namespace TimeLine {

class EffectListView;

// The default delegate of an effect list: each row's effect applied to the preview sample frame,
// animated while the row is hovered. Rows without a show item are not painted.
class EffectListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

  public:
    explicit EffectListDelegate(EffectListView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    EffectListView* m_view;
};

} // namespace TimeLine

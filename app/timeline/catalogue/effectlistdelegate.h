#pragma once

#include <QStyledItemDelegate>

#include <memory>

namespace KX {
class Frame;
}

namespace TimeLine {

class EffectListView;

// The default delegate of an effect list: each row's effect applied to the preview sample frame,
// animated while the row is hovered. Rows without a show item are not painted.
class EffectListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

  public:
    explicit EffectListDelegate(EffectListView* view);
    ~EffectListDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    EffectListView* m_view;
    // Built once; each paint applies the effect to a copy.
    std::unique_ptr<KX::Frame> m_previewFrame;
};

} // namespace TimeLine

#pragma once

#include <QStyledItemDelegate>

#include <memory>

class EffectTree;

namespace KX {
class Frame;
} // namespace KX

namespace TimeLine {

// Paints the catalogue rows: an effect's row shows the effect applied to a sample frame (at the
// tree's preview time while hovered, else at 0); rows whose stored name ends in the no-preview
// marker show their type icon and the name without the marker.
class EffectTreeDelegate : public QStyledItemDelegate
{
    Q_OBJECT

  public:
    explicit EffectTreeDelegate(EffectTree* tree);
    ~EffectTreeDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    EffectTree* m_tree;
    std::unique_ptr<KX::Frame> m_previewFrame;
};

} // namespace TimeLine

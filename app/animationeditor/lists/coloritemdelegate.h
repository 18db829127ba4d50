#pragma once

#include "app/animationeditor/lists/nameeditdelegate.h"

#include <QPixmap>

namespace AnimationEditor {

// Palette colours and gradients as swatches with their number and name, several to a row;
// translucent colours show a checkerboard through. Main thread only.
class ColorItemDelegate : public NameEditDelegate
{
    Q_OBJECT

  public:
    explicit ColorItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    QPixmap checkerboard;
};

} // namespace AnimationEditor

#pragma once

#include "app/animationeditor/lists/nameeditdelegate.h"

#include <QIcon>

namespace AnimationEditor {

// The visibility and lock icons of the editor's layer table; the table's clicks toggle them.
class LayerLockDelegate : public NameEditDelegate
{
    Q_OBJECT

  public:
    LayerLockDelegate(QObject* parent, bool visibilityColumn);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

  private:
    QIcon lockedIcon, unlockedIcon, layerIcon;
    bool visibilityColumn;
};

} // namespace AnimationEditor

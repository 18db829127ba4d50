/*
 * Hands painting and size hints straight to QStyledItemDelegate, so items look as the base class
 * draws them; the view becomes the delegate's QObject parent and deletes it with itself.
 */
#include "app/timeline/stage/animationlistdelegate.h"

#include <QAbstractItemView>

namespace TimeLine {

AnimationListDelegate::AnimationListDelegate(QAbstractItemView* view) : QStyledItemDelegate(view) {}

void AnimationListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
}

QSize AnimationListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index);
}

} // namespace TimeLine

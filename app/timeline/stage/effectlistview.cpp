#include "app/timeline/stage/effectlistview.h"

#include <QMouseEvent>

namespace TimeLine {

EffectListView::EffectListView(QWidget* parent) : QListView(parent) {}

void EffectListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        emit editItem(index);
    else
        emit insertItem(-1);
}

} // namespace TimeLine

#include "app/timeline/catalogue/effectlistview.h"

#include "app/timeline/catalogue/effectlistdelegate.h"
#include "app/timeline/catalogue/itemdrag.h"

#include "app/showtree/showfiledroprules.h"
#include "app/showtree/showfilemodel.h"

#include <QDragMoveEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace TimeLine {

EffectListView::EffectListView(QWidget* parent)
    : QListView(parent),
      // The hovered row is looked up under the root index: without one nothing is repainted.
      m_previewClock(this, [this](const QPersistentModelIndex& hovered) {
          return rootIndex().isValid() && model() ? model()->index(hovered.row(), 0, rootIndex()) : QModelIndex();
      })
{
    setItemDelegate(new EffectListDelegate(this));
    connect(this, &QListView::entered, this, &EffectListView::effectEntered);
    connect(this, &QListView::viewportEntered, this, &EffectListView::effectLeft);
    setMouseTracking(true);
}

void EffectListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        emit editItem(index);
    else
        emit insertItem(-1);
}

int EffectListView::hoveredRow() const
{
    const QPersistentModelIndex& hovered = m_previewClock.hoveredIndex();
    return hovered.isValid() ? hovered.row() : -1;
}

void EffectListView::effectEntered(const QModelIndex& index)
{
    m_previewClock.enter(index);
}

void EffectListView::effectTimerTimeout()
{
    m_previewClock.tick();
}

void EffectListView::effectLeft()
{
    m_previewClock.leave();
}

void EffectListView::leaveEvent(QEvent* event)
{
    effectLeft();
    QListView::leaveEvent(event);
}

void EffectListView::dragMoveEvent(QDragMoveEvent* event)
{
    QListView::dragMoveEvent(event);
    auto* showModel = qobject_cast<ShowFileModel*>(model());
    if (!event->isAccepted() || !showModel)
        return;
    // Onto an item or beside it: the item or the folder it is in takes it.
    const QModelIndex under = indexAt(event->pos());
    const QModelIndex target = under.isValid() ? under : rootIndex();
    const KX::ShowFileItem* item = showModel->itemFromIndexOrNull(target);
    const KX::ShowFileItem* folder = target.isValid() ? showModel->itemFromIndexOrNull(target.parent()) : nullptr;
    if (!ShowFileDropRules::accepts(event->mimeData(), item) && !ShowFileDropRules::accepts(event->mimeData(), folder))
        event->ignore();
}

void EffectListView::startDrag(Qt::DropActions supportedActions)
{
    emit dragStarting();
    const QModelIndexList indexes = selectedDraggableIndexes(*this);
    if (indexes.isEmpty())
        return;
    runItemDrag(*this, model()->mimeData(indexes), supportedActions);
}

} // namespace TimeLine

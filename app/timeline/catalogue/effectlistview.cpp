/*
 * Adds hover previews, double-click requests and rule-checked dragging to a list view. Entering a
 * row passes it to the preview clock, and moving onto empty space or out of the widget ends the
 * hover; the delegate installed here reads the hovered row and the time back while painting. Drags
 * over the view go through the base class first and the show tree's drop rules second.
 */
#include "app/timeline/catalogue/effectlistview.h"

#include "app/timeline/catalogue/effectlistdelegate.h"
#include "app/timeline/catalogue/itemdrag.h"

#include "app/showtree/showfiledroprules.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/statusnotice.h"

#include <QDragEnterEvent>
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
    // Without tracking, entered and viewportEntered would come only while a mouse button is held.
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

// viewportEntered reports empty space inside the view only, so leaving the widget from a row has
// to end the preview here.
void EffectListView::leaveEvent(QEvent* event)
{
    effectLeft();
    QListView::leaveEvent(event);
}

void EffectListView::dragEnterEvent(QDragEnterEvent* event)
{
    QListView::dragEnterEvent(event);
    if (!event->isAccepted())
        takesDrag(event->mimeData(), event->pos());
}

void EffectListView::dragMoveEvent(QDragMoveEvent* event)
{
    QListView::dragMoveEvent(event);
    // The rules can only withdraw what the base class accepted; a drag it refused stays refused.
    if (!takesDrag(event->mimeData(), event->pos()))
        event->ignore();
}

bool EffectListView::takesDrag(const QMimeData* data, const QPoint& pos)
{
    auto* showModel = qobject_cast<ShowFileModel*>(model());
    // With any other model there are no rules to ask, and the base class's decision stands.
    if (!showModel)
        return true;
    // Onto an item or beside it: the item or the folder it is in takes it.
    const QModelIndex under = indexAt(pos);
    return ShowFileDropRules::listTakes(this, data, showModel->itemFromIndexOrNull(under),
                                        showModel->itemFromIndexOrNull(rootIndex()),
                                        rootIndex().data(Qt::DisplayRole).toString());
}

void EffectListView::startDrag(Qt::DropActions supportedActions)
{
    // Emitted before the selection is read and its data built, so that changes a directly
    // connected slot makes are still in the drag. It is sent even when nothing draggable is
    // selected.
    emit dragStarting();
    const QModelIndexList indexes = selectedDraggableIndexes(*this);
    if (indexes.isEmpty())
        return;
    runItemDrag(*this, model()->mimeData(indexes), supportedActions);
}

} // namespace TimeLine

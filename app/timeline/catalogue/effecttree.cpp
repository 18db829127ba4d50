/*
 * A tree whose items stand for prototype show items, to be dragged out as copies, previewed on
 * hover or double-clicked. A drag reads the prototype pointers of the selected rows and has
 * ShowFileModel build the mime data from them. Hover signals drive the preview clock, which the
 * leave event ends as well.
 */
#include "app/timeline/catalogue/effecttree.h"

#include "app/showtree/showfileitemmimedata.h"
#include "app/showtree/showfilemodel.h"
#include "app/timeline/catalogue/effecttreedelegate.h"
#include "app/timeline/catalogue/itemdrag.h"

#include <QMouseEvent>

EffectTree::EffectTree(QWidget* parent) : QTreeWidget(parent)
{
    setItemDelegate(new TimeLine::EffectTreeDelegate(this));
    setHeaderHidden(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    setIconSize(QSize(44, 44));
    connect(this, &QTreeWidget::entered, this, &EffectTree::effectEntered);
    connect(this, &QTreeWidget::viewportEntered, this, &EffectTree::effectLeft);
    // The hover signals connected above need this to arrive with no mouse button held.
    setMouseTracking(true);
}

KX::ShowFileItem* EffectTree::prototypeOf(const QTreeWidgetItem* item)
{
    if (!item)
        return nullptr;
    const QVariant data = item->data(0, Qt::UserRole);
    // The pointer must have been stored from a KX::ShowFileItem*: a cast back from void* makes no
    // adjustment for a derived type. An item without a pointer in column 0 gives null, which
    // selectedPrototypes skips.
    return data.canConvert<void*>() ? static_cast<KX::ShowFileItem*>(data.value<void*>()) : nullptr;
}

std::vector<KX::ShowFileItem*> EffectTree::selectedPrototypes() const
{
    std::vector<KX::ShowFileItem*> prototypes;
    for (const QModelIndex& index : TimeLine::selectedDraggableIndexes(*this))
        if (KX::ShowFileItem* prototype = prototypeOf(itemFromIndex(index)))
            prototypes.push_back(prototype);
    return prototypes;
}

QMimeData* EffectTree::createDragMimeData() const
{
    const std::vector<KX::ShowFileItem*> prototypes = selectedPrototypes();
    // Null rather than an empty payload: startDrag takes it as nothing to drag.
    return prototypes.empty() ? nullptr : ShowFileModel::createMimeData(prototypes);
}

void EffectTree::startDrag(Qt::DropActions supportedActions)
{
    QMimeData* mime = createDragMimeData();
    if (!mime)
        return;
    TimeLine::runItemDrag(*this, mime, supportedActions);
}

void EffectTree::effectEntered(const QModelIndex& index)
{
    m_previewClock.enter(index);
}

void EffectTree::effectTimerTimeout()
{
    m_previewClock.tick();
}

void EffectTree::effectLeft()
{
    m_previewClock.leave();
}

void EffectTree::leaveEvent(QEvent* event)
{
    effectLeft();
    QTreeWidget::leaveEvent(event);
}

void EffectTree::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    // An index is valid only over an item; a click on empty space asks for an insertion with -1
    // instead.
    if (index.isValid())
        emit editItem(index);
    else
        emit insertItem(-1);
}

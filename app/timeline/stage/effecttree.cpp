/*
 * Shows a catalogue tree whose items can be dragged out as copies and previewed on hover. A drag
 * goes from the selection through selectedPrototypes and createDragMimeData to startDrag, which
 * does nothing when no prototype is found. Hovering drives m_previewClock, which the delegate
 * consults when it draws the icons. Double clicks are only reported as signals.
 */
#include "app/timeline/stage/effecttree.h"

#include "app/showtree/showfileitemmimedata.h"
#include "app/showtree/showfilemodel.h"
#include "app/timeline/stage/effecttreedelegate.h"

#include <QDrag>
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
    // The entered and viewportEntered signals above need tracking to arrive without a pressed
    // button.
    setMouseTracking(true);
}

// Returns null for a null item and for one without a pointer in its user data, such as a plain
// heading. The stored void* must have been made from a KX::ShowFileItem*, since the cast back
// cannot check or adjust it.
KX::ShowFileItem* EffectTree::prototypeOf(const QTreeWidgetItem* item)
{
    if (!item)
        return nullptr;
    const QVariant data = item->data(0, Qt::UserRole);
    return data.canConvert<void*>() ? static_cast<KX::ShowFileItem*>(data.value<void*>()) : nullptr;
}

// Collects borrowed pointers in the order of the selection, passing over items that are not
// draggable or have no prototype.
std::vector<KX::ShowFileItem*> EffectTree::selectedPrototypes() const
{
    std::vector<KX::ShowFileItem*> prototypes;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        if (!(model()->flags(index) & Qt::ItemIsDragEnabled))
            continue;
        if (KX::ShowFileItem* prototype = prototypeOf(itemFromIndex(index)))
            prototypes.push_back(prototype);
    }
    return prototypes;
}

// Null means there is nothing to drag, and startDrag relies on that to stop early.
QMimeData* EffectTree::createDragMimeData() const
{
    const std::vector<KX::ShowFileItem*> prototypes = selectedPrototypes();
    return prototypes.empty() ? nullptr : ShowFileModel::createMimeData(prototypes);
}

void EffectTree::startDrag(Qt::DropActions supportedActions)
{
    QMimeData* mime = createDragMimeData();
    if (!mime)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    // The constructor's DragOnly mode is not InternalMove, so copy is the default whenever it is
    // offered.
    const Qt::DropAction defaultAction =
        (supportedActions & Qt::CopyAction) && dragDropMode() != QAbstractItemView::InternalMove ? Qt::CopyAction
                                                                                               : Qt::IgnoreAction;
    // The catalogue only hands out copies: a target that reports a move removes nothing here.
    drag->exec(supportedActions, defaultAction);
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

// Leaving the widget does not emit viewportEntered, so the preview is stopped here as well.
void EffectTree::leaveEvent(QEvent* event)
{
    effectLeft();
    QTreeWidget::leaveEvent(event);
}

// The base handler is not called, so a double click does not expand or collapse a branch.
void EffectTree::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        emit editItem(index);
    else
        emit insertItem(-1);
}

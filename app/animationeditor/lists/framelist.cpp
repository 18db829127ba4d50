/*
 * Keeps the counters that tell the delegate which thumbnails are stale, and the list's aspect
 * ratio and enabled state. Model signals arrive in modelDataChanged() and modelRowsChanged(),
 * which raise either the revision of one frame or, through invalidateThumbnails(), the generation
 * shared by all. Both judge a change by its place relative to the root item, so without a root
 * they do nothing. setRootIndex() therefore starts everything: it resets the counters, takes over
 * the ratio and enables the list.
 */
#include "app/animationeditor/lists/framelist.h"

#include "app/showtree/showfilemodel.h"
#include "engine/geometry/frames/frames.h"
#include "engine/model/typeids.h"

#include <QEvent>

namespace AnimationEditor {

KX::ShowFileItem* FrameList::itemAt(const QModelIndex& index)
{
    return index.isValid() ? index.data(Qt::UserRole).value<KX::ShowFileItem*>() : nullptr;
}

FrameList::FrameList(QWidget* parent) : FilteredListView(parent)
{
    setHorizontal(false);
    setEnabled(false);
}

void FrameList::setHorizontal(bool horizontal)
{
    m_horizontal = horizontal;
    // The bar along the flow is always shown, so the side from which the thumbnails take their
    // size does not change as frames come and go.
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    setFlow(horizontal ? QListView::LeftToRight : QListView::TopToBottom);
}

void FrameList::setAspect(double aspect)
{
    // Thumbnails are as large as the ratio makes them: it stays within the settings dialog's
    // range whatever a caller passes.
    bool corrected = false;
    aspect = KX::Frames::ratioInRange(aspect, corrected);
    // Compared after the correction, so an out-of-range value that ends up at the present ratio
    // costs no new layout.
    if (aspect == m_aspect)
        return;
    m_aspect = aspect;
    invalidateThumbnails();
    // Row sizes follow from the ratio; a repaint alone would keep the old ones.
    doItemsLayout();
}

void FrameList::setModel(QAbstractItemModel* model)
{
    if (m_watched && m_watched != model)
        disconnect(m_watched, nullptr, this, nullptr);
    // Setting the same model again must not connect twice, or each change would be counted twice.
    if (model && model != m_watched) {
        connect(model, &QAbstractItemModel::dataChanged, this, &FrameList::modelDataChanged);
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex& parent) { modelRowsChanged(parent); });
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex& parent) {
            modelRowsChanged(parent);
            updateEnabled();
        });
        connect(model, &QAbstractItemModel::rowsMoved, this, [this] { invalidateThumbnails(); });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { invalidateThumbnails(); });
        connect(model, &QAbstractItemModel::layoutChanged, this, [this] { invalidateThumbnails(); });
    }
    m_watched = model;
    FilteredListView::setModel(model);
    invalidateThumbnails();
}

void FrameList::setRootIndex(const QModelIndex& root)
{
    FilteredListView::setRootIndex(root);
    invalidateThumbnails();
    const KX::ShowFileItem* item = itemAt(root);
    // Only a Frames container has a ratio to take over, and the type test is what permits the
    // cast. No root means square; any other valid root leaves the ratio as it is.
    if (item && uint32_t(item->typeId()) == KX::TypeId::Frames)
        setAspect(static_cast<const KX::Frames*>(item)->aspectRatio());
    else if (!root.isValid())
        setAspect(1.0);
    updateEnabled();
}

void FrameList::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    FilteredListView::rowsAboutToBeRemoved(parent, start, end);
    // The root itself (or one of its ancestors) going away leaves the list without frames.
    for (QModelIndex at = rootIndex(); at.isValid(); at = at.parent()) {
        // Climbs from the root while the rows still exist. If the root's parent is row 2 under
        // `parent` and rows 1 to 3 go, the second step finds it and disables the list.
        if (at.parent() == parent && at.row() >= start && at.row() <= end) {
            setEnabled(false);
            return;
        }
    }
}

bool FrameList::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && !isEnabled())
        return true;
    return FilteredListView::event(event);
}

void FrameList::updateEnabled()
{
    setEnabled(rootIndex().isValid());
}

const KX::ShowFileItem* FrameList::rootItem() const
{
    return itemAt(rootIndex());
}

const KX::ShowFileItem* FrameList::frameHolding(const KX::ShowFileItem* item) const
{
    const KX::ShowFileItem* root = rootItem();
    if (!root)
        return nullptr;
    for (; item && item->parent(); item = item->parent()) {
        // A path inside a frame climbs until it reaches the frame, the child of the root. The root
        // itself and items outside it run out of parents and give null.
        if (item->parent() == root)
            return item;
    }
    return nullptr;
}

void FrameList::modelDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    const KX::ShowFileItem* root = rootItem();
    if (!root)
        return;
    const QModelIndex parent = topLeft.parent();
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const KX::ShowFileItem* item = itemAt(topLeft.sibling(row, 0));
        if (const KX::ShowFileItem* frame = frameHolding(item)) {
            ++m_revisions[frame];
            continue;
        }
        // Layers and the like of the same animation change what every thumbnail shows.
        const KX::ShowFileItem* animation = root->parent();
        // Reached by the animation itself and by anything below it outside the frames, the root
        // container included. One hit makes all thumbnails stale, so the remaining rows need no
        // look.
        for (const KX::ShowFileItem* at = item; at; at = at->parent()) {
            if (at == animation) {
                invalidateThumbnails();
                return;
            }
        }
    }
    (void)parent;
}

void FrameList::modelRowsChanged(const QModelIndex& parent)
{
    const KX::ShowFileItem* item = itemAt(parent);
    if (!item)
        return;
    if (item == rootItem()) {
        // Removed frames may leave their addresses to new ones.
        invalidateThumbnails();
        return;
    }
    // Rows that changed inside a frame concern that frame alone. Elsewhere the parent is treated
    // as a changed item, passed on as a range of one row.
    if (const KX::ShowFileItem* frame = frameHolding(item))
        ++m_revisions[frame];
    else
        modelDataChanged(parent, parent);
}

void FrameList::invalidateThumbnails()
{
    // The new generation alone outdates all cached thumbnails, so the revisions can start again
    // from 0 without matching an old entry.
    ++m_generation;
    m_revisions.clear();
    viewport()->update();
}

} // namespace AnimationEditor

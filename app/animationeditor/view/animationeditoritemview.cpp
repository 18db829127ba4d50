/*
 * Keeps one path overlay in the scene for each child of the shown frame, in row order, so that a
 * model row is also an index into m_items. Model notifications add, delete or refresh overlays,
 * and setRootIndex() swaps the whole set when another frame is shown. Selection is copied both
 * ways between the selection model and the scene; m_syncingSelection keeps one direction from
 * setting off the other. Removal takes two steps: overlays go while the rows still exist, and the
 * root is settled once they are gone.
 */
#include "app/animationeditor/view/animationeditoritemview.h"

#include "app/animationeditor/view/animationeditorscene.h"
#include "app/animationeditor/view/animationeditorview.h"
#include "app/animationeditor/view/editorhost.h"
#include "app/animationeditor/view/pathobject.h"
#include "app/animationeditor/view/tool.h"
#include "app/showtree/showfilemodel.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/model/layer.h"
#include "engine/model/showfileitem.h"
#include "engine/model/typeids.h"

#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QSignalBlocker>

namespace AnimationEditor {

AnimationEditorItemView::AnimationEditorItemView(QWidget* parent, EditorHost* host, QObject* sceneParent)
    : QAbstractItemView(parent), m_host(host)
{
    hide();
    setSelectionMode(ExtendedSelection);
    m_scene = new AnimationEditorScene(sceneParent, host, this);
    connect(m_scene, &QGraphicsScene::selectionChanged, this,
            &AnimationEditorItemView::sceneSelectionChanged);
}

AnimationEditorItemView::~AnimationEditorItemView()
{
    // A QGraphicsScene deletes its items when it is destroyed, so the scene still has to exist
    // here for the pointers in m_items to be valid.
    clearItems();
}

// Null for a null model as well as for a model of another class.
static ShowFileModel* showModelOf(QAbstractItemModel* model)
{
    return qobject_cast<ShowFileModel*>(model);
}

void AnimationEditorItemView::setModel(QAbstractItemModel* model)
{
    // This class wires rowsRemoved itself. Dropping the old connection first leaves exactly one,
    // even when the same model is set again; two would run the slot twice for one removal.
    if (this->model())
        disconnect(this->model(), &QAbstractItemModel::rowsRemoved, this, &AnimationEditorItemView::rowsRemoved);
    QAbstractItemView::setModel(model);
    if (model)
        connect(model, &QAbstractItemModel::rowsRemoved, this, &AnimationEditorItemView::rowsRemoved);
}

void AnimationEditorItemView::setRootIndex(const QModelIndex& index)
{
    ShowFileModel* model = showModelOf(this->model());
    KX::ShowFileItem* item = model && index.isValid() ? model->itemFromIndexOrNull(index) : nullptr;
    const bool isFrame = item && uint32_t(item->typeId()) == KX::TypeId::Frame;
    // Anything but a frame turns into an invalid root, which shows nothing.
    const QModelIndex target = isFrame ? index : QModelIndex();
    const QModelIndex previous = rootIndex();
    if (m_drawingView)
        m_drawingView->setDrawingAreaActive(isFrame);
    if (m_host)
        m_host->setFrameActionsEnabled(isFrame);
    // A drawing under way belongs to the frame that goes.
    if (m_host)
        m_host->endGesture();
    // The old overlays point at objects of the old frame, so they go before the root changes.
    clearItems();
    QAbstractItemView::setRootIndex(target);
    rebuildItems();
    // Nothing is selected in the new frame; the old frame's rows are not announced.
    if (selectionModel())
        selectionModel()->reset();
    if (m_host) {
        // Resetting the selection model emits no signal, so selectionChanged() does not run and
        // editing has to be switched off by hand.
        m_host->setEditingEnabled(false);
        m_host->currentFrameChanged(previous, target);
    }
}

PathObject* AnimationEditorItemView::makeItem(KX::ShowFileItem* object)
{
    auto* item = new PathObject(object, false);
    // The scene takes ownership here, but this view still deletes overlays itself; deleting a
    // graphics item also takes it out of its scene.
    m_scene->addItem(item);
    refresh(item, m_host ? m_host->viewMatrix() : KX::Matrix4());
    return item;
}

void AnimationEditorItemView::refresh(PathObject* item, const KX::Matrix4& viewMatrix)
{
    item->updateFromModel(viewMatrix);
    // An object that is no laser object, or has no layer, ends up hidden.
    const auto* object = dynamic_cast<const KX::LaserObject*>(item->item());
    const KX::Layer* layer = object ? object->layer() : nullptr;
    const bool visible = layer && layer->isVisible();
    // Only objects on a visible, enabled layer can be picked; the scene drops a locked one
    // from the selection itself.
    item->setVisible(visible);
    // The layer is known to be non-null once visible is true, so the order of the two tests
    // matters.
    item->setFlag(QGraphicsItem::ItemIsSelectable, visible && layer->isEnabled());
}

void AnimationEditorItemView::clearItems()
{
    // Deleting a selected item tells the scene's selection listeners: the list is emptied first.
    std::vector<PathObject*> items;
    items.swap(m_items);
    // The former value is restored rather than false, so a call made in the middle of a selection
    // copy does not end that copy's protection.
    const bool syncing = m_syncingSelection;
    m_syncingSelection = true;
    for (PathObject* item : items)
        delete item;
    m_syncingSelection = syncing;
}

// Starts from an empty list, so it can be called at any time; without a valid frame the list
// simply stays empty.
void AnimationEditorItemView::rebuildItems()
{
    clearItems();
    ShowFileModel* model = showModelOf(this->model());
    if (!model || !rootIndex().isValid())
        return;
    KX::ShowFileItem* frame = model->itemFromIndexOrNull(rootIndex());
    if (!frame)
        return;
    m_items.reserve(frame->childCount());
    for (unsigned i = 0; i < frame->childCount(); ++i)
        m_items.push_back(makeItem(frame->child(i)));
}

void AnimationEditorItemView::refreshItems()
{
    const KX::Matrix4 m = m_host ? m_host->viewMatrix() : KX::Matrix4();
    for (PathObject* item : m_items)
        refresh(item, m);
}

void AnimationEditorItemView::showMovedCopy(const KX::ShowFileItem* object, const KX::ShowFileItem* source,
                                            const QPointF& offset)
{
    const unsigned row = object->index();
    // The index counts within the object's own parent. An object of another frame could have the
    // same row, so the overlay must also prove to belong to this object.
    if (row < m_items.size() && m_items[row]->item() == object)
        m_items[row]->showMovedCopyOf(source, offset, m_host ? m_host->viewMatrix() : KX::Matrix4());
}

void AnimationEditorItemView::forgetMovedSources()
{
    for (PathObject* item : m_items)
        item->forgetMovedSource();
}

std::vector<KX::ShowFileItem*> AnimationEditorItemView::itemsIntersecting(const QRectF& rect) const
{
    std::vector<KX::ShowFileItem*> found;
    for (PathObject* item : m_items) {
        // refresh() sets this flag only for objects on a visible, enabled layer, so it stands in
        // for the layer test.
        if (!(item->flags() & QGraphicsItem::ItemIsSelectable))
            continue;
        // A moved overlay keeps its strokes where they were recorded.
        const QRectF local = item->mapRectFromScene(rect);
        // The box test is cheap and goes first, the shape decides. A thin diagonal from (0, 0) to
        // (100, 100) has a box that covers a small rectangle near (90, 10), yet its shape does not
        // touch it.
        if (item->boundingRect().intersects(local) && item->shape().intersects(local))
            found.push_back(item->item());
    }
    return found;
}

std::vector<KX::ShowFileItem*> AnimationEditorItemView::itemsNotInside(const QRectF& rect) const
{
    std::vector<KX::ShowFileItem*> found;
    for (PathObject* item : m_items) {
        if (!(item->flags() & QGraphicsItem::ItemIsSelectable))
            continue;
        // An object that crosses the border counts as not inside: with a rectangle from 0 to 100,
        // a box from 40 to 120 is reported and one from 40 to 90 is not. A crossing object can
        // thus be in the results of itemsIntersecting() too.
        if (!item->mapRectFromScene(rect).contains(item->boundingRect()))
            found.push_back(item->item());
    }
    return found;
}

void AnimationEditorItemView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QAbstractItemView::rowsInserted(parent, start, end);
    const QModelIndex root = rootIndex();
    if (!root.isValid())
        return;
    // The root is held as a persistent index and has already moved when this runs. With the shown
    // frame at row 3 and two frames inserted as rows 3 and 4, it is now at row 5, which is end +
    // 1.
    if (parent != root) {
        // Frames inserted right before the shown one: the ghost is now another frame.
        if (parent == root.parent() && root.row() == end + 1 && m_host)
            m_host->updatePreviousFrameOverlay(0);
        return;
    }
    ShowFileModel* model = showModelOf(this->model());
    KX::ShowFileItem* frame = model ? model->itemFromIndexOrNull(root) : nullptr;
    if (!frame)
        return;
    // Going upwards puts each overlay at its final row, since the rows before it are already in
    // place.
    for (int row = start; row <= end && row < int(frame->childCount()); ++row) {
        PathObject* item = makeItem(frame->child(unsigned(row)));
        m_items.insert(m_items.begin() + std::min<size_t>(size_t(row), m_items.size()), item);
    }
    if (m_host)
        m_host->updateStatusLine();
}

// Runs before the rows leave, so the root still has its old row. With the shown frame at row 5 and
// rows 3 to 4 going, end + 1 is 5 and the host receives 2, the number of frames leaving just
// before the shown one.
void AnimationEditorItemView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    if (rootIndex().isValid() && parent == rootIndex()) {
        // Backwards, so that erasing one entry does not shift the rows still to be handled.
        for (int row = end; row >= start; --row) {
            if (row < int(m_items.size())) {
                PathObject* item = m_items[size_t(row)];
                // The entry leaves the list before the overlay is deleted, and the flag silences
                // the scene's selection signal; otherwise sceneSelectionChanged() would rewrite
                // the selection in the middle of the removal.
                m_items.erase(m_items.begin() + row);
                const bool syncing = m_syncingSelection;
                m_syncingSelection = true;
                delete item;
                m_syncingSelection = syncing;
            }
        }
    } else if (rootIndex().isValid() && parent == rootIndex().parent() && rootIndex().row() == end + 1 && m_host) {
        // The ghost's frame is among those going: the frame before them takes its place.
        m_host->updatePreviousFrameOverlay(end - start + 1);
    }
    // Has to come while the removed rows can still be turned into items.
    shownFrameAboutToBeRemoved(parent, start, end);
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
}

// Handles a shown frame that goes itself or with one of its ancestors. If its animation goes too,
// the root is cleared at once and the flag is taken back. If only the frame or its direct parent
// goes, the flag stays set and rowsRemoved() decides what is shown.
void AnimationEditorItemView::shownFrameAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    ShowFileModel* model = showModelOf(this->model());
    KX::ShowFileItem* shown = model && rootIndex().isValid() ? model->itemFromIndexOrNull(rootIndex()) : nullptr;
    if (!shown)
        return;
    for (int row = start; row <= end; ++row) {
        KX::ShowFileItem* removed = model->itemFromIndexOrNull(model->index(row, 0, parent));
        if (!removed || !(removed == shown || removed->isAncestorOf(shown)))
            continue;
        // The overlays would point at objects that leave the show.
        clearItems();
        m_shownFrameRemoved = true;
        KX::ShowFileItem* animation = shown->parent() ? shown->parent()->parent() : nullptr;
        if (animation && (animation == removed || removed->isAncestorOf(animation))) {
            if (m_host)
                m_host->shownAnimationRemoved();
            setRootIndex(QModelIndex());
            m_shownFrameRemoved = false;
        }
        // The shown frame can lie under only one of the removed siblings, so the search ends at
        // the first hit.
        return;
    }
}

void AnimationEditorItemView::rowsRemoved(const QModelIndex& parent, int, int)
{
    // A shown frame that went without another taking its place leaves nothing shown.
    if (m_shownFrameRemoved) {
        m_shownFrameRemoved = false;
        // Losing its row makes the persistent root invalid, unless another frame was set as root
        // in the meantime.
        if (!rootIndex().isValid() || !showModelOf(model())->itemFromIndexOrNull(rootIndex()))
            setRootIndex(QModelIndex());
        return;
    }
    // The status line waits for this second step because the rows are still in the model during
    // the first.
    if (m_host && rootIndex().isValid() && parent == rootIndex())
        m_host->updateStatusLine();
}

void AnimationEditorItemView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                          const QVector<int>& roles)
{
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    const QModelIndex root = rootIndex();
    if (!root.isValid())
        return;
    // A change anywhere below an object redraws that object's overlay.
    QModelIndex index = topLeft;
    // Climbs to the direct child of the frame: a change two levels below the object in row 4 ends
    // at row 4. A change outside the frame, or of the frame itself, runs out of parents and is
    // dropped.
    while (index.isValid() && index.parent() != root)
        index = index.parent();
    if (!index.isValid())
        return;
    // The end of the range counts only if it is a child of the frame as well; for a deeper change
    // just the one object is redrawn.
    const int last = bottomRight.parent() == root ? bottomRight.row() : index.row();
    const KX::Matrix4 m = m_host ? m_host->viewMatrix() : KX::Matrix4();
    // Holding the overlays skips the redraw alone; the selection frame and the status line still
    // follow the change.
    for (int row = index.row(); !m_overlaysHeld && row <= last && row < int(m_items.size()); ++row)
        refresh(m_items[size_t(row)], m);
    if (m_host) {
        m_host->updateSelectionFrame();
        m_host->updateStatusLine();
    }
}

void AnimationEditorItemView::reset()
{
    // The base class sets an invalid root here, so the rebuild leaves no overlays until a frame is
    // set again.
    QAbstractItemView::reset();
    rebuildItems();
}

void AnimationEditorItemView::selectionChanged(const QItemSelection& selected,
                                               const QItemSelection& deselected)
{
    QAbstractItemView::selectionChanged(selected, deselected);
    if (!m_syncingSelection) {
        m_syncingSelection = true;
        const QModelIndex root = rootIndex();
        for (size_t row = 0; row < m_items.size(); ++row) {
            const QModelIndex index = model()->index(int(row), 0, root);
            // Each call may make the scene report a selection change, which
            // sceneSelectionChanged() ignores while the flag is set.
            m_items[row]->setSelected(selectionModel()->isSelected(index));
        }
        selectionCopied();
        m_syncingSelection = false;
    }
    // Outside the guard on purpose of order: a selection that came from the scene arrives here
    // with the flag set and must still update the editing state.
    if (m_host)
        m_host->setEditingEnabled(selectionModel() && selectionModel()->hasSelection());
}

void AnimationEditorItemView::selectionCopied()
{
    // The area selection stays: an area cut selects its pieces and keeps working on the area.
    if (m_host)
        m_host->updateSelectionFrame();
}

void AnimationEditorItemView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QAbstractItemView::currentChanged(current, previous);
    if (!current.isValid() || current.parent() != rootIndex())
        return;
    const size_t row = size_t(current.row());
    // The row alone is not enough: if list and model are out of step, the pointers differ and no
    // overlay takes the focus.
    if (row < m_items.size() && m_items[row]->item() == static_cast<KX::ShowFileItem*>(current.internalPointer()))
        m_items[row]->setFocus(Qt::OtherFocusReason);
}

void AnimationEditorItemView::sceneSelectionChanged()
{
    if (m_syncingSelection || !selectionModel() || !model())
        return;
    m_syncingSelection = true;
    // Collected first and applied in one call, so the selection model replaces the old selection
    // in a single change instead of one per object.
    QItemSelection selection;
    const QModelIndex root = rootIndex();
    for (size_t row = 0; row < m_items.size(); ++row) {
        if (m_items[row]->isSelected()) {
            const QModelIndex index = model()->index(int(row), 0, root);
            selection.select(index, index);
        }
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    selectionCopied();
    m_syncingSelection = false;
}

// --- Item view (nothing of it is shown) ---------------------------------------------------------

QRect AnimationEditorItemView::visualRect(const QModelIndex&) const
{
    // No row is ever painted, so the geometry functions that QAbstractItemView requires give empty
    // answers.
    return QRect();
}

void AnimationEditorItemView::scrollTo(const QModelIndex&, ScrollHint) {}

QModelIndex AnimationEditorItemView::indexAt(const QPoint&) const
{
    return QModelIndex();
}

QModelIndex AnimationEditorItemView::moveCursor(CursorAction, Qt::KeyboardModifiers)
{
    return QModelIndex();
}

int AnimationEditorItemView::horizontalOffset() const
{
    return 0;
}

int AnimationEditorItemView::verticalOffset() const
{
    return 0;
}

bool AnimationEditorItemView::isIndexHidden(const QModelIndex&) const
{
    return false;
}

// Selecting by rectangle is left empty: selections come from the scene or from the selection
// model.
void AnimationEditorItemView::setSelection(const QRect&, QItemSelectionModel::SelectionFlags) {}

QRegion AnimationEditorItemView::visualRegionForSelection(const QItemSelection&) const
{
    return QRegion();
}

} // namespace AnimationEditor

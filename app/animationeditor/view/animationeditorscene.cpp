/*
 * Routes the input of the drawing area. Mouse events go to the current tool first, with a point
 * passed through the host, and reach the scene's own items only if the tool leaves them
 * unaccepted. Dragged show objects become live previews inside the current frame: they follow the
 * pointer, a leave deletes them, and a drop takes them out and inserts them again through the
 * model as one undo step. m_dragItems and m_dragAnchor carry the previews from one drag event to
 * the next.
 */
#include "app/animationeditor/view/animationeditorscene.h"

#include "app/animationeditor/view/animationeditoritemview.h"
#include "app/animationeditor/view/editorhost.h"
#include "app/animationeditor/view/pathobject.h"
#include "app/animationeditor/view/tool.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/statusnotice.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/layer.h"
#include "engine/model/typeids.h"

#include <QColor>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QImage>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QUndoStack>
#include <QUrl>

#include <cmath>
#include <memory>

namespace AnimationEditor {

AnimationEditorScene::AnimationEditorScene(QObject* parent, EditorHost* host,
                                           AnimationEditorItemView* itemView)
    : QGraphicsScene(parent), m_host(host), m_itemView(itemView)
{
    updateSceneRect();
}

AnimationEditorScene::~AnimationEditorScene()
{
    // A drag still over the scene leaves nothing behind in the frame.
    discardDragItems();
}

void AnimationEditorScene::setAspectRatio(double aspectRatio)
{
    m_aspectRatio = aspectRatio;
    updateSceneRect();
}

void AnimationEditorScene::updateSceneRect()
{
    // The rectangle depends on the aspect ratio and on the host's view matrix, so this has to run
    // again after either of them changes.
    const AreaRect r = drawingAreaRect(m_aspectRatio, m_host ? m_host->viewMatrix() : KX::Matrix4());
    setSceneRect(r.x, r.y, r.w, r.h);
    update();
}

Node AnimationEditorScene::pointOf(QGraphicsSceneMouseEvent* event)
{
    const QPointF p = event->scenePos();
    return m_host ? m_host->constrainPoint(p.x(), p.y()) : Node(p.x(), p.y());
}

// --- Events to the tool -----------------------------------------------------------------------

bool AnimationEditorScene::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool hover = type == QEvent::GraphicsSceneHoverEnter || type == QEvent::GraphicsSceneHoverMove ||
                       type == QEvent::GraphicsSceneHoverLeave;
    // While a tool is active, hover events end here and the items under the pointer do not react
    // to them.
    if (hover && m_host && m_host->currentTool())
        return true;
    return QGraphicsScene::event(event);
}

void AnimationEditorScene::followViewScale(const QGraphicsView* view)
{
    // A view not shown yet has no meaningful scale: its squares would cover the drawing.
    const bool shown = view && view->isVisible() && view->viewport()->width() > 0;
    // The absolute value keeps the scale positive for a mirrored view.
    const double scale = shown ? std::abs(view->transform().m11()) : 0;
    // Converts a fixed distance in screen pixels to scene units: at scale 2 the reach is half of
    // HandleHitPixels, at scale 0.5 it is twice as much. Without a usable view it is 0.
    const double reach = scale > 0 ? HandleHitPixels / scale : 0;
    // Repeated clicks at an unchanged zoom stop here and touch no overlay.
    if (reach == m_handleReach)
        return;
    m_handleReach = reach;
    if (m_itemView) {
        for (PathObject* overlay : m_itemView->pathObjects())
            overlay->setHandleReach(reach);
    }
    emit handleReachChanged(reach);
}

void AnimationEditorScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // The event names the viewport, whose parent is the graphics view. The reach is updated before
    // the press is passed on, so that handles are hit at the current zoom.
    followViewScale(event->widget() ? qobject_cast<QGraphicsView*>(event->widget()->parentWidget()) : nullptr);
    const Node n = pointOf(event);
    if (event->button() == Qt::LeftButton && m_host) {
        // The press point is kept in frame coordinates, so the view matrix is undone first; colour
        // and flags are carried over unchanged.
        const KX::Vector frame = m_host->inverseViewMatrix().map(KX::Vector(n.x, n.y, n.z));
        m_pressPoint = Node(frame.x, frame.y, frame.z, n.colour, n.flags);
    }
    // Cleared beforehand, so that after the call the flag tells whether the tool took the event.
    // The other mouse handlers work the same way.
    event->setAccepted(false);
    if (Tool* tool = m_host ? m_host->currentTool() : nullptr)
        tool->mousePressEvent(event, n);
    if (!event->isAccepted())
        QGraphicsScene::mousePressEvent(event);
}

void AnimationEditorScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    const Node n = pointOf(event);
    event->setAccepted(false);
    if (Tool* tool = m_host ? m_host->currentTool() : nullptr)
        tool->mouseMoveEvent(event, n);
    // A move the tool took leaves with the left button as the only one reported down; the release
    // does the same.
    if (event->isAccepted())
        event->setButtons(Qt::LeftButton);
    else
        QGraphicsScene::mouseMoveEvent(event);
}

void AnimationEditorScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    const Node n = pointOf(event);
    event->setAccepted(false);
    if (Tool* tool = m_host ? m_host->currentTool() : nullptr)
        tool->mouseReleaseEvent(event, n);
    if (event->isAccepted())
        event->setButtons(Qt::LeftButton);
    else
        QGraphicsScene::mouseReleaseEvent(event);
}

void AnimationEditorScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // Qt sends a double click in place of the second press, so the reach is brought up to date
    // here too. m_pressPoint keeps the place of the first press.
    followViewScale(event->widget() ? qobject_cast<QGraphicsView*>(event->widget()->parentWidget()) : nullptr);
    const Node n = pointOf(event);
    event->setAccepted(false);
    if (Tool* tool = m_host ? m_host->currentTool() : nullptr)
        tool->mouseDoubleClickEvent(event, n);
    if (!event->isAccepted())
        QGraphicsScene::mouseDoubleClickEvent(event);
}

void AnimationEditorScene::keyPressEvent(QKeyEvent* event)
{
    if (Tool* tool = m_host ? m_host->currentTool() : nullptr) {
        // An active tool gets the key alone: even if it ignores the event, neither the Escape
        // handling below nor the scene's items see it. A key release, in contrast, goes to both
        // the tool and the scene.
        tool->keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Escape && m_host)
        m_host->editClearSelection();
    QGraphicsScene::keyPressEvent(event);
}

void AnimationEditorScene::keyReleaseEvent(QKeyEvent* event)
{
    if (Tool* tool = m_host ? m_host->currentTool() : nullptr)
        tool->keyReleaseEvent(event);
    QGraphicsScene::keyReleaseEvent(event);
}

void AnimationEditorScene::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    // An event that arrives already accepted is not passed on to the items.
    if (event->isAccepted())
        return;
    QGraphicsScene::wheelEvent(event);
}

// --- Drops --------------------------------------------------------------------------------------

std::vector<KX::ShowFileItem*> AnimationEditorScene::decodeDropItems(const KX::Frame* frame, Node& anchor,
                                                                     const QMimeData* data)
{
    // The caller owns the returned objects; whatever the frame does not accept is deleted on the
    // way.
    std::vector<KX::ShowFileItem*> result;
    if (!frame || !data)
        return result;
    std::vector<KX::ShowFileItem*> decoded = ShowFileModel::readItemsFromBytes(data->data(InternalFormat));
    for (KX::ShowFileItem* raw : decoded) {
        // Holds the item for this round, so that one neither released nor accepted is freed at the
        // end of it.
        std::unique_ptr<KX::ShowFileItem> item(raw);
        if (frame->acceptsChild(item->typeId())) {
            result.push_back(item.release());
        } else if (item->typeId() == frame->typeId()) {
            // A dropped frame is unpacked: its children move into the result and the empty frame
            // is deleted. Taking child 0 each time shortens the list, so the loop ends by itself.
            while (item->childCount() > 0) {
                KX::ShowFileItem* child = item->takeChildAt(0);
                if (frame->acceptsChild(child->typeId()))
                    result.push_back(child);
                else
                    delete child;
            }
        }
    }
    // The anchor becomes the centre of the box around all vector objects: boxes from 0 to 10 and
    // from 20 to 40 in x join to 0 to 40 and give 20. Other objects do not count, and an empty
    // result leaves the anchor as it was.
    if (!result.empty()) {
        KX::BoundingBox box;
        for (const KX::ShowFileItem* item : result) {
            if (uint32_t(item->typeId()) == KX::TypeId::VectorObject)
                box.unite(static_cast<const KX::LaserObject*>(item)->boundingBox());
        }
        const KX::Vector c = box.valid ? box.center() : KX::Vector();
        anchor = Node(c.x, c.y, c.z, 0xff000000u, 0);
    }
    return result;
}

void AnimationEditorScene::moveDragItems(const QPointF& scenePos)
{
    const Node p = m_host->snapToGrid(scenePos.x(), scenePos.y());
    // The step is the way from the anchor to the snapped pointer. With the anchor at x 20 and the
    // pointer at 50 the objects move by 30; at 55 next time, only by 5.
    const KX::Vector delta(p.x - m_dragAnchor.x, p.y - m_dragAnchor.y, p.z - m_dragAnchor.z, p.colour,
                           p.flags);
    // The cast is unchecked and relies on the frame accepting laser objects only.
    for (KX::ShowFileItem* item : m_dragItems)
        static_cast<KX::LaserObject*>(item)->translate(delta);
    // The anchor moves along with the objects; otherwise the next event would add the same
    // distance again.
    m_dragAnchor.x += delta.x;
    m_dragAnchor.y += delta.y;
    m_dragAnchor.z += delta.z;
}

void AnimationEditorScene::discardDragItems()
{
    for (KX::ShowFileItem* item : m_dragItems) {
        // Taken from the parent first, so that the frame keeps no pointer to a deleted child.
        if (item->parent())
            item->parent()->takeChild(item);
        delete item;
    }
    m_dragItems.clear();
}

void AnimationEditorScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!m_itemView || !m_itemView->rootIndex().isValid() || !m_host) {
        event->ignore();
        StatusNotice::show(this, tr("Not dropped: no frame is open to take it."));
        return;
    }
    KX::Layer* layer = m_host->currentLayer();
    if (!layer || !layer->isEnabled()) {
        // Objects go onto the current layer; a picture or a colour needs none.
        if (event->mimeData()->hasFormat(InternalFormat)) {
            event->ignore();
            StatusNotice::show(this, layer ? tr("Not dropped: the current layer is locked.")
                                           : tr("Not dropped: the animation has no layer to draw on."));
        }
        return;
    }
    const QMimeData* data = event->mimeData();
    if (data->hasFormat(InternalFormat)) {
        KX::Frame* frame = m_host->currentFrame();
        if (!frame)
            return;
        // A drag that re-enters without leaving first drops its former preview.
        discardDragItems();
        m_dragItems = decodeDropItems(frame, m_dragAnchor, data);
        const Node p = m_host->snapToGrid(event->scenePos().x(), event->scenePos().y());
        // Brings the centre of the dropped objects to the snapped pointer, however far away they
        // were in their source.
        const KX::Vector delta(p.x - m_dragAnchor.x, p.y - m_dragAnchor.y, p.z - m_dragAnchor.z, p.colour,
                               p.flags);
        for (KX::ShowFileItem* item : m_dragItems) {
            auto* object = static_cast<KX::LaserObject*>(item);
            object->translate(delta);
            // The objects give up their former layer for the current one of this animation.
            object->setLayer(layer);
            // The preview joins the frame directly, not through the model's insertItem(); the
            // undoable insertion waits for the drop.
            frame->appendChild(item);
        }
        m_dragAnchor.x += delta.x;
        m_dragAnchor.y += delta.y;
        m_dragAnchor.z += delta.z;
        // A copy, so the source of the drag keeps its objects.
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    if (!m_dragItems.empty())
        return;
    if (data->hasColor())
        event->accept();
    if (data->hasImage())
        event->accept();
    if (data->hasUrls()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    QGraphicsScene::dragEnterEvent(event);
}

void AnimationEditorScene::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!m_dragItems.empty()) {
        moveDragItems(event->scenePos());
        event->accept();
        return;
    }
    // The base class ignores the event unless an item takes it, so files are accepted after this
    // call and not before.
    QGraphicsScene::dragMoveEvent(event);
    if (event->mimeData()->hasUrls()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void AnimationEditorScene::dragLeaveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!m_dragItems.empty()) {
        // The pointer may never come back, so the previews are deleted now; entering again decodes
        // them anew.
        discardDragItems();
        return;
    }
    QGraphicsScene::dragLeaveEvent(event);
}

void AnimationEditorScene::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    // An ignored drop ends the drag as a leave would: the preview goes.
    if (event->proposedAction() == Qt::IgnoreAction || event->dropAction() == Qt::IgnoreAction) {
        discardDragItems();
        return;
    }
    if (!m_dragItems.empty()) {
        KX::Frame* frame = m_host->currentFrame();
        const QRectF r = sceneRect();
        const KX::BoundingBox area = KX::BoundingBox::fromCorners(KX::Vector(r.x(), r.y() + r.height(), 0),
                                                                  KX::Vector(r.x() + r.width(), r.y(), 0));
        const std::unique_ptr<KX::Path> areaPath = KX::Path::fromBox(area, 0xff000000u);
        std::vector<KX::ShowFileItem*> items;
        // Every preview leaves the frame before inserting, so the frame holds no duplicates.
        for (KX::ShowFileItem* item : m_dragItems) {
            if (item->parent())
                item->parent()->takeChild(item);
            // Only vector objects are cut to the drawing area; other kinds are inserted as they
            // are.
            if (uint32_t(item->typeId()) == KX::TypeId::VectorObject) {
                auto* object = static_cast<KX::VectorObject*>(item);
                const KX::BoundingBox bb = object->boundingBox();
                // With both corners of its box inside, an object needs no cutting. One that
                // crosses the edge takes over the content of its clipped copy and so stays the
                // same object.
                if (!(area.contains2D(bb.min) && area.contains2D(bb.max))) {
                    std::unique_ptr<KX::VectorObject> clipped = object->clippedToArea(*areaPath, false, true);
                    if (clipped)
                        object->assignAll(*clipped);
                    // Nothing was left inside the area, so the object is dropped from the
                    // insertion.
                    if (!clipped || object->paths().empty()) {
                        delete item;
                        continue;
                    }
                }
            }
            items.push_back(item);
        }
        // From here on the local list owns the objects; a later discardDragItems() must not delete
        // them again.
        m_dragItems.clear();
        ShowFileModel* model = m_host->showModel();
        if (!items.empty() && frame && model) {
            QItemSelectionModel* selection = m_itemView->selectionModel();
            // Cleared first, so that afterwards just the dropped objects are selected.
            if (selection)
                selection->clearSelection();
            QUndoStack* stack = model->undoStack(0);
            // The macro bundles the insertions, so one undo takes back the whole drop.
            stack->beginMacro(tr("Drop Items into Frame"));
            bool first = true;
            for (KX::ShowFileItem* item : items) {
                // Read anew for each object, which puts it behind the ones inserted before it.
                const int row = frame->childCount();
                model->insertItem(frame, row, item, QString());
                // Selects only if the insertion really added a row. The first object also becomes
                // the current one, the others just join the selection.
                if (selection && row < int(frame->childCount())) {
                    const QModelIndex index = model->indexOfItem(frame->child(row));
                    selection->select(index, first
                                                 ? QItemSelectionModel::Select | QItemSelectionModel::Current
                                                 : QItemSelectionModel::Select);
                    if (first)
                        selection->setCurrentIndex(index, QItemSelectionModel::Select);
                }
                first = false;
            }
            stack->endMacro();
        } else {
            // With no frame or model to take them, the objects still belong to this function and
            // are freed.
            for (KX::ShowFileItem* item : items)
                delete item;
        }
        event->acceptProposedAction();
        return;
    }
    // Reached when no show objects are being dragged. The checks below are independent: data that
    // carries both a colour and an image delivers both.
    QGraphicsScene::dropEvent(event);
    const QMimeData* data = event->mimeData();
    if (data->hasColor())
        m_host->dropColor(qvariant_cast<QColor>(data->colorData()));
    if (data->hasImage())
        m_host->dropBackgroundImage(qvariant_cast<QImage>(data->imageData()));
    if (data->hasUrls()) {
        // Local files only: a remote address is never fetched.
        for (const QUrl& url : data->urls()) {
            // An address that is not a local file gives an empty path and is skipped; several
            // files are handed over one after the other.
            const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
            if (!path.isEmpty())
                m_host->dropBackgroundImage(path);
        }
    }
}

} // namespace AnimationEditor

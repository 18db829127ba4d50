/*
 * Shows one node of a path as a draggable square or circle and turns drags, menu choices and
 * colour drops on it into edits of that path. A handle finds its path anew at each use, through
 * the overlay above it and its two indexes, because edits may rebuild object and handles. The drag
 * state is static, shared by all handles: a press sets it, moves change the object at once, and
 * the release either records the change or takes it back. Code that edits therefore reads what it
 * still needs from the handle first.
 */
#include "app/animationeditor/view/vectoritem.h"

#include "app/animationeditor/view/editorhost.h"
#include "app/animationeditor/view/pathcommands.h"
#include "app/animationeditor/view/pathobject.h"
#include "app/showtree/showfilemodel.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"

#include <QCoreApplication>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QSlider>
#include <QStyleOptionGraphicsItem>
#include <QWidgetAction>

#include <algorithm>
#include <cmath>
#include <memory>

namespace AnimationEditor {

// The handle being dragged, null between drags. Release, abort and the handle's destructor each
// reset it together with the object and the snapshot.
VectorItem* VectorItem::dragHandle = nullptr;
KX::ShowFileItem* VectorItem::dragObject = nullptr;
QPointF VectorItem::pressScenePos;
QPointF VectorItem::pressHandlePos;
// Owned copy of the object as it was before the drag first changed it. Null during a drag means
// that no move has left the starting place yet.
KX::ShowFileItem* VectorItem::dragSnapshot = nullptr;
// Shift as last seen on a press, move or release; moveTo passes it on to the node command.
bool VectorItem::dragShift = false;
VectorItem* VectorItem::highlightedHandle = nullptr;

namespace {

QPen handlePen(const QColor& colour)
{
    return QPen(QBrush(colour), 30, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// A handle line whose box is found without stroking it: Qt's own strokes the line for every
// box asked, which a drawing of thousands of handles asks on every repaint.
class HandleLine : public QGraphicsLineItem
{
  public:
    explicit HandleLine(QGraphicsItem* parent) : QGraphicsLineItem(parent) { setPen(handlePen(Qt::white)); }
    QRectF boundingRect() const override
    {
        const double half = pen().widthF() / 2 + 1;
        // A line running left or up would give a rectangle of negative size, so it is normalized
        // before the margin is added.
        return QRectF(line().p1(), line().p2()).normalized().adjusted(-half, -half, half, half);
    }
    // The shape is the plain box, so a hit test on a slanted line answers for the whole rectangle
    // around it, not just for the stroke.
    QPainterPath shape() const override
    {
        QPainterPath p;
        p.addRect(boundingRect());
        return p;
    }
};

} // namespace

VectorItem::VectorItem(int pathIndex, int nodeIndex) : m_nodeIndex(nodeIndex), m_pathIndex(pathIndex)
{
    // The kind tag is what the searches below test before they cast a QGraphicsItem to a
    // VectorItem.
    setData(PathObject::KindKey, PathObject::HandleKind);
    setFlags(ItemIsMovable | ItemIsFocusable);
    setAcceptDrops(true);
}

VectorItem::~VectorItem()
{
    // The static pointers outlive the handle, so they must not keep pointing at it.
    if (highlightedHandle == this)
        highlightedHandle = nullptr;
    if (dragHandle == this) {
        // Deleted inside a rebuild: changing the object here would rebuild again, so the drag
        // just ends (the editor aborts drags before the rebuilds it starts itself).
        delete dragSnapshot;
        dragSnapshot = nullptr;
        dragHandle = nullptr;
        dragObject = nullptr;
    }
    // Leaves the scene while this class's overrides still answer; once the base destructor runs,
    // boundingRect could no longer be called.
    if (scene())
        scene()->removeItem(this);
}

// Changes only which node the handle stands for. Place and look stay as they were until setNode is
// called.
void VectorItem::setIndexes(int pathIndex, int nodeIndex)
{
    m_pathIndex = pathIndex;
    m_nodeIndex = nodeIndex;
}

PathObject* VectorItem::overlay() const
{
    // Handles sit in the overlay's handle groups; a handle made a direct child is found too.
    QGraphicsItem* parent = parentItem();
    if (parent && parent->data(PathObject::KindKey).toInt() != PathObject::PathKind)
        parent = parent->parentItem();
    return parent && parent->data(PathObject::KindKey).toInt() == PathObject::PathKind
               ? static_cast<PathObject*>(parent)
               : nullptr;
}

// Looks the path up anew and checks both indexes, so a result other than null also means that the
// node exists. Don't keep the pointer across an edit, which may replace the path.
KX::Path* VectorItem::path() const
{
    PathObject* o = overlay();
    auto* object = o ? dynamic_cast<KX::VectorObject*>(o->item()) : nullptr;
    if (!object)
        return nullptr;
    const std::vector<KX::Path*> paths = object->paths();
    if (m_pathIndex < 0 || size_t(m_pathIndex) >= paths.size())
        return nullptr;
    KX::Path* p = paths[size_t(m_pathIndex)];
    return m_nodeIndex >= 0 && size_t(m_nodeIndex) < p->nodeCount() ? p : nullptr;
}

bool VectorItem::isOpenEnd() const
{
    const KX::Path* p = path();
    // In an open path of five nodes these are nodes 0 and 4; a path with a single node has it as
    // both ends.
    return p && !p->isClosed() && (m_nodeIndex == 0 || size_t(m_nodeIndex) + 1 == p->nodeCount());
}

// Takes over the node's place, colours and neighbours, and returns false if nothing differs from
// the last call. The caller may pass the scene origin in parent coordinates to save mapping it
// again for each handle.
bool VectorItem::setNode(const KX::Matrix4& viewMatrix, const KX::PathNode& previous,
                         const KX::PathNode& node, const KX::PathNode& next, bool first, bool last,
                         bool pointsOnly, const QPointF* parentOrigin)
{
    // Part of the comparison below because a moved parent changes the handle's local position even
    // when the node itself is unchanged.
    const QPointF atNow = parentOrigin   ? *parentOrigin
                          : parentItem() ? parentItem()->mapFromScene(QPointF(0, 0))
                                         : QPointF();
    // The fields that count as a change. One that is not listed here would not refresh the handle,
    // so extend the list when the drawing comes to depend on another.
    auto same = [](const KX::PathNode& a, const KX::PathNode& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.flags == b.flags && a.colourIn == b.colourIn &&
               a.accentColour == b.accentColour && a.accentIntensity == b.accentIntensity;
    };
    // A rebuild after a one-node edit leaves almost every handle as it was.
    if (m_configured && m_first == first && m_last == last && m_pointsOnly == pointsOnly &&
        m_parentOrigin == atNow && m_viewMatrix == viewMatrix && same(m_node, node) &&
        same(m_previous, previous) && same(m_next, next))
        return false;
    m_configured = true;
    m_first = first;
    m_last = last;
    m_pointsOnly = pointsOnly;
    m_parentOrigin = atNow;
    m_viewMatrix = viewMatrix;
    m_node = node;
    m_previous = previous;
    m_next = next;
    m_isAnchor = !node.isHandle();
    // Green marks the first node, red the last, yellow one that is both, and white the nodes
    // between.
    QColor outline = Qt::white;
    if (first && last)
        outline = Qt::yellow;
    else if (first)
        outline = Qt::green;
    else if (last)
        outline = Qt::red;
    m_outlinePen = handlePen(outline);
    // A points-only path shows the node's own colour, other paths the accent colour of anchors
    // with an intensity other than zero. The rest stay hollow, since a default brush paints
    // nothing.
    if (pointsOnly)
        m_fill = QBrush(QColor::fromRgba(node.colourIn));
    else if (m_isAnchor && node.accentIntensity != 0)
        m_fill = QBrush(QColor::fromRgba(node.accentColour));
    else
        m_fill = QBrush();
    const KX::Vector s = viewMatrix.map(KX::Vector(node.x, node.y, node.z));
    // The view matrix gives scene coordinates, while setPos wants those of the parent.
    const QPointF at = parentItem() ? parentItem()->mapFromScene(QPointF(s.x, s.y)) : QPointF(s.x, s.y);
    // Differences of mere rounding do not move the item, which spares the scene a geometry change.
    if (std::abs(at.x() - pos().x()) > 1e-12 || std::abs(at.y() - pos().y()) > 1e-12)
        setPos(at);
    // Connecting lines belong to the anchor, never to the control node, so each is drawn once. A
    // line is made when a neighbour becomes a control node and deleted when it stops being one.
    auto lineTo = [&](QGraphicsLineItem*& line, const KX::PathNode& other) {
        if (m_isAnchor && other.isHandle()) {
            if (!line)
                line = new HandleLine(this);
            const KX::Vector o = viewMatrix.map(KX::Vector(other.x, other.y, other.z));
            // The line is in the handle's own coordinates, so this has to run after setPos; before
            // it, the far end would be mapped from the old place.
            line->setLine(QLineF(QPointF(0, 0), mapFromScene(QPointF(o.x, o.y))));
        } else if (line) {
            delete line;
            line = nullptr;
        }
    };
    lineTo(m_nextHandleLine, next);
    lineTo(m_previousHandleLine, previous);
    // A move repaints the whole box by itself; the look changes only the drawn square.
    update(drawnBox());
    return true;
}

// Half the square's side is 75 and half the pen's width 15, which makes 90; the other 0.5 is a
// margin.
QRectF VectorItem::drawnBox()
{
    return QRectF(-90.5, -90.5, 181, 181);
}

QRectF VectorItem::boundingRect() const
{
    // The drawn square lies inside (-90.5, -90.5, 181, 181); the box is the hit square as well.
    return QRectF(-m_hitReach, -m_hitReach, 2 * m_hitReach, 2 * m_hitReach);
}

void VectorItem::setHitReach(double reach)
{
    // The reach never falls below the drawn square: asked for 40 it stays at 90.5, while 200 gives
    // a box 400 wide.
    reach = std::max(90.5, reach);
    if (reach == m_hitReach)
        return;
    // The scene must hear of the change while boundingRect still returns the old box, or its index
    // and the repaint of the old area go wrong.
    prepareGeometryChange();
    m_hitReach = reach;
}

// Box of the handle and its connecting lines in parent coordinates. The lines stay at the handle's
// origin, so their boxes can be united with its own before the shift by pos().
QRectF VectorItem::boxInParent() const
{
    QRectF box = boundingRect();
    for (const QGraphicsLineItem* line : {m_nextHandleLine, m_previousHandleLine}) {
        if (line)
            box |= line->boundingRect();
    }
    return box.translated(pos());
}

void VectorItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // No clip of its own: the square lies inside its box, and setting a clip on each of
    // thousands of handles costs more than drawing them.
    painter->setPen(highlightedHandle == this ? handlePen(Qt::yellow) : m_outlinePen);
    painter->setBrush(m_fill);
    // Anchors are drawn as squares and control nodes as circles of the same size.
    const QRectF square(-75, -75, 150, 150);
    if (m_isAnchor)
        painter->drawRect(square);
    else
        painter->drawEllipse(square);
}

// At most one handle is highlighted. Null clears the highlight, and both the old and the new
// handle are repainted because paint compares itself with the static pointer.
void VectorItem::setHighlighted(VectorItem* item)
{
    if (highlightedHandle == item)
        return;
    if (highlightedHandle)
        highlightedHandle->update(drawnBox());
    highlightedHandle = item;
    if (item)
        item->update(drawnBox());
}

// Returns the topmost control node whose hit square covers the point. Handles whose path or node
// no longer exists are passed over.
VectorItem* VectorItem::controlHandleAt(const QPointF& scenePos) const
{
    if (!scene())
        return nullptr;
    for (QGraphicsItem* item : scene()->items(scenePos, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        if (item->data(PathObject::KindKey).toInt() != PathObject::HandleKind)
            continue;
        auto* h = static_cast<VectorItem*>(item);
        if (!h->m_isAnchor && h->path())
            return h;
    }
    return nullptr;
}

VectorItem* VectorItem::nearestHandleAt(const QPointF& scenePos) const
{
    if (!scene())
        return nullptr;
    VectorItem* best = nullptr;
    double bestDistance = 0;
    for (QGraphicsItem* item : scene()->items(scenePos, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        if (item->data(PathObject::KindKey).toInt() != PathObject::HandleKind)
            continue;
        auto* h = static_cast<VectorItem*>(item);
        if (!h->path())
            continue;
        const QPointF d = h->scenePos() - scenePos;
        // Squared distances are enough for comparing. With handles at x 0 and 100 and a press at x
        // 70, 900 beats 4900, so the second is chosen even if the first lies on top.
        const double distance = d.x() * d.x() + d.y() * d.y();
        // Topmost first: a later one wins only when nearer, or as a control node in the same
        // place as an anchor (the control node would be out of reach otherwise).
        if (!best || distance < bestDistance ||
            (distance == bestDistance && best->m_isAnchor && !h->m_isAnchor)) {
            best = h;
            bestDistance = distance;
        }
    }
    return best;
}

VectorItem* VectorItem::joinTarget() const
{
    // The hit squares may overlap several ends: the nearest one is meant. The scene is asked
    // by the square rather than by collidingItems: handles in groups are found from their
    // overlays down, not through the scene's index.
    if (!scene())
        return nullptr;
    VectorItem* best = nullptr;
    double bestDistance = 0;
    const QPointF at = scenePos();
    for (QGraphicsItem* item : scene()->items(mapToScene(shape()), Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        // Only the handle itself is left out, so the other end of the same path can be the target
        // too.
        if (item == this || item->data(PathObject::KindKey).toInt() != PathObject::HandleKind)
            continue;
        auto* h = static_cast<VectorItem*>(item);
        if (!h->isOpenEnd())
            continue;
        const QPointF d = h->scenePos() - at;
        const double distance = d.x() * d.x() + d.y() * d.y();
        if (!best || distance < bestDistance) {
            best = h;
            bestDistance = distance;
        }
    }
    return best;
}

// --- Drag ------------------------------------------------------------------------------------

void VectorItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Hit squares overlap when the view is zoomed out: the press goes on to the handle whose
    // node is nearest (the scene offers it the event next).
    if (VectorItem* nearest = nearestHandleAt(event->scenePos()); nearest && nearest != this) {
        event->ignore();
        return;
    }
    // Accepting makes this handle the mouse grabber, so the moves and the release of the drag come
    // here.
    event->accept();
    if (dragHandle) {
        // A second press during a drag (the menu would swallow the left release) or a drag
        // whose release never came: it ends here, reverted. The revert may rebuild the handles.
        abortDrag();
        return;
    }
    if (event->button() == Qt::RightButton) {
        contextMenu(event);
        return;
    }
    PathObject* o = overlay();
    if (event->button() == Qt::LeftButton && o) {
        // No snapshot is taken yet: a click that moves nothing should not cost a clone of the
        // whole object.
        dragHandle = this;
        dragObject = o->item();
        pressScenePos = event->scenePos();
        pressHandlePos = scenePos();
        dragShift = (event->modifiers() & Qt::ShiftModifier) != 0;
    }
}

QPointF VectorItem::dragTarget(const QPointF& scenePos) const
{
    // Keeps the offset between pointer and node: a handle at x 100 pressed at x 110 goes to 140
    // when the pointer reaches 150. The host may then shift the point.
    const QPointF raw = pressHandlePos + scenePos - pressScenePos;
    PathObject* o = overlay();
    EditorHost* h = o ? o->host() : nullptr;
    if (!h)
        return raw;
    const Node n = h->constrainPoint(raw.x(), raw.y());
    return QPointF(n.x, n.y);
}

// Moves the node to a scene position by handing moveNode a step in object coordinates. Does
// nothing while the overlay is rebuilding its handles.
void VectorItem::moveTo(const QPointF& target)
{
    PathObject* o = overlay();
    const KX::Path* p = path();
    if (!o || !p || o->rebuildingHandles())
        return;
    const KX::PathNode& n = p->node(size_t(m_nodeIndex));
    const KX::Matrix4& m = o->viewMatrix();
    // Measured from where the node is now, not from the press, because earlier moves of the drag
    // have already changed it.
    const KX::Vector now = m.map(KX::Vector(n.x, n.y, n.z));
    EditorHost* h = o->host();
    bool ok = false;
    const KX::Matrix4 inverse = h ? h->inverseViewMatrix() : KX::Matrix4::inverted(m, ok);
    const KX::Vector from = inverse.map(now);
    // Both points go back through the inverse with the same view depth, so their difference is the
    // step in the object's space. Under a plain scale of 2, a view step from 100 to 120 becomes
    // 10.
    const KX::Vector to = inverse.map(KX::Vector(target.x(), target.y(), now.z));
    PathCommands::moveNode(o->commandContext(), m_pathIndex, m_nodeIndex,
                           KX::Vector(to.x - from.x, to.y - from.y, to.z - from.z), dragShift);
}

// Ends a drag and puts the object back if it was changed. With no drag under way it only removes
// the highlight.
void VectorItem::abortDrag()
{
    KX::ShowFileItem* snapshot = dragSnapshot;
    KX::ShowFileItem* object = dragObject;
    // The shared state is emptied before the object is restored: the restore may rebuild and
    // delete this handle, whose destructor would otherwise delete the snapshot still being read.
    dragHandle = nullptr;
    dragObject = nullptr;
    dragSnapshot = nullptr;
    if (VectorItem* h = highlightedHandle) {
        highlightedHandle = nullptr;
        h->update();
    }
    // This handle may be gone after the restore, so only locals are used from here on.
    if (snapshot && object)
        object->assignAll(*snapshot);
    delete snapshot;
}

void VectorItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (dragHandle != this)
        return;
    PathObject* o = overlay();
    if (!o || o->item() != dragObject)
        return;
    const QPointF target = dragTarget(event->scenePos());
    // Has to come before moveTo, or the copy would already hold the first step.
    if (target != pressHandlePos && !dragSnapshot)
        dragSnapshot = o->item()->clone();
    dragShift = (event->modifiers() & Qt::ShiftModifier) != 0;
    moveTo(target);
    if (isOpenEnd())
        setHighlighted(joinTarget());
    update(drawnBox());
}

void VectorItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || dragHandle != this)
        return;
    // Takes the snapshot over from the static pointer, so each early return below frees it and
    // neither an abort nor a destructor can touch it again.
    std::unique_ptr<KX::ShowFileItem> snapshot(dragSnapshot);
    KX::ShowFileItem* object = dragObject;
    dragHandle = nullptr;
    dragObject = nullptr;
    dragSnapshot = nullptr;
    PathObject* o = overlay();
    // The overlay is gone or shows another object by now, so the drag cannot be finished and its
    // object returns to the state at the press.
    if (!o || o->item() != object) {
        if (snapshot && object)
            object->assignAll(*snapshot);
        return;
    }
    const QPointF target = dragTarget(event->scenePos());
    const bool openEnd = isOpenEnd();
    VectorItem* join = openEnd ? joinTarget() : nullptr;
    // Released exactly at the start, the drag still counts if it had moved an open end and another
    // end lies under it: then the user means to join them.
    if (target == pressHandlePos && !(openEnd && snapshot && join)) {
        // Back where it started: the object returns to its state at the press, mirrored
        // control nodes included, and nothing is recorded.
        if (snapshot)
            object->assignAll(*snapshot);
        return;
    }
    // The release itself may be the first event to move the node, so the copy is made now, still
    // ahead of moveTo.
    if (!snapshot)
        snapshot.reset(object->clone());
    dragShift = (event->modifiers() & Qt::ShiftModifier) != 0;
    moveTo(target);
    // Asked again because the handle has just moved and a different end may be nearest.
    join = openEnd ? joinTarget() : nullptr;
    setHighlighted(join);
    update();
    // Clipping and the commands below rebuild the object and its handles: this handle may be
    // gone or stand for another node afterwards, so all it knows is taken now.
    const PathCommands::Context context = o->commandContext();
    EditorHost* h = o->host();
    const int pathIndex = m_pathIndex;
    const int nodeIndex = m_nodeIndex;
    KX::ShowFileItem* joinObject = join && join->overlay() ? join->overlay()->item() : nullptr;
    const int joinPath = join ? join->m_pathIndex : -1;
    const int joinNode = join ? join->m_nodeIndex : -1;
    // Clipped before the step is handed over, so that the recorded change includes it. The cast
    // gives null for an object that is not a vector object.
    if (h)
        h->clipToDrawingArea(dynamic_cast<KX::VectorObject*>(object));
    if (joinObject) {
        // release() gives the snapshot away, so it must not be used after this call.
        PathCommands::joinPathEnds(context, snapshot.release(), pathIndex, nodeIndex, joinObject, joinPath,
                                   joinNode);
        return;
    }
    // The snapshot is the old state and the object already holds the new one. Without a model the
    // step cannot be recorded, so the drag is undone.
    if (context.model)
        context.model->modifyItem(snapshot.release(), object, false,
                                  QCoreApplication::translate("AnimationEditor::VectorItem", "Move Vector"));
    else
        object->assignAll(*snapshot);
}

void VectorItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (VectorItem* nearest = nearestHandleAt(event->scenePos()); nearest && nearest != this) {
        event->ignore();
        return;
    }
    QGraphicsItem::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        event->accept();
        // The base class pressed again and began a drag; one that moved something is reverted
        // and the click removes nothing.
        const bool moved = dragSnapshot != nullptr;
        // Ends the drag before the node is removed. Whether something moved had to be read first,
        // since this call empties the snapshot pointer.
        abortDrag();
        if (!moved)
            removeNode();
    }
}

void VectorItem::removeNode()
{
    PathObject* o = overlay();
    if (o && !o->rebuildingHandles())
        PathCommands::removeNode(o->commandContext(), m_pathIndex, m_nodeIndex);
}

// --- Menu ------------------------------------------------------------------------------------

void VectorItem::contextMenu(QGraphicsSceneMouseEvent* event)
{
    PathObject* o = overlay();
    KX::Path* p = path();
    if (!o || !p)
        return;
    QWidget* window = o->commandContext().window;
    QMenu menu(window);
    // Kept to tell after the menu closes whether the slider changed anything.
    const float before = p->node(size_t(m_nodeIndex)).accentIntensity;
    if (m_isAnchor) {
        auto* slider = new QSlider(Qt::Horizontal);
        slider->setFixedSize(35, 15);
        slider->setRange(0, 15);
        slider->setTickInterval(100);
        slider->setValue(int(before));
        // Connected only after setValue, so that presetting the slider does not write to the node.
        connect(slider, &QSlider::valueChanged, this, &VectorItem::accentSliderValueChanged);
        auto* action = new QWidgetAction(&menu);
        action->setDefaultWidget(slider);
        menu.addAction(action);
    }
    // Copied before the menu opens, because the slider changes the path while it is open; this is
    // the old state for the recorded step.
    std::unique_ptr<KX::ShowFileItem> copy(p->clone());
    QAction* remove =
        menu.addAction(QCoreApplication::translate("AnimationEditor::VectorItem", "Delete Vector"));
    QAction* colour = menu.addAction(QCoreApplication::translate("AnimationEditor::VectorItem", "Color"));
    QAction* split = m_isAnchor
                         ? menu.addAction(QCoreApplication::translate("AnimationEditor::VectorItem", "Split"))
                         : nullptr;
    QAction* rewind =
        m_isAnchor && !(p->isClosed() && m_nodeIndex == 0)
            ? menu.addAction(QCoreApplication::translate("AnimationEditor::VectorItem", "Rewind"))
            : nullptr;
    // Blocks while events go on being handled, so slider moves and changes of the model both
    // happen inside this call.
    QAction* chosen = menu.exec(event->screenPos());
    // The menu may have outlived the node (the model changed meanwhile).
    KX::Path* now = path();
    const PathCommands::Context context = o->commandContext();
    // One step covers the whole use of the slider: going from 3 over 4 and 5 to 9 records a single
    // change from 3 to 9.
    if (now == p && now->node(size_t(m_nodeIndex)).accentIntensity != before && context.model)
        context.model->modifyItem(
            copy.release(), now, false,
            QCoreApplication::translate("AnimationEditor::VectorItem", "Change Accent Intensity"));
    // If the path was replaced meanwhile, the index may mean another node, so the choice is
    // dropped.
    if (!chosen || now != p)
        return;
    // Actions that were not offered are null, and chosen is not null here, so they cannot match.
    if (chosen == remove)
        removeNode();
    else if (chosen == colour) {
        if (EditorHost* h = o->host())
            h->colorMenu();
    } else if (chosen == split)
        splitPathAtNode();
    else if (chosen == rewind)
        rewindPathToNode();
}

// Writes to the path at once for a live view and records nothing; contextMenu does that when the
// menu closes.
void VectorItem::accentSliderValueChanged(int value)
{
    KX::Path* p = path();
    if (!p)
        return;
    // Nodes are changed through a copy that is handed back to setNodes together with its index.
    KX::PathNode n = p->node(size_t(m_nodeIndex));
    n.accentIntensity = float(value);
    p->setNodes({{uint32_t(m_nodeIndex), n}});
}

// --- Node edits ------------------------------------------------------------------------------

void VectorItem::setNodeColor(uint32_t argb)
{
    PathObject* o = overlay();
    KX::Path* p = path();
    if (!o || !p || !m_isAnchor)
        return;
    const PathCommands::Context context = o->commandContext();
    std::unique_ptr<KX::ShowFileItem> copy(p->clone());
    KX::PathNode n = p->node(size_t(m_nodeIndex));
    const bool points = p->isPointsOnly();
    if (points) {
        // A points-only path takes the colour as the node's own, any other as its accent.
        n.colourIn = argb;
    } else {
        n.accentColour = argb;
        EditorHost* h = o->host();
        // The intensity comes from the host along with the colour. Without a host it is 0, which
        // setNode shows as a hollow handle.
        n.accentIntensity = float(h ? h->accentIntensity() : 0);
    }
    p->setNodes({{uint32_t(m_nodeIndex), n}});
    if (context.model)
        context.model->modifyItem(
            copy.release(), p, false,
            points ? QCoreApplication::translate("AnimationEditor::VectorItem", "Set Point Color")
                   : QCoreApplication::translate("AnimationEditor::VectorItem", "Set Accent Color"));
}

void VectorItem::splitPathAtNode()
{
    PathObject* o = overlay();
    KX::Path* p = path();
    if (!o || !p || !m_isAnchor)
        return;
    PathCommands::splitInto(o->commandContext(), p, p->splitAtNode(uint32_t(m_nodeIndex)),
                            QCoreApplication::translate("AnimationEditor::VectorItem", "Split Path at Node"));
}

void VectorItem::rewindPathToNode()
{
    PathObject* o = overlay();
    KX::Path* p = path();
    // An open path, or a ring already starting here, stays as it is: no step.
    if (!o || !p || !m_isAnchor || !p->isClosed() || m_nodeIndex == 0)
        return;
    const PathCommands::Context context = o->commandContext();
    // Here the path itself is the old state and the rewound copy the new one, the reverse of the
    // edits above, which change the path in place and pass a copy of the old. Without a model
    // nothing happens.
    if (context.model)
        context.model->modifyItem(
            p, p->rewoundToNode(uint32_t(m_nodeIndex)).release(), true,
            QCoreApplication::translate("AnimationEditor::VectorItem", "Rewind Path to Node"));
}

// --- Colour drops ----------------------------------------------------------------------------

void VectorItem::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    if (event->mimeData() && event->mimeData()->hasColor()) {
        // Shows which handle would take the colour if it were dropped now.
        setHighlighted(this);
        event->accept();
    } else {
        event->ignore();
    }
    QGraphicsItem::dragEnterEvent(event);
}

void VectorItem::dragLeaveEvent(QGraphicsSceneDragDropEvent* event)
{
    // Clears the highlight whichever handle holds it.
    setHighlighted(nullptr);
    update();
    QGraphicsItem::dragLeaveEvent(event);
}

void VectorItem::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    QGraphicsItem::dragMoveEvent(event);
}

void VectorItem::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!event->mimeData() || !event->mimeData()->hasColor())
        return;
    event->accept();
    const QColor c = qvariant_cast<QColor>(event->mimeData()->colorData());
    update();
    // The alpha is always full, whatever the dropped colour had: red 255, green 128, blue 0
    // becomes 0xffff8000.
    setNodeColor(0xff000000u | uint32_t(c.red()) << 16 | uint32_t(c.green()) << 8 | uint32_t(c.blue()));
}

} // namespace AnimationEditor

/*
 * Puts a dotted frame with eight handles round the selection and turns a handle drag into one
 * matrix for the selected objects. The handle's mouse events fill the shared DragState and call
 * the frame's dragHandle, which rotates from a corner or shears from an edge for the right button
 * and scales otherwise. beginSelectionChange has to come before the first dragHandle, since each
 * matrix is worked out from the bounds of the snapshots. The release commits or reverts;
 * cancelDrag reverts early and leaves the rest of the gesture without effect.
 */
#include "app/animationeditor/tools/selectionframe.h"

#include "app/animationeditor/view/animationeditorscene.h"
#include "engine/geometry/kernel/vector.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QString>

#include <algorithm>
#include <cmath>

namespace AnimationEditor {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHandleHalf = 300.0;
constexpr double kHandlePen = 30.0;

// One drag at a time in the process: the positions it started from and where it heads.
struct DragState
{
    // The handle's own position at the press, apart from the pointer's in pressPosition; targetFor
    // needs both to keep the offset at which the handle was grabbed.
    QPointF handleStart;
    // Kept after each move so that a key event, which has no position, can redo the drag with new
    // modifiers.
    QPointF target;
    QPointF pressPosition;
    // Escape ended the drag; its moves and release change nothing.
    bool cancelled = false;
};

DragState& dragState()
{
    static DragState state;
    return state;
}

using Role = SelectionTransformHandle::Role;

// The right-hand matrix acts first: v goes to the origin, m is applied, and v goes back, so v
// stays fixed under a scale, turn or shear.
KX::Matrix4 aboutPoint(const KX::Vector& v, const KX::Matrix4& m)
{
    return KX::Matrix4::multiply(
        KX::Matrix4::translation(v),
        KX::Matrix4::multiply(m, KX::Matrix4::translation(KX::Vector(-v.x, -v.y, -v.z))));
}

// The direction of `d` in radians, in (-pi, pi], 0 for a zero vector.
double directionOf(const KX::Vector& d)
{
    const double a = KX::angleBetween2D(KX::Vector(1, 0, 0), d) * kPi / 180.0;
    // The sign comes from y: (0, -1) measures 90 degrees and gives -pi/2.
    return d.y < 0 ? -a : a;
}

// One edge of the box dragged along its axis to `p` (the pointer's coordinate on that axis, `q`
// across it); the extents along and across come out.
void scaleEdge(bool minEdge, double min, double max, double centre, double p, double crossCentre, double q,
               double crossExtent, bool shift, bool ctrl, double& a0, double& a1, double& c0, double& c1)
{
    const double e = minEdge ? min : max;
    const double opposite = minEdge ? max : min;
    // o is the coordinate that stays put. For a box from 0 to 10 whose max edge goes to 15, the
    // new extents are 15 and 0, or 15 and -5 with Ctrl.
    const double o = ctrl ? centre : opposite;
    a0 = p;
    a1 = ctrl ? 2 * centre - p : opposite;
    // Without Shift c0 and c1 stay as passed in, so the caller has to fill them beforehand. With
    // Shift, a max edge going from 10 to 15 against an opposite edge at 0 turns a cross extent of
    // 4 into 6.
    if (shift && e != o) {
        // Across, the box scales by the same factor, about its middle.
        const double half = crossExtent / 2 * (p - o) / (e - o);
        c0 = crossCentre - half;
        c1 = crossCentre + half;
    } else if (shift) {
        // With no extent along the axis there is no factor to share, so the cross edge follows the
        // pointer and is mirrored about the middle.
        c0 = q;
        c1 = 2 * crossCentre - q;
    }
}

QPointF xyOf(const KX::Vector& v)
{
    return QPointF(v.x, v.y);
}

} // namespace

// --- Handles ---------------------------------------------------------------------------------

SelectionTransformHandle::SelectionTransformHandle(SelectionTransformItem* frame, Role role)
    : QGraphicsItem(frame), m_frame(frame), m_role(role)
{
    setData(0, Kind);
    setFlag(ItemIsMovable);
    // Without focus no key events would arrive, and a Shift or Ctrl pressed in mid-drag would wait
    // for the next move.
    setFlag(ItemIsFocusable);
    setCursor(Qt::SizeAllCursor);
    setToolTip(isCorner()
                   ? QCoreApplication::translate(
                         "EditorWindow", "Click to scale selected Objects. Right-Click to rotate.\nShift Key=keep aspect "
                                         "ratio. Ctrl Key=scale around center / rotate in 15° steps")
                   : QCoreApplication::translate(
                         "EditorWindow", "Click to scale width or height of selected Objects. Right-Click to "
                                         "shear.\nShift Key=keep aspect ratio. Ctrl Key=scale/shear around center"));
}

SelectionTransformHandle::~SelectionTransformHandle()
{
    if (scene())
        scene()->removeItem(this);
}

// Half the pen lies outside the outline, so at least 300 + 15 = 315 each way is needed, or
// painting would spill past the bounds.
QRectF SelectionTransformHandle::boundingRect() const
{
    // Also the hit square: a few pixels wide however far the view is zoomed out.
    const double r = std::max(kHandleHalf + kHandlePen / 2, m_hitReach);
    return QRectF(-r, -r, 2 * r, 2 * r);
}

void SelectionTransformHandle::setHitReach(double reach)
{
    if (reach == m_hitReach)
        return;
    // Qt needs this call before the bounding rectangle changes, or the scene would go on using
    // stale bounds for the handle.
    prepareGeometryChange();
    m_hitReach = reach;
}

void SelectionTransformHandle::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(QPen(QBrush(Qt::white), kHandlePen, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(QBrush(Qt::green));
    painter->drawRect(QRectF(-kHandleHalf, -kHandleHalf, 2 * kHandleHalf, 2 * kHandleHalf));
}

void SelectionTransformHandle::readModifiers(Qt::KeyboardModifiers modifiers)
{
    m_shift = modifiers & Qt::ShiftModifier;
    m_ctrl = modifiers & Qt::ControlModifier;
}

// Adds the pointer's travel to the handle's start, so grabbing it off centre causes no jump: a
// handle at 1000, pressed at 1100 with the pointer now at 1600, is wanted at 1500. The host may
// then constrain that point.
QPointF SelectionTransformHandle::targetFor(QGraphicsSceneMouseEvent* event) const
{
    const DragState& state = dragState();
    const QPointF wanted = state.handleStart + (event->scenePos() - state.pressPosition);
    SelectionFrameHost* host = m_frame->host();
    if (!host)
        return wanted;
    const Node n = host->constrainPoint(wanted.x(), wanted.y());
    return QPointF(n.x, n.y);
}

void SelectionTransformHandle::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    readModifiers(event->modifiers());
    m_rightButton = event->button() == Qt::RightButton;
    setFocus(Qt::OtherFocusReason);
    // A second button pressed during a drag changes the mode through m_rightButton but keeps the
    // start, to which the snapshots belong.
    if (!m_dragging) {
        DragState& state = dragState();
        state.handleStart = scenePos();
        state.target = state.handleStart;
        state.pressPosition = event->scenePos();
        state.cancelled = false;
    }
}

void SelectionTransformHandle::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    DragState& state = dragState();
    if (state.cancelled)
        return;
    readModifiers(event->modifiers());
    state.target = targetFor(event);
    SelectionFrameHost* host = m_frame->host();
    // Waits until the constrained target leaves the start, so a plain click takes no snapshot and
    // cuts nothing.
    if (state.target != state.handleStart && !m_dragging && host) {
        // The selection is copied once per drag, here; every later move works from that copy.
        host->beginSelectionChange(true);
        m_dragging = true;
    }
    if (m_dragging && scenePos() != state.target)
        m_frame->dragHandle(this, state.handleStart, m_shift, m_ctrl, m_rightButton, state.target.x(),
                            state.target.y());
}

void SelectionTransformHandle::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    // Another button is still down, so the drag goes on until the last one is up.
    if (event->buttons() != Qt::NoButton)
        return;
    DragState& state = dragState();
    // This is the release after Escape: cancelDrag has already reverted, so just the flags are
    // cleared for the next press.
    if (state.cancelled) {
        state.cancelled = false;
        m_dragging = false;
        return;
    }
    SelectionFrameHost* host = m_frame->host();
    state.target = targetFor(event);
    if (!host || state.target == state.handleStart) {
        // Back where it started: no change and no undo step. After a drag the objects may still
        // show the last move, so they go back; a mere click has changed nothing.
        if (host) {
            if (m_dragging)
                host->revertSelectionChange();
            else
                host->discardSelectionSnapshot();
        }
        m_dragging = false;
        return;
    }
    // The release can be the first event away from the start, so the change may have to begin
    // here.
    if (!m_dragging) {
        host->beginSelectionChange(true);
        m_dragging = true;
    }
    if (scenePos() != state.target)
        m_frame->dragHandle(this, state.handleStart, m_shift, m_ctrl, m_rightButton, state.target.x(),
                            state.target.y());
    // These undo texts stay as they are in every language.
    if (m_rightButton) {
        // Rotation and shear can leave the frame tilted, so it is set upright round the objects as
        // they now stand. Scaling keeps its sides along the axes.
        m_frame->setBounds(host->selectedObjectsBoundingRect());
        host->commitSelectionChange(QStringLiteral("Rotate selected Objects with bounding box"));
    } else {
        host->commitSelectionChange(QStringLiteral("Scale selected Objects with bounding box"));
    }
    m_dragging = false;
}

void SelectionTransformHandle::keyPressEvent(QKeyEvent* event)
{
    if (!m_dragging || dragState().cancelled) {
        event->ignore();
        return;
    }
    readModifiers(event->modifiers());
    const DragState& state = dragState();
    // Uses the last target again; any key gets here, but the modifiers are what can change the
    // result.
    m_frame->dragHandle(this, state.handleStart, m_shift, m_ctrl, m_rightButton, state.target.x(),
                        state.target.y());
}

void SelectionTransformHandle::keyReleaseEvent(QKeyEvent* event)
{
    keyPressEvent(event);
}

// --- Frame -----------------------------------------------------------------------------------

SelectionTransformItem::SelectionTransformItem(SelectionFrameHost* host) : m_host(host)
{
    // The array index is the role, which placeCorners relies on. The handles are children of the
    // frame and are deleted with it.
    for (int role = 0; role < 8; ++role)
        m_handles[role] = new SelectionTransformHandle(this, Role(role));
    setData(0, Kind);
    setZValue(10.0);
    setPen(QPen(QBrush(Qt::white), 20.0, Qt::DotLine, Qt::FlatCap, Qt::MiterJoin));
    setBrush(Qt::NoBrush);
    setVisible(false);
}

QVariant SelectionTransformItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSceneHasChanged) {
        // The frame is no QObject, so this one serves as the connection's receiver; deleting it
        // cuts the link to the scene being left.
        m_reachListener.reset();
        if (auto* s = qobject_cast<AnimationEditorScene*>(scene())) {
            m_reachListener = std::make_unique<QObject>();
            auto follow = [this](double reach) {
                for (SelectionTransformHandle* h : m_handles)
                    h->setHitReach(reach);
            };
            QObject::connect(s, &AnimationEditorScene::handleReachChanged, m_reachListener.get(), follow);
            follow(s->handleReach());
        }
    }
    return QGraphicsPolygonItem::itemChange(change, value);
}

SelectionTransformItem::~SelectionTransformItem()
{
    // Removal calls itemChange with no scene, which drops the listener while the members still
    // exist.
    if (scene())
        scene()->removeItem(this);
}

void SelectionTransformItem::placeCorners(const QPointF& minXMinY, const QPointF& maxXMinY,
                                          const QPointF& maxXMaxY, const QPointF& minXMaxY)
{
    m_handles[Role::MinXMinY]->setPos(minXMinY);
    m_handles[Role::MaxXMinY]->setPos(maxXMinY);
    m_handles[Role::MaxXMaxY]->setPos(maxXMaxY);
    m_handles[Role::MinXMaxY]->setPos(minXMaxY);
    m_handles[Role::MinXEdge]->setPos((minXMinY + minXMaxY) / 2);
    m_handles[Role::MaxXEdge]->setPos((maxXMinY + maxXMaxY) / 2);
    m_handles[Role::MaxYEdge]->setPos((minXMaxY + maxXMaxY) / 2);
    m_handles[Role::MinYEdge]->setPos((minXMinY + maxXMinY) / 2);
}

void SelectionTransformItem::setBounds(const KX::BoundingBox& box)
{
    // m_busy is also set while dragHandle has the host transform the objects, so a call back from
    // there cannot overwrite the corners being dragged.
    if (m_busy)
        return;
    m_busy = true;
    const QRectF r = QRectF(QPointF(box.min.x, box.min.y), QPointF(box.max.x, box.max.y)).normalized();
    // Compared by hand: the toolkit's rectangle tests count a box of zero width (a vertical line)
    // as meeting nothing.
    bool meetsScene = true;
    if (scene()) {
        const QRectF s = scene()->sceneRect();
        meetsScene =
            r.left() <= s.right() && r.right() >= s.left() && r.top() <= s.bottom() && r.bottom() >= s.top();
    }
    // One extent is enough, so a straight line still gets a frame; a single point hides it.
    const bool hasExtent = box.width() != 0 || box.height() != 0;
    if (meetsScene && hasExtent) {
        placeCorners(QPointF(box.min.x, box.min.y), QPointF(box.max.x, box.min.y),
                     QPointF(box.max.x, box.max.y), QPointF(box.min.x, box.max.y));
        setVisible(true);
    } else {
        setVisible(false);
        for (SelectionTransformHandle* handle : m_handles)
            handle->setDragging(false);
    }
    setPolygon(QPolygonF({m_handles[Role::MinXMinY]->pos(), m_handles[Role::MaxXMinY]->pos(),
                          m_handles[Role::MaxXMaxY]->pos(), m_handles[Role::MinXMaxY]->pos()}));
    m_busy = false;
}

bool SelectionTransformItem::isDragging() const
{
    for (const SelectionTransformHandle* handle : m_handles) {
        if (handle->dragging())
            return true;
    }
    return false;
}

bool SelectionTransformItem::cancelDrag()
{
    if (!isDragging())
        return false;
    for (SelectionTransformHandle* handle : m_handles)
        handle->setDragging(false);
    // The button is still held, so without this the next move would begin a new change.
    dragState().cancelled = true;
    if (m_host) {
        m_host->revertSelectionChange();
        // Asked for after the revert, so the frame goes back round the restored objects.
        setBounds(m_host->selectedObjectsBoundingRect());
    }
    return true;
}

void SelectionTransformItem::dragHandle(SelectionTransformHandle* handle, const QPointF& handleStart,
                                        bool shift, bool ctrl, bool rightButton, double targetX,
                                        double targetY)
{
    if (m_busy || !m_host || !handle)
        return;
    // These are the bounds of the snapshots, not of the objects as moved, so successive moves do
    // not add up: each matrix starts from the state before the drag.
    const KX::BoundingBox b = m_host->selectionBoundingRect();
    if (!b.valid)
        return;
    m_busy = true;
    const QPointF target(targetX, targetY);
    KX::Matrix4 m;
    if (!rightButton)
        m = scaleToBox(b, handle->role(), target, shift, ctrl);
    else if (handle->isCorner())
        m = rotateFromCorner(b, handleStart, target, shift, ctrl);
    else
        m = shearFromEdge(b, handle->role(), handleStart, target, shift, ctrl);
    m_host->transformSelection(m);
    // The corners go through the same matrix as the objects, so the frame tilts with them.
    placeCorners(xyOf(m.map(b.min)), xyOf(m.map(KX::Vector(b.max.x, b.min.y, 0))), xyOf(m.map(b.max)),
                 xyOf(m.map(KX::Vector(b.min.x, b.max.y, 0))));
    setPolygon(QPolygonF({m_handles[Role::MinXMinY]->pos(), m_handles[Role::MaxXMinY]->pos(),
                          m_handles[Role::MaxXMaxY]->pos(), m_handles[Role::MinXMaxY]->pos()}));
    m_busy = false;
}

KX::Matrix4 SelectionTransformItem::scaleToBox(const KX::BoundingBox& b, Role role, const QPointF& target,
                                               bool shift, bool ctrl)
{
    const KX::Vector c = b.center();
    double px = target.x(), py = target.y();
    // The box after the drag, as per-axis extents.
    double x0 = b.min.x, x1 = b.max.x, y0 = b.min.y, y1 = b.max.y;
    switch (role) {
    case Role::MinXMaxY:
    case Role::MaxXMaxY:
    case Role::MinXMinY:
    case Role::MaxXMinY: {
        const double kx = (role == Role::MinXMaxY || role == Role::MinXMinY) ? b.min.x : b.max.x;
        const double ky = (role == Role::MinXMaxY || role == Role::MaxXMaxY) ? b.max.y : b.min.y;
        const double ox = kx == b.min.x ? b.max.x : b.min.x;
        const double oy = ky == b.min.y ? b.max.y : b.min.y;
        // Keeps the corner on the diagonal through the centre and leaves out the pointer's y: in a
        // box 10 by 4 from the origin, the max corner at x = 20 gets y = 2 + 15 * 2 / 5 = 8. A box
        // of zero width has no such slope.
        if (shift && kx != c.x)
            py = c.y + (px - c.x) * (ky - c.y) / (kx - c.x);
        x0 = px;
        y0 = py;
        x1 = ctrl ? 2 * c.x - px : ox;
        y1 = ctrl ? 2 * c.y - py : oy;
        break;
    }
    case Role::MinXEdge:
    case Role::MaxXEdge:
        scaleEdge(role == Role::MinXEdge, b.min.x, b.max.x, c.x, px, c.y, py, b.height(), shift, ctrl, x0, x1,
                  y0, y1);
        break;
    case Role::MinYEdge:
    case Role::MaxYEdge:
        scaleEdge(role == Role::MinYEdge, b.min.y, b.max.y, c.y, py, c.x, px, b.width(), shift, ctrl, y0, y1,
                  x0, x1);
        break;
    }
    // Normalised: a handle dragged across the opposite side never mirrors the objects.
    const double nw = std::fabs(x1 - x0), nh = std::fabs(y1 - y0);
    // Without extent there is nothing to divide by, so that axis keeps the factor 1 and is just
    // shifted.
    const double sx = b.width() != 0 ? nw / b.width() : 1.0;
    const double sy = b.height() != 0 ? nh / b.height() : 1.0;
    const KX::Vector nc((x0 + x1) / 2, (y0 + y1) / 2, c.z);
    // Old centre to the origin, scale, then on to the new centre. From 0..10 to 0..20 the factor
    // is 2 and the centre goes from 5 to 10, so x = 10 lands at (10 - 5) * 2 + 10 = 20.
    return KX::Matrix4::multiply(
        KX::Matrix4::translation(nc),
        KX::Matrix4::multiply(KX::Matrix4::scaling(KX::Vector(sx, sy, 1)),
                              KX::Matrix4::translation(KX::Vector(-c.x, -c.y, -c.z))));
}

KX::Matrix4 SelectionTransformItem::rotateFromCorner(const KX::BoundingBox& b, const QPointF& handleStart,
                                                     const QPointF& target, bool shift, bool ctrl)
{
    const KX::Vector c = b.center();
    const KX::Vector s(handleStart.x() - c.x, handleStart.y() - c.y, 0);
    const KX::Vector q(target.x() - c.x, target.y() - c.y, 0);
    const double d0 = s.length2D(), d1 = q.length2D();
    // The size follows the corner's distance from the centre unless Shift holds it; a corner that
    // started on the centre gives no ratio and keeps 1.
    const double k = d0 != 0 && !shift ? d1 / d0 : 1.0;
    double theta = directionOf(q) - directionOf(s);
    // pi/12 is 15 degrees: a turn of 50 degrees is 3.33 steps, rounds to 3 and gives 45.
    if (ctrl)
        theta = std::rint(theta * 12 / kPi) * kPi / 12;
    return aboutPoint(
        c, KX::Matrix4::multiply(KX::Matrix4::scaling(KX::Vector(k, k, 1)), KX::Matrix4::rotationZ(theta)));
}

KX::Matrix4 SelectionTransformItem::shearFromEdge(const KX::BoundingBox& b, Role role,
                                                  const QPointF& handleStart, const QPointF& target,
                                                  bool shift, bool ctrl)
{
    // v is what stays fixed: the centre with Ctrl, otherwise the switch moves it to the opposite
    // edge.
    KX::Vector v = b.center();
    const bool alongX = role == Role::MinXEdge || role == Role::MaxXEdge;
    double edge = 0;
    switch (role) {
    case Role::MaxXEdge:
        edge = b.max.x;
        if (!ctrl)
            v.x = b.min.x;
        break;
    case Role::MinXEdge:
        edge = b.min.x;
        if (!ctrl)
            v.x = b.max.x;
        break;
    case Role::MaxYEdge:
        edge = b.max.y;
        if (!ctrl)
            v.y = b.min.y;
        break;
    // MinYEdge is the role left, as dragHandle sends corners to rotateFromCorner.
    default:
        edge = b.min.y;
        if (!ctrl)
            v.y = b.max.y;
        break;
    }
    // Negative for a min edge, so that pulling it outwards still gives a stretch above 1: -12 /
    // -10 = 1.2.
    const double span = edge - (alongX ? v.x : v.y);
    // A box without extent across the edge has nothing to shear or stretch.
    if (span == 0)
        return KX::Matrix4();
    double stretch = 1.0, a = 0;
    if (alongX) {
        if (!shift)
            stretch = (target.x() - v.x) / span;
        a = (target.y() - handleStart.y()) / span;
        // The shear acts first, on unstretched x, which is why a is divided by the old span. With
        // x from 0 to 10 and the max edge handle going from (10, 2) to (12, 7), stretch is 1.2 and
        // a is 0.5: y gains 5 and x becomes 12, right at the target.
        return aboutPoint(v, KX::Matrix4::multiply(KX::Matrix4::scaling(KX::Vector(stretch, 1, 1)),
                                                   KX::Matrix4::shearY(a, 0)));
    }
    if (!shift)
        stretch = (target.y() - v.y) / span;
    a = (target.x() - handleStart.x()) / span;
    return aboutPoint(
        v, KX::Matrix4::multiply(KX::Matrix4::scaling(KX::Vector(1, stretch, 1)), KX::Matrix4::shearX(a, 0)));
}

} // namespace AnimationEditor

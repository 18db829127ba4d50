/*
 * Turns mouse drags on a corner handle into changes of the key frame at the playhead. A press
 * finds or inserts that key frame through the host and keeps its state; dragTo() derives the new
 * state from the kept one, so single moves don't add up, and the release applies the last position
 * and commits. The key index lives in the parent marker and is shared with it.
 */
#include "app/timeline/stage/keyframecorneritem.h"

#include "app/timeline/stage/keyframeitem.h"
#include "app/timeline/stage/keyframeitemhost.h"
#include "engine/geometry/kernel/matrix4.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <cmath>

namespace TimeLine {

namespace {

// The corner's window around the playhead, microseconds.
constexpr int64_t kCornerWindow = 10000;
// Half the frame's side, plus the half unit that centres -32768..32767 on 0.
constexpr double kHalfSide = 32767.5;

double directionAngle(const KX::KeyFrameState& state)
{
    return KeyFrameCornerItem::handleAngle(state.direction.x, state.direction.y);
}

} // namespace

KeyFrameCornerItem::KeyFrameCornerItem(KeyFrameItem* marker, int cornerIndex)
    : QGraphicsItem(marker), m_cornerIndex(cornerIndex)
{
    setFlag(ItemIsMovable);
    setFlag(ItemIsFocusable);
    setCursor(Qt::SizeAllCursor);
}

double KeyFrameCornerItem::handleAngle(double dx, double dy)
{
    // Signed zeros would matter otherwise: atan2(0.0, -0.0) is pi.
    return dx == 0.0 && dy == 0.0 ? 0.0 : std::atan2(dy, dx);
}

KeyFrameItem* KeyFrameCornerItem::marker() const
{
    return static_cast<KeyFrameItem*>(parentItem());
}

QRectF KeyFrameCornerItem::boundingRect() const
{
    // The painted square reaches 750 and half of the 100 wide pen adds 50, so 800 covers it.
    return QRectF(-800, -800, 1600, 1600);
}

void KeyFrameCornerItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(QPen(Qt::white, 100, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::green);
    painter->drawRect(QRectF(-750, -750, 1500, 1500));
}

void KeyFrameCornerItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    m_pressed = false;
    KeyFrameItem* owner = marker();
    KeyFrameItemHost* keyFramer = owner ? owner->keyFramer() : nullptr;
    if (!keyFramer || !keyFramer->keyFrameClip())
        return;
    // Parent coordinates, because the handle itself moves during the drag.
    m_pressPosition = mapToParent(event->pos());
    m_positionAtPress = pos();
    // Opened before the lookup, which may insert a key frame.
    keyFramer->beginKeyFrameChange();
    owner->keyIndex = keyFramer->keyFrameAtPlayhead(kCornerWindow, false);
    m_state = keyFramer->keyFrameState(owner->keyIndex);
    m_startAngle = handleAngle(m_positionAtPress.x() - m_state.point.x, m_positionAtPress.y() - m_state.point.y);
    m_lastChange = 0.0;
    m_turning = event->button() == Qt::RightButton;
    m_pressed = true;
}

void KeyFrameCornerItem::dragTo(const QPointF& pointer)
{
    KeyFrameItem* owner = marker();
    KeyFrameItemHost* keyFramer = owner->keyFramer();
    KX::KeyFrameState state = m_state;
    // Where the corner's centre belongs, keeping the offset at which it was grabbed.
    const QPointF c = m_positionAtPress + (pointer - m_pressPosition);
    const double dx = c.x() - state.point.x;
    const double dy = c.y() - state.point.y;
    if (m_turning) {
        double d = handleAngle(dx, dy) - m_startAngle;
        // Both angles lie in -pi..pi, so their difference is brought back there: from 3.0 to -3.0
        // gives -6.0, which becomes 0.28.
        if (d > M_PI)
            d -= 2.0 * M_PI;
        if (d < -M_PI)
            d += 2.0 * M_PI;
        // Across the half turn the rotation goes on winding instead of jumping back.
        if (d > m_lastChange + M_PI)
            m_state.rotation -= 2.0 * M_PI;
        else if (d < m_lastChange - M_PI)
            m_state.rotation += 2.0 * M_PI;
        // When d goes from 3.0 to -3.0 the base has gained 2 pi, so the turn moves on from 3.0 to
        // 3.28.
        state.rotation = m_state.rotation + d;
        m_lastChange = d;
    } else {
        double theta = state.rotation;
        if (keyFramer->rotateAlongPath())
            theta += directionAngle(state);
        // Turning the offset back by the frame's angle gives the scale along the frame's own axes.
        const KX::Vector u = KX::Matrix4::rotationZ(-theta).map(KX::Vector(dx, dy, 0.0));
        double sx = (u.x + 0.5) / kHalfSide;
        double sy = (u.y + 0.5) / kHalfSide;
        // Corners 0 and 1 lie on the negative side: at x -32768 the quotient is -1, and the sign
        // change gives scale 1. A corner pulled across the location yields a negative scale.
        if (m_cornerIndex == 0 || m_cornerIndex == 1)
            sx = -sx;
        if (m_cornerIndex == 1 || m_cornerIndex == 2)
            sy = -sy;
        state.scale = KX::Vector(sx, sy, 1.0, state.scale.colour, state.scale.flags);
    }
    keyFramer->setKeyFrame(owner->keyIndex, state);
}

void KeyFrameCornerItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    if (m_pressed)
        dragTo(mapToParent(event->pos()));
}

void KeyFrameCornerItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    if (!m_pressed)
        return;
    m_pressed = false;
    dragTo(mapToParent(event->pos()));
    marker()->keyFramer()->commitKeyFrameChange(
        QCoreApplication::translate("TimeLine::KeyFramerWidget", "Move Key Frame Corner"));
}

void KeyFrameCornerItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    // The right button turns the frame: no menu.
    event->accept();
}

} // namespace TimeLine

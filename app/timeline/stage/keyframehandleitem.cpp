/*
 * Lets the user drag a key frame's diamond on the motion path and opens its menu. A left press
 * opens a change and stores the key frame, each move passes the host the whole way since the
 * press, and the release passes it once more and commits. The host does the changing; this item
 * keeps just its index and whether a drag runs.
 */
#include "app/timeline/stage/keyframehandleitem.h"

#include "app/timeline/stage/keyframeitemhost.h"
#include "engine/geometry/kernel/vector.h"

#include <QCoreApplication>
#include <QGraphicsSceneContextMenuEvent>
#include <QBrush>
#include <QGraphicsSceneMouseEvent>
#include <QPen>

namespace TimeLine {

KX::Vector KeyFrameHandleItem::dragOffset(const QGraphicsItem& item, const QGraphicsSceneMouseEvent& event)
{
    const QGraphicsItem* parent = item.parentItem();
    const QPointF now = parent ? parent->mapFromScene(event.scenePos()) : event.scenePos();
    // Both points go through the same mapping at the time of the call, so a shift of the item
    // itself during the drag doesn't enter the result.
    const QPointF down = parent ? parent->mapFromScene(event.buttonDownScenePos(Qt::LeftButton))
                                : event.buttonDownScenePos(Qt::LeftButton);
    return KX::Vector(now.x() - down.x(), now.y() - down.y(), 0.0);
}

KeyFrameHandleItem::KeyFrameHandleItem(KeyFrameItemHost* keyFramer, int keyIndex)
    : m_keyFramer(keyFramer), m_keyIndex(keyIndex)
{
    setFlag(ItemIsMovable);
    setPolygon(QPolygonF() << QPointF(0, 1000) << QPointF(1000, 0) << QPointF(0, -1000) << QPointF(-1000, 0));
    setBrush(QColor(150, 120, 0));
}

void KeyFrameHandleItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    // Cleared first, so that a press refused below leaves the following moves and the release
    // without effect.
    m_dragging = false;
    // The right button opens the menu; it moves nothing.
    if (event->button() != Qt::LeftButton || !m_keyFramer || !m_keyFramer->keyFrameClip())
        return;
    m_keyFramer->beginKeyFrameChange();
    m_keyFramer->seekToKeyFrame(m_keyIndex);
    m_keyFramer->storeKeyFrame(m_keyIndex);
    m_dragging = true;
}

void KeyFrameHandleItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    if (m_dragging)
        m_keyFramer->moveKeyFrameBy(m_keyIndex, dragOffset(*this, *event));
}

void KeyFrameHandleItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    if (!m_dragging)
        return;
    m_dragging = false;
    m_keyFramer->moveKeyFrameBy(m_keyIndex, dragOffset(*this, *event));
    m_keyFramer->commitKeyFrameChange(QCoreApplication::translate("TimeLine::KeyFramerWidget", "Move Key Frame"));
}

void KeyFrameHandleItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    event->accept();
    if (m_keyFramer)
        m_keyFramer->keyFrameMenu(m_keyIndex, event->screenPos());
}

} // namespace TimeLine

/*
 * Lets the user drag one end of a key frame's tangent. A left press opens a change and stores the
 * key frame, moves send the host the offset since the press together with the side, in or out, and
 * the release sends the last offset and commits. The item doesn't place itself; the host does
 * that.
 */
#include "app/timeline/stage/keyframetangentitem.h"

#include "app/timeline/stage/keyframehandleitem.h"
#include "app/timeline/stage/keyframeitemhost.h"
#include "engine/geometry/kernel/vector.h"

#include <QCoreApplication>
#include <QBrush>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace TimeLine {

KeyFrameTangentItem::KeyFrameTangentItem(KeyFrameItemHost* keyFramer, int keyIndex, bool in)
    : m_keyFramer(keyFramer), m_keyIndex(keyIndex), m_in(in)
{
    setFlag(ItemIsMovable);
    // Centred on the item's origin, so its position is the point the handle stands for.
    setRect(-500, -500, 1000, 1000);
    QPen pen(Qt::white);
    pen.setCosmetic(true);
    pen.setWidth(0);
    setPen(pen);
    setBrush(QColor(150, 120, 0));
}

void KeyFrameTangentItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    QGraphicsEllipseItem::paint(painter, option, widget);
}

void KeyFrameTangentItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    // A refused press must not leave an earlier drag running.
    m_dragging = false;
    // Left only, as dragOffset() measures from where the left button went down.
    if (event->button() != Qt::LeftButton || !m_keyFramer || !m_keyFramer->keyFrameClip())
        return;
    m_keyFramer->beginKeyFrameChange();
    m_keyFramer->storeKeyFrame(m_keyIndex);
    m_dragging = true;
}

void KeyFrameTangentItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    if (m_dragging)
        m_keyFramer->moveTangentBy(m_keyIndex, m_in, KeyFrameHandleItem::dragOffset(*this, *event));
}

void KeyFrameTangentItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    if (!m_dragging)
        return;
    m_dragging = false;
    m_keyFramer->moveTangentBy(m_keyIndex, m_in, KeyFrameHandleItem::dragOffset(*this, *event));
    m_keyFramer->commitKeyFrameChange(
        QCoreApplication::translate("TimeLine::KeyFramerWidget", "Move Key Frame Tangent"));
}

} // namespace TimeLine

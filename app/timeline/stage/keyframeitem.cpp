/*
 * Draws the clip's frame as a movable outline with its rendered content and four corner handles.
 * setKeyFrame() carries the full frame's corners through the key frame's transform to place
 * outline and handles. A press finds or inserts the key frame at the playhead and stores it; moves
 * then hand the host the whole offset since the press, and the release commits. keyIndex is shared
 * with the corner handles.
 */
#include "app/timeline/stage/keyframeitem.h"

#include "app/showtree/showfileitempainter.h"
#include "app/timeline/stage/keyframecorneritem.h"
#include "app/timeline/stage/keyframeitemhost.h"
#include "engine/effects/keyframetrack.h"
#include "engine/geometry/frames/frame.h"
#include "engine/model/timeline/trackitem.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"

#include <QCoreApplication>
#include <QBrush>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

namespace TimeLine {

namespace {

// The full frame, in the order the corners are numbered.
const QPointF kFrameCorners[4] = {{-32768, 32767}, {-32768, -32768}, {32767, -32768}, {32767, 32767}};

} // namespace

KeyFrameItem::KeyFrameItem(KeyFrameItemHost* keyFramer) : m_keyFramer(keyFramer)
{
    setFlag(ItemIsMovable);
    setPolygon(QPolygonF() << kFrameCorners[0] << kFrameCorners[1] << kFrameCorners[2] << kFrameCorners[3]);
    QPen pen(Qt::white);
    // A cosmetic pen keeps its width on screen, whatever the zoom over these large coordinates.
    pen.setCosmetic(true);
    pen.setWidth(0);
    setPen(pen);
    setBrush(QColor(100, 100, 100, 50));
    for (int i = 0; i < 4; ++i) {
        // The corners are child items: this item deletes them, and the array just refers to them.
        m_corners[size_t(i)] = new KeyFrameCornerItem(this, i);
        m_corners[size_t(i)]->setPos(kFrameCorners[i]);
    }
}

void KeyFrameItem::setKeyFrame(bool rotateAlongPath, const KX::KeyFrameState& state)
{
    const KX::Matrix4 m = KX::KeyFrameTrack::composeTransform(state, rotateAlongPath);
    QPolygonF outline;
    for (const QPointF& corner : kFrameCorners) {
        const KX::Vector p = m.map(KX::Vector(corner.x(), corner.y(), 0.0));
        outline << QPointF(p.x, p.y);
    }
    setPolygon(outline);
    for (int i = 0; i < 4; ++i)
        m_corners[size_t(i)]->setPos(outline[i]);
}

void KeyFrameItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawPolygon(polygon());
    const KX::TrackItem* clip = m_keyFramer ? m_keyFramer->keyFrameClip() : nullptr;
    if (!clip)
        return;
    // The clip applies its own key frames: its content lands inside the outline.
    KX::Frame frame;
    clip->render(frame, time, KX::RenderSettings(), KX::RenderContext());
    ShowFileItemPainter itemPainter;
    // QRect counts its last point in: the width is 32766 + 32768 + 1 = 65535, and the height of
    // -65535 runs from y 32767 down to -32768.
    itemPainter.paintItemInRect(&frame, painter, QRect(QPoint(-32768, 32767), QPoint(32766, -32769)));
}

void KeyFrameItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    m_pressed = false;
    if (!m_keyFramer || !m_keyFramer->keyFrameClip())
        return;
    // Item coordinates serve here, since a drag changes the polygon and not the item's position.
    m_pressPosition = event->pos();
    m_keyFramer->beginKeyFrameChange();
    // The playhead moves onto the key frame found, unlike after a press on a corner.
    keyIndex = m_keyFramer->keyFrameAtPlayhead(m_keyFramer->pickDuration(), true);
    m_keyFramer->storeKeyFrame(keyIndex);
    m_pressed = true;
}

void KeyFrameItem::moveTo(const QPointF& at)
{
    const QPointF d = at - m_pressPosition;
    m_keyFramer->moveKeyFrameBy(keyIndex, KX::Vector(d.x(), d.y(), 0.0));
}

void KeyFrameItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    if (m_pressed)
        moveTo(event->pos());
}

void KeyFrameItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    if (!m_pressed)
        return;
    m_pressed = false;
    moveTo(event->pos());
    m_keyFramer->commitKeyFrameChange(QCoreApplication::translate("TimeLine::KeyFramerWidget", "Move Key Frame"));
}

} // namespace TimeLine

#pragma once

#include <QGraphicsPolygonItem>
#include <QPointF>

namespace KX {
struct Vector;
} // namespace KX

namespace TimeLine {

class KeyFrameItemHost;

// The diamond of one key frame on the motion path: a left drag moves that key frame, the
// context menu removes it. Its children are the two tangent lines and the two tangent handles.
class KeyFrameHandleItem : public QGraphicsPolygonItem
{
  public:
    KeyFrameHandleItem(KeyFrameItemHost* keyFramer, int keyIndex);

    int32_t keyIndex() const { return m_keyIndex; }
    // The pointer's way since the left button went down, in the item's parent's coordinates,
    // with z 0.
    static KX::Vector dragOffset(const QGraphicsItem& item, const QGraphicsSceneMouseEvent& event);

  protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;

  private:
    KeyFrameItemHost* m_keyFramer;
    int32_t m_keyIndex;
    bool m_dragging = false;
};

} // namespace TimeLine

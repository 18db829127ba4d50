#pragma once

#include <QGraphicsEllipseItem>

namespace TimeLine {

class KeyFrameItemHost;

// The in or out tangent handle of a key frame: dragging it bends the path through the key
// frame, the other handle mirrored through it.
class KeyFrameTangentItem : public QGraphicsEllipseItem
{
  public:
    KeyFrameTangentItem(KeyFrameItemHost* keyFramer, int keyIndex, bool in);

    int32_t keyIndex() const { return m_keyIndex; }
    bool in() const { return m_in; }

  protected:
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

  private:
    KeyFrameItemHost* m_keyFramer;
    int32_t m_keyIndex;
    bool m_in;
    bool m_dragging = false;
};

} // namespace TimeLine

#pragma once

#include "engine/effects/keyframestate.h"

#include <QGraphicsItem>
#include <QPointF>

namespace TimeLine {

class KeyFrameItem;

// A handle on one corner of the marker: a left drag scales the key frame at the playhead about
// its location so that the corner follows the pointer, a right drag turns it.
class KeyFrameCornerItem : public QGraphicsItem
{
  public:
    KeyFrameCornerItem(KeyFrameItem* marker, int cornerIndex);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    int32_t cornerIndex() const { return m_cornerIndex; }
    // The angle of the offset; 0 only when both parts are 0.
    static double handleAngle(double dx, double dy);

  protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;

  private:
    KeyFrameItem* marker() const;
    void dragTo(const QPointF& pointer);

    int32_t m_cornerIndex;
    QPointF m_pressPosition;
    QPointF m_positionAtPress;
    KX::KeyFrameState m_state;
    double m_startAngle = 0;
    double m_lastChange = 0;
    bool m_turning = false;
    bool m_pressed = false;
};

} // namespace TimeLine

#pragma once

#include <QGraphicsLineItem>

namespace AnimationEditor {

// A construction guide: a line from a point in one direction, long enough to leave the drawing.
class RayItem : public QGraphicsLineItem
{
  public:
    RayItem();
    // `angle` in radians from +x towards +y.
    void setRay(const QPointF& origin, double angle);
};

} // namespace AnimationEditor

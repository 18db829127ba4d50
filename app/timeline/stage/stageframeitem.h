#pragma once

#include <QGraphicsItem>

namespace TimeLine {

class TimeLineScene;

// Paints the scene's act at the host's playhead into the laser field, rendered anew on every
// paint so that the stage follows the clock with a plain repaint.
class StageFrameItem : public QGraphicsItem
{
  public:
    explicit StageFrameItem(const TimeLineScene& scene);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  private:
    const TimeLineScene& m_scene;
};

} // namespace TimeLine

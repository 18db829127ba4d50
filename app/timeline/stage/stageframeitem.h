#pragma once

#include <QGraphicsItem>

#include <cstdint>
#include <memory>

namespace KX {
class Frame;
class ProjectionBus;
} // namespace KX

namespace TimeLine {

class TimeLineScene;

// Paints the scene's act at the host's playhead flat into the laser field where the view has no
// OpenGL (the preview draws the show there otherwise). A paint renders the frame anew unless
// the display tick just rendered it for the same time and bus; the tick asks it whether the
// frame changed at all.
class StageFrameItem : public QGraphicsItem
{
  public:
    explicit StageFrameItem(const TimeLineScene& scene);
    ~StageFrameItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // The display tick moved the playhead to `time`: false when the frame there is empty and so
    // was the one last painted (nothing to repaint). Otherwise the frame is kept for the paint.
    bool frameChangesAt(int64_t time);
    // The tree changed: a kept frame may be stale or refer to what is gone.
    void dropPreparedFrame();

  private:
    std::unique_ptr<KX::Frame> render(int64_t time, KX::ProjectionBus* bus) const;

    const TimeLineScene& m_scene;
    std::unique_ptr<KX::Frame> m_prepared;
    int64_t m_preparedTime = 0;
    KX::ProjectionBus* m_preparedBus = nullptr;
    bool m_painted = false;
    bool m_paintedEmpty = false;
};

} // namespace TimeLine

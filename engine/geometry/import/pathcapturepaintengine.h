#pragma once

#include <QPaintEngine>

class QBrush;
class QGradient;
class QPainterPath;

namespace KX {

class FramePainter;
class PathCapturePaintDevice;

// The paint engine of PathCapturePaintDevice: fills become closed outline paths, thin or
// cosmetic pens their centre line, thick pens the outline of the stroked area; solid colours
// become node colours (black turned white, since black draws nothing on a laser) and gradients
// gradient fills. One shared instance serves every device; it keeps no state of its own.
class PathCapturePaintEngine : public QPaintEngine
{
  public:
    static PathCapturePaintEngine* instance();

    bool begin(QPaintDevice* device) override;
    bool end() override;
    void updateState(const QPaintEngineState& state) override;
    void drawPath(const QPainterPath& path) override;
    void drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) override;
    using QPaintEngine::drawPolygon;
    void drawPoints(const QPointF* points, int pointCount) override;
    using QPaintEngine::drawPoints;
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override;
    void drawImage(const QRectF& r, const QImage& pm, const QRectF& sr,
                   Qt::ImageConversionFlags flags) override;
    void drawTiledPixmap(const QRectF& r, const QPixmap& pixmap, const QPointF& s) override;
    Type type() const override;

  private:
    PathCapturePaintEngine();

    // The painter's transformation followed by the device square to frame mapping.
    QPointF map(const PathCapturePaintDevice& device, const QPointF& p) const;
    void convert(PathCapturePaintDevice& device, const QPainterPath& path, const QBrush& brush, bool filled);
    void setGradient(PathCapturePaintDevice& device, FramePainter& painter, const QGradient& gradient,
                     const QRectF& bounds);
};

} // namespace KX

#pragma once

#include <QPaintDevice>

namespace KX {

class Frame;
class Layer;

// A paint device that rasterises nothing: whatever a QPainter draws on it (the SVG renderer's
// fills and strokes) arrives at PathCapturePaintEngine as painter paths and is turned into
// vector objects in the frame. The device square 0..65536 maps onto the frame square, y up;
// the aspect ratio shrinks one axis. Each captured path lies one z above the one before.
class PathCapturePaintDevice : public QPaintDevice
{
  public:
    PathCapturePaintDevice(Frame* frame, Layer* layer);
    ~PathCapturePaintDevice() override;

    // a >= 1: full width, 1/a of the height; a < 1: a of the width, full height. A ratio that
    // is not a positive finite number counts as 1.
    void setAspectRatio(double a);

    Frame* frame() const { return m_frame; }
    Layer* layer() const { return m_layer; }
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    // The z of the next captured path; counts up by one per path.
    double takeNextZ() { return m_nextZ++; }
    double nextZ() const { return m_nextZ; }

    int devType() const override;
    QPaintEngine* paintEngine() const override;

  protected:
    int metric(PaintDeviceMetric metric) const override;

  private:
    Frame* m_frame;
    Layer* m_layer;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    double m_nextZ = 0.0;
};

} // namespace KX

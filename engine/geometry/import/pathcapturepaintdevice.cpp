/*
 * Presents the frame to QPainter as a square of 65536 by 65536 units and sends the drawing to the
 * capture engine. That engine is shared, so what belongs to one capture (frame, layer, scale, next
 * z) is kept in the device.
 */
#include "engine/geometry/import/pathcapturepaintdevice.h"

#include "engine/geometry/import/pathcapturepaintengine.h"

#include <cmath>

namespace KX {

PathCapturePaintDevice::PathCapturePaintDevice(Frame* frame, Layer* layer) : m_frame(frame), m_layer(layer) {}

PathCapturePaintDevice::~PathCapturePaintDevice() = default;

void PathCapturePaintDevice::setAspectRatio(double a)
{
    // Written as !(a > 0.0) so that NaN is caught too.
    if (!(a > 0.0) || !std::isfinite(a))
        a = 1.0;
    if (a >= 1.0) {
        m_scaleX = 1.0;
        m_scaleY = 1.0 / a;
    } else {
        m_scaleX = a;
        m_scaleY = 1.0;
    }
}

int PathCapturePaintDevice::devType() const
{
    return 0;
}

QPaintEngine* PathCapturePaintDevice::paintEngine() const
{
    return PathCapturePaintEngine::instance();
}

int PathCapturePaintDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
    case PdmHeight:
        return 65536;
    // Agrees with the resolution: 65536 / 7927 * 25.4 is 209.99 mm, cut to whole millimetres.
    case PdmWidthMM:
    case PdmHeightMM:
        return 209;
    case PdmNumColors:
        return 16777216;
    case PdmDepth:
        return 24;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 7927;
    // A pixel ratio of 0 would divide by zero inside QPainter: the device draws at ratio 1.
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    default:
        return 0;
    }
}

} // namespace KX

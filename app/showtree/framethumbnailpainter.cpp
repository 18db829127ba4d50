/*
 * Paints a frame into a small rectangle by acting as the surface its objects draw on. The static
 * paint sets up a painter transform from frame units to the rectangle, then lets each visible
 * object call back into the draw methods. Those pass frame coordinates straight to the painter and
 * set their own pens, so none depends on the pen left by the call before.
 */
#include "app/showtree/framethumbnailpainter.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/kernel/vector.h"
#include "engine/output/render/rendersettings.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

QPointF point(const KX::Vector& v)
{
    return QPointF(v.x, v.y);
}

QPen strokePen(const KX::Vector& from, const KX::Vector& to)
{
    QPen pen;
    if (from.colour == to.colour) {
        pen = QPen(QColor::fromRgba(from.colour));
    } else {
        QLinearGradient gradient(point(from), point(to));
        gradient.setColorAt(0.0, QColor::fromRgba(from.colour));
        gradient.setColorAt(1.0, QColor::fromRgba(to.colour));
        pen = QPen(QBrush(gradient), 0.0);
    }
    // Width 0 is a cosmetic pen, one pixel at any scale. A width of 1 would shrink with the
    // transform, to about 0.0015 pixel in a thumbnail 100 pixels wide.
    pen.setWidthF(0.0);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::BevelJoin);
    return pen;
}

} // namespace

void FrameThumbnailPainter::paint(const KX::Frame& frame, QPainter& painter, const QRect& rect)
{
    painter.save();
    painter.fillRect(rect, Qt::black);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    // Set before the transform, as the rectangle is in the caller's coordinates; intersecting
    // keeps a clip the caller already has.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.translate(rect.topLeft());
    painter.scale((rect.width()) / 65535.0, (rect.height()) / -65535.0);
    // The last transform set is the first applied to a point. So x -32768 becomes 0, the left
    // edge, and 32767 becomes 65535, scaled to the full width. The negative y scale turns y up:
    // 32767 lands on the top edge and -32768 on the bottom.
    painter.translate(32768.0, -32767.0);
    FrameThumbnailPainter paintable(painter);
    const KX::RenderSettings settings;
    const KX::BoundingBox everything;
    const std::unique_ptr<KX::Frame> visible = frame.visibleObjectsFrame();
    // Without a visible frame the thumbnail stays black.
    if (visible) {
        for (const KX::LaserObject* object : visible->objects())
            object->paint(settings, paintable, everything);
    }
    painter.restore();
}

void FrameThumbnailPainter::drawAccent(const KX::Vector& at, double intensity)
{
    // The root makes the dot's area grow with intensity: 1 gives a radius of 200 frame units, 0.25
    // gives 100, and a negative value gives 0.
    const double r = std::sqrt(std::max(0.0, intensity)) * 200.0;
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(QColor::fromRgba(at.colour));
    m_painter.drawEllipse(QRectF(at.x - r, at.y - r, 2 * r, 2 * r));
    // The curves are drawn as paths, which a brush left set would fill.
    m_painter.setBrush(Qt::NoBrush);
}

void FrameThumbnailPainter::drawLine(const KX::Vector& from, const KX::Vector& to, const KX::GradientFill*)
{
    m_painter.setPen(strokePen(from, to));
    m_painter.drawLine(point(from), point(to));
}

void FrameThumbnailPainter::drawQuadratic(const KX::Vector& from, const KX::Vector& control,
                                          const KX::Vector& to, const KX::GradientFill*)
{
    QPainterPath path(point(from));
    path.quadTo(point(control), point(to));
    // The gradient runs along the straight line between the end points, not along the curve.
    m_painter.setPen(strokePen(from, to));
    m_painter.drawPath(path);
}

void FrameThumbnailPainter::drawCubic(const KX::Vector& from, const KX::Vector& control1,
                                      const KX::Vector& control2, const KX::Vector& to,
                                      const KX::GradientFill*)
{
    QPainterPath path(point(from));
    path.cubicTo(point(control1), point(control2), point(to));
    m_painter.setPen(strokePen(from, to));
    m_painter.drawPath(path);
}

/*
 * Receives QPainter's drawing as painter paths and replays them through a FramePainter into the
 * device's frame. drawPath decides from pen and brush whether a shape becomes a centre line, a
 * filled area, a filled stroke outline or both of the last two. convert then maps each path
 * element to frame coordinates, with setGradient supplying gradient brushes. Pen, brush and
 * transform are read from the painter's state at each call, so the engine keeps no drawing state
 * of its own.
 */
#include "engine/geometry/import/pathcapturepaintengine.h"

#include "engine/geometry/kernel/colorstop.h"
#include "engine/geometry/frames/framepainter.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/geometry/import/pathcapturepaintdevice.h"
#include "engine/geometry/kernel/vector.h"

#include <QPainterPath>
#include <QPainterPathStroker>

#include <cmath>
#include <vector>

namespace KX {

namespace {

// A pen narrower than 655.35 frame units draws its centre line.
constexpr double ThinPenLimitSquared = 429483.62250000006;

} // namespace

// One engine serves all capture devices, so anything that differs between captures has to come
// from the current paint device.
PathCapturePaintEngine* PathCapturePaintEngine::instance()
{
    static PathCapturePaintEngine engine;
    return &engine;
}

// Claiming all features makes QPainter hand shapes over without emulating parts of them first.
// Points therefore arrive untransformed, and map has to apply the transform.
PathCapturePaintEngine::PathCapturePaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

bool PathCapturePaintEngine::begin(QPaintDevice*)
{
    return true;
}

bool PathCapturePaintEngine::end()
{
    return true;
}

// Nothing to store, as drawPath reads the current state itself.
void PathCapturePaintEngine::updateState(const QPaintEngineState&) {}

QPaintEngine::Type PathCapturePaintEngine::type() const
{
    return QPaintEngine::User;
}

// Applies the painter's transform, then centres, scales and flips y. At scale 1, x 0 gives -32768
// and y 0 gives 32767. Device position 32767.5 lands on -0.5 at any scale, so an aspect ratio
// shrinks the picture about its centre.
QPointF PathCapturePaintEngine::map(const PathCapturePaintDevice& device, const QPointF& p) const
{
    const QPointF q = state->transform().map(p);
    const double sx = device.scaleX(), sy = device.scaleY();
    return QPointF(sx * q.x() - 32767.5 * sx - 0.5, -sy * q.y() + 32767.5 * sy - 0.5);
}

void PathCapturePaintEngine::drawPath(const QPainterPath& path)
{
    auto* device = dynamic_cast<PathCapturePaintDevice*>(paintDevice());
    if (!device || !state)
        return;
    const QPen pen = state->pen();
    const QBrush brush = state->brush();

    // The pen's width in frame units: (0, width) through the mapping, translation cancelled.
    const QPointF a = map(*device, QPointF(0, 0));
    const QPointF b = map(*device, QPointF(0, pen.widthF()));
    // Subtracting the mapped origin leaves only the scaled width. It is measured along the pen's y
    // direction, so under uneven scaling the y scale decides.
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double width2 = dx * dx + dy * dy;

    // A cosmetic or thin pen draws the path itself as an open line and ends here, so the brush is
    // not used. The limit is 655.35 squared: at scale 1 a pen of 600 gives a line, one of 700 goes
    // on to the stroker.
    if (pen.style() != Qt::NoPen && (pen.isCosmetic() || width2 < ThinPenLimitSquared)) {
        const QBrush lineBrush = pen.brush().style() == Qt::NoBrush ? QBrush(pen.color()) : pen.brush();
        convert(*device, path, lineBrush, false);
        return;
    }
    // The fill goes first and so takes the lower z; the stroke outline lies one above it.
    if (brush.style() != Qt::NoBrush)
        convert(*device, path, brush, true);
    if (pen.style() != Qt::NoPen) {
        QPainterPathStroker stroker;
        if (pen.style() == Qt::CustomDashLine)
            stroker.setDashPattern(pen.dashPattern());
        else
            stroker.setDashPattern(pen.style());
        stroker.setCapStyle(pen.capStyle());
        stroker.setDashOffset(pen.dashOffset());
        stroker.setJoinStyle(pen.joinStyle());
        stroker.setMiterLimit(pen.miterLimit());
        // The stroker works in the path's own coordinates with the unmapped width, because convert
        // maps the finished outline. Mapping the width here would scale it twice.
        stroker.setWidth(pen.widthF());
        convert(*device, stroker.createStroke(path), pen.brush(), true);
    }
}

void PathCapturePaintEngine::convert(PathCapturePaintDevice& device, const QPainterPath& path,
                                     const QBrush& brush, bool filled)
{
    if (path.isEmpty())
        return;
    int red = brush.color().red(), green = brush.color().green(), blue = brush.color().blue();
    // Exact black is drawn as white; (1, 0, 0) stays as it is. Gradient stops do not pass through
    // this change.
    if (red == 0 && green == 0 && blue == 0)
        red = green = blue = 255;

    FramePainter painter(device.frame(), device.layer());
    switch (brush.style()) {
    case Qt::LinearGradientPattern:
    case Qt::RadialGradientPattern:
    case Qt::ConicalGradientPattern:
        if (brush.gradient())
            setGradient(device, painter, *brush.gradient(), path.boundingRect());
        break;
    case Qt::NoBrush:
        // Returns before takeNextZ, so a shape that draws nothing uses up no z.
        return;
    case Qt::TexturePattern:
        break;
    default:
        painter.setOptions(red, green, blue, brush.color().alpha());
        break;
    }
    painter.setZ(device.takeNextZ());

    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF p = map(device, QPointF(e.x, e.y));
        switch (e.type) {
        case QPainterPath::MoveToElement:
            // A new subpath begins, so the one before it is closed first; the last one is closed
            // after the loop.
            if (filled)
                painter.closePath();
            painter.moveTo(p.x(), p.y());
            break;
        case QPainterPath::LineToElement:
            painter.lineTo(red, green, blue, p.x(), p.y());
            break;
        // QPainterPath stores a cubic as three elements: this one is the first control point, the
        // next two are the second control point and the end. Skipping 2 here and 1 in the loop
        // header moves to the element after the curve.
        case QPainterPath::CurveToElement: {
            if (i + 2 >= count)
                return;
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            const QPointF q2 = map(device, QPointF(c2.x, c2.y));
            const QPointF q3 = map(device, QPointF(end.x, end.y));
            painter.curveTo(red, green, blue, p.x(), p.y(), q2.x(), q2.y(), q3.x(), q3.y());
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    if (filled)
        painter.closePath();
}

// Describes the gradient to the painter as a line from start to end in frame coordinates, plus
// stops, mode and spread. A gradient type not handled here returns before anything is set.
void PathCapturePaintEngine::setGradient(PathCapturePaintDevice& device, FramePainter& painter,
                                         const QGradient& gradient, const QRectF& bounds)
{
    std::vector<ColorStop> stops;
    for (const QGradientStop& s : gradient.stops())
        stops.push_back(ColorStop{s.first, static_cast<uint32_t>(s.second.rgba())});

    // Gradients in bounding-box units (as SVG's objectBoundingBox) are laid on the path's box.
    const bool boxUnits = gradient.coordinateMode() == QGradient::ObjectBoundingMode;
    auto place = [&](const QPointF& p) {
        // In box units 0 to 1 spans the path's bounds: with x 100 and width 200, 0.25 becomes 150.
        // The result is still in path coordinates and goes through the same mapping as the path.
        const QPointF q =
            boxUnits ? QPointF(bounds.x() + p.x() * bounds.width(), bounds.y() + p.y() * bounds.height()) : p;
        const QPointF m = map(device, q);
        return Vector(m.x(), m.y());
    };

    Vector start, end;
    int32_t mode;
    switch (gradient.type()) {
    case QGradient::LinearGradient: {
        const auto& g = static_cast<const QLinearGradient&>(gradient);
        start = place(g.start());
        end = place(g.finalStop());
        mode = GradientFill::Linear;
        break;
    }
    case QGradient::RadialGradient: {
        const auto& g = static_cast<const QRadialGradient&>(gradient);
        start = place(g.center());
        // The line runs from the centre to a point one radius away in y, so its length carries the
        // radius. The focal point is not passed on.
        end = place(g.center() + QPointF(0, g.radius()));
        mode = GradientFill::Radial;
        break;
    }
    case QGradient::ConicalGradient: {
        const auto& g = static_cast<const QConicalGradient&>(gradient);
        const double a = g.angle();
        start = place(g.center());
        end = place(g.center() + QPointF(100.0 * std::sin(a), 100.0 * std::cos(a)));
        mode = GradientFill::Angular;
        break;
    }
    default:
        return;
    }
    // Pad stands unless the gradient asks for repeat or reflect.
    int32_t spread = GradientFill::Pad;
    if (gradient.spread() == QGradient::RepeatSpread)
        spread = GradientFill::Repeat;
    else if (gradient.spread() == QGradient::ReflectSpread)
        spread = GradientFill::Reflect;
    painter.setGradientLine(start, end, stops, mode, spread);
}

void PathCapturePaintEngine::drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode)
{
    // Fewer than two points make no segment, so nothing is drawn and no z is used.
    if (pointCount < 2)
        return;
    QPainterPath path(points[0]);
    for (int i = 1; i < pointCount; ++i)
        path.lineTo(points[i]);
    drawPath(path);
}

// Single points, pixmaps and images have no path to capture; the empty bodies from here on drop
// them.
void PathCapturePaintEngine::drawPoints(const QPointF*, int) {}

void PathCapturePaintEngine::drawPixmap(const QRectF&, const QPixmap&, const QRectF&) {}

void PathCapturePaintEngine::drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags)
{
}

void PathCapturePaintEngine::drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) {}

} // namespace KX

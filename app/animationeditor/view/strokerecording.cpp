/*
 * Paints through a QPainter and, between startRecording and stopRecording, also appends each
 * operation to one list that replay walks from front to back. Pens and brushes are kept as entries
 * of their own, so a shape gets its look from the entries before it and the order must stay as it
 * was. strokePath alone may paint differently while recording, since it can swap a stroke for a
 * filled outline.
 */
#include "app/animationeditor/view/strokerecording.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace AnimationEditor {

// Also ends a recording under way: a stopRecording that follows finds nothing running and does not
// mark the empty list complete.
void StrokeRecording::clear()
{
    m_calls.clear();
    m_recording = false;
    m_complete = false;
}

void StrokeRecording::startRecording()
{
    m_calls.clear();
    m_recording = true;
    m_complete = false;
}

void StrokeRecording::stopRecording()
{
    // A paint that was not recorded leaves the last recording as it was.
    if (!m_recording)
        return;
    m_complete = true;
    m_recording = false;
}

void StrokeRecording::setPen(QPainter& painter, const QPen& pen)
{
    painter.setPen(pen);
    if (m_recording)
        m_calls.push_back({Kind::Pen, pen, {}, {}, {}});
}

void StrokeRecording::setBrush(QPainter& painter, const QBrush& brush)
{
    painter.setBrush(brush);
    if (m_recording)
        m_calls.push_back({Kind::Brush, {}, brush, {}, {}});
}

void StrokeRecording::drawLine(QPainter& painter, const QLineF& line)
{
    painter.drawLine(line);
    if (m_recording)
        m_calls.push_back({Kind::Line, {}, {}, {}, line});
}

void StrokeRecording::drawPoint(QPainter& painter, const QPointF& point)
{
    painter.drawPoint(point);
    if (m_recording)
        m_calls.push_back({Kind::Point, {}, {}, {}, QLineF(point, point)});
}

void StrokeRecording::drawEllipse(QPainter& painter, const QPointF& centre, double rx, double ry)
{
    painter.drawEllipse(centre, rx, ry);
    // Centre and radii share the one line field: centre (10, 20) with radii 3 and 4 is kept as the
    // line (10, 20)-(3, 4), and replay reads the radii back from x2 and y2.
    if (m_recording)
        m_calls.push_back({Kind::Ellipse, {}, {}, {}, QLineF(centre, QPointF(rx, ry))});
}

void StrokeRecording::strokePath(QPainter& painter, const QPainterPath& path, const QPen& pen)
{
    // Without a recording nobody would reuse an outline, so none is computed.
    if (!m_recording) {
        painter.strokePath(path, pen);
        return;
    }
    if (!outlineFillsAlike(painter, path, pen)) {
        painter.strokePath(path, pen);
        m_calls.push_back({Kind::Stroke, pen, {}, path, {}});
        return;
    }
    // The stroker starts with its own defaults, so each pen property that shapes the outline is
    // copied. Dashes need no copy: outlineFillsAlike lets only solid pens through.
    QPainterPathStroker stroker;
    stroker.setWidth(pen.widthF());
    stroker.setCapStyle(pen.capStyle());
    stroker.setJoinStyle(pen.joinStyle());
    stroker.setMiterLimit(pen.miterLimit());
    const QPainterPath outline = stroker.createStroke(path);
    painter.fillPath(outline, pen.brush());
    m_calls.push_back({Kind::Fill, {}, pen.brush(), outline, {}});
}

void StrokeRecording::replay(QPainter& painter) const
{
    for (const Call& call : m_calls) {
        switch (call.kind) {
        case Kind::Pen:
            painter.setPen(call.pen);
            break;
        case Kind::Brush:
            painter.setBrush(call.brush);
            break;
        case Kind::Line:
            painter.drawLine(call.line);
            break;
        case Kind::Point:
            painter.drawPoint(call.line.p1());
            break;
        case Kind::Ellipse:
            painter.drawEllipse(call.line.p1(), call.line.x2(), call.line.y2());
            break;
        case Kind::Stroke:
            painter.strokePath(call.path, call.pen);
            break;
        case Kind::Fill:
            painter.fillPath(call.path, call.brush);
            break;
        }
    }
}

bool StrokeRecording::outlineFillsAlike(const QPainter& painter, const QPainterPath& path, const QPen& pen)
{
    if (pen.style() != Qt::SolidLine || pen.isCosmetic() || pen.brush().style() != Qt::SolidPattern)
        return false;
    if (!painter.paintEngine() || painter.paintEngine()->type() != QPaintEngine::Raster ||
        !painter.testRenderHint(QPainter::Antialiasing))
        return false;
    // The transform types are ordered, so this turns down rotation, shear and projection together.
    const QTransform& t = painter.deviceTransform();
    if (t.type() > QTransform::TxScale)
        return false;
    // Below this the engine switches to its cosmetic stroker.
    if (pen.widthF() * std::min(std::abs(t.m11()), std::abs(t.m22())) <= 2.0)
        return false;
    // Needs two line pieces in a row: move, line, line passes; move, line, move, line does not,
    // nor does an empty path.
    bool joined = false;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::ElementType type = path.elementAt(i).type;
        if (type == QPainterPath::CurveToElement || type == QPainterPath::CurveToDataElement)
            return false;
        if (type == QPainterPath::LineToElement && i > 0 && path.elementAt(i - 1).isLineTo())
            joined = true;
    }
    return joined;
}

} // namespace AnimationEditor

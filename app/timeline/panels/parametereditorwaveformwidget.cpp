/*
 * Draws the source of the edited parameter and turns mouse and wheel input on it into edits. A
 * press records the value and position under the cursor and what was grabbed, and opens the
 * editor's pending change; moves write the state that follows from these and the cursor, and the
 * release has the editor commit the change or drop it. Constant and waveform values go through the
 * editor's setters, while path points are written to the parameter directly. Moves write nothing
 * while no change is pending, so a press has to come first.
 */
#include "app/timeline/panels/parametereditorwaveformwidget.h"

#include "app/timeline/panels/curveviewgeometry.h"
#include "app/timeline/panels/parametereditorwidget.h"
#include "engine/effects/parameter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QWheelEvent>

#include <algorithm>

namespace TimeLine {

namespace {

// Pixel places of a path point and its two handles.
struct PointPlaces
{
    QPointF point;
    QPointF handle1;
    QPointF handle2;
};

// A handle's position is a fraction of the way to the next point, its value an absolute one: with
// points at x 100 and 200, a fraction of 0.25 lands at x 125. The last point has no segment, so
// its handles share its x.
PointPlaces placesOf(const CurveViewGeometry& g, const std::vector<KX::ParameterPoint>& points, size_t i)
{
    const KX::ParameterPoint& p = points[i];
    const double x = g.xOf(p.position);
    const double xNext = i + 1 < points.size() ? g.xOf(points[i + 1].position) : x;
    return {QPointF(x, g.yOf(p.value)), QPointF(x + p.handle1Position * (xNext - x), g.yOf(p.handle1Value)),
            QPointF(x + p.handle2Position * (xNext - x), g.yOf(p.handle2Value))};
}

bool inSquare(const QPoint& at, const QPointF& centre)
{
    return std::abs(at.x() - centre.x()) <= 2.0 && std::abs(at.y() - centre.y()) <= 2.0;
}

} // namespace

ParameterEditorWaveFormWidget::ParameterEditorWaveFormWidget(QWidget* parent) : QFrame(parent) {}

int ParameterEditorWaveFormWidget::hitTestPathPoint(const QPoint& point, int& handle) const
{
    handle = 0;
    if (!m_editor || !m_editor->parameter())
        return -1;
    const KX::Parameter& parameter = *m_editor->parameter();
    const CurveViewGeometry g = CurveViewGeometry::of(*this, parameter.descriptor());
    const std::vector<KX::ParameterPoint>& points = parameter.points();
    for (size_t i = 0; i < points.size(); ++i) {
        const PointPlaces places = placesOf(g, points, i);
        // Handles come before their point, so one that lies on top of it can still be grabbed. The
        // first hit in path order wins.
        if (points[i].kind == KX::ParameterPoint::Curve) {
            if (inSquare(point, places.handle1)) {
                handle = 1;
                return int(i);
            }
            if (inSquare(point, places.handle2)) {
                handle = 2;
                return int(i);
            }
        }
        if (inSquare(point, places.point))
            return int(i);
    }
    return -1;
}

void ParameterEditorWaveFormWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (!m_editor || !m_editor->parameter())
        return;
    KX::Parameter& parameter = *m_editor->parameter();
    const CurveViewGeometry g = CurveViewGeometry::of(*this, parameter.descriptor());
    if (!g.usable())
        return;
    m_pressValue = g.valueAt(event->localPos().y());
    m_pressPosition = g.positionAt(event->localPos().x());
    m_grabbedValue = parameter.startValue();
    m_endAtPress = parameter.endValue();
    m_grabBoth = m_grabStart = m_grabHandle1 = m_grabHandle2 = false;
    // The whole gesture, press to release, is one step.
    m_editor->beginParameterChange();
    switch (parameter.sourceKind()) {
    case KX::ParameterCurve::SourceConstant: m_editor->setStartValue(m_pressValue); break;
    case KX::ParameterCurve::SourceWaveform: {
        const double s = parameter.startValue();
        const double e = parameter.endValue();
        // With a range of 0 to 100 the editor's tolerance is 1 and t is 0.5. For start 20 and end
        // 80, a press at 50 grabs both, one at 20.3 or 10 the start, one at 79.8 or 95 the end.
        // With start above end the comparisons are mirrored.
        const double t = m_editor->grabTolerance() / 2.0;
        const double v = m_pressValue;
        m_grabBoth = (s <= e && s + t < v && v < e - t) || (s > e && e + t < v && v < s - t);
        if (m_grabBoth)
            break;
        m_grabStart = (s <= e && v < s + t) || (s > e && v > s - t);
        if (m_grabStart)
            m_editor->setStartValue(v);
        else
            m_editor->setEndValue(v);
        break;
    }
    case KX::ParameterCurve::SourcePath: {
        int handle = 0;
        const QPoint at(qRound(event->localPos().x()), qRound(event->localPos().y()));
        m_selected = hitTestPathPoint(at, handle);
        // The right button removes the point that was hit and leaves nothing selected; another
        // button on an empty place inserts a point and goes on to drag it.
        if (event->button() == Qt::RightButton) {
            if (m_selected >= 0)
                parameter.removePathPoint(size_t(m_selected));
            m_selected = -1;
        } else if (m_selected < 0) {
            m_selected = int(parameter.insertPathPoint(uint32_t(m_editor->currentPathSegmentType()), m_pressPosition,
                                                       m_pressValue));
            if (m_selected >= int(parameter.points().size()))
                m_selected = -1;
            if (m_selected >= 0) {
                m_grabbedPoint = parameter.points()[size_t(m_selected)];
                m_grabbedValue = m_grabbedPoint.value;
                m_grabbedPosition = m_grabbedPoint.position;
            }
        } else {
            // Grabbing an existing point or handle only records it. If no move changes it, the
            // release finds the source as it was and makes no undo step.
            m_grabbedPoint = parameter.points()[size_t(m_selected)];
            m_grabHandle1 = handle == 1;
            m_grabHandle2 = handle == 2;
            if (m_grabHandle1) {
                m_grabbedValue = m_grabbedPoint.handle1Value;
                // For a handle this is the fraction within its segment, not a position on the
                // whole path.
                m_grabbedPosition = m_grabbedPoint.handle1Position;
            } else if (m_grabHandle2) {
                m_grabbedValue = m_grabbedPoint.handle2Value;
                m_grabbedPosition = m_grabbedPoint.handle2Position;
            } else {
                m_grabbedValue = m_grabbedPoint.value;
                m_grabbedPosition = m_grabbedPoint.position;
            }
        }
        m_editor->selectPathPoint(m_selected);
        break;
    }
    default: break;
    }
}

void ParameterEditorWaveFormWidget::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!m_editor || !m_editor->parameter())
        return;
    KX::Parameter& parameter = *m_editor->parameter();
    const CurveViewGeometry g = CurveViewGeometry::of(*this, parameter.descriptor());
    if (!g.usable())
        return;
    // Only a gesture begun here writes: an undo since the press ended it.
    if (!m_editor->hasPendingChange())
        return;
    const double v = g.valueAt(event->localPos().y());
    const double p = g.positionAt(event->localPos().x());
    switch (parameter.sourceKind()) {
    case KX::ParameterCurve::SourcePath: {
        const std::vector<KX::ParameterPoint>& points = parameter.points();
        // An undo may have taken the point away since the press.
        if (m_selected < 0 || m_selected >= int(points.size()))
            return;
        const size_t i = size_t(m_selected);
        if (!m_grabHandle1 && !m_grabHandle2) {
            // The offset at the press is kept: a point at 0.50 taken at 0.51 and dragged to 0.61
            // is set to 0.60.
            parameter.setPathPointValue(i, v - m_pressValue + m_grabbedValue);
            parameter.setPathPointPosition(i, p - m_pressPosition + m_grabbedPosition);
        } else {
            // The travel is scaled to the segment. With the point at 0.2, the next at 0.6 and a
            // handle taken at 0.25, moving by 0.1 adds 0.1 / 0.4 and gives 0.5. A last point uses
            // 1.0 as the segment's end, and an empty segment gives 0 instead of a division by
            // zero.
            const double next = i + 1 < points.size() ? points[i + 1].position : 1.0;
            const double span = next - m_grabbedPoint.position;
            const double fraction =
                span == 0.0 ? 0.0 : std::clamp((p - m_pressPosition) / span + m_grabbedPosition, 0.0, 1.0);
            KX::ParameterPoint point = m_grabbedPoint;
            if (m_grabHandle1) {
                point.handle1Position = fraction;
                point.handle1Value = v - m_pressValue + m_grabbedValue;
            } else {
                point.handle2Position = fraction;
                point.handle2Value = v - m_pressValue + m_grabbedValue;
            }
            // The copy carries the fields forward for the next move, but the press and grabbed
            // numbers stay as they were, so the travel is not added twice.
            m_grabbedPoint = point;
            parameter.setPathPoint(i, point);
        }
        m_editor->selectPathPoint(m_selected);
        break;
    }
    case KX::ParameterCurve::SourceWaveform:
        if (m_grabBoth) {
            // Start and end move by the same travel: from 20 and 80, a press at 50 dragged to 60
            // asks for 30 and 90. An edge grabbed alone goes to the cursor's value instead.
            const double startAtPress = m_grabbedValue;
            m_editor->setStartValue(v - m_pressValue + startAtPress);
            m_editor->setEndValue(v - m_pressValue + m_endAtPress);
        } else if (m_grabStart) {
            m_editor->setStartValue(v);
        } else {
            m_editor->setEndValue(v);
        }
        break;
    case KX::ParameterCurve::SourceConstant: m_editor->setStartValue(v); break;
    default: break;
    }
}

void ParameterEditorWaveFormWidget::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (m_editor)
        m_editor->commitSourceChange(tr("Change Source of Parameter"));
}

void ParameterEditorWaveFormWidget::wheelEvent(QWheelEvent* event)
{
    event->accept();
    if (!m_editor || !m_editor->parameter())
        return;
    // Qt reports 120 per wheel notch. The division cuts toward zero, so a turn of 60 in one event
    // does nothing and 240 gives two steps.
    const int n = event->angleDelta().y() / 120;
    if (n == 0)
        return;
    // The editor's step methods change its form controls, whose signals store the edit, so no
    // change is opened here.
    switch (m_editor->parameter()->sourceKind()) {
    case KX::ParameterCurve::SourceConstant: m_editor->stepConstantValue(n); break;
    case KX::ParameterCurve::SourceWaveform: m_editor->stepWaveformType(n); break;
    case KX::ParameterCurve::SourcePath: m_editor->stepPathSegmentType(n); break;
    default: break;
    }
}

void ParameterEditorWaveFormWidget::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect contents = contentsRect();
    painter.setClipRect(contents);
    painter.fillRect(contents, Qt::black);
    if (!m_editor || !m_editor->parameter())
        return;
    const KX::Parameter& parameter = *m_editor->parameter();
    const CurveViewGeometry g = CurveViewGeometry::of(*this, parameter.descriptor());
    painter.setRenderHint(QPainter::Antialiasing, true);
    const auto curve = [&] {
        const QPolygonF line = g.polyline([&parameter](double position) { return parameter.curveAt(position); });
        painter.setPen(QPen(Qt::white, 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(line);
    };
    const auto level = [&](double value, const QColor& colour, double width) {
        painter.setPen(QPen(colour, width));
        const double y = g.yOf(value);
        painter.drawLine(QPointF(g.left, y), QPointF(g.right, y));
    };
    switch (parameter.sourceKind()) {
    case KX::ParameterCurve::SourceConstant:
        level(parameter.startValue(), Qt::green, 2.5);
        level(parameter.startValue(), Qt::white, 1.0);
        break;
    case KX::ParameterCurve::SourceWaveform: {
        // Either value may be the higher one, so the corners are put in order before the fill.
        const QRectF band = QRectF(QPointF(g.left, g.yOf(parameter.startValue())),
                                   QPointF(g.right + 1, g.yOf(parameter.endValue())))
                                .normalized();
        painter.fillRect(band, QColor(70, 70, 70, 128));
        level(parameter.startValue(), Qt::green, 2.5);
        level(parameter.endValue(), Qt::red, 2.5);
        curve();
        break;
    }
    case KX::ParameterCurve::SourcePath: {
        const std::vector<KX::ParameterPoint>& points = parameter.points();
        painter.setBrush(Qt::NoBrush);
        for (size_t i = 0; i < points.size(); ++i) {
            painter.setPen(QPen(int(i) == m_selected ? Qt::yellow : Qt::white, 1.0));
            const PointPlaces places = placesOf(g, points, i);
            painter.drawRect(QRectF(places.point - QPointF(2, 2), places.point + QPointF(2, 2)));
            if (points[i].kind == KX::ParameterPoint::Curve) {
                // Handle 1 is tied to this point and handle 2 to the next one, although both are
                // stored with this point.
                const QPointF next = i + 1 < points.size() ? placesOf(g, points, i + 1).point : places.point;
                painter.drawLine(places.point, places.handle1);
                painter.drawLine(next, places.handle2);
                painter.drawEllipse(places.handle1, 2.0, 2.0);
                painter.drawEllipse(places.handle2, 2.0, 2.0);
            }
        }
        // Drawn last so the curve lies over squares and handles; it sets its own pen, so the
        // colour of a selected point does not carry over.
        curve();
        break;
    }
    default: break;
    }
}

} // namespace TimeLine

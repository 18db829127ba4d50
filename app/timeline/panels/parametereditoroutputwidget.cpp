/*
 * Draws a parameter's curve and turns horizontal drags on it into edits: the left button changes
 * repetition, the right one shift and the middle one sampling, while the wheel steps the
 * repetition mode. A press records the position and the three values, and each move computes its
 * result from that record, so rounding does not build up along a drag. New values go to the editor
 * widget, which holds the parameter. The first value that differs opens one change, and the
 * release commits it.
 */
#include "app/timeline/panels/parametereditoroutputwidget.h"

#include "app/timeline/panels/curveviewgeometry.h"
#include "app/timeline/panels/parametereditorwidget.h"
#include "engine/effects/parameter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QWheelEvent>

#include <cmath>

namespace TimeLine {

namespace {

// Samples at the press of a continuous curve: one more than the most steps a drag can set.
constexpr double kContinuousSamples = 1001.0;

} // namespace

ParameterEditorOutputWidget::ParameterEditorOutputWidget(QWidget* parent) : QFrame(parent) {}

// Has to hold before positionOf is called, which uses the editor and its parameter without testing
// them.
bool ParameterEditorOutputWidget::usable() const
{
    return m_editor && m_editor->parameter() && CurveViewGeometry::of(*this, m_editor->parameter()->descriptor()).usable();
}

double ParameterEditorOutputWidget::positionOf(const QPointF& point) const
{
    return CurveViewGeometry::of(*this, m_editor->parameter()->descriptor()).positionAt(point.x());
}

void ParameterEditorOutputWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (!usable())
        return;
    const double p = positionOf(event->localPos());
    switch (event->button()) {
    case Qt::LeftButton: m_dragMode = RepetitionDrag; break;
    case Qt::RightButton: m_dragMode = ShiftDrag; break;
    case Qt::MiddleButton: m_dragMode = SamplingDrag; break;
    default: break;
    }
    m_pressPosition = p;
    const int sampling = m_editor->sampling();
    // A sampling of 0 stands for a continuous curve and cannot be divided by. As 1001 samples it
    // fits the formula in applyDrag and, with no movement, comes back as more than 1000 and so as
    // 0.
    m_samplesAtPress = sampling == 0 ? kContinuousSamples : sampling;
    m_shiftAtPress = m_editor->shift();
    m_repetitionAtPress = m_editor->repetition();
    applyDrag(p);
}

void ParameterEditorOutputWidget::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (usable())
        applyDrag(positionOf(event->localPos()));
}

void ParameterEditorOutputWidget::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!usable())
        return;
    applyDrag(positionOf(event->localPos()));
    m_dragMode = NoDrag;
    // Stays false when no value differed during the gesture, so such a click commits nothing.
    if (m_changeStarted) {
        m_changeStarted = false;
        m_editor->commitParameterChange(tr("Change Repetition, Shift and Sampling of Parameter"));
    }
}

void ParameterEditorOutputWidget::applyDrag(double p)
{
    if (!m_editor || !m_editor->parameter())
        return;
    // Only a gesture whose change is still open writes: an undo since ended it.
    if (m_changeStarted && !m_editor->hasPendingChange())
        return;
    const double d = p - m_pressPosition;
    // Called right before a setter, never after it, so the change is opened while the parameter
    // still has its old value.
    const auto start = [this] {
        if (!m_changeStarted) {
            m_editor->beginParameterChange();
            m_changeStarted = true;
        }
    };
    switch (m_dragMode) {
    case RepetitionDrag: {
        // The drag adds to the length of one repetition, which is 1 / repetition. From 2, a move
        // of 0.25 gives 1 / (0.5 + 0.25), about 1.33, and a move of -0.25 gives 4.
        const double r = 1.0 / (1.0 / m_repetitionAtPress + d);
        if (r != m_editor->repetition()) {
            start();
            m_editor->setRepetition(r);
        }
        break;
    }
    case ShiftDrag: {
        // Moving right lowers the shift. From 0.75, a move of -0.5 gives 1.25, which wraps to
        // 0.25. fmod keeps the sign, so from 0.1 a move of 0.3 gives -0.2 and not 0.8.
        const double s = std::fmod(m_pressPosition - p + m_shiftAtPress, 1.0);
        if (s != m_editor->shift()) {
            start();
            m_editor->setShift(s);
        }
        break;
    }
    case SamplingDrag: {
        // The drag widens or narrows one sample, with the distance scaled by the repetition. From
        // 10 samples at repetition 1, a move of 0.1 gives a width of 0.2 and so 5 samples. A width
        // of zero or less counts as continuous.
        const double a = 1.0 / m_samplesAtPress + m_editor->repetition() * d;
        double n = a <= 0.0 ? kContinuousSamples : std::floor(1.0 / a + 0.5);
        if (n < 1.0)
            n = 1.0;
        // Counts from 1 to 1000 are stored as they are, and anything above becomes 0, continuous.
        const int sampling = n > 1000.0 ? 0 : int(n);
        if (sampling != m_editor->sampling()) {
            start();
            m_editor->setSampling(sampling);
        }
        break;
    }
    default: break;
    }
}

void ParameterEditorOutputWidget::wheelEvent(QWheelEvent* event)
{
    event->accept();
    if (!m_editor || !m_editor->parameter())
        return;
    // Qt reports 120 per notch of a common wheel: 240 gives 2 steps, and a delta below 120
    // truncates to 0 and does nothing.
    const int n = event->angleDelta().y() / 120;
    if (n != 0)
        m_editor->stepRepetitionMode(n);
}

void ParameterEditorOutputWidget::paintEvent(QPaintEvent* event)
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
    const QPolygonF line = g.polyline([&parameter](double position) {
        bool valid = true;
        // The right end is read just inside the range, at 0.9999999. An invalid or non-finite
        // value is drawn as 0, so the polyline gets finite values throughout.
        const double v = parameter.valueAt(valid, position >= 1.0 ? 0.9999999 : position);
        return valid && std::isfinite(v) ? v : 0.0;
    });
    // The widget's foreground colour, unless that is too dark to be seen on the black field.
    QColor colour = palette().color(foregroundRole());
    if (colour.lightness() < 128)
        colour = Qt::white;
    painter.setPen(QPen(colour, 1.0));
    painter.drawPolyline(line);
}

} // namespace TimeLine

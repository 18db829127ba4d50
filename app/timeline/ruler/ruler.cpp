/*
 * Draws a time scale and turns mouse positions on it into clock positions. Both directions use the
 * host's TimeAxis and add or subtract the horizontal scroll value, so ticks and seeking agree on
 * what a column means. Painting collects the ticks for the exposed columns with ticksIn, then
 * draws lines and labels from that one list. Axis times are in microseconds, while ticks are kept
 * in whole milliseconds.
 */
#include "app/timeline/ruler/ruler.h"

#include "app/timeline/ruler/rulerhost.h"
#include "app/timeline/rulerscale.h"
#include "app/timeline/timeaxis.h"
#include "engine/io/tctime.h"
#include "engine/output/playback/transportclock.h"
#include "engine/base/saturating.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace TimeLine {

namespace {

QColor tickColour(RulerScale::TickColour colour)
{
    return QColor::fromRgba(RulerScale::argb(colour));
}

} // namespace

Ruler::Ruler(RulerHost* view, QWidget* parent) : QFrame(parent), m_view(view)
{
    setFixedHeight(20);
    setFrameShape(QFrame::NoFrame);
    setLineWidth(0);
    setAutoFillBackground(false);
    // Qt does not erase the widget before painting with this set, so paintEvent has to fill the
    // background itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
}

// Works from the right edge to the left, so the result is in descending time. RulerScale chooses
// the spacing and both end ticks from the zoom.
std::vector<Ruler::Tick> Ruler::ticksIn(const RulerHost& view, int left, int right)
{
    std::vector<Tick> ticks;
    const TimeAxis& axis = view.timeAxis();
    const RulerScale::Spacing spacing = RulerScale::spacingFor(axis.pixelsPerMillisecond());
    const int scroll = view.horizontalScrollValue();
    // Ruler column to milliseconds: an axis time of 2500000 becomes 2500. Times too large for a
    // tick are clamped to the 32-bit limits.
    const auto ms = [&](int column) {
        // Scrolled far right, column plus scroll value leaves the int range.
        const int64_t t = axis.pixelToTime(KX::saturateToInt(int64_t(column) + scroll)) / 1000;
        return static_cast<int32_t>(std::clamp<int64_t>(t, INT32_MIN, INT32_MAX));
    };
    const int32_t first = RulerScale::firstTick(ms(right), spacing);
    const int32_t lowest = RulerScale::lowestTick(ms(left), spacing);
    // 64-bit steps: the lowest tick may lie within one step of the 32-bit limit.
    for (int64_t m = first; m >= lowest; m -= spacing.tickInterval) {
        const int32_t tick = static_cast<int32_t>(m);
        // m is 64 bits wide, so the step back to microseconds cannot overflow as a 32-bit product
        // would.
        ticks.push_back({tick, KX::saturateToInt(int64_t(axis.timeToPixel(m * 1000)) - scroll),
                         RulerScale::hasLabel(tick, spacing)});
    }
    return ticks;
}

// Clipping to this keeps the ruler from painting over the parent's frame.
QRect Ruler::viewContents() const
{
    if (!parentWidget())
        return rect();
    const QRect c = parentWidget()->contentsRect();
    return QRect(mapFromParent(c.topLeft()), c.size());
}

void Ruler::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    const QRect r = event->rect();
    QPainter painter(this);
    painter.setClipRect(viewContents().intersected(r));
    painter.fillRect(r, QColor(40, 40, 45));
    if (!m_view)
        return;

    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    const std::vector<Tick> ticks = ticksIn(*m_view, r.left(), r.right());
    // The columns each label covers: ticks there stop at the labels' baseline instead of
    // running through the text.
    std::vector<std::pair<int, int>> labelSpans;
    // Measured with the same font the painter uses; otherwise the spans would not match the drawn
    // text.
    const QFontMetrics metrics(font);
    for (const Tick& tick : ticks) {
        if (tick.labelled)
            labelSpans.emplace_back(tick.x + 2, tick.x + 2 + metrics.horizontalAdvance(labelText(tick)));
    }
    // All spans are gathered before any line is drawn, because a label reaches right over later
    // times, and those ticks come earlier in the list.
    for (const Tick& tick : ticks) {
        const RulerScale::TickStyle style = RulerScale::tickStyle(tick.m, r.top(), r.bottom());
        int top = r.bottom() - style.length;
        // A larger y is lower, so max shortens the line. A 30-pixel label of the tick at 100
        // covers columns 102 to 131: a tick at 110 stops at the baseline, while the one at 100
        // keeps its full length because the span starts two pixels to its right.
        for (const auto& span : labelSpans) {
            if (tick.x >= span.first && tick.x < span.second)
                top = std::max(top, LabelBaseline);
        }
        painter.setPen(tickColour(style.colour));
        painter.drawLine(tick.x, r.bottom(), tick.x, top);
    }
    // A second pass, so that text lies on top of the lines.
    for (const Tick& tick : ticks) {
        if (tick.labelled) {
            painter.setPen(tickColour(RulerScale::tickStyle(tick.m, r.top(), r.bottom()).colour));
            painter.drawText(tick.x + 2, LabelBaseline, labelText(tick));
        }
    }
}

QString Ruler::labelText(const Tick& tick)
{
    return QString::fromStdString(KX::TCTime::toString(int64_t(tick.m) * 1000));
}

// Without a view or a clock a press does nothing. The sum is taken in 64 bits and saturated, since
// a drag far outside combined with a large scroll value could leave the int range.
void Ruler::seekTo(int x)
{
    if (!m_view || !m_view->clock())
        return;
    // No clamping here: the clock clamps while it plays.
    int64_t t = m_view->timeAxis().pixelToTime(KX::saturateToInt(int64_t(x) + m_view->horizontalScrollValue()));
    m_view->clock()->setPosition(&t);
}

void Ruler::mousePressEvent(QMouseEvent* event)
{
    seekTo(qRound(event->localPos().x()));
}

// Without mouse tracking Qt sends moves only while a button is held, so this is the drag.
void Ruler::mouseMoveEvent(QMouseEvent* event)
{
    seekTo(qRound(event->localPos().x()));
}

void Ruler::contextMenuEvent(QContextMenuEvent* event)
{
    // No menu, and the view's own menu must not open either.
    event->accept();
}

} // namespace TimeLine

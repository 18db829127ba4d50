/*
 * Places and paints a vertical marker whose line may lie far outside the widget coordinate range.
 * Moves go through placeLine, which keeps the exact column in m_lineX and gives the widget a
 * clamped position. Painting clips to the parent's contents, draws the mark and its line, and for
 * the playhead adds the previews that PlayheadPreviews caches for the current content column.
 */
#include "app/timeline/ruler/cursor.h"

#include "app/timeline/ruler/rulerhost.h"
#include "app/timeline/timeaxis.h"
#include "engine/base/saturating.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace TimeLine {

namespace {
// The line sits this far right of the widget's left edge.
constexpr int kLineX = 5;

} // namespace

Cursor::Cursor(RulerHost* view, QWidget* parent, bool isLoopStart, bool isLoopEnd)
    : QWidget(parent), m_view(view), m_isLoopStart(isLoopStart), m_isLoopEnd(isLoopEnd)
{
    updateWidth();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setEnabled(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_StaticContents);
}

// The width is fixed from the row height at the time of the call, so a change of row height needs
// another call. At height 40 it is 51, which holds the mark and the previews.
void Cursor::updateWidth()
{
    setFixedWidth((m_view ? m_view->rowHeight() : 0) + 11);
}

void Cursor::moveTo(int x)
{
    placeLine(x);
}

void Cursor::moveBy(int dx)
{
    // Steps from the stored column, not from the widget, which may be parked. A line at 20000000
    // has its widget at 16777215; moving by -10000000 gives 10000000, where the widget's position
    // would give 6777220. Before the first placement the widget's own x is all there is.
    placeLine((m_placed ? m_lineX : int64_t(this->x()) + kLineX) + dx);
}

void Cursor::placeLine(int64_t x)
{
    m_lineX = x;
    m_placed = true;
    // Past this the toolkit's own geometry arithmetic overflows.
    move(static_cast<int>(std::clamp<int64_t>(x - kLineX, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)), y());
}

void Cursor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (parentWidget()) {
        // In 64 bits: a cursor far outside the view sits near the ends of the int range.
        const QRect c = parentWidget()->contentsRect();
        const int64_t left = int64_t(c.left()) - x();
        const int64_t top = int64_t(c.top()) - y();
        const int64_t w = width(), h = height();
        // The parent's contents, in widget coordinates, are cut to at most one pixel beyond this
        // widget. That changes nothing visible and makes the casts to int below fit.
        const int64_t l = std::clamp<int64_t>(left, -1, w + 1);
        const int64_t r = std::clamp<int64_t>(left + c.width(), -1, w + 1);
        const int64_t t = std::clamp<int64_t>(top, -1, h + 1);
        const int64_t b = std::clamp<int64_t>(top + c.height(), -1, h + 1);
        painter.setClipRect(QRect(int(l), int(t), int(std::max<int64_t>(0, r - l)), int(std::max<int64_t>(0, b - t))));
    }
    const QRect r = contentsRect();
    QColor brush = Qt::blue;
    QColor pen = Qt::white;
    if (m_isLoopStart)
        brush = pen = Qt::green;
    else if (m_isLoopEnd)
        brush = pen = Qt::red;
    painter.setBrush(brush);
    painter.setPen(pen);
    // The triangle's tip at (5, 5) meets the line at kLineX.
    painter.drawPolygon(QPolygon({QPoint(0, 0), QPoint(5, 5), QPoint(10, 0)}));
    if (!isPlayhead())
        painter.setPen(QPen(pen, 0, Qt::DashLine));
    painter.drawLine(kLineX, 0, kLineX, r.bottom() - r.top());
    if (isPlayhead())
        paintPreviews(painter, kLineX);
}

void Cursor::paintPreviews(QPainter& painter, int lineX)
{
    if (!m_view)
        return;
    const int contentsLeft = parentWidget() ? parentWidget()->contentsRect().left() : 0;
    // Parent column to content column: with the widget at 95, a scroll value of 300 and contents
    // starting at 1, this is 95 + 5 + 300 - 1 = 399.
    const int p = KX::saturateToInt(int64_t(x()) + lineX + m_view->horizontalScrollValue() - contentsLeft);
    const int rowHeight = m_view->rowHeight();
    for (const PlayheadPreviews::Preview& preview : m_previews.at(*m_view, p)) {
        const int y0 = preview.row * (rowHeight + 1) + 21 - m_view->verticalScrollValue();
        // QRect includes both corner points. At row height 40 the backing covers columns 6 to 43
        // and the 37-pixel image columns 7 to 43, which leaves a one-pixel edge at the left and
        // the top.
        painter.fillRect(QRect(QPoint(6, y0), QPoint(rowHeight + 3, y0 + rowHeight - 3)), QColor(0, 0, 0, 128));
        painter.drawImage(QPoint(7, y0 + 1), preview.image);
    }
}

} // namespace TimeLine

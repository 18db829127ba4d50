#include "app/timeline/ruler/cursor.h"

#include "app/timeline/ruler/rulerhost.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>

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

void Cursor::updateWidth()
{
    setFixedWidth((m_view ? m_view->rowHeight() : 0) + 11);
}

void Cursor::moveTo(int x)
{
    move(x - kLineX, y());
}

void Cursor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (parentWidget()) {
        const QRect c = parentWidget()->contentsRect();
        painter.setClipRect(QRect(mapFromParent(c.topLeft()), c.size()));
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
    const int p = x() + lineX + m_view->horizontalScrollValue() - contentsLeft;
    const int rowHeight = m_view->rowHeight();
    for (const PlayheadPreviews::Preview& preview : m_previews.at(*m_view, p)) {
        const int y0 = preview.row * (rowHeight + 1) + 21 - m_view->verticalScrollValue();
        painter.fillRect(QRect(QPoint(6, y0), QPoint(rowHeight + 3, y0 + rowHeight - 3)), QColor(0, 0, 0, 128));
        painter.drawImage(QPoint(7, y0 + 1), preview.image);
    }
}

} // namespace TimeLine

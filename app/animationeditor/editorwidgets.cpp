/*
 * Paints two small colour widgets of the editor. Both follow one pattern: a setter stores the
 * colour and calls update(), and the paint event that Qt delivers later draws from the stored
 * value.
 */
#include "app/animationeditor/editorwidgets.h"

#include <QPainter>
#include <QPainterPath>

namespace AnimationEditor {

void ColorPanel::setColor(uint32_t argb)
{
    m_colour = argb;
    const QColor c = QColor::fromRgba(argb);
    // arg() fills the lowest numbered marker still left, so %2 takes red, %3 green and %4 blue
    // although there is no %1.
    setToolTip(tr("Color: R%2 G%3 B%4").arg(c.red()).arg(c.green()).arg(c.blue()));
    update();
}

void ColorPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    // The OR forces alpha to 255, so a half transparent colour such as 0x80ff0000 shows as solid
    // red. The 2 pixel inset keeps the field clear of the frame.
    painter.fillRect(contentsRect().adjusted(2, 2, -2, -2), QColor::fromRgba(m_colour | 0xff000000u));
}

} // namespace AnimationEditor

QtColorTriangle::QtColorTriangle(QWidget* parent) : QWidget(parent), m_colour(QColor::fromHsv(76, 184, 206))
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setFocusPolicy(Qt::StrongFocus);
}

void QtColorTriangle::setColor(const QColor& colour)
{
    // An unchanged colour needs no repaint.
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

void QtColorTriangle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(8, 8, -8, -8);
    const double side = std::min(r.width(), r.height());
    const QPointF c = r.center();
    QPainterPath triangle;
    // Equilateral triangle around the centre: for side = 100 the tip is 50 above it, the base 25
    // below, and the corners 43.3 to either side, which makes each edge about 86.6 long.
    triangle.moveTo(c.x(), c.y() - side / 2);
    triangle.lineTo(c.x() + side * 0.433, c.y() + side / 4);
    triangle.lineTo(c.x() - side * 0.433, c.y() + side / 4);
    triangle.closeSubpath();
    painter.setPen(QPen(QColor(200, 200, 200), 1));
    painter.setBrush(m_colour.isValid() ? m_colour : QColor(Qt::black));
    painter.drawPath(triangle);
}

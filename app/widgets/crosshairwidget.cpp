/*
 * Shows a two-axis position as a cross with a circle, over a dark field or a hue wheel, and lets
 * the mouse drag it. padPoint() maps the contents rectangle to coordinates starting at -32768 and
 * spanning 65535; pixelX() and pixelY() map back for painting. The mouse handlers all go through
 * setPositionFromMouse(), which announces the new point, while setPosition() only stores and
 * repaints, so a listener may call it without causing another signal.
 */
#include "app/widgets/crosshairwidget.h"

#include <QConicalGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

CrossHairWidget::CrossHairWidget(QWidget* parent) : QFrame(parent)
{
    setCursor(Qt::CrossCursor);
}

KX::Vector CrossHairWidget::padPoint(const QPointF& local) const
{
    const QRect r = contentsRect();
    // At least 1, so an empty rectangle does not lead to a division by zero.
    const double width = std::max(r.width(), 1);
    const double height = std::max(r.height(), 1);
    // Starts as a copy, so whatever the position holds besides x and y is kept.
    KX::Vector p = position;
    // In a field 200 pixels wide, a point 100 pixels in gives 32767.5 - 32768 = -0.5.
    p.x = (local.x() - r.left()) * 65535.0 / width - 32768.0;
    p.y = (local.y() - r.top()) * 65535.0 / height - 32768.0;
    return p;
}

double CrossHairWidget::pixelX(double x) const
{
    const QRect r = contentsRect();
    // right() is the last column inside the rectangle, so 32767 is still visible. With left 0 and
    // right 200, x = 0 gives 100.0015, cut to 100.
    return r.left() + static_cast<int>((r.right() - r.left()) * (x + 32768.0) / 65535.0);
}

double CrossHairWidget::pixelY(double y) const
{
    const QRect r = contentsRect();
    return r.top() + static_cast<int>((r.bottom() - r.top()) * (y + 32768.0) / 65535.0);
}

void CrossHairWidget::setPosition(const KX::Vector& p)
{
    position = p;
    update();
}

void CrossHairWidget::mousePressEvent(QMouseEvent* event)
{
    m_dragging = true;
    setPositionFromMouse(event->localPos());
}

void CrossHairWidget::mouseMoveEvent(QMouseEvent* event)
{
    setPositionFromMouse(event->localPos());
}

void CrossHairWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    // The release point is announced before dragFinished(), whose listeners therefore find the
    // final position.
    setPositionFromMouse(event->localPos());
    emit dragFinished();
}

void CrossHairWidget::setPositionFromMouse(const QPointF& local)
{
    const KX::Vector p = padPoint(local);
    position.x = p.x;
    position.y = p.y;
    // On the wheel the owner places the marker at the colour it derives.
    if (!colorWheel)
        update();
    emit positionChanged(position);
}

void CrossHairWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect r = contentsRect();
    if (colorWheel) {
        // The hues run counter-clockwise from the top. Red stands at both ends so the ring closes
        // without a seam.
        QConicalGradient hues(0.0, 0.0, 90.0);
        hues.setColorAt(0.0, Qt::red);
        hues.setColorAt(1.0 / 6.0, Qt::magenta);
        hues.setColorAt(2.0 / 6.0, Qt::blue);
        hues.setColorAt(0.5, Qt::cyan);
        hues.setColorAt(4.0 / 6.0, Qt::green);
        hues.setColorAt(5.0 / 6.0, Qt::yellow);
        hues.setColorAt(1.0, Qt::red);
        // Laid over the hues, this fades them to white towards the centre.
        QRadialGradient white(0.0, 0.0, 0.5);
        white.setColorAt(0.0, Qt::white);
        white.setColorAt(1.0, Qt::transparent);
        // The unit circle and its gradients are stretched to the widget together; restoring keeps
        // that scaling off the cross lines.
        painter.save();
        painter.translate(width() * 0.5, height() * 0.5);
        painter.scale(width(), height());
        painter.setPen(Qt::NoPen);
        const QRectF unit(-0.5, -0.5, 1.0, 1.0);
        painter.setBrush(hues);
        painter.drawEllipse(unit);
        painter.setBrush(white);
        painter.drawEllipse(unit);
        painter.restore();
        painter.setPen(Qt::black);
    } else {
        painter.fillRect(r, QColor(0, 0, 0, 190));
        painter.setPen(palette().color(foregroundRole()));
    }
    painter.setBrush(Qt::NoBrush);
    auto crossAt = [&](const KX::Vector& p) {
        const double x = pixelX(p.x);
        const double y = pixelY(p.y);
        painter.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        painter.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    };
    // The marks are drawn faint and first, so the current position lies on top.
    painter.setOpacity(0.4);
    for (const KX::Vector& m : marks)
        crossAt(m);
    painter.setOpacity(1.0);
    crossAt(position);
    // A field of 200 by 100 gets a radius of 10, a tenth of its shorter side.
    const double radius = std::min(0.1 * r.width(), 0.1 * r.height());
    const QPointF centre(pixelX(position.x), pixelY(position.y));
    painter.drawEllipse(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
}

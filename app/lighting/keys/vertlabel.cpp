/*
 * Paints the text turned a quarter left: with the origin at bottom left, x runs upward and y
 * rightward.
 */
#include "app/lighting/keys/vertlabel.h"

#include <QPainter>

void VertLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = contentsRect();
    painter.translate(r.left(), r.bottom());
    painter.rotate(-90);
    painter.setFont(font());
    painter.drawText(QRect(QPoint(0, 0), QPoint(r.bottom() - r.top(), r.right() - r.left())), Qt::AlignCenter,
                     text());
}

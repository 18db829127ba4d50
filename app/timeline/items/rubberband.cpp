/*
 * Draws the dotted frame just inside the widget's edges, cut to the part that lies within the
 * parent's contents.
 */
#include "app/timeline/items/rubberband.h"

#include <QPainter>
#include <QPen>

namespace TimeLine {

RubberBand::RubberBand(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RubberBand::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // contentsRect() is in the parent's coordinates; shifting by -pos() brings it into this
    // widget's.
    if (const QWidget* host = parentWidget())
        painter.setClipRect(host->contentsRect().translated(-pos()));
    painter.setPen(QPen(QBrush(Qt::white), 1.0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(0, 0, width() - 2, height() - 2);
}

} // namespace TimeLine

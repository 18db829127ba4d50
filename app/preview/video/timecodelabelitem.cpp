/*
 * Paints the backing first, then has the base class draw the text on top.
 */
#include "app/preview/video/timecodelabelitem.h"

#include <QPainter>

void TimeCodeLabelItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const QRectF r = boundingRect();
    // The margin is a twentieth of the width on all sides: 200 gives 10.
    const double m = 0.05 * r.width();
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 0, 0, 200));
    painter->drawRect(QRectF(r.x() - m, r.y() - m, r.width() + 2 * m, r.height() + 2 * m));
    painter->restore();
    QGraphicsSimpleTextItem::paint(painter, option, widget);
}

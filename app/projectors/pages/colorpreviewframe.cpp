/*
 * Paints only the colour square, 5 pixels in from the top left; the frame draws no border.
 */
#include "app/projectors/pages/colorpreviewframe.h"

#include <QPainter>

void ColorPreviewFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(5, 5, 15, 15), color);
}

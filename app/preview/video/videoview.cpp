/*
 * Scales and centres the view so that the scene rectangle fits the viewport by the chosen mode. A
 * resize or the polish event triggers the refit, after the base class has handled it.
 */
#include "app/preview/video/videoview.h"

#include <QEvent>

VideoView::VideoView(QWidget* parent) : QGraphicsView(parent) {}

void VideoView::fitSceneRect(const QRectF& rect, int mode)
{
    if (!scene() || (rect.width() == 0 && rect.height() == 0))
        return;
    const QRectF unit = transform().mapRect(QRectF(0, 0, 1, 1));
    if (unit.width() <= 0 || unit.height() <= 0)
        return;
    // Mapped rectangles have positive size even under a flip, so this resets the magnitude and
    // keeps the sign: scale (2, -2) becomes (1, -1).
    scale(1 / unit.width(), 1 / unit.height());
    const QRect viewRect = viewport()->rect();
    if (viewRect.isEmpty())
        return;
    const QRectF mapped = transform().mapRect(rect);
    if (mapped.width() <= 0 || mapped.height() <= 0)
        return;
    // Any mode but the two below keeps both ratios, which stretches.
    double xRatio = viewRect.width() / mapped.width();
    double yRatio = viewRect.height() / mapped.height();
    if (mode == Qt::KeepAspectRatio)
        xRatio = yRatio = qMin(xRatio, yRatio);
    else if (mode == Qt::KeepAspectRatioByExpanding)
        xRatio = yRatio = qMax(xRatio, yRatio);
    scale(xRatio, yRatio);
    centerOn(rect.center());
}

void VideoView::refit()
{
    if (scene())
        fitSceneRect(sceneRect(), m_aspectMode ? m_aspectMode() : int(Qt::KeepAspectRatio));
}

void VideoView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    refit();
}

bool VideoView::event(QEvent* event)
{
    const bool result = QGraphicsView::event(event);
    if (event->type() == QEvent::Polish)
        refit();
    return result;
}

#include "app/timeline/stage/animateview.h"

#include "app/timeline/stage/timelinescene.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLWidget>

namespace TimeLine {

namespace {

bool contextCanBeMadeCurrent()
{
    QOpenGLContext context;
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return false;
    context.doneCurrent();
    return true;
}

} // namespace

bool AnimateView::openGLAvailable()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen") ||
        QGuiApplication::platformName() == QLatin1String("minimal"))
        return false;
    // The answer does not change while the process runs: the probe context is made once, on the
    // first view, not for every view.
    static const bool available = contextCanBeMadeCurrent();
    return available;
}

AnimateView::AnimateView(QWidget* parent) : QGraphicsView(parent)
{
    if (openGLAvailable()) {
        setViewport(new QOpenGLWidget);
        m_openGL = true;
    }
    // The frame covers the stage: it is painted whole whenever it changes, partial updates buy
    // nothing.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setBackgroundBrush(QColor(18, 18, 22));
}

void AnimateView::rebuildFieldRectangle()
{
    if (auto* stage = qobject_cast<TimeLineScene*>(scene()))
        stage->rebuildFieldRectangle();
}

void AnimateView::fitField()
{
    // The laser field with a margin, so that projectors placed around it stay in sight.
    const double h = TimeLineScene::kFieldHalf * 1.15;
    fitInView(QRectF(-h, -h, 2 * h, 2 * h), Qt::KeepAspectRatio);
}

void AnimateView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    fitField();
}

void AnimateView::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    fitField();
}

} // namespace TimeLine

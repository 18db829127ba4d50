#include "app/timeline/stage/animateview.h"

#include "app/timeline/stage/timelinescene.h"

#include <QEvent>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QSurfaceFormat>

namespace TimeLine {

namespace {

QSurfaceFormat stageFormat(int samples)
{
    QSurfaceFormat format;
    format.setSamples(samples);
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    return format;
}

struct OpenGLProbe
{
    bool available = false;
    int samples = 0;
};

OpenGLProbe probeOpenGL()
{
    OpenGLProbe probe;
    for (const int samples : {4, 0}) {
        QOpenGLContext context;
        context.setFormat(stageFormat(samples));
        if (!context.create())
            continue;
        QOffscreenSurface surface;
        surface.setFormat(context.format());
        surface.create();
        if (!surface.isValid() || !context.makeCurrent(&surface))
            continue;
        context.doneCurrent();
        probe.available = true;
        probe.samples = samples;
        break;
    }
    return probe;
}

const OpenGLProbe& openGLProbe()
{
    // The answer does not change while the process runs: the throw-away context is made once,
    // for the first view, not for every view.
    static const OpenGLProbe probe = probeOpenGL();
    return probe;
}

} // namespace

bool AnimateView::openGLAvailable()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen") ||
        QGuiApplication::platformName() == QLatin1String("minimal"))
        return false;
    return openGLProbe().available;
}

AnimateView::AnimateView(QWidget* parent) : QGraphicsView(parent)
{
    // High-quality antialiasing is what Antialiasing means in this toolkit version.
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setInteractive(true);
    if (openGLAvailable()) {
        auto* viewport = new QOpenGLWidget;
        viewport->setFormat(stageFormat(openGLProbe().samples));
        setViewport(viewport);
        m_openGL = true;
    }
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No background brush: the view then leaves the background (grid and outlines) to the scene.
    // y up, like stage and frame coordinates.
    scale(1, -1);
    connect(&m_repaintTimer, &QTimer::timeout, viewport(), qOverload<>(&QWidget::update));
    viewport()->setCursor(Qt::CrossCursor);
}

void AnimateView::projectorsRunning(bool on)
{
    m_running = on;
    viewport()->update();
    if (m_animate && on)
        m_repaintTimer.start(25);
    else
        m_repaintTimer.stop();
}

void AnimateView::recreateBackgroundItem()
{
    if (auto* stage = qobject_cast<TimeLineScene*>(scene()))
        stage->recreateBackgroundItem();
}

void AnimateView::fitStage()
{
    if (scene())
        fitInView(scene()->sceneRect(), Qt::KeepAspectRatio);
}

bool AnimateView::event(QEvent* event)
{
    if (event->type() == QEvent::Polish)
        fitStage();
    return QGraphicsView::event(event);
}

void AnimateView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    fitStage();
}

void AnimateView::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    fitStage();
}

} // namespace TimeLine

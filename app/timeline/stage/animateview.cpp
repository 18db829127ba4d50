#include "app/timeline/stage/animateview.h"

#include "app/timeline/stage/timelinescene.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QSurfaceFormat>

#include <algorithm>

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
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, &AnimateView::frameTick);
    if (auto* gl = qobject_cast<QOpenGLWidget*>(viewport()))
        connect(gl, &QOpenGLWidget::frameSwapped, this, &AnimateView::paintReachedScreen);
}

int AnimateView::frameIntervalMs() const
{
    const QWindow* window = this->window() ? this->window()->windowHandle() : nullptr;
    const QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen();
    const double rate = screen ? screen->refreshRate() : 0.0;
    // A screen that reports nothing sensible is taken for the common 60 Hz.
    const double hz = rate >= 20.0 && rate <= 500.0 ? rate : 60.0;
    return std::max(2, int(1000.0 / hz + 0.5));
}

void AnimateView::requestFrame()
{
    m_frameRequested = true;
    if (!m_frameTimer.isActive())
        m_frameTimer.start(frameIntervalMs());
}

void AnimateView::frameTick()
{
    if (!m_frameRequested) {
        m_frameTimer.stop();
        return;
    }
    // A frame that never reached the screen (the window was covered or went away) is not
    // waited for longer than this.
    constexpr qint64 kLostFrameNs = 1000000000;
    if (m_paintInFlight && m_inFlight.isValid() && m_inFlight.nsecsElapsed() > kLostFrameNs)
        m_paintInFlight = false;
    // Skipped, not queued: the next tick paints the newest state.
    if (m_paintInFlight)
        return;
    if (m_sinceLastPaint.isValid() && m_sinceLastPaint.nsecsElapsed() < 2 * m_lastPaintNs)
        return;
    m_frameRequested = false;
    // Hidden, the view is painted when it is shown again; an empty stage that stays empty is
    // not painted again.
    auto* stage = qobject_cast<TimeLineScene*>(scene());
    if (!isVisible() || (stage && !stage->stageFrameChanges()))
        return;
    m_paintInFlight = true;
    m_inFlight.start();
    viewport()->update();
}

void AnimateView::paintReachedScreen()
{
    if (m_paintClock.isValid())
        m_lastPaintNs += m_paintClock.nsecsElapsed();
    m_paintClock.invalidate();
    m_paintInFlight = false;
}

bool AnimateView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return QGraphicsView::viewportEvent(event);
    m_sinceLastPaint.start();
    QElapsedTimer paint;
    paint.start();
    const bool handled = QGraphicsView::viewportEvent(event);
    m_lastPaintNs = paint.nsecsElapsed();
    if (m_openGL) {
        // The frame is composed and swapped when the window flushes; that time counts too.
        m_paintClock.start();
        m_paintInFlight = true;
        m_inFlight.start();
    } else {
        m_paintInFlight = false;
    }
    return handled;
}

void AnimateView::hideEvent(QHideEvent* event)
{
    QGraphicsView::hideEvent(event);
    // A hidden view's frame is never swapped: nothing is left waiting for it.
    m_paintInFlight = false;
    m_paintClock.invalidate();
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
    m_paintInFlight = false;
    fitStage();
}

} // namespace TimeLine

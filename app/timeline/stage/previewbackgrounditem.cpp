/*
 * Paints the 3-D preview as a scene item by running a PreviewPainter between beginNativePainting()
 * and endNativePainting(). A paint checks the engine and the scene, binds a changed projector
 * setup, passes on the show state, sets up GL for a new context, fits the size and draws. The
 * early returns lie before the native part, so its begin and end stay paired.
 */
#include "app/timeline/stage/previewbackgrounditem.h"

#include "app/preview/previewpainter.h"
#include "app/timeline/stage/animateview.h"
#include "app/timeline/stage/stagehost.h"
#include "app/timeline/stage/timelinescene.h"
#include "engine/model/projectors.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/trackitem.h"

#include <QGraphicsView>
#include <QOpenGLContext>
#include <QPaintEngine>
#include <QPainter>
#include <QtGlobal>

namespace TimeLine {

PreviewBackgroundItem::PreviewBackgroundItem(bool follow)
    : painter(std::make_unique<PreviewPainter>()), followScene(follow)
{
    // Behind the projector icons (-1.0): the preview adds its light over whatever lies below,
    // and an icon under it would be washed out by the haze.
    setZValue(-1.1);
}

// Defined here, where PreviewPainter is complete, as the unique_ptr needs that to delete it.
PreviewBackgroundItem::~PreviewBackgroundItem() = default;

QRectF PreviewBackgroundItem::boundingRect() const
{
    if (scene())
        return scene()->sceneRect();
    // Outside a scene the full frame's range stands in.
    return QRectF(-32768, -32768, 65536, 65536);
}

void PreviewBackgroundItem::paint(QPainter* qpainter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // An inactive painter has no paint engine, so this test comes before the type is read.
    if (!enabled || !qpainter->isActive())
        return;
    const QPaintEngine::Type engine = qpainter->paintEngine()->type();
    if (engine != QPaintEngine::OpenGL && engine != QPaintEngine::OpenGL2) {
        // Raster views (and the offscreen platform) show the scene's flat frame instead.
        static bool warned = false;
        if (!warned)
            qWarning("OpenGLScene: drawBackground needs a QGLWidget to be set as viewport on the graphics view");
        warned = true;
        return;
    }
    auto* stage = dynamic_cast<TimeLineScene*>(scene());
    const QList<QGraphicsView*> views = scene() ? scene()->views() : QList<QGraphicsView*>();
    QGraphicsView* view = views.isEmpty() ? nullptr : views.first();
    if (!stage || !view)
        return;
    qpainter->beginNativePainting();
    // Binding a setup rebuilds the icon textures: only when the scene shows another one.
    KX::Projectors* setup = stage->projectorSetup();
    if (setup != boundSetup) {
        boundSetup = setup;
        painter->setProjectors(setup);
    }
    const auto* animateView = qobject_cast<const AnimateView*>(view);
    // A view other than an AnimateView counts as not running.
    const bool running = animateView && animateView->running();
    if (followScene) {
        // Without a host the painter keeps the show, position and clip it had.
        if (StageHost* host = stage->host()) {
            painter->setShow(stage->act());
            painter->setPosition(host->playheadPosition());
            painter->setEditItem(dynamic_cast<KX::TrackItem*>(stage->editedClip()));
            painter->setProjectorManager(host->projectorManager());
        }
        painter->setLive(running);
    } else {
        painter->setLive(true);
    }
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (context != lastContext) {
        lastContext = context;
        painter->initializeGL();
        initialised = true;
    }
    const qreal ratio = view->viewport()->devicePixelRatioF();
    // GL counts device pixels: a viewport 800 wide at ratio 1.5 gives 1200.
    painter->resizeGL(int(view->viewport()->width() * ratio), int(view->viewport()->height() * ratio));
    painter->advanceFog();
    painter->paint();
    qpainter->endNativePainting();
}

} // namespace TimeLine

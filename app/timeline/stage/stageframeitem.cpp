/*
 * Paints the act's frame for the host's playhead and bus as flat 2D lines, and spares the repaint
 * when one empty frame follows another. On a tick, frameChangesAt renders the frame and keeps it
 * with its time and bus; paint then takes that frame if both still match, or else renders its own.
 * Each paint uses the kept frame up and records whether what it showed was empty, which the next
 * tick compares against.
 */
#include "app/timeline/stage/stageframeitem.h"

#include "app/showtree/showfileitempainter.h"
#include "app/timeline/stage/stagehost.h"
#include "app/timeline/stage/timelinescene.h"
#include "engine/geometry/frames/frame.h"
#include "engine/model/timeline/act.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"

#include <QPaintEngine>
#include <QPainter>

#include <cmath>

namespace TimeLine {

namespace {
bool isEmpty(const KX::Frame* frame)
{
    return !frame || frame->childCount() == 0;
}
} // namespace

StageFrameItem::StageFrameItem(const TimeLineScene& scene) : m_scene(scene) {}

StageFrameItem::~StageFrameItem() = default;

QRectF StageFrameItem::boundingRect() const
{
    const double h = TimeLineScene::kFieldHalf;
    return QRectF(-h, -h, 2 * h, 2 * h);
}

std::unique_ptr<KX::Frame> StageFrameItem::render(int64_t time, KX::ProjectionBus* bus) const
{
    const KX::Act* act = m_scene.act();
    if (!act)
        return nullptr;
    const KX::RenderSettings settings;
    KX::RenderContext context;
    context.bus = bus;
    return act->renderFrameAt(time, settings, context);
}

bool StageFrameItem::frameChangesAt(int64_t time)
{
    const StageHost* host = m_scene.host();
    KX::ProjectionBus* bus = host ? host->currentBus() : nullptr;
    std::unique_ptr<KX::Frame> frame = render(time, bus);
    // Both frames must be empty to skip: after a paint that showed lines, an empty frame still has
    // to be painted once to clear them.
    if (isEmpty(frame.get()) && m_painted && m_paintedEmpty) {
        m_prepared.reset();
        return false;
    }
    m_prepared = std::move(frame);
    m_preparedTime = time;
    m_preparedBus = bus;
    return true;
}

void StageFrameItem::dropPreparedFrame()
{
    m_prepared.reset();
}

void StageFrameItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // On an OpenGL view the preview draws the show; this flat frame stands in elsewhere.
    const QPaintEngine::Type engine = painter->paintEngine() ? painter->paintEngine()->type() : QPaintEngine::Raster;
    if (engine == QPaintEngine::OpenGL || engine == QPaintEngine::OpenGL2)
        return;
    const StageHost* host = m_scene.host();
    KX::ProjectionBus* bus = host ? host->currentBus() : nullptr;
    const int64_t time = host ? host->playheadPosition() : 0;
    std::unique_ptr<KX::Frame> frame;
    if (m_prepared && m_preparedTime == time && m_preparedBus == bus)
        frame = std::move(m_prepared);
    else
        frame = render(time, bus);
    // A kept frame serves one paint at most; one that did not match is dropped here as well.
    m_prepared.reset();
    m_painted = true;
    m_paintedEmpty = isEmpty(frame.get());
    if (!frame)
        return;
    // Two device pixels wide whatever the zoom: beams stay visible on a small stage.
    const double scale = std::hypot(painter->worldTransform().m11(), painter->worldTransform().m12());
    // The pen is in item units, so the zoom is divided out: at a scale of 0.005 it is 400 units
    // wide.
    const double penWidth = scale > 0 ? 2.0 / scale : 0.0;
    const int h = TimeLineScene::kFieldHalf;
    ShowFileItemPainter framePainter;
    framePainter.paintItem(frame.get(), painter, QRect(-h, -h, 2 * h, 2 * h), penWidth);
}

} // namespace TimeLine

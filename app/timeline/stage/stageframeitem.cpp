#include "app/timeline/stage/stageframeitem.h"

#include "app/showtree/showfileitempainter.h"
#include "app/timeline/stage/stagehost.h"
#include "app/timeline/stage/timelinescene.h"
#include "engine/geometry/frames/frame.h"
#include "engine/model/timeline/act.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"

#include <QPainter>

#include <cmath>

namespace TimeLine {

StageFrameItem::StageFrameItem(const TimeLineScene& scene) : m_scene(scene) {}

QRectF StageFrameItem::boundingRect() const
{
    const double h = TimeLineScene::kFieldHalf;
    return QRectF(-h, -h, 2 * h, 2 * h);
}

void StageFrameItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const KX::Act* act = m_scene.act();
    if (!act)
        return;
    const StageHost* host = m_scene.host();
    const KX::RenderSettings settings;
    KX::RenderContext context;
    context.bus = host ? host->currentBus() : nullptr;
    const int64_t time = host ? host->playheadPosition() : 0;
    const std::unique_ptr<KX::Frame> frame = act->renderFrameAt(time, settings, context);
    if (!frame)
        return;
    // Two device pixels wide whatever the zoom: beams stay visible on a small stage.
    const double scale = std::hypot(painter->worldTransform().m11(), painter->worldTransform().m12());
    const double penWidth = scale > 0 ? 2.0 / scale : 0.0;
    const int h = TimeLineScene::kFieldHalf;
    ShowFileItemPainter framePainter;
    framePainter.paintItem(frame.get(), painter, QRect(-h, -h, 2 * h, 2 * h), penWidth);
}

} // namespace TimeLine

/*
 * Makes the small picture that shows what an effect does. The sample frame is coloured once and
 * can then serve many previews. As rendering applies the effect to the very frame it is given, a
 * caller that wants to keep the sample passes a clone.
 */
#include "app/timeline/catalogue/previewsampleframe.h"

#include "app/projectors/testframes/geometrytestframe.h"
#include "app/showtree/showfileitempainter.h"
#include "engine/effects/kinds/effect.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"

#include <QPainter>
#include <QSize>

#include <algorithm>
#include <cmath>

namespace TimeLine {

std::unique_ptr<KX::Frame> makePreviewSampleFrame()
{
    KX::GradientFill fill;
    // Light red lies at (-20000, -20000), green at the centre and blue at (20000, 20000); Reflect
    // mirrors the colours for points beyond those ends.
    fill.setLine(
        KX::Vector(-20000, -20000, 0), KX::Vector(20000, 20000, 0),
        {KX::ColorStop{0.0, 0xFFFF5050u}, KX::ColorStop{0.5, 0xFF50FF50u}, KX::ColorStop{1.0, 0xFF5050FFu}},
        KX::GradientFill::Linear, KX::GradientFill::Reflect);
    std::unique_ptr<KX::Frame> frame = Settings::geometryTestFrame();
    frame->applyGradientFill(fill);
    return frame;
}

QPixmap renderEffectPreview(KX::Frame& frame, const KX::Effect& effect, int64_t time, const QSize& size,
                            int ratio)
{
    ratio = std::max(1, ratio);
    effect.apply(frame, time, KX::RenderSettings(), KX::RenderContext());
    QPixmap pixmap(static_cast<int>(std::lround(size.width() * static_cast<double>(ratio))),
                   static_cast<int>(std::lround(size.height() * static_cast<double>(ratio))));
    // A new QPixmap has undefined content, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        ShowFileItemPainter framePainter;
        framePainter.paintItem(&frame, &painter, QRect(0, 0, pixmap.width() - 1, pixmap.height() - 1), 0);
    }
    // Set only after painting, since the painter would otherwise scale the pixel rectangle by the
    // ratio again. A size of 100 x 50 at ratio 2 gives 200 x 100 pixels, which are then shown as
    // 100 x 50.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace TimeLine

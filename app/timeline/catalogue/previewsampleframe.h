#pragma once

#include <QPixmap>

#include <cstdint>
#include <memory>

class QSize;

namespace KX {
class Effect;
class Frame;
} // namespace KX

namespace TimeLine {

// The frame effect previews are drawn from: the output geometry test pattern (a 4 x 4 grid with
// an arrow head at +X and a caret at +Y, so that turns and mirrors show) coloured light red,
// green and blue along the diagonal.
std::unique_ptr<KX::Frame> makePreviewSampleFrame();

// The effect applied to the frame (changed in place) at the time, painted into a transparent
// pixmap of size x ratio pixels (each side rounded) that carries that device pixel ratio.
QPixmap renderEffectPreview(KX::Frame& frame, const KX::Effect& effect, int64_t time, const QSize& size,
                            int ratio);

} // namespace TimeLine

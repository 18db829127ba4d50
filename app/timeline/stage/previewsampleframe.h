#pragma once

#include <memory>

namespace KX {
class Frame;
} // namespace KX

namespace TimeLine {

// The frame effect previews are drawn from: a 4 x 4 grid of lines over the coordinate square in
// light red, green and blue, with an arrow head at +X and a caret at +Y so that turns and
// mirrors show.
std::unique_ptr<KX::Frame> makePreviewSampleFrame();

} // namespace TimeLine

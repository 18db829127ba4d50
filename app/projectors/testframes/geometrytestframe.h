#pragma once

#include <memory>

namespace KX {
class Frame;
}

namespace Settings {

// The pattern shown while a mapping's output geometry is set up: the outline and inner lines of
// a 4 x 4 grid over the whole output square, an arrowhead at the right edge pointing to +x and
// a caret at the top edge pointing to +y, all white, in plain output coordinates. Twelve vector
// objects on no layer; a new frame without parent.
std::unique_ptr<KX::Frame> geometryTestFrame();

} // namespace Settings

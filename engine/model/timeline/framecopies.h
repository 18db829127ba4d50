#pragma once

#include <memory>
#include <vector>

namespace KX {

class Frame;
class Sequence;

// The frames of an animation in playing order (the children of its Frames folder that are
// frames); empty without a Frames folder.
std::vector<const Frame*> framesOf(const Sequence* animation);

// A new frame holding a plain copy of each object of `frame` (no layer links, so render threads
// may build it under the read lock).
std::unique_ptr<Frame> copyOfFrame(const Frame& frame);

} // namespace KX

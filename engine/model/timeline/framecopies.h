#pragma once

#include <vector>

namespace KX {

class Frame;
class Sequence;

// The frames of an animation in playing order (the children of its Frames folder that are
// frames); empty without a Frames folder.
std::vector<const Frame*> framesOf(const Sequence* animation);

} // namespace KX

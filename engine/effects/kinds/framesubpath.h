#pragma once

#include <memory>

namespace KX {

class Frame;

// The part of the frame between two fractions of its vector objects' summed length, as a new
// frame of plain copies (no layer links, so render threads may build it). Fractions 0 and 1 give
// a copy of every object; otherwise only pieces of vector objects are carried over.
std::unique_ptr<Frame> frameSubPath(const Frame& frame, double start, double end);

} // namespace KX

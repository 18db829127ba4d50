#pragma once

#include <memory>

namespace KX {

class Frame;

// How a frame's drawing order is to be optimised.
struct OptimizeOptions
{
    // Leave the order as it is: no copy is made.
    bool keepOrder = false;
    // A path may be drawn backwards when its last node is the nearer end.
    bool allowReversal = true;
};

// A copy of the frame whose vector objects, and the paths inside each, follow a greedy
// nearest-first order from the top-left corner, so the laser's blanked moves get short. Other
// objects come first, in their old order; empty paths and objects without nodes are dropped.
// Vector objects with an end that is not finite (or beyond about 1e154) cannot be measured to:
// they are kept unchanged, in their old order, after all others.
// Null when options.keepOrder is set. The source is not changed; the caller owns the copy.
std::unique_ptr<Frame> optimizeDrawingOrder(const Frame& source, const OptimizeOptions& options);

// The length of the frame's blanked moves in frame units: from the end of each path (its start
// when closed) to the start of the next one, over the vector objects in order, and back from the
// last end to the first start, as the frame is drawn again. Points not finite add nothing.
double blankedTravel(const Frame& frame);

} // namespace KX

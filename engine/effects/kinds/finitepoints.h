#pragma once

namespace KX {

class Frame;

// Removes the points that a warp left non-finite from every object of the frame: path nodes
// (with the curve handles next to a removed anchor, so the neighbouring anchors join by a
// line) and raw points. Warps whose denominators can vanish mark such points NaN.
void dropNonFinitePoints(Frame& frame);

} // namespace KX

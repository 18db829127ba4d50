#pragma once

#include <cstddef>
#include <cstdint>

namespace KX {

class GradientFill;
class Paintable;
struct BoundingBox;
struct PathNode;

// Draws a path on screen through the drawing interface: each segment as the Bézier piece it is
// (line, quadratic, cubic) from its nodes' colours and the path's fill, pieces outside the
// visible box skipped, accents as dots after the pieces. Points-only paths go to the scanner
// simulation so that raw point lists look as the scanners would draw them. Keeps no state.
class PathPainter
{
  public:
    // `pathFlags` as in KX::Path (1 closed, 2 points only); an invalid box culls nothing.
    static void paint(const PathNode* nodes, size_t count, int32_t pathFlags, const GradientFill* fill,
                      Paintable& painter, const BoundingBox& visible);
};

} // namespace KX

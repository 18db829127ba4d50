#pragma once

#include <memory>
#include <vector>

namespace KX {

class Path;
class VectorObject;

// The boolean operation behind masking, cropping and area cuts: a path is split wherever it
// crosses the boundary of a mask's area (the mask's closed paths under its winding rule). The
// stretches in the masked region (inside; outside when the mask is inverted) are removed by a
// removal mask (opaque black, no fill) and recoloured by any other mask; the rest is kept
// unchanged. The input path and the mask are not changed; the caller owns the new paths.
//
// Reads only: safe on render threads that hold the tree's read lock.
std::vector<std::unique_ptr<Path>> clipPathByMask(const Path& path, const VectorObject& mask);

// The same with a removal mask made of one area path: with invert false the parts outside the
// area remain, with invert true the parts inside.
std::vector<std::unique_ptr<Path>> clipPathByArea(const Path& path, const Path& area, bool evenOdd, bool invert);

}  // namespace KX

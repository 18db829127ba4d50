#pragma once

#include "engine/geometry/import/importnode.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace KX {

class Frame;
class Layer;
class Sequence;

struct QzrCurveRecord
{
    bool closed = false;
    std::vector<ImportNode> nodes; // anchors, with two handles before the end of a cubic segment
};

struct QzrFrameRecord
{
    std::vector<QzrCurveRecord> curves;
};

struct QzrFileRecord
{
    bool hasMagic = false;
    std::vector<QzrFrameRecord> frames;
};

// Reads a "QZR2" file of Bézier curves. A file that ends inside a curve keeps the node records
// it holds whole and ends there. Coordinates that are not finite read as 0.
QzrFileRecord parseQzr(const std::string& bytes);

// Fills the animation: every curve on the layer of id 100 ("Imported Curves %u").
void importQZR(std::istream& in, Sequence& animation);

} // namespace KX

#pragma once

#include "engine/geometry/import/frarecordparser.h"
#include "engine/geometry/kernel/pathnodelist.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace KX {

class LaserObject;
class Layer;
class Sequence;
struct BoundingBox;
struct Vector;

// Sets text in a system font: text box, a vector carrying the colour, font family, UTF-8 text,
// style flags, point size; returns a new frame object owned by the caller, or null.
using FraSystemFontText = std::function<LaserObject*(const BoundingBox&, const Vector&, const std::string&,
                                                     const std::string&, uint16_t, uint32_t)>;

// The application's data folder, where MLF fonts are looked up unless a setting says otherwise.
std::string fraDefaultFontFolder();

struct FraImportOptions
{
    // The only folder MLF fonts named by text elements are opened in; empty opens none.
    std::string fontFolder = fraDefaultFontFolder();
    FraSystemFontText systemFontText;
};

// True when a text element's font name names an MLF laser font: it contains ".MLF" or ".mlf".
// Any other name is a font family for the system-font function.
bool fraNamesMlfFont(const std::string& name);
// True for a bare file name ending in ".mlf" in any case: no folder part, no "..", no NUL. Only
// such names are opened in the font folder.
bool fraIsAcceptableFontName(const std::string& name);

// Reads an FRA frame-description file into the animation, frame by frame. Returns 0; -1 only
// when an accent record after a beam finds the beam without a path.
int importFRA(std::istream& in, Sequence& animation, const FraImportOptions& options);
int importFRA(const uint8_t* data, size_t size, Sequence& animation, const FraImportOptions& options);

// The layer with id 100 + ordinal (0xFFFFFFFF counts as 0, more than 1000 as 1000), created
// with the missing ones below it when absent.
Layer* fraLayer(Sequence& animation, uint32_t ordinal);

// The most nodes fraSegmentNodes can make of `points` points and these ranges: two per range
// that lies on one of the polyline's segments, and the points.
size_t fraSegmentNodeBound(size_t points, const std::vector<Fra::ColourRange>& ranges);
// Nodes of an open polyline through the points, with the colour ranges (sorted by key, as the
// reader's list keeps them) of each segment; empty
// when more than maxNodes could be made (checked before anything is reserved).
PathNodeList fraSegmentNodes(const std::vector<PathNode>& points, const std::vector<Fra::ColourRange>& ranges,
                             uint32_t colour, size_t maxNodes = SIZE_MAX);

// Appends an elliptic arc of at most four cubic pieces from angle a to b (radians), without the
// end anchor.
void fraArc(PathNodeList& nodes, double cx, double cy, uint32_t colour, double rx, double ry, double a, double b);

}  // namespace KX

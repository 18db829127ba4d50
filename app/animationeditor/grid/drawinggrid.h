#pragma once

#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/geometry/kernel/vector.h"

#include <cstdint>
#include <vector>

// The plain arithmetic of the animation editor's drawing area: grid entries and snapping, the
// six view directions, the drawing-area extent and the status line's length colour. No widgets,
// so all of it is tested without a display.
namespace AnimationEditor {

// The point handed to tools: x, y, z, ARGB colour and flags, laid out as a frame node.
using Node = KX::Vector;

enum GridKind : int { SquareGrid = 1, PolarGrid = 2 };
enum GridStyle : int { GridLines = 1, GridDots = 2 };

// One entry of the grid choice; separators carry no step.
struct GridEntry
{
    int step = 0;
    int kind = 0;
    bool separator = false;
    bool custom = false;
};

constexpr int GridEntryCount = 13;
constexpr int CustomLinearEntry = 5;
constexpr int CustomRadialEntry = 12;
constexpr int DefaultCustomStep = 1024;
// The range a custom step is entered in.
constexpr int MinCustomStep = 1;
constexpr int MaxCustomStep = 65536;

// The 13 entries in combo order (custom steps at their default).
const std::vector<GridEntry>& gridEntries();
// The kind follows from the index alone: up to 5 square, from 6 on polar.
inline int gridKindOfEntry(int index)
{
    return index <= CustomLinearEntry ? SquareGrid : PolarGrid;
}

// Snaps (x, y) when `snap` is on and the step is at least 2; z 0, colour opaque black.
Node snapToGrid(double x, double y, bool snap, int step, int kind);

// The drawing area seen in a view: a rectangle in drawing-scene coordinates.
struct AreaRect
{
    double x = 0, y = 0, w = 0, h = 0;
};

// `p` held inside the area, then inside the 16-bit frame range, on x and y.
Node clampToArea(Node p, const AreaRect& area);

// An area selection (x, y, width, height in scene coordinates, y up from its top) as a box grown
// by 1e-6 on x and y so that nodes on its edge count as inside; z 0.
KX::BoundingBox areaBoxInView(const AreaRect& area);
// The same box with z -1000000 .. 1000000, its corners carried into frame coordinates by the
// inverse view matrix: where colour and accent changes of an area apply.
KX::BoundingBox areaBoxInFrame(const AreaRect& area, const KX::Matrix4& inverseViewMatrix);

// Frame extent of the drawing area for an aspect ratio (width over height): W, H and D.
KX::Vector drawingAreaExtent(double aspectRatio);
// The area's rectangle through the view matrix, centred on the origin.
AreaRect drawingAreaRect(double aspectRatio, const KX::Matrix4& viewMatrix);

// Frame coordinates to drawing-scene coordinates for view 0..5 (front, right, top, bottom,
// left, rear); any other value gives the front view.
KX::Matrix4 viewMatrixFor(int direction);
// Which coordinate of a frame point (0 x, 1 y, 2 z) becomes the drawing depth in that view.
int depthAxisFor(int direction);

// The multiples of the step in -32768..32767, lowest first; empty for a step below 1.
std::vector<int> gridValues(int step);
// The radius limit of the polar grid: 46341 down to a multiple of the step.
int polarRadiusLimit(int step);
// The step actually drawn: the smallest multiple of `step` that is at least `minPixels` screen
// pixels apart at `unitsPerPixel`. A fine grid seen from afar is thinned instead of drawing
// billions of dots; 0 when nothing is to be drawn.
int drawnGridStep(int step, double unitsPerPixel, double minPixels);

// Status line colour of a total path length: green through yellow to red at 1,000,000.
struct Rgb
{
    int r = 0, g = 0, b = 0;
};
Rgb lengthColour(double totalLength);

} // namespace AnimationEditor

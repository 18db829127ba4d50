/*
 * Does the arithmetic of the drawing area as free functions that share no changing state; the one
 * static object is the constant entry table. snapToGrid makes a node that clampToArea can then
 * hold inside the area. drawingAreaRect runs the extent from drawingAreaExtent through a view
 * matrix, and areaBoxInFrame carries the box of areaBoxInView back through an inverse one.
 * viewMatrixFor and depthAxisFor describe the same six directions and have to change together.
 */
#include "app/animationeditor/grid/drawinggrid.h"

#include <algorithm>
#include <cmath>

namespace AnimationEditor {

namespace {

constexpr double Pi = 3.14159265358979323846;

// Nearest integer, halves to the even neighbour.
double roundEven(double v)
{
    // nearbyint follows the current rounding mode, so ties go to even only in the default mode.
    // With a step of 1024, 512 snaps to 0 and 1536 to 2048.
    return std::nearbyint(v);
}

} // namespace

const std::vector<GridEntry>& gridEntries()
{
    // Positions matter: the custom entries must stay at 5 and 12, where CustomLinearEntry and
    // CustomRadialEntry point, and gridKindOfEntry splits the kinds after index 5.
    static const std::vector<GridEntry> entries = {
        {1024, SquareGrid, false, false},
        {2048, SquareGrid, false, false},
        {4096, SquareGrid, false, false},
        {8192, SquareGrid, false, false},
        {0, 0, true, false},
        {DefaultCustomStep, SquareGrid, false, true},
        {0, 0, true, false},
        {1024, PolarGrid, false, false},
        {2048, PolarGrid, false, false},
        {4096, PolarGrid, false, false},
        {8192, PolarGrid, false, false},
        {0, 0, true, false},
        {DefaultCustomStep, PolarGrid, false, true},
    };
    return entries;
}

Node snapToGrid(double x, double y, bool snap, int step, int kind)
{
    Node n(x, y, 0.0, 0xff000000u, 0);
    // This test also keeps a zero step out of the divisions below.
    if (!snap || step < 2)
        return n;
    const double s = step;
    if (kind == SquareGrid) {
        n.x = roundEven(x / s) * s;
        n.y = roundEven(y / s) * s;
    } else if (kind == PolarGrid) {
        const double r = std::sqrt(x * x + y * y);
        if (r == 0.0) {
            n.x = 0.0;
            n.y = 0.0;
            return n;
        }
        // Angles from +y towards +x; a full turn is 65536 units.
        const double theta = std::atan2(x, y);
        // The step serves as both angle and ring distance. With 8192 there are 8 spokes: (5000,
        // 5000) has radius 7071 and angle 8192 units, so k is 1, the radius becomes 8192 and the
        // result is about (5792.6, 5792.6).
        const double k = roundEven(theta * 32768.0 / Pi / s);
        const double radius = roundEven(r / s) * s;
        const double phi = k * s * Pi / 32768.0;
        n.x = radius * std::sin(phi);
        n.y = radius * std::cos(phi);
        // sin and cos leave tiny remainders on the axes, for instance at half a turn; they are set
        // to an exact 0.
        if (std::fabs(n.x) < 0.0001)
            n.x = 0.0;
        if (std::fabs(n.y) < 0.0001)
            n.y = 0.0;
    }
    return n;
}

Node clampToArea(Node p, const AreaRect& area)
{
    p.x = std::min(std::max(p.x, area.x), area.x + area.w);
    p.y = std::min(std::max(p.y, area.y), area.y + area.h);
    // An area 65536 wide around the origin ends at 32768, one past the largest 16-bit value, so
    // the second clamp is needed even for a point inside the area.
    p.x = std::min(std::max(p.x, -32768.0), 32767.0);
    p.y = std::min(std::max(p.y, -32768.0), 32767.0);
    return p;
}

KX::Vector drawingAreaExtent(double a)
{
    // The longer side stays 65536: a ratio of 0.5 gives 32768 by 65536, a ratio of 2 gives 65536
    // by 32768.
    if (a < 1.0)
        return KX::Vector(65536.0 * a, 65536.0, 65536.0);
    return KX::Vector(65536.0, 65536.0 / a, 65536.0);
}

KX::BoundingBox areaBoxInView(const AreaRect& area)
{
    KX::BoundingBox box = KX::BoundingBox::fromCorners(KX::Vector(area.x, area.y + area.h, 0),
                                                       KX::Vector(area.x + area.w, area.y, 0));
    box.min.x -= 1e-6;
    box.min.y -= 1e-6;
    box.max.x += 1e-6;
    box.max.y += 1e-6;
    return box;
}

KX::BoundingBox areaBoxInFrame(const AreaRect& area, const KX::Matrix4& inverseViewMatrix)
{
    KX::BoundingBox box = areaBoxInView(area);
    box.min.z = -1000000;
    box.max.z = 1000000;
    // Two opposite corners are enough while the matrix just swaps or flips axes, as those of
    // viewMatrixFor do; a tilted view would need all eight.
    return KX::BoundingBox::fromCorners(inverseViewMatrix.map(box.min), inverseViewMatrix.map(box.max));
}

AreaRect drawingAreaRect(double aspectRatio, const KX::Matrix4& m)
{
    const KX::Vector e = drawingAreaExtent(aspectRatio);
    const double w = std::fabs(m.m[0] * e.x + m.m[1] * e.y + m.m[2] * e.z + m.m[3]);
    const double h = std::fabs(m.m[4] * e.x + m.m[5] * e.y + m.m[6] * e.z + m.m[7]);
    return AreaRect{-w / 2, -h / 2, w, h};
}

KX::Matrix4 viewMatrixFor(int direction)
{
    KX::Matrix4 v;
    // Only the diagonal is cleared, so the cases rely on a default matrix having zeros beside it.
    // Elements 0 to 2 make the new x, 4 to 6 the new y, 8 to 10 the new z.
    v.m[0] = v.m[5] = v.m[10] = 0.0;
    switch (direction) {
    case 1: // right: (-z, y, x)
        v.m[2] = -1;
        v.m[5] = 1;
        v.m[8] = 1;
        break;
    case 2: // top: (x, -z, y)
        v.m[0] = 1;
        v.m[6] = -1;
        v.m[9] = 1;
        break;
    case 3: // bottom: (-x, -z, -y)
        v.m[0] = -1;
        v.m[6] = -1;
        v.m[9] = -1;
        break;
    case 4: // left: (z, y, -x)
        v.m[2] = 1;
        v.m[5] = 1;
        v.m[8] = -1;
        break;
    case 5: // rear: (-x, y, -z)
        v.m[0] = -1;
        v.m[5] = 1;
        v.m[10] = -1;
        break;
    default:
        v.m[0] = v.m[5] = v.m[10] = 1;
        break;
    }
    return v;
}

int depthAxisFor(int direction)
{
    switch (direction) {
    case 1:
    case 4:
        return 0;
    case 2:
    case 3:
        return 1;
    default:
        return 2;
    }
}

std::vector<int> gridValues(int step)
{
    std::vector<int> values;
    if (step < 1)
        return values;
    // Starts at the lowest multiple in range: step 1000 gives 768 - 32768 = -32000, step 65536
    // gives the single value 0.
    for (int v = (32768 % step) - 32768; v < 32768; v += step)
        values.push_back(v);
    return values;
}

int polarRadiusLimit(int step)
{
    // Step 1024 gives 46341 - 261 = 46080; a step above 46341 gives 0.
    return step < 1 ? 0 : 46341 - (46341 % step);
}

int drawnGridStep(int step, double unitsPerPixel, double minPixels)
{
    if (step < 1 || !(unitsPerPixel > 0.0) || !std::isfinite(unitsPerPixel))
        return 0;
    const double needed = minPixels * unitsPerPixel;
    if (step >= needed)
        return step;
    // Step 1024 at 200 units per pixel and 8 pixels needs 1600 units, so the factor is 2 and 2048
    // is drawn. The limit is tested in double, before the conversion to int.
    const double factor = std::ceil(needed / step);
    if (factor * step > 65536.0)
        return 0;
    return int(factor) * step;
}

Rgb lengthColour(double total)
{
    // 500,000 gives 256 and so yellow (255, 255, 0); 1,000,000 gives 512, which the cap turns into
    // 511, pure red.
    long long c = (long long)(std::max(0.0, std::floor(total)) * 512.0 / 1000000.0);
    c = std::min<long long>(c, 511);
    if (c <= 255)
        return Rgb{int(c), 255, 0};
    return Rgb{255, int(511 - c), 0};
}

} // namespace AnimationEditor

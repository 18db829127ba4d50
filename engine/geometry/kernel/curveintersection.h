#pragma once

#include "engine/geometry/kernel/segmentintersection.h"
#include "engine/geometry/kernel/vector.h"

#include <vector>

namespace KX {

class Segment;

// The methods behind Segment::intersect; x and y only, z ignored. Each appends its records to
// results (records already there stay) and leaves index and otherIndex to the caller.

// Signed distance of point from the directed line start→end; positive on its left.
double signedDistance(const Vector& start, const Vector& end, const Vector& point);

// Two line segments: at most one crossing, or the two ends of a collinear overlap.
void intersectLines(const Segment& first, const Segment& second, std::vector<SegmentIntersection>& results);

// A line and a cubic, in either order (the line is the one of kind 1): the roots of the
// cubic's signed distance from the line.
void intersectLineCurve(const Segment& first, const Segment& second, std::vector<SegmentIntersection>& results);

// Two cubics (quadratics are raised first) by Bézier clipping with fat lines. Curves that
// coincide over a stretch give the two ends of the overlap with direction 0. The work per
// pair is bounded by CurveClipBudget clipping steps and a depth of 32, whatever the input.
// Returns the number of clipping steps it took.
constexpr int CurveClipBudget = 4096;
int intersectCurves(const Segment& first, const Segment& second, std::vector<SegmentIntersection>& results);

// Steps of the curve method, on the distance curve (0, d0), (1/3, d1), (2/3, d2), (1, d3).
struct HullPoint
{
    double x;
    double y;
};
struct FatLineHull
{
    HullPoint top[4];
    int topCount = 0;
    HullPoint bottom[4];
    int bottomCount = 0;
};
FatLineHull fatLineHull(double d0, double d1, double d2, double d3);
// The x at which the hull enters the band dMin..dMax; false when it never does.
bool clipHull(const HullPoint* top, int topCount, const HullPoint* bottom, int bottomCount, double dMin,
              double dMax, double& x);

}  // namespace KX

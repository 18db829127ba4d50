#pragma once

#include <utility>
#include <vector>

namespace KX {

// A curve of (x, y) points, kept sorted by x by its owners.
using CurvePointList = std::vector<std::pair<double, double>>;

// Linear look-up: empty 0, one point its y, x beyond either end the end's y; between two
// points of equal x their mean.
double curveValue(const CurvePointList& curve, double x);
// The same on a curve of hue angles, continued across 360 degrees from the last point back to
// the first; a seam of zero span gives the mean of the two end weights.
double wrappedCurveValue(const CurvePointList& curve, double x);
// Sorts by x, keeping the order of points of equal x.
void sortCurve(CurvePointList& curve);

}  // namespace KX

/*
 * Evaluates curves given as (x, y) points by straight lines between neighbours. curveValue() holds
 * the end values outside the points, while wrappedCurveValue() treats x as an angle and joins the
 * last point to the first across 360. Both rely on points in ascending x, the order sortCurve()
 * establishes.
 */
#include "engine/output/projector/curvevalue.h"

#include <algorithm>
#include <limits>

namespace KX {

namespace {

// x lies within [first x, last x] of a curve of two or more points.
double interpolate(const CurvePointList& c, double x)
{
    size_t k = 1;
    while (k + 1 < c.size() && c[k].first < x)
        ++k;
    const auto& a = c[k - 1];
    const auto& b = c[k];
    // In a sorted curve only a duplicate at the very start gets here: (0, 1) and (0, 3) give 2 at
    // x = 0.
    if (a.first == b.first)
        return (a.second + b.second) / 2.0;
    return a.second + (b.second - a.second) * (x - a.first) / (b.first - a.first);
}

}  // namespace

double curveValue(const CurvePointList& c, double x)
{
    if (c.empty())
        return 0.0;
    if (c.size() == 1)
        return c.front().second;
    if (x < c.front().first)
        return c.front().second;
    if (x > c.back().first)
        return c.back().second;
    // NaN passes both range tests above, so it is caught before interpolate().
    if (!(x == x))
        return c.back().second;
    return interpolate(c, x);
}

double wrappedCurveValue(const CurvePointList& c, double x)
{
    if (c.empty())
        return 0.0;
    if (c.size() == 1)
        return c.front().second;
    const double a = c.front().first;
    const double b = c.back().first;
    const double first = c.front().second;
    const double last = c.back().second;
    const bool below = x < a;
    const bool above = x > b;
    if (below || above) {
        // The gap from the last point through 360 to the first. Points at 30 and 330 leave 60, so
        // x = 350 lies 20 along it and x = 10 lies 40 along.
        const double span = a + (360.0 - b);
        if (span == 0.0)
            return (first + last) / 2.0;
        const double along = below ? 360.0 - b + x : x - b;
        return last + (first - last) * along / span;
    }
    if (!(x == x))
        return last;
    return interpolate(c, x);
}

void sortCurve(CurvePointList& curve)
{
    // A NaN x sorts first, so the order stays strict whatever the values.
    const auto key = [](double v) { return v == v ? v : -std::numeric_limits<double>::infinity(); };
    // Stable, so points sharing an x keep their given order, which decides the values on either
    // side of a step.
    std::stable_sort(curve.begin(), curve.end(),
                     [&](const std::pair<double, double>& l, const std::pair<double, double>& r) {
                         return key(l.first) < key(r.first);
                     });
}

}  // namespace KX

/*
 * Builds the path nodes and gradient segments the geometry tests feed in, and works out slow
 * reference answers for Bezier curves. bezierPoint is the base: the arc length and nearest point
 * helpers sample it at evenly spaced parameters, so a mistake there would shift both. The nodes
 * serve as control points, and two, three or four of them give a line, a quadratic or a cubic.
 * Node comparison is exact, with no tolerance.
 */
#pragma once

#include "engine/geometry/kernel/gradientsegment.h"
#include "engine/geometry/kernel/pathnode.h"
#include "engine/geometry/kernel/segment.h"
#include "engine/geometry/kernel/vector.h"

#include <cmath>
#include <memory>
#include <vector>

namespace GeometryTest {

inline KX::PathNode node(double x, double y, double z = 0.0, int32_t flags = 0, uint32_t in = 0xff000000u,
                         uint32_t out = 0xff000000u)
{
    KX::PathNode n;
    n.x = x;
    n.y = y;
    n.z = z;
    n.flags = flags;
    n.colourIn = in;
    n.colourOut = out;
    return n;
}

inline KX::GradientSegment segment(double l, double m, double r, int blending, uint32_t lc, uint32_t rc)
{
    KX::GradientSegment s;
    s.left = l;
    s.middle = m;
    s.right = r;
    s.blending = blending;
    s.leftColor = lc;
    s.rightColor = rc;
    return s;
}

inline KX::PathNode handle(double x, double y, double z = 0.0)
{
    return node(x, y, z, KX::PathNode::Handle);
}

// Bernstein evaluation written independently of the library: the oracle of the tests.
inline KX::Vector bezierPoint(const std::vector<KX::PathNode>& n, double t)
{
    // Nodes after the fourth are ignored. At least one is needed, because element 0 is read for
    // the result.
    double x[4], y[4], z[4];
    const size_t count = n.size() < 4 ? n.size() : 4;
    for (size_t i = 0; i < count; ++i) {
        x[i] = n[i].x;
        y[i] = n[i].y;
        z[i] = n[i].z;
    }
    // Each pass blends neighbours and leaves one value fewer, until element 0 is the point. With x
    // of 0, 10, 20 and t = 0.5, the passes give 5, 15 and then 10.
    for (size_t m = count; m > 1; --m) {
        for (size_t i = 0; i + 1 < m; ++i) {
            // Writing in place works because i rises: x[i + 1] still holds the value of the
            // previous pass.
            x[i] += (x[i + 1] - x[i]) * t;
            y[i] += (y[i + 1] - y[i]) * t;
            z[i] += (z[i + 1] - z[i]) * t;
        }
    }
    return KX::Vector(x[0], y[0], z[0]);
}

// Arc length from a to b by a dense polyline (error falls with the square of the count).
inline double denseLength(const std::vector<KX::PathNode>& n, double a = 0.0, double b = 1.0, int count = 200000)
{
    double len = 0.0;
    KX::Vector prev = bezierPoint(n, a);
    for (int i = 1; i <= count; ++i) {
        const KX::Vector p = bezierPoint(n, a + (b - a) * i / count);
        len += std::sqrt((p.x - prev.x) * (p.x - prev.x) + (p.y - prev.y) * (p.y - prev.y) +
                         (p.z - prev.z) * (p.z - prev.z));
        prev = p;
    }
    return len;
}

// The point of the curve nearest to p in x and y by dense sampling; returns the parameter.
inline double denseNearest(const std::vector<KX::PathNode>& n, const KX::Vector& p, double& distance,
                           int count = 200000)
{
    double best = 1e300, bestT = 0.0;
    for (int i = 0; i <= count; ++i) {
        // The cast is needed: integer division would give 0 for each i below count.
        const double t = static_cast<double>(i) / count;
        const KX::Vector q = bezierPoint(n, t);
        const double d = std::hypot(q.x - p.x, q.y - p.y);
        // The strict comparison keeps the smallest parameter when several samples are equally
        // near.
        if (d < best) {
            best = d;
            bestT = t;
        }
    }
    distance = best;
    return bestT;
}

}  // namespace GeometryTest

namespace GeometryTest {

inline bool sameNode(const KX::PathNode& a, const KX::PathNode& b)
{
    // A node with a NaN coordinate is not even equal to itself, while 0.0 and -0.0 count as the
    // same.
    return a.x == b.x && a.y == b.y && a.z == b.z && a.colourIn == b.colourIn && a.colourOut == b.colourOut &&
           a.accentColour == b.accentColour && a.accentIntensity == b.accentIntensity && a.flags == b.flags;
}

}  // namespace GeometryTest

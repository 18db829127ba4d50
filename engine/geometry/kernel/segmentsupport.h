#pragma once

// Helpers shared by the segment kinds; not part of the public interface.

#include "engine/geometry/kernel/bezierformulas.h"
#include "engine/geometry/kernel/blendcolor.h"
#include "engine/geometry/kernel/pathnode.h"
#include "engine/geometry/kernel/vector.h"

#include <cmath>
#include <limits>

namespace KX {
namespace SegmentSupport {

inline Vector position(const PathNode& n)
{
    return Vector(n.x, n.y, n.z);
}

// A derivative-style vector: colour 0xff000000 and the given flags (0 for a zero vector).
inline Vector derivative(double x, double y, double z, int32_t flags)
{
    if (x == 0.0 && y == 0.0 && z == 0.0)
        return Vector();
    return Vector(x, y, z, 0xff000000u, flags);
}

// A node created inside a segment (split point, new handle): position given, colours as told.
inline PathNode makeNode(double x, double y, double z, uint32_t colour, uint32_t accent, int32_t flags)
{
    PathNode n;
    n.x = x;
    n.y = y;
    n.z = z;
    n.colourIn = colour;
    n.colourOut = colour;
    n.accentColour = accent;
    n.accentIntensity = 0.0f;
    n.flags = flags;
    return n;
}

inline PathNode handleNode(double x, double y, double z, uint32_t accent = 0xff000000u)
{
    return makeNode(x, y, z, 0xff000000u, accent, PathNode::Handle);
}

using Bezier::lerp;

// The Newton search of parameterAtLength, bracketed in 0..1 (or hint.lowerBound..1):
// lengthWithSlope(t, slope) gives the length up to t and its derivative there. It starts at
// s / total, or at the hint's guess when that lies inside the bracket. A step that leaves the
// bracket, or a slope that is zero, negative or not a number, falls back to bisection.
template <class LengthWithSlope>
inline double newtonParameterAtLength(double s, bool coarse, double total, const LengthWithSlope& lengthWithSlope,
                                      const Bezier::ParameterHint& hint = Bezier::ParameterHint())
{
    if (!(s > 0.0) || !(total > 0.0) || !std::isfinite(total))
        return 0.0;
    if (s >= total)
        return 1.0;
    const double tol = coarse ? 1.0 : 1e-9;
    double lo = hint.lowerBound > 0.0 && hint.lowerBound < 1.0 ? hint.lowerBound : 0.0;
    double t = hint.guess > lo && hint.guess < 1.0 ? hint.guess : s / total;
    double hi = 1.0, tn = t;
    for (int i = 0; i < 100; ++i) {
        double v;
        const double e = lengthWithSlope(t, v) - s;
        if (std::fabs(e) < tol)
            return t;
        const bool usable = v > 0.0 && std::isfinite(v);
        tn = usable ? t - e / v : std::numeric_limits<double>::quiet_NaN();
        if (e > 0.0) {
            hi = t;
            if (!(tn > lo))
                tn = (lo + t) / 2.0;
        } else {
            lo = t;
            if (!(tn < hi))
                tn = (hi + t) / 2.0;
        }
        t = tn;
    }
    return tn;
}

// The same with the length and the speed as separate functions.
template <class LengthAt, class Speed>
inline double newtonParameterAtLength(double s, bool coarse, double total, const LengthAt& lengthAt,
                                      const Speed& speed, const Bezier::ParameterHint& hint = Bezier::ParameterHint())
{
    return newtonParameterAtLength(
        s, coarse, total,
        [&](double t, double& slope) {
            slope = speed(t);
            return lengthAt(t);
        },
        hint);
}

}  // namespace SegmentSupport
}  // namespace KX

namespace KX {
class GradientFill;
namespace SegmentSupport {

// Recolours one end node from a fill: opaque replaces both colours, transparent leaves them,
// anything between composites source-over.
void recolourFromFill(PathNode& node, const GradientFill& fill);

}  // namespace SegmentSupport
}  // namespace KX

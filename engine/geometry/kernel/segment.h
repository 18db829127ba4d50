#pragma once

#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/kernel/pathnode.h"
#include "engine/geometry/kernel/vector.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace KX {

class GradientFill;
struct SegmentIntersection;

// One piece of a path: a lone point, a line, or a quadratic or cubic Bézier curve, holding
// copies of its nodes. Parameters run from 0 (first node) to 1 (last node); t is not clamped.
// Colour at t is blendColor(first node's colourOut, last node's colourIn, t).
//
// Segments are short-lived values owned by one thread. Every operation that returns a segment
// returns a new one that the caller owns. The concrete kinds are final and can be built on the
// stack or held in a SegmentValue; code that walks many points (the sampler) uses BezierPiece
// over the path's own nodes, which evaluates with the same formulas (bezierformulas.h).
class Segment
{
public:
    enum Kind { PointKind = 0, LineKind = 1, QuadraticKind = 2, CubicKind = 3 };

    virtual ~Segment();

    virtual std::unique_ptr<Segment> clone() const = 0;
    virtual int kind() const = 0;
    // Position and colour at t; flags 0 (a point segment: its node, colour 0xff000000, its flags).
    virtual Vector pointAt(double t) const = 0;
    virtual Vector startDerivative() const = 0;
    virtual Vector endDerivative() const = 0;
    virtual Vector startSecondDerivative() const = 0;
    virtual Vector endSecondDerivative() const = 0;
    virtual Vector derivativeAt(double t) const = 0;
    virtual Vector secondDerivativeAt(double t) const = 0;
    virtual Vector thirdDerivative() const = 0;
    // Tight box of the curve, and the box of all nodes, handles included.
    virtual BoundingBox boundingBox() const = 0;
    virtual BoundingBox controlBox() const = 0;
    // The piece a..b as a new segment of the same kind.
    // Default: two splits, which every curve kind can do; lines and points answer directly.
    virtual std::unique_ptr<Segment> subSegment(double a, double b) const;
    // The pieces 0..t and t..1 (de Casteljau).
    virtual void split(double t, std::unique_ptr<Segment>& first, std::unique_ptr<Segment>& second) const = 0;
    // Arc length in x, y, z from 0 to 1, and from 0 to t.
    virtual double length() const = 0;
    virtual double lengthAt(double t) const = 0;
    virtual std::vector<PathNode> nodes() const = 0;
    virtual const PathNode& firstNode() const = 0;
    virtual const PathNode& lastNode() const = 0;
    // The parameter at which lengthAt reaches s, by Newton's method kept inside a bracket
    // (bisection whenever a step leaves it or the speed is zero or not a number); tolerance
    // 1.0 frame unit when coarse, else 1e-9; at most 100 iterations. s at or below 0 gives 0,
    // s at or beyond the length gives 1, s not a number gives 0.
    virtual double parameterAtLength(double s, bool coarse) const;
    // The same curve as a cubic (a point stays a point).
    virtual std::unique_ptr<Segment> toCubic() const = 0;
    // Recolours the end nodes from the fill; handles keep their colours.
    virtual void applyGradientFill(const GradientFill& fill) = 0;

    // Direct access to the 1 to 4 nodes, in order.
    virtual const PathNode* nodeData() const = 0;
    int nodeCount() const { return kind() + 1; }

    // A new segment of the kind given by the node count (1 to 4); none for 0 or more than 4.
    static std::unique_ptr<Segment> fromNodes(const std::vector<PathNode>& nodes);
    static std::unique_ptr<Segment> fromNodes(const PathNode* nodes, size_t count);

    // The parameter of the point nearest to p in x and y, with its distance.
    double nearestPoint(const Vector& p, double& distance) const;
    // A new segment between this one (t = 0) and other (t = 1).
    std::unique_ptr<Segment> blend(const Segment& other, double t) const;
    // Appends the meeting points of this segment (first) and other (second) to results.
    void intersect(const Segment& other, std::vector<SegmentIntersection>& results) const;

protected:
    Segment() = default;
    Segment(const Segment&) = default;
    Segment& operator=(const Segment&) = default;
};

// Signed curvature in the x, y plane; positive when the curve turns counter-clockwise.
double curvatureAt(const Segment& segment, double t);

}  // namespace KX

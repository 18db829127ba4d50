/*
 * Declares the segment of degree 2 over three nodes held by value, in curve order. Both ends and
 * the raw node array are handed out by reference or pointer into the object, so they last only as
 * long as it does. Cutting out a part is not overridden here and falls to Segment::subSegment.
 */
#pragma once

#include "engine/geometry/kernel/bezierformulas.h"
#include "engine/geometry/kernel/segment.h"

#include <utility>

namespace KX {

// A quadratic Bézier curve P0, handle C, P2. Its length is closed-form where that is well
// conditioned, else numeric (quadraticBezierLength).
class QuadraticSegment final : public Segment
{
public:
    // Stores the nodes exactly as given; the handle has to be the middle one, because the methods
    // rely on position and not on the flag.
    QuadraticSegment(const PathNode& p0, const PathNode& c, const PathNode& p2) : m_n{p0, c, p2} {}

    std::unique_ptr<Segment> clone() const override;
    int kind() const override { return QuadraticKind; }
    Vector pointAt(double t) const override;
    Vector startDerivative() const override;
    Vector endDerivative() const override;
    Vector startSecondDerivative() const override;
    Vector endSecondDerivative() const override;
    Vector derivativeAt(double t) const override;
    Vector secondDerivativeAt(double t) const override;
    // The second derivative is constant, so nothing is left to differentiate.
    Vector thirdDerivative() const override { return Vector(); }
    BoundingBox boundingBox() const override;
    BoundingBox controlBox() const override;
    void split(double t, std::unique_ptr<Segment>& first, std::unique_ptr<Segment>& second) const override;
    double length() const override;
    double lengthAt(double t) const override;
    std::vector<PathNode> nodes() const override;
    const PathNode& firstNode() const override { return m_n[0]; }
    const PathNode& lastNode() const override { return m_n[2]; }
    double parameterAtLength(double s, bool coarse) const override;
    std::unique_ptr<Segment> toCubic() const override;
    void applyGradientFill(const GradientFill& fill) override;
    // Three consecutive nodes, indexed 0 to kind(), which is how the shared code in Segment walks
    // them.
    const PathNode* nodeData() const override { return m_n; }

    // i must be 0, 1 or 2; it is not checked.
    const PathNode& node(int i) const { return m_n[i]; }
    // The halves at t as values (split without allocating).
    std::pair<QuadraticSegment, QuadraticSegment> halvesAt(double t) const;

private:
    PathNode m_n[3];
};

}  // namespace KX

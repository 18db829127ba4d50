/*
 * Declares the straight-line form of Segment, whose whole state is two nodes held by value.
 * Queries compute from those nodes on each call and cache nothing, so a change of the nodes needs
 * no invalidation. Operations that return a Segment hand a new object to the caller, while part
 * and halvesAt give the same cuts as plain values.
 */
#pragma once

#include "engine/geometry/kernel/segment.h"

#include <utility>

namespace KX {

// A straight line from P0 to P1 with uniform speed.
class LineSegment final : public Segment
{
public:
    LineSegment(const PathNode& p0, const PathNode& p1) : m_n{p0, p1} {}

    std::unique_ptr<Segment> clone() const override;
    int kind() const override { return LineKind; }
    Vector pointAt(double t) const override;
    Vector startDerivative() const override;
    Vector endDerivative() const override;
    // The position is linear in t, so every derivative after the first is zero.
    Vector startSecondDerivative() const override { return Vector(); }
    Vector endSecondDerivative() const override { return Vector(); }
    Vector derivativeAt(double t) const override;
    Vector secondDerivativeAt(double) const override { return Vector(); }
    Vector thirdDerivative() const override { return Vector(); }
    BoundingBox boundingBox() const override;
    BoundingBox controlBox() const override;
    std::unique_ptr<Segment> subSegment(double a, double b) const override;
    void split(double t, std::unique_ptr<Segment>& first, std::unique_ptr<Segment>& second) const override;
    double length() const override;
    double lengthAt(double t) const override;
    std::vector<PathNode> nodes() const override;
    const PathNode& firstNode() const override { return m_n[0]; }
    const PathNode& lastNode() const override { return m_n[1]; }
    // s / length; a line of zero length answers 0.
    double parameterAtLength(double s, bool coarse) const override;
    std::unique_ptr<Segment> toCubic() const override;
    void applyGradientFill(const GradientFill& fill) override;
    // Points into this object: two consecutive nodes, usable only while the segment lives.
    const PathNode* nodeData() const override { return m_n; }

    // The index is not checked; i must be 0 or 1.
    const PathNode& node(int i) const { return m_n[i]; }
    // The piece a..b and the halves at t as values (the operations above without allocating).
    LineSegment part(double a, double b) const;
    std::pair<LineSegment, LineSegment> halvesAt(double t) const;

private:
    PathNode m_n[2];
};

}  // namespace KX

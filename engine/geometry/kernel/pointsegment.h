/*
 * Declares the degenerate segment made of one node, so that code walking over segments needs no
 * separate path for it. The queries on length and derivatives are constants answered inline, and
 * the rest works from the one stored node.
 */
#pragma once

#include "engine/geometry/kernel/segment.h"

namespace KX {

// A lone node: length 0, every derivative zero.
class PointSegment final : public Segment
{
public:
    explicit PointSegment(const PathNode& node) : m_node(node) {}

    std::unique_ptr<Segment> clone() const override;
    int kind() const override { return PointKind; }
    Vector pointAt(double t) const override;
    Vector startDerivative() const override { return Vector(); }
    Vector endDerivative() const override { return Vector(); }
    Vector startSecondDerivative() const override { return Vector(); }
    Vector endSecondDerivative() const override { return Vector(); }
    Vector derivativeAt(double) const override { return Vector(); }
    Vector secondDerivativeAt(double) const override { return Vector(); }
    Vector thirdDerivative() const override { return Vector(); }
    BoundingBox boundingBox() const override;
    BoundingBox controlBox() const override;
    std::unique_ptr<Segment> subSegment(double a, double b) const override;
    void split(double t, std::unique_ptr<Segment>& first, std::unique_ptr<Segment>& second) const override;
    double length() const override { return 0.0; }
    double lengthAt(double) const override { return 0.0; }
    std::vector<PathNode> nodes() const override;
    // First and last node are the same object, so a caller comparing the two ends finds them
    // equal.
    const PathNode& firstNode() const override { return m_node; }
    const PathNode& lastNode() const override { return m_node; }
    // No length can be travelled here, so each requested length maps to parameter 0 and the base
    // class's Newton search is bypassed.
    double parameterAtLength(double, bool) const override { return 0.0; }
    std::unique_ptr<Segment> toCubic() const override;
    void applyGradientFill(const GradientFill& fill) override;
    // Points at the member itself: exactly one node may be read, and only while this segment
    // exists.
    const PathNode* nodeData() const override { return &m_node; }

    const PathNode& node() const { return m_node; }

private:
    // Held by value, so a clone is independent; applyGradientFill is the one declared method that
    // writes to it.
    PathNode m_node;
};

}  // namespace KX

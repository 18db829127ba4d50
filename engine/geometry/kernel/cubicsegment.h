#pragma once

#include "engine/geometry/kernel/segment.h"

#include <utility>

namespace KX {

// A cubic Bézier curve P0, handles C1 and C2, P3. Its arc length (4-point Gauss-Legendre) is
// cached at the first length() query; a negative cache means not computed yet.
class CubicSegment final : public Segment
{
public:
    CubicSegment(const PathNode& p0, const PathNode& c1, const PathNode& c2, const PathNode& p3)
        : m_n{p0, c1, c2, p3}
    {
    }

    std::unique_ptr<Segment> clone() const override;
    int kind() const override { return CubicKind; }
    Vector pointAt(double t) const override;
    Vector startDerivative() const override;
    Vector endDerivative() const override;
    Vector startSecondDerivative() const override;
    Vector endSecondDerivative() const override;
    Vector derivativeAt(double t) const override;
    Vector secondDerivativeAt(double t) const override;
    Vector thirdDerivative() const override;
    BoundingBox boundingBox() const override;
    BoundingBox controlBox() const override;
    void split(double t, std::unique_ptr<Segment>& first, std::unique_ptr<Segment>& second) const override;
    double length() const override;
    double lengthAt(double t) const override;
    std::vector<PathNode> nodes() const override;
    const PathNode& firstNode() const override { return m_n[0]; }
    const PathNode& lastNode() const override { return m_n[3]; }
    double parameterAtLength(double s, bool coarse) const override;
    std::unique_ptr<Segment> toCubic() const override;
    void applyGradientFill(const GradientFill& fill) override;
    const PathNode* nodeData() const override { return m_n; }

    const PathNode& node(int i) const { return m_n[i]; }
    // The halves at t as values (split without allocating).
    std::pair<CubicSegment, CubicSegment> halvesAt(double t) const;
    double cachedLength() const { return m_length; }
    void setCachedLength(double length) { m_length = length; }
    // Speed (3D length of the derivative) at t, without building a Vector.
    double speedAt(double t) const;

private:
    PathNode m_n[4];
    mutable double m_length = -1.0;
};

}  // namespace KX

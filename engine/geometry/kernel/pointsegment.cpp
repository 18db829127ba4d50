/*
 * Answers the segment interface for a single node: the parameter is ignored everywhere, both boxes
 * are built from that node alone, and splitting or cutting out a part yields full copies.
 */
#include "engine/geometry/kernel/pointsegment.h"

#include "engine/geometry/kernel/segmentsupport.h"

namespace KX {

std::unique_ptr<Segment> PointSegment::clone() const
{
    return std::unique_ptr<Segment>(new PointSegment(*this));
}

// The point is given in opaque black, not in the node's own colours; its flags are passed on.
Vector PointSegment::pointAt(double) const
{
    return Vector(m_node.x, m_node.y, m_node.z, 0xff000000u, m_node.flags);
}

BoundingBox PointSegment::boundingBox() const
{
    return BoundingBox::fromNodes(m_node, m_node);
}

BoundingBox PointSegment::controlBox() const
{
    return BoundingBox::fromNodes(m_node, m_node);
}

std::unique_ptr<Segment> PointSegment::subSegment(double, double) const
{
    return clone();
}

void PointSegment::split(double, std::unique_ptr<Segment>& first, std::unique_ptr<Segment>& second) const
{
    first = clone();
    second = clone();
}

std::vector<PathNode> PointSegment::nodes() const
{
    return {m_node};
}

// The result is still a point with one node, so code that wants four nodes has to treat this kind
// beforehand, as Segment::blend does.
std::unique_ptr<Segment> PointSegment::toCubic() const
{
    return clone();
}

void PointSegment::applyGradientFill(const GradientFill& fill)
{
    SegmentSupport::recolourFromFill(m_node, fill);
}

}  // namespace KX

#pragma once

#include "engine/geometry/kernel/cubicsegment.h"
#include "engine/geometry/kernel/linesegment.h"
#include "engine/geometry/kernel/pointsegment.h"
#include "engine/geometry/kernel/quadraticsegment.h"

#include <cstddef>
#include <memory>
#include <variant>

namespace KX {

struct BezierPiece;

// A segment of any kind held by value, or none: what the path's segment walk hands out, so that
// walking a path on a projector thread allocates nothing. The caller owns it like a new
// segment; clone() makes the heap copy for callers that keep segments.
class SegmentValue
{
public:
    SegmentValue() = default;
    explicit SegmentValue(const Segment& segment);
    explicit SegmentValue(const BezierPiece& piece);
    explicit SegmentValue(const PointSegment& s) : m_value(s) {}
    explicit SegmentValue(const LineSegment& s) : m_value(s) {}
    explicit SegmentValue(const QuadraticSegment& s) : m_value(s) {}
    explicit SegmentValue(const CubicSegment& s) : m_value(s) {}

    // The kind given by the node count (1 to 4); none for 0 or more than 4.
    static SegmentValue fromNodes(const PathNode* nodes, size_t count);

    explicit operator bool() const { return m_value.index() != 0; }
    const Segment& operator*() const { return *get(); }
    Segment& operator*() { return *get(); }
    const Segment* operator->() const { return get(); }
    Segment* operator->() { return get(); }
    const Segment* get() const;
    Segment* get();

    // Segment::subSegment and Segment::split as values; none when this holds none.
    SegmentValue subSegment(double a, double b) const;
    void split(double t, SegmentValue& first, SegmentValue& second) const;
    std::unique_ptr<Segment> clone() const;

private:
    std::variant<std::monostate, PointSegment, LineSegment, QuadraticSegment, CubicSegment> m_value;
};

}  // namespace KX

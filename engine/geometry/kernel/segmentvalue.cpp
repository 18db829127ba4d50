/*
 * Holds one segment inline in a variant and splits or cuts it through its concrete type, without
 * going through the heap-allocating virtual calls. Construction picks the alternative from the
 * node count or kind; an unknown count or kind leaves the value empty. The switches in subSegment
 * and split depend on the order of the variant's alternatives: index 0 is empty, 1 to 4 run from
 * point to cubic. Pointers from get() refer into this object, so they must not outlive it or a
 * change of kind.
 */
#include "engine/geometry/kernel/segmentvalue.h"

#include "engine/geometry/kernel/bezierpiece.h"

#include <cmath>

namespace KX {

SegmentValue::SegmentValue(const Segment& segment)
{
    *this = fromNodes(segment.nodeData(), static_cast<size_t>(segment.nodeCount()));
    // Rebuilding from bare nodes does not bring over a cubic's cached length, so it is copied
    // separately. The std::get cannot throw: kind 3 means four nodes, for which fromNodes stores a
    // CubicSegment.
    if (segment.kind() == Segment::CubicKind)
        std::get<CubicSegment>(m_value).setCachedLength(static_cast<const CubicSegment&>(segment).cachedLength());
}

SegmentValue::SegmentValue(const BezierPiece& piece)
{
    const PathNode* const* n = piece.n;
    switch (piece.kind) {
    case Segment::PointKind: m_value.emplace<PointSegment>(*n[0]); break;
    case Segment::LineKind: m_value.emplace<LineSegment>(*n[0], *n[1]); break;
    case Segment::QuadraticKind: m_value.emplace<QuadraticSegment>(*n[0], *n[1], *n[2]); break;
    case Segment::CubicKind: m_value.emplace<CubicSegment>(*n[0], *n[1], *n[2], *n[3]); break;
    default: break;
    }
}

SegmentValue SegmentValue::fromNodes(const PathNode* n, size_t count)
{
    SegmentValue v;
    switch (count) {
    case 1: v.m_value.emplace<PointSegment>(n[0]); break;
    case 2: v.m_value.emplace<LineSegment>(n[0], n[1]); break;
    case 3: v.m_value.emplace<QuadraticSegment>(n[0], n[1], n[2]); break;
    case 4: v.m_value.emplace<CubicSegment>(n[0], n[1], n[2], n[3]); break;
    default: break;
    }
    return v;
}

const Segment* SegmentValue::get() const
{
    return std::visit(
        [](const auto& s) -> const Segment* {
            // The empty alternative is not a Segment, so its branch must be discarded at compile
            // time.
            if constexpr (std::is_same_v<std::decay_t<decltype(s)>, std::monostate>)
                return nullptr;
            else
                return &s;
        },
        m_value);
}

Segment* SegmentValue::get()
{
    return const_cast<Segment*>(static_cast<const SegmentValue*>(this)->get());
}

namespace {

// The curve kinds: a..b by two splits, the second at (b - a) / (1 - a); the ends exactly 0 and 1
// keep the original nodes.
template <class Curve>
Curve curvePart(const Curve& c, double a, double b)
{
    if (a == 0.0 && b == 1.0)
        return c;
    if (a == 0.0)
        return c.halvesAt(b).first;
    const Curve second = c.halvesAt(a).second;
    if (b == 1.0)
        return second;
    // Maps b into the remaining piece a..1: for a = 0.25 and b = 0.75, u = 0.5 / 0.75 = 2/3. With
    // a = 1 the division is not finite, and u = 0 cuts at the start of that last piece.
    double u = (b - a) / (1.0 - a);
    if (!std::isfinite(u))
        u = 0.0;
    return second.halvesAt(u).first;
}

}  // namespace

SegmentValue SegmentValue::subSegment(double a, double b) const
{
    switch (m_value.index()) {
    case 1: return SegmentValue(std::get<PointSegment>(m_value));
    case 2: return SegmentValue(std::get<LineSegment>(m_value).part(a, b));
    case 3: return SegmentValue(curvePart(std::get<QuadraticSegment>(m_value), a, b));
    case 4: return SegmentValue(curvePart(std::get<CubicSegment>(m_value), a, b));
    default: return SegmentValue();
    }
}

void SegmentValue::split(double t, SegmentValue& first, SegmentValue& second) const
{
    auto take = [&](const auto& halves) {
        first = SegmentValue(halves.first);
        second = SegmentValue(halves.second);
    };
    switch (m_value.index()) {
    case 1:
        // A point has no extent to divide, so both halves are the whole point whatever t is.
        first = second = *this;
        break;
    case 2: take(std::get<LineSegment>(m_value).halvesAt(t)); break;
    case 3: take(std::get<QuadraticSegment>(m_value).halvesAt(t)); break;
    case 4: take(std::get<CubicSegment>(m_value).halvesAt(t)); break;
    default:
        first = second = SegmentValue();
        break;
    }
}

std::unique_ptr<Segment> SegmentValue::clone() const
{
    const Segment* s = get();
    return s ? s->clone() : nullptr;
}

}  // namespace KX

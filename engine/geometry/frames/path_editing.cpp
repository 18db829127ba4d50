// Editing operations and queries along a path.
#include "engine/geometry/frames/path.h"

#include "engine/geometry/kernel/bezierpiece.h"
#include "engine/geometry/kernel/blendcolor.h"
#include "engine/geometry/kernel/coloroperation.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/geometry/kernel/segmentvalue.h"
#include "engine/model/showfileitemmodel.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace KX {

namespace {

// Opaque black. It stands in on the outer colours of opened paths, where no segment enters the
// first node or leaves the last.
constexpr uint32_t kBlack = 0xff000000u;

inline double clamp01(double f)
{
    if (!(f > 0.0))
        return 0.0;  // also NaN
    return f > 1.0 ? 1.0 : f;
}

// The index after the piece that starts at `i`, whether or not a piece starts there.
inline size_t indexAfter(const PathNodeList& nodes, bool closed, size_t i)
{
    BezierPiece piece;
    size_t index = i;
    BezierPiece::next(nodes.data(), nodes.size(), closed, index, piece);
    return index;
}

inline Vector nodePosition(const PathNode& n, uint32_t colour = kBlack)
{
    return Vector(n.x, n.y, n.z, colour, n.flags);
}

}  // namespace

// The segment at a fraction of the length, as every fraction operation finds it.
struct Path::Located
{
    SegmentValue segment;
    size_t start = 0;       // index of its first node
    size_t after = 0;       // the index after it, unwrapped
    double t = 0.0;         // local parameter, clamped
    double rawT = 0.0;      // (d - start distance) / length before clamping
    double startDistance = 0.0;
    double length = 0.0;
};

// Walks the segments, adding up lengths until one reaches the wanted distance. With lengths 10 and
// 30, fraction 0.625 gives d = 25: the first segment ends at 10, so the second holds it with rawT
// = (25 - 10) / 30 = 0.5. A distance exactly on a joint falls to the earlier segment at t = 1.
bool Path::locate(double fraction, Located& where) const
{
    const double d = clamp01(fraction) * length3D();
    double accumulated = 0.0;
    size_t index = 0;
    for (;;) {
        // nextSegment() advances index, so the starting node has to be saved beforehand.
        const size_t start = index;
        SegmentValue s = nextSegment(index);
        if (!s)
            break;
        const double len = s->length();
        // Rounding may leave d a hair past the summed lengths: the last segment then holds it.
        if (accumulated + len >= d || !nextSegmentExists(index)) {
            where.start = start;
            where.after = index;
            where.startDistance = accumulated;
            where.length = len;
            // A segment without length cannot be divided by, so its end point is taken.
            if (len == 0.0) {
                where.rawT = where.t = 1.0;
            } else {
                where.rawT = (d - accumulated) / len;
                where.t = clamp01(where.rawT);
            }
            where.segment = std::move(s);
            return true;
        }
        accumulated += len;
    }
    // Reached only if the first nextSegment() call finds nothing, because the last segment is
    // accepted whatever its length. The contents of where are then untouched.
    return false;
}

// Takes the index by value, so locate() can look ahead without moving its own position.
bool Path::nextSegmentExists(size_t index) const
{
    BezierPiece piece;
    return BezierPiece::next(m_nodes.data(), m_nodes.size(), isClosed(), index, piece);
}

// Carries over the fill, as a copy of its own, and the PointsOnly flag. Closed is dropped, so
// results are open unless a caller sets it.
std::unique_ptr<Path> Path::emptyLike() const
{
    std::unique_ptr<Path> p(new Path());
    p->m_flags = m_flags & PointsOnly;
    if (m_fill)
        p->m_fill.reset(new GradientFill(*m_fill));
    return p;
}

// The given flags replace those from emptyLike(), so callers must pass PointsOnly themselves to
// keep it.
std::unique_ptr<Path> Path::withNodes(PathNodeList nodes, int32_t flags) const
{
    std::unique_ptr<Path> p = emptyLike();
    p->m_flags = flags;
    p->m_nodes = std::move(nodes);
    p->resetCaches();
    return p;
}

// --- Edits in place ---

void Path::removeLastNode()
{
    if (!m_nodes.empty())
        m_nodes.pop_back();
    nodesChanged();
}

// Pairs are applied in order, so the last one wins for a repeated index, and indices past the end
// are skipped. With an item model present, the writes happen under its lock, which is released
// before nodesChanged() runs.
void Path::setNodes(const std::vector<std::pair<uint32_t, PathNode>>& pairs)
{
    ShowFileItemModel* model = itemModel();
    if (model)
        model->lockForWrite(this);
    for (const auto& p : pairs)
        if (p.first < m_nodes.size())
            m_nodes[p.first] = p.second;
    if (model)
        model->unlock(this);
    nodesChanged();
}

void Path::close()
{
    if (m_nodes.size() < 2)
        return;
    // The last node's colour must be read before the next step, which may drop that node.
    m_nodes.front().colourIn = m_nodes.back().colourOut;
    // An end that repeats the start is removed, since the Closed flag already leads back to node
    // 0. Only x and y are compared, so ends that differ in z alone are merged as well.
    if (m_nodes.back().x == m_nodes.front().x && m_nodes.back().y == m_nodes.front().y)
        m_nodes.pop_back();
    m_flags |= Closed;
    nodesChanged();
}

void Path::reverse()
{
    if (m_nodes.empty())
        return;
    std::reverse(m_nodes.begin(), m_nodes.end());
    // Travel now runs the other way, so the colour that entered a node is the one that leaves it.
    for (PathNode& n : m_nodes)
        std::swap(n.colourIn, n.colourOut);
    // Keeps node 0 as the start of a closed path. Nodes 0 1 2 3 are reversed to 3 2 1 0, and
    // moving the last one to the front gives 0 3 2 1.
    if (isClosed())
        std::rotate(m_nodes.rbegin(), m_nodes.rbegin() + 1, m_nodes.rend());
    changed();
}

// Here i is the index of the node where the segment starts, not a count of segments. Everything
// from that node through the segment's end anchor moves.
void Path::moveSegment(uint32_t i, const Vector& offset, bool withHandles)
{
    const size_t n = m_nodes.size();
    if (i >= n)
        return;
    const bool closed = isClosed();
    const size_t e = indexAfter(m_nodes, closed, i);
    // Stops a node from being shifted twice when a closed path wraps. In anchor, handle, anchor,
    // handle, moving segment 0 shifts nodes 0 to 2, and then node 3 is both the handle before and
    // the handle after.
    std::vector<bool> moved(n, false);
    auto move = [&](size_t k) {
        if (moved[k])
            return;
        moved[k] = true;
        m_nodes[k].x += offset.x;
        m_nodes[k].y += offset.y;
        m_nodes[k].z += offset.z;
    };
    for (size_t k = i; k <= e; ++k) {
        if (!closed && k >= n)
            break;
        move(k % n);
    }
    // The handles just outside the segment belong to the neighbouring curves. Moving them along
    // keeps their offset from the shared anchors, and so the direction of those curves at the
    // joints.
    if (withHandles) {
        if (i > 0 || closed) {
            const size_t before = i > 0 ? i - 1 : n - 1;
            if (m_nodes[before].isHandle())
                move(before);
        }
        const size_t next = e + 1;
        if (closed || next < n) {
            const size_t k = next % n;
            if (m_nodes[k].isHandle())
                move(k);
        }
    }
    nodesChanged();
}

// Replaces the segment's handles with those of its two halves and puts the new anchor between
// them. Returns the new anchor's index, or -1 if the path has no segment.
int32_t Path::insertNodeAt(double fraction)
{
    Located at;
    if (!locate(fraction, at))
        return -1;
    const size_t n = m_nodes.size();
    // For the closing segment, after equals the node count, so the handles run up to the end of
    // the list. A line has no handles and nothing is erased.
    const size_t handlesEnd = std::min(at.after, n);
    if (at.start + 1 < handlesEnd)
        m_nodes.erase(m_nodes.begin() + static_cast<std::ptrdiff_t>(at.start + 1),
                      m_nodes.begin() + static_cast<std::ptrdiff_t>(handlesEnd));
    const std::unique_ptr<Segment> first = at.segment->subSegment(0.0, at.t);
    const std::unique_ptr<Segment> second = at.segment->subSegment(at.t, 1.0);
    const PathNodeList a = first->nodes();
    const PathNodeList b = second->nodes();
    PathNodeList insert;
    // The first node of the first half is the start anchor, which is still in the list, so it is
    // left out. The half's last node becomes the new anchor.
    insert.insert(insert.end(), a.begin() + 1, a.end());
    // The second half adds just its handles: its first node repeats the new anchor and its last is
    // the existing end anchor. If both halves of a cubic have four nodes, two handles are erased
    // and five nodes inserted, with the new anchor at start + 3.
    if (b.size() > 2)
        insert.insert(insert.end(), b.begin() + 1, b.end() - 1);
    m_nodes.insert(m_nodes.begin() + static_cast<std::ptrdiff_t>(at.start + 1), insert.begin(), insert.end());
    nodesChanged();
    return static_cast<int32_t>(at.start + a.size() - 1);
}

// Raises the segment by one degree: a line gains its first handle, a quadratic its second. Any
// other kind is refused without a change, as is a path that holds points only.
bool Path::insertControlNodeAt(double fraction)
{
    if (isPointsOnly())
        return false;
    Located at;
    if (!locate(fraction, at))
        return false;
    const Vector p = at.segment->pointAt(at.t);
    PathNode h;
    h.x = p.x;
    h.y = p.y;
    h.z = p.z;
    h.colourIn = h.colourOut = p.colour;
    h.accentColour = 0;
    h.accentIntensity = 0.0f;
    h.flags = p.flags | PathNode::Handle;
    const size_t e = at.after;
    const int kind = at.segment->kind();
    if (kind == Segment::LineKind) {
        // A line has two nodes, so its start anchor sits one before e. The flags are set before
        // the insert, which may reallocate the list and leave this reference dangling.
        PathNode& startAnchor = m_nodes[(e - 1) % m_nodes.size()];
        startAnchor.flags = (startAnchor.flags & ~3) | PathNode::CurveStart;
        m_nodes.insert(m_nodes.begin() + static_cast<std::ptrdiff_t>(std::min(e, m_nodes.size())), h);
    } else if (kind == Segment::QuadraticKind) {
        PathNode& startAnchor = m_nodes[(e - 2) % m_nodes.size()];
        startAnchor.flags = (startAnchor.flags & ~3) | PathNode::CurveStart;
        // Handles must stay in order along the curve: a position in the first half puts the new
        // one before the existing handle at e - 1, otherwise it goes after it.
        const size_t where = at.t < 0.5 ? e - 1 : e;
        m_nodes.insert(m_nodes.begin() + static_cast<std::ptrdiff_t>(std::min(where, m_nodes.size())), h);
    } else {
        return false;
    }
    nodesChanged();
    return true;
}

void Path::setColorAt(uint32_t colour, double fraction)
{
    Located at;
    if (!locate(fraction, at))
        return;
    const size_t n = m_nodes.size();
    PathNode& startAnchor = m_nodes[at.start % n];
    PathNode& endAnchor = m_nodes[at.after % n];
    // Zero length, or a distance that rounding left past the segment's end, counts as the end.
    // Otherwise the outer stretches colour the nearer anchor alone, and the middle from 0.3 to 0.7
    // colours both sides of the segment.
    if (at.length == 0.0 || at.rawT > 1.0) {
        endAnchor.colourIn = colour;
    } else if (at.t < 0.3) {
        startAnchor.colourOut = colour;
    } else if (at.t > 0.7) {
        endAnchor.colourIn = colour;
    } else {
        startAnchor.colourOut = colour;
        endAnchor.colourIn = colour;
    }
    changed();
}

void Path::shiftColors(double amount)
{
    if (amount == 0.0 || amount != amount)
        return;
    if (amount < 0.0) {
        changed();
        return;
    }
    std::vector<size_t> anchors;
    for (size_t i = 0; i < m_nodes.size(); ++i)
        if (!m_nodes[i].isHandle())
            anchors.push_back(i);
    const bool closed = isClosed();
    const size_t m = anchors.size();
    // An open path leaves out the first anchor's colourIn and the last one's colourOut, as no
    // segment shows them. Three anchors give 2 * 3 - 2 = 4 slots: out 0, in 1, out 1, in 2.
    const size_t slots = closed ? 2 * m : (m >= 2 ? 2 * m - 2 : 0);
    if (slots == 0)
        return;
    auto slot = [&](size_t s) -> uint32_t& {
        const size_t sp = closed ? s : s + 1;
        PathNode& node = m_nodes[anchors[sp / 2]];
        return sp % 2 == 0 ? node.colourIn : node.colourOut;
    };
    // Whole turns of the ring cancel out: with 4 slots, an amount of 2.5 gives 5 steps, which
    // reduces to 1.
    const size_t c = static_cast<size_t>(std::fmod(std::trunc(2.0 * amount), static_cast<double>(slots)));
    // The old colours are copied first, since writing in place would overwrite slots that are
    // still to be read.
    std::vector<uint32_t> old(slots);
    for (size_t s = 0; s < slots; ++s)
        old[s] = slot(s);
    for (size_t s = 0; s < slots; ++s)
        slot(s) = old[(s + slots - c) % slots];
    changed();
}

void Path::translate(const Vector& offset)
{
    for (PathNode& n : m_nodes) {
        n.x += offset.x;
        n.y += offset.y;
        n.z += offset.z;
    }
    // The fill receives the inverse of the matrix applied to the nodes, here and in transform().
    if (m_fill) {
        bool ok = false;
        m_fill->transform(Matrix4::inverted(Matrix4::translation(offset), ok));
    }
    {
        // A move shifts the bounding box exactly as it shifts the nodes, so a valid cached box is
        // adjusted under its lock rather than computed again. An invalid one stays invalid.
        std::lock_guard<BoxLock> lock(m_boxLock);
        if (m_cachedBox.valid) {
            m_cachedBox.min.x += offset.x;
            m_cachedBox.min.y += offset.y;
            m_cachedBox.min.z += offset.z;
            m_cachedBox.max.x += offset.x;
            m_cachedBox.max.y += offset.y;
            m_cachedBox.max.z += offset.z;
        }
    }
    changed();
}

void Path::transform(const Matrix4& matrix)
{
    // Twelve values are read row by row, with the translation in m[3], m[7] and m[11]. The last
    // row is not used, so there is no perspective divide.
    const double* m = matrix.m;
    for (PathNode& n : m_nodes) {
        // All three coordinates are read before any is written, because each result depends on the
        // old x, y and z.
        const double x = n.x, y = n.y, z = n.z;
        n.x = m[0] * x + m[1] * y + m[2] * z + m[3];
        n.y = m[4] * x + m[5] * y + m[6] * z + m[7];
        n.z = m[8] * x + m[9] * y + m[10] * z + m[11];
    }
    if (m_fill) {
        bool ok = false;
        m_fill->transform(Matrix4::inverted(matrix, ok));
    }
    nodesChanged();
}

void Path::recolor(ColorOperation& op)
{
    if (m_fill)
        m_fill->gradient().mapColors(op);
    for (PathNode& n : m_nodes)
        if (!n.isHandle())
            n = op.applyToNode(n);
    changed();
}

// An opaque colour discards the fill and then covers the nodes. A translucent one over a fill
// tints the fill alone and leaves the node colours as they were.
void Path::setColor(uint32_t colour)
{
    if (m_fill) {
        if ((colour >> 24) == 255) {
            m_fill.reset();
        } else {
            m_fill->overlayColor(colour);
            changed();
            return;
        }
    }
    // In a points-only path just colourIn is used, and nodes whose red, green and blue are all
    // zero keep their colour whatever their alpha.
    if (isPointsOnly()) {
        for (PathNode& n : m_nodes)
            if (n.colourIn & 0x00ffffffu)
                n.colourIn = blendOver(n.colourIn, colour);
    } else {
        for (PathNode& n : m_nodes) {
            n.colourIn = blendOver(n.colourIn, colour);
            n.colourOut = blendOver(n.colourOut, colour);
        }
    }
    changed();
}

namespace {

// A node with a fully transparent accent is never selected. An invalid box sets no limit, and the
// inside argument then has no effect.
inline bool selected(const PathNode& n, const BoundingBox& box, bool inside)
{
    if ((n.accentColour >> 24) == 0)
        return false;
    return !box.valid || box.contains2D(Vector(n.x, n.y)) == inside;
}

}  // namespace

void Path::setAccentColor(uint32_t colour, const BoundingBox& box, bool inside)
{
    for (PathNode& n : m_nodes)
        if (selected(n, box, inside))
            n.accentColour = blendOver(n.accentColour, colour);
    changed();
}

void Path::setAccentIntensity(const BoundingBox& box, bool inside, float intensity)
{
    for (PathNode& n : m_nodes)
        if (selected(n, box, inside))
            n.accentIntensity = intensity;
    changed();
}

void Path::applyGradientToAccents(const GradientFill& fill, const BoundingBox& box, bool inside)
{
    for (PathNode& n : m_nodes) {
        if (!selected(n, box, inside))
            continue;
        const uint32_t c = fill.colorAt(nodePosition(n));
        // Where the gradient is fully transparent the accent keeps its colour.
        if (c >> 24)
            n.accentColour = blendOver(n.accentColour, c);
    }
    changed();
}

// For points only, the gradient is baked into the node colours and no fill remains. Other paths
// keep their node colours and store a copy of the fill, which pointAt() blends in at each query.
void Path::applyGradientFill(const GradientFill& fill)
{
    m_fill.reset();
    if (isPointsOnly()) {
        for (PathNode& n : m_nodes) {
            if (!(n.colourIn & 0x00ffffffu))
                continue;
            const uint32_t c = fill.colorAt(nodePosition(n));
            n.colourIn = blendOver(n.colourIn, c);
        }
    } else {
        m_fill.reset(new GradientFill(fill));
    }
    changed();
}

void Path::removeGradientFill()
{
    m_fill.reset();
    changed();
}

// --- Queries ---

Vector Path::pointAt(double fraction, Vector* tangent) const
{
    // Without any segment, both the point and the tangent come back as default vectors.
    Located at;
    if (!locate(fraction, at)) {
        if (tangent)
            *tangent = Vector();
        return Vector();
    }
    Vector p = at.segment->pointAt(at.t);
    if (m_fill)
        p.colour = blendOver(p.colour, m_fill->colorAt(p));
    if (tangent)
        *tangent = at.segment->derivativeAt(at.t);
    return p;
}

double Path::nearestPosition(const Vector& p, double& distance) const
{
    const double total = length3D();
    if (total == 0.0) {
        distance = DBL_MAX;
        return 0.0;
    }
    double best = DBL_MAX, position = 0.0, accumulated = 0.0;
    size_t index = 0;
    while (auto s = nextSegment(index)) {
        double d = 0.0;
        const double u = s->nearestPoint(p, d);
        const double len = s->length();
        // The strict comparison keeps the earliest segment when several are equally near.
        if (d < best) {
            best = d;
            position = accumulated + u * len;
        }
        accumulated += len;
    }
    distance = best;
    return position / total;
}

// The result is the node index where the segment starts, so handles count towards it. A path
// without segments gives 0, the same as a hit on the first segment.
int32_t Path::segmentIndexAt(double fraction) const
{
    Located at;
    return locate(fraction, at) ? static_cast<int32_t>(at.start) : 0;
}

// The plain mean of the nodes, handles included. A closed path counts node 0 twice, as if its
// closing copy were there: corners (0,0), (4,0), (4,4), (0,4) give 8 / 5 = 1.6 for both x and y.
Vector Path::centroid() const
{
    const size_t n = m_nodes.size();
    if (n == 0)
        return Vector();
    double x = 0.0, y = 0.0, z = 0.0;
    for (const PathNode& node : m_nodes) {
        x += node.x;
        y += node.y;
        z += node.z;
    }
    size_t count = n;
    if (isClosed()) {
        x += m_nodes[0].x;
        y += m_nodes[0].y;
        z += m_nodes[0].z;
        ++count;
    }
    const double k = static_cast<double>(count);
    return Vector(x / k, y / k, z / k);
}

// --- New paths ---

std::vector<std::unique_ptr<Path>> Path::splitAt(double fraction) const
{
    Located at;
    const bool found = locate(fraction, at);
    std::vector<std::unique_ptr<Segment>> first, second;
    size_t index = 0;
    for (;;) {
        const size_t start = index;
        SegmentValue s = nextSegment(index);
        if (!s)
            break;
        // The segment at the cut gives its front part to the first list and its rest to the
        // second. Those before it go to the first list whole, those after it to the second.
        if (found && start == at.start && index == at.after) {
            first.push_back(s->subSegment(0.0, at.t));
            second.push_back(s->subSegment(at.t, 1.0));
        } else if (!found || start < at.start) {
            first.push_back(s->subSegment(0.0, 1.0));
        } else {
            second.push_back(s->subSegment(0.0, 1.0));
        }
    }
    std::vector<std::unique_ptr<Path>> out;
    // Cutting a closed path once leaves one open path. It starts at the cut, runs through the
    // second list, passes the old start node and ends at the cut again.
    if (isClosed()) {
        std::unique_ptr<Path> p = emptyLike();
        p->m_flags = 0;
        for (auto& s : first)
            second.push_back(std::move(s));
        p->setFromSegments(second, false);
        out.push_back(std::move(p));
    } else {
        std::unique_ptr<Path> a = emptyLike(), b = emptyLike();
        a->setFromSegments(first, false);
        b->setFromSegments(second, false);
        out.push_back(std::move(a));
        out.push_back(std::move(b));
    }
    return out;
}

namespace {

// Nodes from..to inclusive of the list, empty when from > to.
inline void appendRange(PathNodeList& out, const PathNodeList& src, size_t from, size_t to)
{
    for (size_t k = from; k <= to && k < src.size(); ++k)
        out.push_back(src[k]);
}

}  // namespace

// Node i is repeated on both sides of the cut. A closed path of four nodes split at 2 becomes 2 3
// 0 1 2. An open path gives two paths, or one full copy if i is either end, and an index out of
// range gives an empty list.
std::vector<std::unique_ptr<Path>> Path::splitAtNode(uint32_t i) const
{
    std::vector<std::unique_ptr<Path>> out;
    const size_t n = m_nodes.size();
    if (i >= n)
        return out;
    const int32_t openFlags = m_flags & PointsOnly;
    if (isClosed()) {
        PathNodeList list;
        appendRange(list, m_nodes, i, n - 1);
        appendRange(list, m_nodes, 0, i);
        out.push_back(withNodes(std::move(list), openFlags));
    } else if (i == 0 || i == n - 1) {
        out.emplace_back(new Path(*this));
    } else {
        PathNodeList a, b;
        appendRange(a, m_nodes, 0, i);
        appendRange(b, m_nodes, i, n - 1);
        out.push_back(withNodes(std::move(a), openFlags));
        out.push_back(withNodes(std::move(b), openFlags));
    }
    return out;
}

// Turns a closed path so that it starts at node i, without changing its shape. An open path or an
// index out of range gives a plain copy.
std::unique_ptr<Path> Path::rewoundToNode(uint32_t i) const
{
    const size_t n = m_nodes.size();
    if (!isClosed() || i >= n)
        return std::unique_ptr<Path>(new Path(*this));
    PathNodeList list;
    appendRange(list, m_nodes, i, n - 1);
    // For i = 0, the unsigned i - 1 would wrap to a huge value and appendRange() would add the
    // whole list a second time.
    if (i > 0)
        appendRange(list, m_nodes, 0, i - 1);
    return withNodes(std::move(list), m_flags & (Closed | PointsOnly));
}

std::vector<std::unique_ptr<Path>> Path::removeSegment(uint32_t i) const
{
    std::vector<std::unique_ptr<Path>> out;
    const size_t n = m_nodes.size();
    if (i >= n)
        return out;
    const size_t e = indexAfter(m_nodes, isClosed(), i);
    const int32_t openFlags = m_flags & PointsOnly;
    // The remainder of a closed path is one open path from the segment's end round to its start:
    // with four nodes and the segment 1 to 2 removed, 2 3 0 1. For the closing segment e equals n,
    // and 0 to i is already everything.
    if (isClosed()) {
        PathNodeList list;
        if (e < n)
            appendRange(list, m_nodes, e, n - 1);
        appendRange(list, m_nodes, 0, i);
        out.push_back(withNodes(std::move(list), openFlags));
    } else {
        // A side is kept only if it has at least two nodes, so removing the first or last segment
        // gives one path and removing the sole segment gives none.
        if (i > 0) {
            PathNodeList a;
            appendRange(a, m_nodes, 0, i);
            out.push_back(withNodes(std::move(a), openFlags));
        }
        if (e + 1 < n) {
            PathNodeList b;
            appendRange(b, m_nodes, e, n - 1);
            out.push_back(withNodes(std::move(b), openFlags));
        }
    }
    return out;
}

std::vector<std::unique_ptr<Path>> Path::extractSegment(uint32_t i) const
{
    std::vector<std::unique_ptr<Path>> out;
    const size_t n = m_nodes.size();
    if (i >= n)
        return out;
    const size_t e = indexAfter(m_nodes, isClosed(), i);
    const int32_t openFlags = m_flags & PointsOnly;
    PathNodeList piece;
    // The closing segment ends at node 0, which has to be repeated at the end of the open piece.
    if (e >= n) {
        appendRange(piece, m_nodes, i, n - 1);
        if (isClosed())
            piece.push_back(m_nodes[0]);
    } else {
        appendRange(piece, m_nodes, i, e);
    }
    out.push_back(withNodes(std::move(piece), openFlags));
    // What stays around the segment is exactly what removing it leaves.
    for (std::unique_ptr<Path>& rest : removeSegment(i))
        out.push_back(std::move(rest));
    return out;
}

// The negated tests also treat a NaN bound as the path's own end, matching appendPartNodes(). A
// partial result is open even if the source is closed.
std::unique_ptr<Path> Path::subPath(double from, double to) const
{
    if (!(from > 0.0) && !(to < 1.0))
        return openedCopy();
    std::unique_ptr<Path> work = emptyLike();
    appendPartNodes(from, to, work->m_nodes);
    work->nodesChanged();
    return work;
}

// Appends to whatever out already holds, with start marking where this part begins. With lengths
// 10 and 30, the range 0.125 to 0.75 covers distances 5 to 30: the first segment from t = 0.5 to
// 1, the second from 0 to 20 / 30.
void Path::appendPartNodes(double from, double to, PathNodeList& out) const
{
    double a = from > 0.0 ? from : 0.0;
    double b = to < 1.0 ? to : 1.0;
    const size_t start = out.size();
    if (a == 0.0 && b == 1.0) {
        // The opened copy's nodes: a closed path ends with a copy of node 0.
        out.insert(out.end(), m_nodes.begin(), m_nodes.end());
        if (isClosed() && !m_nodes.empty())
            out.push_back(m_nodes.front());
        if (out.size() > start) {
            out[start].colourIn = kBlack;
            out.back().colourOut = kBlack;
        }
        return;
    }
    const double total = length3D();
    a *= total;
    b *= total;
    double s = 0.0;
    size_t index = 0;
    while (auto seg = nextSegment(index)) {
        const double l = seg->length();
        if (s >= b)
            break;
        if (s + l < a) {
            s += l;
            continue;
        }
        // A segment of no length is taken whole, which avoids dividing by zero.
        const double t0 = l == 0.0 ? 0.0 : std::max(0.0, (a - s) / l);
        const double t1 = l == 0.0 ? 1.0 : std::min(1.0, (b - s) / l);
        if (t0 == 0.0 && t1 == 1.0)
            appendSegmentNodes(out, start, *seg);
        else
            appendSegmentNodes(out, start, *seg.subSegment(t0, t1));
        if (s + l >= b)
            break;
        s += l;
    }
}

std::unique_ptr<Path> Path::openedCopy() const
{
    std::unique_ptr<Path> p(new Path(*this));
    if (p->isClosed() && !p->m_nodes.empty()) {
        // Node 0 must be copied before the outer colours are set to black, because the copy at the
        // end needs its colourIn for the former closing segment.
        p->m_nodes.push_back(p->m_nodes.front());
        p->m_flags &= ~Closed;
    }
    if (!p->m_nodes.empty()) {
        p->m_nodes.front().colourIn = kBlack;
        p->m_nodes.back().colourOut = kBlack;
    }
    // The caches came along with the copy and may describe the path as it was before it was
    // opened.
    p->resetCaches();
    return p;
}

}  // namespace KX

#include "engine/geometry/frames/pathboolean.h"

#include "engine/geometry/kernel/bezierpiece.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/kernel/pathnode.h"
#include "engine/geometry/kernel/segmentintersection.h"
#include "engine/geometry/kernel/segmentvalue.h"
#include "engine/geometry/frames/vectorobject.h"

#include <algorithm>
#include <cmath>

namespace KX {

namespace {

using PathList = std::vector<std::unique_ptr<Path>>;

// A path's segments, held by value in one allocation: the same pieces as Path::segments(),
// without an allocation per segment.
class SegmentList
{
public:
    explicit SegmentList(const Path& path)
    {
        const PathNodeList& nodes = path.nodes();
        BezierPiece piece;
        size_t index = 0;
        m_items.reserve(nodes.size() + 1);
        while (BezierPiece::next(nodes.data(), nodes.size(), path.isClosed(), index, piece))
            m_items.emplace_back(piece);
    }
    SegmentList(SegmentList&&) = default;
    SegmentList(const SegmentList&) = delete;
    SegmentList& operator=(const SegmentList&) = delete;

    size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    const Segment& operator[](size_t i) const { return *m_items[i]; }
    const Segment& back() const { return *m_items.back(); }

private:
    std::vector<SegmentValue> m_items;
};

// Touching boxes overlap.
bool overlap2D(const BoundingBox& a, const BoundingBox& b)
{
    return a.valid && b.valid && a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

// A box as four numbers, for the many overlap tests between walk and contour segments.
struct Extent
{
    double x0, y0, x1, y1;
};

Extent extentOf(const BoundingBox& b)
{
    return Extent{b.min.x, b.min.y, b.max.x, b.max.y};
}

bool overlap2D(const Extent& a, const Extent& b)
{
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

enum : int { CrossUp = 1, CrossDown = 2, Touch = 4 };

int directionBits(int direction)
{
    return direction > 0 ? CrossUp : (direction < 0 ? CrossDown : Touch);
}

struct Crossing
{
    int walk;     // walk position: 0 entry, 1..n path segments, n + 1 exit
    double t;     // on the walk segment
    int contourSegment;
    double contourT;
    int bits;
    int direction;
};

bool crossingBefore(const Crossing& a, const Crossing& b)
{
    if (a.walk != b.walk)
        return a.walk < b.walk;
    if (a.t != b.t)
        return a.t < b.t;
    return a.direction < b.direction;
}

// Folds the records of one contour where the boundary was found twice at one place (the joint of
// two path segments, or either side of a touch), so that each real crossing counts once.
std::vector<Crossing> mergeCoincident(const std::vector<Crossing>& sorted)
{
    std::vector<Crossing> kept;
    if (sorted.empty())
        return kept;
    kept.push_back(sorted[0]);
    int lastSet = sorted[0].bits;
    int touchesDropped = 0;
    for (size_t i = 1; i < sorted.size(); ++i) {
        const Crossing& r = sorted[i];
        Crossing& p = kept.back();
        if (r.bits == Touch) {
            ++touchesDropped;
            continue;
        }
        const double gap = std::fabs((p.walk + p.t) - (r.walk + r.t));
        if (touchesDropped <= 1 && gap >= 1e-6) {
            kept.push_back(r);
            lastSet = r.bits;
        } else if (touchesDropped <= 1) {
            if (p.walk == r.walk || touchesDropped == 1 || p.bits == r.bits)
                p.bits |= r.bits;
            else
                kept.push_back(r);
            lastSet = r.bits;
        } else {
            if ((lastSet & r.bits) != 0) {
                if (r.bits & CrossUp) {
                    const int joined = p.bits | r.bits;
                    p = r;
                    p.bits = joined;
                    lastSet = joined;
                } else {
                    lastSet = r.bits;
                }
            } else {
                kept.push_back(r);
                lastSet = r.bits;
            }
        }
        touchesDropped = 0;
    }
    std::vector<Crossing> out;
    out.reserve(kept.size());
    for (size_t i = 0; i < kept.size(); ++i) {
        Crossing c = kept[i];
        const int sides = c.bits & (CrossUp | CrossDown);
        if (sides == CrossUp) {
            c.direction = 1;
        } else if (sides == CrossDown) {
            c.direction = -1;
        } else if (sides == (CrossUp | CrossDown)) {
            continue;  // in and out at one point
        } else {
            if (i != 0)
                continue;
            c.direction = 0;
        }
        out.push_back(c);
    }
    return out;
}

// Source-over of the mask colour onto a node colour.
uint32_t compositeOver(uint32_t old, uint32_t mask)
{
    const uint32_t a = mask >> 24;
    if (a == 255)
        return mask;
    if (a == 0)
        return old;
    const uint32_t oldAlpha = old >> 24;
    const uint32_t k = oldAlpha * (255 - a) / 255;
    const uint32_t sum = a + k;
    uint32_t out = sum << 24;
    for (int shift = 0; shift <= 16; shift += 8) {
        const uint32_t mc = (mask >> shift) & 0xFF;
        const uint32_t oc = (old >> shift) & 0xFF;
        out |= ((mc * a + oc * k) / sum) << shift;
    }
    return out;
}

void recolorEnd(PathNode& node, uint32_t colour)
{
    node.colourIn = compositeOver(node.colourIn, colour);
    node.colourOut = compositeOver(node.colourOut, colour);
    node.accentColour = compositeOver(node.accentColour, colour);
}

std::unique_ptr<Path> recoloredCopy(const Path& path, const VectorObject& mask)
{
    auto copy = std::make_unique<Path>(path);
    copy->setColor(mask.color());
    if (const GradientFill* fill = mask.gradientFill())
        copy->applyGradientFill(*fill);
    return copy;
}

// The whole path lies on one side of the mask's boundary.
PathList wholePath(const Path& path, const VectorObject& mask, bool kept)
{
    PathList out;
    if (kept)
        out.push_back(std::make_unique<Path>(path));
    else if (!mask.isRemovalMask())
        out.push_back(recoloredCopy(path, mask));
    return out;
}

PathNode nodeAt(const Vector& v)
{
    PathNode n;
    n.x = v.x;
    n.y = v.y;
    n.z = v.z;
    return n;
}

struct CutPoint
{
    int segment;
    double t;
};

// Collects the sub-segments of kept and masked pieces into the node lists of output paths, the
// way a path is rebuilt from segments: each joint node takes the leaving segment's colourOut and
// flags (a curve marks its start), so the run needs no segment objects of its own.
class RunBuilder
{
public:
    RunBuilder(const Path& source, const VectorObject& mask, PathList& out) : m_source(source), m_mask(mask), m_out(out)
    {
    }

    void add(const PathNode* nodes, int count)
    {
        if (count <= 0)
            return;
        if (m_nodes.empty())
            m_nodes.push_back(nodes[0]);
        PathNode& joint = m_nodes.back();
        joint.colourOut = nodes[0].colourOut;
        joint.flags = nodes[0].flags;
        if (count >= 3)
            joint.flags |= PathNode::CurveStart;
        m_nodes.insert(m_nodes.end(), nodes + 1, nodes + count);
        ++m_segments;
    }

    // A kept run carries the source's own fill; a masked run is coloured from the mask's fill;
    // the combined run of a colouring mask without fill keeps its recoloured node colours.
    void finish(bool masked, bool close, bool combined = false)
    {
        if (m_segments == 0) {
            m_nodes.clear();
            return;
        }
        std::unique_ptr<Path> path;
        if (!masked && !combined && m_source.gradientFill()) {
            // A copy of the source brings its fill along; its nodes are replaced below.
            path = std::make_unique<Path>(m_source);
        } else {
            path = std::make_unique<Path>();
            if (m_source.hasName())
                path->setName(m_source.name());
        }
        int32_t flags = m_source.flags() & Path::PointsOnly;
        if (close && m_nodes.size() >= 2) {
            const uint32_t colourIn = m_nodes.back().colourIn;
            m_nodes.pop_back();
            m_nodes.front().colourIn = colourIn;
            flags |= Path::Closed;
        }
        path->setFlags(flags);
        path->setNodeList(m_nodes);
        if (masked) {
            if (const GradientFill* fill = m_mask.gradientFill())
                path->applyGradientFill(*fill);
        }
        m_nodes.clear();
        m_segments = 0;
        m_out.push_back(std::move(path));
    }

    bool open() const { return m_segments > 0; }

private:
    const Path& m_source;
    const VectorObject& m_mask;
    PathList& m_out;
    PathNodeList m_nodes;
    int m_segments = 0;
};

}  // namespace

PathList clipPathByMask(const Path& path, const VectorObject& mask)
{
    PathList out;
    if (path.nodeCount() == 0)
        return out;

    const bool removal = mask.isRemovalMask();
    const bool invert = mask.isInverted();
    const bool evenOdd = mask.masking() == VectorObject::EvenOddMask;

    // A. Whole-path cases.
    const BoundingBox pathBox = VectorObject::pathBox(path);
    const BoundingBox maskBox = mask.boundingBox();
    if (!overlap2D(pathBox, maskBox) || mask.childCount() == 0)
        return wholePath(path, mask, !invert);

    std::vector<SegmentList> contours;
    std::vector<std::vector<Extent>> contourBoxes;
    std::vector<Extent> contourExtents;
    for (const Path* contour : mask.paths()) {
        if (!contour->isClosed())
            continue;
        const BoundingBox box = VectorObject::pathBox(*contour);
        if (!overlap2D(box, pathBox) || (box.width() < 0.1 && box.height() < 0.1))
            continue;
        contours.emplace_back(*contour);
        std::vector<Extent> boxes;
        boxes.reserve(contours.back().size());
        BoundingBox all;
        for (size_t k = 0; k < contours.back().size(); ++k) {
            const BoundingBox b = contours.back()[k].controlBox();
            all.unite(b);
            boxes.push_back(extentOf(b));
        }
        contourBoxes.push_back(std::move(boxes));
        contourExtents.push_back(extentOf(all));
    }
    if (contours.empty())
        return wholePath(path, mask, !invert);

    // B. The walk: entry line from far outside, the path's segments, exit line back out.
    const Vector far(maskBox.max.x + 10000.0, maskBox.max.y + 10000.0, 0.0);
    const PathNode farNode = nodeAt(far);
    const SegmentList pathSegments(path);
    const int n = static_cast<int>(pathSegments.size());
    const PathNode& firstNode = path.node(0);
    const PathNode lastNode = n > 0 ? pathSegments.back().lastNode() : firstNode;
    const PathNode entryNodes[2] = {farNode, nodeAt(Vector(firstNode.x, firstNode.y, firstNode.z))};
    const PathNode exitNodes[2] = {nodeAt(Vector(lastNode.x, lastNode.y, lastNode.z)), farNode};
    const LineSegment entry(entryNodes[0], entryNodes[1]);
    const LineSegment exit(exitNodes[0], exitNodes[1]);
    // Walk position w: 0 the entry line, 1..n the path's segments, n + 1 the exit line.
    auto walkSegment = [&](int w) -> const Segment& {
        return w == 0 ? entry : (w <= n ? pathSegments[static_cast<size_t>(w - 1)] : exit);
    };
    const int walkCount = n + 2;
    std::vector<Extent> walkBoxes;
    walkBoxes.reserve(static_cast<size_t>(walkCount));
    for (int w = 0; w < walkCount; ++w)
        walkBoxes.push_back(extentOf(walkSegment(w).controlBox()));

    // C, D. Crossings per contour, merged, then combined in walk order.
    std::vector<Crossing> all;
    std::vector<SegmentIntersection> records;
    std::vector<Crossing> found;
    for (size_t c = 0; c < contours.size(); ++c) {
        found.clear();
        const SegmentList& contour = contours[c];
        const std::vector<Extent>& boxes = contourBoxes[c];
        const Extent& contourBox = contourExtents[c];
        for (int w = 0; w < walkCount; ++w) {
            // Curves lie within their control points, so boxes apart cannot meet.
            if (!overlap2D(walkBoxes[static_cast<size_t>(w)], contourBox))
                continue;
            const Segment& walkPiece = walkSegment(w);
            for (size_t k = 0; k < contour.size(); ++k) {
                if (!overlap2D(walkBoxes[static_cast<size_t>(w)], boxes[k]))
                    continue;
                records.clear();
                walkPiece.intersect(contour[k], records);
                for (const SegmentIntersection& r : records)
                    found.push_back(Crossing{w, r.t, static_cast<int>(k), r.otherT, directionBits(r.direction), r.direction});
            }
        }
        if (found.empty())
            continue;
        std::stable_sort(found.begin(), found.end(), crossingBefore);
        std::vector<Crossing> merged = mergeCoincident(found);
        std::stable_sort(merged.begin(), merged.end(), crossingBefore);
        std::vector<Crossing> combined;
        combined.reserve(all.size() + merged.size());
        std::merge(all.begin(), all.end(), merged.begin(), merged.end(), std::back_inserter(combined), crossingBefore);
        all.swap(combined);
    }

    // E. Classification into cut points.
    int sum = 0;
    bool inside = false;
    bool firstInside = false;
    std::vector<CutPoint> cuts;
    for (const Crossing& c : all) {
        sum += c.direction;
        const bool now = evenOdd ? (sum % 2 != 0) : (sum != 0);
        if (now == inside)
            continue;
        inside = now;
        if (c.walk == 0)
            firstInside = now;
        else if (c.walk <= n)
            cuts.push_back(CutPoint{c.walk - 1, c.t});
    }

    // F. Pieces.
    bool kept = (!firstInside) != invert;
    if (cuts.empty() || n == 0)
        return wholePath(path, mask, kept);

    RunBuilder runs(path, mask, out);
    const bool hasFill = mask.gradientFill() != nullptr;
    CutPoint from{0, 0.0};
    for (size_t piece = 0; piece <= cuts.size(); ++piece) {
        const CutPoint to = piece < cuts.size() ? cuts[piece] : CutPoint{n - 1, 1.0};
        const bool masked = !kept;
        if (!(masked && removal)) {
            for (int i = from.segment; i <= to.segment; ++i) {
                const double a = i == from.segment ? from.t : 0.0;
                const double b = i == to.segment ? to.t : 1.0;
                // Empty stretches (a piece that begins or ends exactly at a joint, or two cuts at
                // one place) add nothing; a piece of no length makes no path.
                if (a >= b)
                    continue;
                const Segment& whole = pathSegments[static_cast<size_t>(i)];
                // Whole segments are taken as they are; only the ends of a piece are cut.
                std::unique_ptr<Segment> cut;
                if (a != 0.0 || b != 1.0)
                    cut = whole.subSegment(a, b);
                const Segment& sub = cut ? *cut : whole;
                PathNode nodes[4];
                const int count = std::min(sub.nodeCount(), 4);
                std::copy(sub.nodeData(), sub.nodeData() + count, nodes);
                if (masked) {
                    recolorEnd(nodes[0], mask.color());
                    recolorEnd(nodes[count - 1], mask.color());
                }
                runs.add(nodes, count);
            }
            if (!masked && (hasFill || removal))
                runs.finish(false, false);
            else if (masked && hasFill)
                runs.finish(true, false);
        }
        from = to;
        kept = !kept;
    }
    if (runs.open())
        runs.finish(false, path.isClosed(), true);

    // Reunite the stretches on either side of a closed path's start node.
    if (out.size() >= 2) {
        const Path& first = *out.front();
        const Path& last = *out.back();
        if (first.nodeCount() > 0 && last.nodeCount() > 0) {
            const PathNode& a = first.node(0);
            const PathNode& b = last.node(last.nodeCount() - 1);
            if (a.x == b.x && a.y == b.y && a.z == b.z) {
                PathNodeList joined(last.nodes().begin(), last.nodes().end() - 1);
                joined.insert(joined.end(), first.nodes().begin(), first.nodes().end());
                out.front()->setNodeList(joined);
                out.pop_back();
            }
        }
    }
    return out;
}

PathList clipPathByArea(const Path& path, const Path& area, bool evenOdd, bool invert)
{
    VectorObject mask;
    mask.appendPath(std::make_unique<Path>(area));
    mask.setInverted(invert);
    mask.setMasking(evenOdd ? VectorObject::EvenOddMask : VectorObject::NonZeroMask);
    return clipPathByMask(path, mask);
}

}  // namespace KX

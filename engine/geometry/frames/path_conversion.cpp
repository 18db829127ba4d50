// Conversions that build new geometry from a path, and the rendering and painting entries.
#include "engine/geometry/frames/path.h"

#include "engine/geometry/kernel/blendcolor.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/geometry/kernel/identitywarp.h"
#include "engine/geometry/kernel/paintable.h"
#include "engine/output/render/rendersettings.h"
#include "engine/geometry/kernel/segmentvalue.h"
#include "engine/output/render/pathpainter.h"
#include "engine/output/render/pathsampler.h"
#include "engine/output/render/scannersimulation.h"
#include "engine/geometry/kernel/warpfunction.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace KX {

namespace {

constexpr uint32_t kBlack = 0xff000000u;
// Cosine of 0.1 degree, compared directly with a dot product of unit vectors, which saves an arc
// cosine per join.
constexpr double kCosTenthDegree = 0.9999984769132877;
// Node counts that a step or spacing produces are capped, so a tiny step cannot exhaust memory.
constexpr double kMaxGeneratedNodes = 1000000.0;
// Warp refinement stops splitting after this many halvings of one segment.
constexpr int kMaxWarpDepth = 12;
// Bounds the work per segment: at one sample per 100 units the cap takes effect from a length of
// 1,000,000.
constexpr double kMaxDeviationSamples = 10000.0;

// A vector of zero or non-finite length becomes the zero vector. Its dot product with any
// direction is 0, so toPolygon sees such a join as a corner.
inline Vector unit3D(const Vector& v)
{
    const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (l == 0.0 || !std::isfinite(l))
        return Vector(0, 0, 0);
    return Vector(v.x / l, v.y / l, v.z / l);
}

inline bool singleColouredLine(const Segment& s)
{
    return s.kind() == Segment::LineKind && s.firstNode().colourOut == s.lastNode().colourIn;
}

// Sums the squared differences of the three low bytes and ignores the top one. The largest sum, 3
// * 255 * 255 = 195075, fits easily.
inline uint32_t colourDistanceSquared(uint32_t a, uint32_t b)
{
    uint32_t sum = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = static_cast<int>((a >> shift) & 0xffu) - static_cast<int>((b >> shift) & 0xffu);
        sum += static_cast<uint32_t>(d * d);
    }
    return sum;
}

inline Vector nodeVector(const PathNode& n)
{
    return Vector(n.x, n.y, n.z, kBlack, n.flags);
}

inline PathNode pointNode(const Vector& p)
{
    PathNode n;
    n.x = p.x;
    n.y = p.y;
    n.z = p.z;
    n.colourIn = n.colourOut = p.colour;
    n.accentColour = 0;
    n.accentIntensity = 0.0f;
    n.flags = p.flags;
    return n;
}

}  // namespace

// --- Polygon ---

std::unique_ptr<Path> Path::toPolygon(double step) const
{
    // Written as a negated comparison so that NaN is caught too; such steps return an unchanged
    // copy.
    if (!(step > 0.0) || !std::isfinite(step))
        return std::unique_ptr<Path>(new Path(*this));
    std::unique_ptr<Path> out(new Path());
    out->setName(name());
    if (m_nodes.empty())
        return out;
    const GradientFill* fill = m_fill.get();
    PathNodeList result;
    // Nothing leads into the first node yet, so its colourIn is black. For a closed path the end
    // of the function replaces it with the colour of the closing segment.
    PathNode first = m_nodes[0];
    first.colourIn = kBlack;
    if (fill)
        first.colourOut = blendOver(first.colourOut, fill->colorAt(nodeVector(first)));
    result.push_back(first);
    if (m_nodes.size() == 1) {
        out->m_nodes = result;
        out->m_flags = m_flags & ~Closed;
        out->resetCaches();
        return out;
    }
    // The fill is blended in before the node is stored, and colourIn repeats the previous node's
    // colourOut, so each generated line has one colour from end to end.
    auto appendNode = [&](PathNode n) {
        if (fill)
            n.colourOut = blendOver(n.colourOut, fill->colorAt(nodeVector(n)));
        n.colourIn = result.back().colourOut;
        result.push_back(n);
    };

    std::vector<SegmentValue> segs;
    // Holds, for each segment, the unwrapped index of its end node. For the closing segment this
    // equals the node count, which the modulo further down maps to node 0.
    std::vector<size_t> ends;
    {
        size_t index = 0;
        while (auto s = nextSegment(index)) {
            segs.push_back(std::move(s));
            ends.push_back(index);
        }
    }
    const size_t count = m_nodes.size();
    size_t i = 0;
    while (i < segs.size()) {
        const Segment& s = *segs[i];
        // Without a fill, cutting a line of one colour adds nothing, so its end node is enough.
        if (!fill && singleColouredLine(s)) {
            PathNode end = s.lastNode();
            end.colourIn = result.back().colourOut;
            result.push_back(end);
            ++i;
            continue;
        }
        // Gathers following segments into one stretch that is divided evenly as a whole. A stretch
        // ends at a corner, an accent or a colour change, because those nodes must survive in the
        // polygon.
        size_t last = i;
        double total = s.length();
        while (last + 1 < segs.size()) {
            const Segment& prev = *segs[last];
            const Segment& next = *segs[last + 1];
            const PathNode& join = next.firstNode();
            const Vector a = unit3D(prev.endDerivative());
            const Vector b = unit3D(next.startDerivative());
            const bool joins = join.colourIn == join.colourOut && join.colourOut == next.lastNode().colourIn &&
                               join.accentIntensity == 0.0f && a.x * b.x + a.y * b.y >= kCosTenthDegree &&
                               (fill || !singleColouredLine(next));
            if (!joins)
                break;
            total += next.length();
            ++last;
        }
        // Rounds up the number of parts so that the spacing never exceeds the step, unless the cap
        // applies. A length of 10 with step 3 gives 3 inner points 2.5 apart; a length of 9 gives
        // 2 points exactly 3 apart.
        double n = total != 0.0 ? std::ceil(total / step) - 1.0 : 0.0;
        if (!(n >= 0.0))
            n = 0.0;
        n = std::min(n, kMaxGeneratedNodes);
        const double spacing = total / (n + 1.0);
        size_t k = i;
        double h = 0.0;
        for (double c = 1.0; c <= n; c += 1.0) {
            const double d = c * spacing;
            // h is the length of the stretch before segment k. Since d only grows, k never has to
            // go back, and stopping at last keeps rounding from running past the stretch.
            while (k < last && (segs[k]->length() == 0.0 || h + segs[k]->length() < d)) {
                h += segs[k]->length();
                ++k;
            }
            const Segment& seg = *segs[k];
            const double l = seg.length();
            if (l == 0.0)
                continue;
            // Clamped to the segment so that rounding cannot ask for a point outside it. At either
            // limit the real end node is taken instead of a computed point.
            const double m = std::min(l, std::max(0.0, d - h));
            if (m == 0.0)
                appendNode(seg.firstNode());
            else if (m == l)
                appendNode(seg.lastNode());
            else
                appendNode(pointNode(seg.pointAt(seg.parameterAtLength(m, false))));
        }
        // The end of the stretch comes from the stored node rather than from sampling, which keeps
        // its own colourOut and accent.
        appendNode(m_nodes[ends[last] % count]);
        i = last + 1;
    }
    // The last point repeats node 0. Its colourIn belongs to the closing line, so it moves to the
    // front before the duplicate goes.
    if (isClosed() && result.size() > 1) {
        result.front().colourIn = result.back().colourIn;
        result.pop_back();
    }
    out->m_nodes = std::move(result);
    // The fill is not copied, because its colours are already in the nodes and would otherwise be
    // blended in twice.
    out->m_flags = m_flags & (Closed | PointsOnly);
    out->resetCaches();
    return out;
}

// --- Accents at a spacing ---

std::unique_ptr<Path> Path::accentized(uint32_t colour, bool fitRuns, double spacing, float intensity) const
{
    // Zero, infinite and NaN spacings return a plain copy; a negative spacing counts by its
    // absolute value.
    if (spacing == 0.0 || !(std::fabs(spacing) < INFINITY) || m_nodes.empty())
        return std::unique_ptr<Path>(new Path(*this));
    if (m_nodes.size() == 1) {
        std::unique_ptr<Path> p(new Path(*this));
        p->m_nodes[0].accentColour = colour;
        p->m_nodes[0].accentIntensity = intensity;
        return p;
    }
    std::vector<std::unique_ptr<Segment>> segs = segments();
    // Runs: the whole path, or chains of segments that turn by at most 5 degrees.
    std::vector<size_t> runStarts;
    runStarts.push_back(0);
    if (fitRuns)
        for (size_t i = 1; i < segs.size(); ++i)
            if (angleBetween2D(segs[i - 1]->endDerivative(), segs[i]->startDerivative()) > 5.0)
                runStarts.push_back(i);
    // This closing entry lets run r always span the segments from runStarts[r] up to, not
    // including, runStarts[r + 1].
    runStarts.push_back(segs.size());

    PathNodeList result;
    // Shared by all runs, so the cap holds for the whole path. Once it is spent, the remaining
    // segments are still appended, just uncut.
    double budget = kMaxGeneratedNodes;
    for (size_t r = 0; r + 1 < runStarts.size(); ++r) {
        const size_t a = runStarts[r], b = runStarts[r + 1];
        double runLength = 0.0;
        for (size_t i = a; i < b; ++i)
            runLength += segs[i]->length();
        double g = std::fabs(spacing);
        if (fitRuns) {
            // Adjusts the spacing so that a whole number of steps fits the run: length 100 at
            // spacing 30 gives 3 steps of about 33.3. A run of 10 rounds to 0 steps, and the
            // infinite spacing then means no cut at all.
            const double cuts = std::rint(runLength / g);
            g = (runLength != 0.0 && cuts >= 1.0) ? runLength / cuts : INFINITY;
        }
        // The length of the run before the current segment; it and nextCut are both counted from
        // the start of the run and begin anew with the next one.
        double distance = 0.0;
        double nextCut = g;
        for (size_t i = a; i < b; ++i) {
            const Segment& s = *segs[i];
            const double l = s.length();
            double t0 = 0.0;
            auto addPiece = [&](double t1, bool cutEnd) {
                std::unique_ptr<Segment> piece = (t0 == 0.0 && t1 == 1.0) ? s.clone() : s.subSegment(t0, t1);
                PathNodeList pn = piece->nodes();
                // The very first piece brings its start node, which is accented. Later pieces
                // leave theirs out, because it is the end node of the piece before.
                if (result.empty()) {
                    pn.front().accentColour = colour;
                    pn.front().accentIntensity = intensity;
                    result.insert(result.end(), pn.begin(), pn.end());
                } else {
                    result.insert(result.end(), pn.begin() + 1, pn.end());
                }
                if (cutEnd) {
                    result.back().accentColour = colour;
                    result.back().accentIntensity = intensity;
                }
                t0 = t1;
            };
            while (l > 0.0 && nextCut > distance && nextCut < distance + l && budget > 0.0) {
                // For a segment that begins at 20 and is 10 long, a cut at 25 gives 0.5. The piece
                // runs from the previous cut, kept in t0, to this one.
                addPiece((nextCut - distance) / l, true);
                nextCut += g;
                budget -= 1.0;
            }
            // Appends what is left after the last cut, or the whole segment if none fell inside
            // it. Its end gets no new accent.
            addPiece(1.0, false);
            distance += l;
        }
    }
    if (isClosed() && result.size() > 1)
        result.pop_back();
    std::unique_ptr<Path> out(new Path());
    out->setName(name());
    out->m_nodes = std::move(result);
    out->m_flags = m_flags;
    // Cutting segments into pieces leaves the shape alone, so box and lengths carry over instead
    // of being measured again.
    out->setCachedBox(cachedBox());
    out->m_cachedLength2D.store(m_cachedLength2D.load(std::memory_order_acquire), std::memory_order_release);
    out->m_cachedLength3D.store(m_cachedLength3D.load(std::memory_order_acquire), std::memory_order_release);
    if (m_fill)
        out->m_fill.reset(new GradientFill(*m_fill));
    return out;
}

// --- Morph ---

std::unique_ptr<Path> Path::morphed(Path& other, double t)
{
    // The two end positions return exact copies, and they do so before any fill is baked, so
    // neither path is altered.
    if (t == 0.0)
        return std::unique_ptr<Path>(new Path(*this));
    if (t == 1.0)
        return std::unique_ptr<Path>(new Path(other));
    // Warping by the identity moves nothing but bakes the fill into the node colours, which
    // blending segment by segment relies on. The lengths and segments below must be taken after
    // this, as the nodes have been rebuilt.
    const IdentityWarp identity;
    if (m_fill)
        warp(identity);
    if (other.m_fill)
        other.warp(identity);
    const bool closed = isClosed() && other.isClosed();
    std::unique_ptr<Path> out(new Path());
    const double la = length3D(), lb = other.length3D();
    const std::vector<std::unique_ptr<Segment>> sa = segments(), sb = other.segments();
    std::vector<std::unique_ptr<Segment>> blended;
    size_t i = 0, j = 0;
    double accA = 0.0, accB = 0.0, p = 0.0;
    while (i < sa.size() && j < sb.size()) {
        const double lenA = sa[i]->length(), lenB = sb[j]->length();
        const double endA = la > 0.0 ? (accA + lenA) / la : 1.0;
        const double endB = lb > 0.0 ? (accB + lenB) / lb : 1.0;
        // Both paths are walked by fraction of length, and each step ends at the nearer segment
        // end. Two equal segments against a single one give the steps 0 to 0.5 and 0.5 to 1, so
        // the single segment is halved to pair with them.
        const double q = std::min(endA, endB);
        auto part = [](const Segment& s, double total, double acc, double len, double from, double to) {
            if (len == 0.0)
                return s.clone();
            // Turns fractions of the whole path into a range within this segment, clamped against
            // rounding. A segment of no length would divide by zero and is used whole, as handled
            // above.
            const double a = std::min(1.0, (total * from - acc) / len);
            const double b = std::min(1.0, (total * to - acc) / len);
            return s.subSegment(std::max(0.0, a), b);
        };
        std::unique_ptr<Segment> pa = part(*sa[i], la, accA, lenA, p, q);
        std::unique_ptr<Segment> pb = part(*sb[j], lb, accB, lenB, p, q);
        blended.push_back(pa->blend(*pb, t));
        // When both segments end at the same fraction both advance; advancing just one would leave
        // an empty step next.
        const bool advanceA = endA <= endB, advanceB = endB <= endA;
        if (advanceA) {
            accA += lenA;
            ++i;
        }
        if (advanceB) {
            accB += lenB;
            ++j;
        }
        p = q;
        // q is the smaller of the two ends, so at 1 both paths are used up to their full length.
        if (q >= 1.0)
            break;
    }
    out->setFromSegments(blended, closed);
    return out;
}

// --- Builders ---

std::unique_ptr<Path> Path::fromBox(const BoundingBox& box, uint32_t colour)
{
    std::unique_ptr<Path> p(new Path());
    // The corners go around the rectangle, each sharing a side with the next. There is no fifth
    // node, because the Closed flag supplies the last side.
    const double xs[4] = {box.min.x, box.min.x, box.max.x, box.max.x};
    const double ys[4] = {box.min.y, box.max.y, box.max.y, box.min.y};
    for (int i = 0; i < 4; ++i) {
        PathNode n;
        n.x = xs[i];
        n.y = ys[i];
        n.z = box.min.z;
        n.colourIn = n.colourOut = colour;
        n.accentColour = 0;
        p->appendNode(n);
    }
    p->setFlags(Closed);
    return p;
}

std::unique_ptr<Path> Path::ellipseInBox(const BoundingBox& box, uint32_t colour)
{
    std::unique_ptr<Path> p(new Path());
    const double cx = (box.min.x + box.max.x) / 2.0, cy = (box.min.y + box.max.y) / 2.0;
    // k is the distance of a handle from its anchor as a share of the radius, which makes a cubic
    // quarter follow the ellipse closely. With rx = 100 a handle lies about 55.18 from its anchor.
    const double rx = box.width() / 2.0, ry = box.height() / 2.0, k = 0.551784;
    // Four anchors with two handles after each; the last two handles shape the closing quarter
    // back to the first row, so the row order matters.
    const struct { double x, y; int32_t flags; } table[12] = {
        {cx - rx, cy, 0},
        {cx - rx, cy - k * ry, PathNode::Handle},
        {cx - k * rx, cy - ry, PathNode::Handle},
        {cx, cy - ry, 0},
        {cx + k * rx, cy - ry, PathNode::Handle},
        {cx + rx, cy - k * ry, PathNode::Handle},
        {cx + rx, cy, 0},
        {cx + rx, cy + k * ry, PathNode::Handle},
        {cx + k * rx, cy + ry, PathNode::Handle},
        {cx, cy + ry, PathNode::CurveStart},
        {cx - k * rx, cy + ry, PathNode::Handle},
        {cx - rx, cy + k * ry, PathNode::Handle},
    };
    for (const auto& row : table) {
        PathNode n;
        n.x = row.x;
        n.y = row.y;
        n.z = 0.0;
        n.flags = row.flags;
        n.colourIn = n.colourOut = (row.flags & PathNode::Handle) ? kBlack : colour;
        n.accentColour = 0;
        p->appendNode(n);
    }
    p->setFlags(Closed);
    return p;
}

// --- Warp ---

double Path::warpDeviation(const Segment& s, const Segment& warped, const WarpFunction& w, double& worstT) const
{
    worstT = 0.5;
    const double len = s.length();
    // Short segments, and those whose length is NaN, report no deviation, so warp accepts them
    // without splitting.
    if (!(len >= 100.0))
        return 0.0;
    // Takes one sample per 100 units plus one. A length of 450 gives k = 4 and five samples at 1/6
    // to 5/6; the ends are left out.
    const double k = std::min(std::floor(len * 0.01), kMaxDeviationSamples);
    double largest = -1.0, sum = 0.0;
    for (double i = 1.0; i <= k + 1.0; i += 1.0) {
        const double t = i / (k + 2.0);
        Vector p = s.pointAt(t);
        // The fill is blended in before the warp, because warp compares against segments that
        // already carry the fill's colours.
        if (m_fill)
            p.colour = blendOver(p.colour, m_fill->colorAt(p));
        const Vector a = w.warpPoint(p);
        const Vector b = warped.pointAt(t);
        const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        const double h = dx * dx + dy * dy + dz * dz +
                         static_cast<double>(colourDistanceSquared(a.colour, b.colour)) * 100.0 * 33.3 * w.weight();
        // Starting from -1, the first sample already counts as largest, so worstT points at a real
        // sample even when nothing deviates.
        if (h > largest) {
            largest = h;
            worstT = t;
        }
        sum += h;
    }
    return sum / (k + 1.0);
}

void Path::warp(const WarpFunction& w)
{
    // The new segments are collected apart, since the loop below still reads the old nodes. The
    // fill must also live until then: both the splitting and warpDeviation use it.
    std::vector<std::unique_ptr<Segment>> kept;
    const GradientFill* fill = m_fill.get();
    auto warpedOf = [&](const Segment& s) {
        PathNodeList nodes = s.nodes();
        for (PathNode& n : nodes)
            n = w.warpNode(n);
        return Segment::fromNodes(nodes);
    };
    // Keeps the warped segment when it follows the warped curve, else halves and retries.
    auto refine = [&](auto& self, std::unique_ptr<Segment> s, int depth) -> void {
        std::unique_ptr<Segment> warped = warpedOf(*s);
        if (!warped)
            return;
        double tw = 0.5;
        const double e = warpDeviation(*s, *warped, w, tw);
        // The limit applies to a mean of squares: a steady offset of 100 units with equal colours
        // gives 10000 and is split. NaN is accepted, as splitting would not settle it, and the
        // depth limit allows at most 4096 pieces per segment.
        if (e < 10000.0 || !(e == e) || depth >= kMaxWarpDepth || s->kind() == Segment::PointKind) {
            kept.push_back(std::move(warped));
            return;
        }
        // s may be moved from here, so it must not be used after this line.
        std::unique_ptr<Segment> cubic = s->kind() == Segment::CubicKind ? std::move(s) : s->toCubic();
        std::unique_ptr<Segment> first, second;
        cubic->split(tw, first, second);
        // Splitting gives the new middle node a colour from the curve, so the fill is applied
        // again to give it the fill's colour at that place.
        if (fill) {
            first->applyGradientFill(*fill);
            second->applyGradientFill(*fill);
        }
        // The unwarped halves are refined, so errors do not build up from level to level. The
        // first half goes first, which keeps the list in path order.
        self(self, std::move(first), depth + 1);
        self(self, std::move(second), depth + 1);
    };
    size_t index = 0;
    while (auto s = nextSegment(index)) {
        if (fill)
            s->applyGradientFill(*fill);
        refine(refine, s.clone(), 0);
    }
    const bool closed = isClosed();
    m_fill.reset();
    setFromSegments(kept, closed);
}

// --- Rendering ---

std::unique_ptr<Path> Path::withClosedOverlap(double length, double fraction) const
{
    if (!isClosed() || !(length3D() > 0.0))
        return std::unique_ptr<Path>(new Path(*this));
    std::unique_ptr<Path> p(new Path());
    appendClosedOverlapNodes(length, fraction, p->m_nodes);
    // The loop is written out node by node, ending at node 0 again, so Closed would add an
    // unwanted further segment.
    p->m_flags = 0;
    if (m_fill)
        p->m_fill.reset(new GradientFill(*m_fill));
    return p;
}

void Path::appendClosedOverlapNodes(double length, double fraction, PathNodeList& out) const
{
    // The larger of the two demands wins: a length of 50 on a loop of 1000 is 0.05 and beats a
    // fraction of 0.02. The loop must have a positive length. Negative values and NaN become 0,
    // and the overlap is at most one full turn.
    double r = std::max(length / length3D(), fraction);
    if (!(r > 0.0))
        r = 0.0;
    r = std::min(1.0, r);
    // The blank lead-in: the end of the loop up to (not including) node 0.
    const size_t lead = out.size();
    appendPartNodes(1.0 - r, 1.0, out);
    // The lead-in ends on node 0, which the loop's own nodes bring again, so the duplicate is
    // removed.
    if (out.size() > lead)
        out.pop_back();
    for (size_t i = lead; i < out.size(); ++i) {
        out[i].colourIn = out[i].colourOut = kBlack;
        out[i].accentIntensity = 0.0f;
    }
    const size_t own = out.size();
    out.insert(out.end(), m_nodes.begin(), m_nodes.end());
    // Node 0 is now reached from the blank lead-in, so the colour leading into it must be black.
    out[own].colourIn = kBlack;
    // The blank overrun from node 0 on; its first node ends the closing segment in its colour.
    const size_t over = out.size();
    // Its first node lies on node 0 and completes the closing segment, including a curve whose
    // handles end the node list. Were it missing, the loop would stay open.
    appendPartNodes(0.0, r, out);
    for (size_t i = over; i < out.size(); ++i) {
        if (i == over) {
            out[i].colourIn = m_nodes[0].colourIn;
            out[i].colourOut = kBlack;
        } else {
            out[i].colourIn = out[i].colourOut = kBlack;
        }
        // Accents are cleared on the repeated nodes so that they take effect once, on the loop
        // itself.
        out[i].accentIntensity = 0.0f;
    }
}

void Path::render(const RenderSettings& settings, OutputPartList& parts) const
{
    if (m_nodes.empty())
        return;
    // An accent on node 0 or a loop without length rules out the overlap; such paths are sampled
    // as they are.
    if (isClosed() && (settings.closedPathRunIn != 0.0 || settings.closedPathMinFraction != 0.0) &&
        m_nodes[0].accentIntensity == 0.0f && length3D() > 0.0) {
        // Projector threads sample the overlapped loop from nodes kept per thread, so that a
        // frame builds no temporary paths; the list only grows to the largest loop drawn.
        thread_local PathNodeList overlapped;
        overlapped.clear();
        appendClosedOverlapNodes(settings.closedPathRunIn, settings.closedPathMinFraction, overlapped);
        // Flags 0 mark the list as an open line, as the closing segment is already written out.
        // The fill is still passed, since the copied nodes hold unblended colours.
        PathSampler::sample(overlapped.data(), overlapped.size(), 0, m_fill.get(), settings, parts);
        return;
    }
    samplePoints(settings, parts);
}

void Path::paint(const RenderSettings& settings, Paintable& painter, const BoundingBox& clip) const
{
    forEachSegment(settings, painter, clip);
}

void Path::forEachSegment(const RenderSettings&, Paintable& painter, const BoundingBox& clip) const
{
    PathPainter::paint(m_nodes.data(), m_nodes.size(), m_flags, m_fill.get(), painter, clip);
}

void Path::paintPoints(Paintable& painter) const
{
    // Hands over just the nodes; neither the flags nor the fill take part here.
    ScannerSimulation::paintPoints(m_nodes.data(), m_nodes.size(), painter);
}

}  // namespace KX

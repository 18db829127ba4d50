/*
 * Converts paths into lists of laser output points. A path opens with blanked and dwell points,
 * continues with evenly spaced samples along runs of smoothly joined pieces, holds at corners and
 * accents, and closes with dwell and blanked points. Points are written through a Sink, which
 * stops at the point budget, so the sampling functions can ask for more than fits.
 */
#include "engine/output/render/pathsampler.h"

#include "engine/geometry/kernel/bezierpiece.h"
#include "engine/geometry/kernel/blendcolor.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/output/render/rendersettings.h"

#include <algorithm>
#include <cmath>

namespace KX {

namespace {

constexpr uint32_t kBlack = 0xff000000u;
constexpr int32_t kClosed = 1;
constexpr int32_t kPointsOnly = 2;
// The cosine of 0.1 degree; joins that turn by more than this count as corners.
constexpr double kCosTenthDegree = 0.9999984769132877;

// Appends into one point list without ever passing the point budget.
class Sink
{
public:
    Sink(const RenderSettings& settings, OutputPointList& out)
        : m_settings(settings), m_out(out), m_limit(settings.pointBudget())
    {
    }

    const RenderSettings& settings() const { return m_settings; }

    // The comparison comes first because the unsigned subtraction would wrap if the list were
    // already longer than the limit. Points present before the Sink was made count against the
    // budget too.
    size_t room() const { return m_out.size() >= m_limit ? 0 : m_limit - m_out.size(); }

    // `count` copies at the node; count comes from data, so it is taken in double and capped.
    void put(double x, double y, double z, uint32_t colour, int32_t flags, double count)
    {
        // Drops NaN along with zero, negative counts and fractions below one.
        if (!(count >= 1.0))
            return;
        // The cap is applied while count is still a double, since converting a value too large for
        // size_t is undefined. Fractions are cut: 2.7 gives two points.
        const double r = static_cast<double>(room());
        const size_t n = count > r ? static_cast<size_t>(r) : static_cast<size_t>(count);
        OutputPoint p;
        p.x = x;
        p.y = y;
        p.z = z;
        p.colour = colour;
        p.flags = flags;
        for (size_t i = 0; i < n; ++i)
            m_out.push_back(p);
    }

    void put(const PathNode& node, uint32_t colour, double count)
    {
        put(node.x, node.y, node.z, colour, node.flags, count);
    }

private:
    // Both are references, so the settings and the list must outlive the Sink, and the part list
    // must not grow while a Sink writes to its last element.
    const RenderSettings& m_settings;
    OutputPointList& m_out;
    size_t m_limit;
};

// The gradient colour g composited over c.
inline uint32_t composite(uint32_t c, uint32_t g)
{
    return blendOver(c, g);
}

inline uint32_t applyIntensity(const RenderSettings& settings, uint32_t c)
{
    if (settings.intensity == 1.0)
        return c;
    // Intensity becomes an integer factor from 0 to 255, with NaN taken as 0. At 0.5 the factor is
    // 127, and a channel of 200 becomes 200 · 127 / 255 = 99. Alpha is scaled like the colour
    // channels.
    double fi = settings.intensity * 255.0;
    if (!(fi > 0.0))
        fi = 0.0;
    if (fi > 255.0)
        fi = 255.0;
    const uint32_t f = static_cast<uint32_t>(fi);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= (((c >> shift) & 0xffu) * f / 255u) << shift;
    return out;
}

inline uint32_t gradientAt(const GradientFill* fill, double x, double y, double z, int32_t flags)
{
    Vector v;
    v.x = x;
    v.y = y;
    v.z = z;
    v.colour = kBlack;
    v.flags = flags;
    return fill->colorAt(v);
}

// The gradient goes on before the intensity, so it is dimmed together with the node's own colour.
inline uint32_t lit(const RenderSettings& settings, uint32_t c, const GradientFill* fill, const PathNode& at)
{
    if (fill)
        c = composite(c, gradientAt(fill, at.x, at.y, at.z, at.flags));
    return applyIntensity(settings, c);
}

inline double accentDwellCount(const RenderSettings& settings, const PathNode& n)
{
    // Fractions of a point are dropped: an accent of 0.25 with a factor of 10 gives 2 points.
    const double a = std::trunc(static_cast<double>(n.accentIntensity) * settings.accentFactor);
    return a > 0.0 ? a : 0.0;  // NaN gives none
}

// The accent dwell: the beam holds on the node in its accent colour.
inline void putAccentDwell(Sink& sink, const PathNode& n)
{
    sink.put(n, applyIntensity(sink.settings(), n.accentColour), accentDwellCount(sink.settings(), n));
}

void pathStart(Sink& sink, const PathNode& v, const GradientFill* fill)
{
    const RenderSettings& s = sink.settings();
    // The blanked points come first, so the beam is still dark while it rests on the node. The lit
    // dwell then uses the accent colour if there is one, otherwise the colour the path leaves
    // with.
    sink.put(v, kBlack, s.preBlankPoints);
    const uint32_t c = v.accentIntensity != 0.0f ? applyIntensity(s, v.accentColour) : lit(s, v.colourOut, fill, v);
    sink.put(v, c, s.startDwellPoints);
}

void pathEnd(Sink& sink, const PathNode& v, const GradientFill* fill)
{
    const RenderSettings& s = sink.settings();
    // The mirror image of pathStart(): the colour the path arrives with, then blanked points.
    const uint32_t c = v.accentIntensity != 0.0f ? applyIntensity(s, v.accentColour) : lit(s, v.colourIn, fill, v);
    sink.put(v, c, s.endDwellPoints);
    sink.put(v, kBlack, s.postBlankPoints);
}

inline void unit2D(const BezierPiece::P3& d, double& ux, double& uy)
{
    const double l = std::sqrt(d.x * d.x + d.y * d.y);
    // A direction without usable length becomes (0, 0). In sampleLines() its dot product is then
    // 0, so the join is treated as a 90 degree corner.
    if (l == 0.0 || !std::isfinite(l)) {
        ux = uy = 0.0;
        return;
    }
    ux = d.x / l;
    uy = d.y / l;
}

// Evenly spaced samples strictly inside the run of pieces from node `start` to node `end`.
void sampleRun(Sink& sink, const PathNode* nodes, size_t count, bool closed, size_t start, size_t end,
               double runLength, const GradientFill* fill)
{
    const RenderSettings& s = sink.settings();
    if (!(runLength > 0.0) || !std::isfinite(runLength))
        return;
    const double step = s.maxLitStep < 1 ? 1.0 : static_cast<double>(s.maxLitStep);
    // The smallest number of inner samples that keeps gaps within the step: length 1000 with step
    // 300 gives ceil(3.33) - 1 = 3, at 250, 500 and 750. The run's end nodes are left to the
    // caller.
    double n = std::ceil(runLength / step) - 1.0;
    const double room = static_cast<double>(sink.room());
    // A sample count cut down here still spans the whole run, because the spacing is derived from
    // n.
    if (n > room)
        n = room;
    if (!(n >= 1.0))
        return;
    const size_t samples = static_cast<size_t>(n);

    size_t index = start;
    BezierPiece piece;
    if (!BezierPiece::next(nodes, count, closed, index, piece))
        return;
    double passed = 0.0;
    double pieceLength = piece.length();
    // The last samples on this piece (parameters; the lengths from its start are equally
    // spaced): they predict the next parameter well, so the search mostly just confirms it.
    double t1 = 0.0, t2 = 0.0, t3 = 0.0, s1 = 0.0;
    int known = 0;
    for (size_t k = 1; k <= samples; ++k) {
        const double d = static_cast<double>(k) * runLength / (n + 1.0);
        // Moves on to the piece that contains distance d, passing over pieces of zero length. The
        // index test keeps it from leaving the run when rounding puts d just beyond the last
        // piece.
        while (passed + pieceLength < d || pieceLength == 0.0) {
            if (index >= end)
                break;
            passed += pieceLength;
            if (!BezierPiece::next(nodes, count, closed, index, piece))
                return;
            pieceLength = piece.length();
            // Earlier parameters belong to the previous piece and would mislead the prediction.
            known = 0;
        }
        const double local = d - passed;
        double t;
        if (local <= 0.0) {
            t = 0.0;
        } else if (local >= pieceLength) {
            t = 1.0;
        } else {
            // Three known samples are extrapolated quadratically, two linearly and one in
            // proportion to length. From 0.1, 0.2 and 0.4 the guess is 1.2 - 0.6 + 0.1 = 0.7. The
            // last parameter is a lower bound, as length only grows along the piece.
            Bezier::ParameterHint hint;
            if (known >= 3)
                hint.guess = 3.0 * t1 - 3.0 * t2 + t3;
            else if (known == 2)
                hint.guess = 2.0 * t1 - t2;
            else if (known == 1 && s1 > 0.0)
                hint.guess = t1 * local / s1;
            hint.lowerBound = known >= 1 ? t1 : 0.0;
            t = piece.parameterAtLength(local, true, pieceLength, hint);
            t3 = t2;
            t2 = t1;
            t1 = t;
            s1 = local;
            ++known;
        }
        const BezierPiece::P3 p = piece.pointAt(t);
        uint32_t c = piece.colourAt(t);
        if (fill)
            c = composite(c, gradientAt(fill, p.x, p.y, p.z, piece.first().flags));
        sink.put(p.x, p.y, p.z, applyIntensity(s, c), piece.first().flags, 1.0);
    }
}

void samplePointsOnly(Sink& sink, const PathNode* nodes, size_t count)
{
    pathStart(sink, nodes[0], nullptr);
    for (size_t i = 0; i < count && sink.room() > 0; ++i) {
        const PathNode& n = nodes[i];
        // A node is output once plus its accent rounded up: accent 0 gives one point, 2.5 gives
        // four.
        const double r = std::ceil(static_cast<double>(n.accentIntensity));
        sink.put(n, n.colourIn, (r > 0.0 ? r : 0.0) + 1.0);
    }
    pathEnd(sink, nodes[count - 1], nullptr);
}

void sampleLines(Sink& sink, const PathNode* nodes, size_t count, bool closed, const GradientFill* fill)
{
    const RenderSettings& s = sink.settings();
    const PathNode& first = nodes[0];
    pathStart(sink, first, fill);
    // After an accent dwell the node is repeated four times in its leaving colour; without one a
    // single point is enough.
    if (first.accentIntensity != 0.0f) {
        putAccentDwell(sink, first);
        sink.put(first, lit(s, first.colourOut, fill, first), 4);
    } else {
        sink.put(first, lit(s, first.colourOut, fill, first), 1);
    }

    size_t index = 0;
    BezierPiece piece;
    while (sink.room() > 0) {
        const size_t runStart = index;
        if (!BezierPiece::next(nodes, count, closed, index, piece))
            break;
        double runLength = piece.length();
        size_t e = index;
        bool corner = false;
        double cornerCos = 1.0;
        // Extends the run across joins that are smooth, so spacing continues over them instead of
        // restarting at each node. e ends as the index of the run's last node.
        for (;;) {
            size_t probe = e;
            BezierPiece following;
            if (!BezierPiece::next(nodes, count, closed, probe, following))
                break;
            double ax, ay, bx, by;
            unit2D(piece.endDerivative(), ax, ay);
            unit2D(following.startDerivative(), bx, by);
            const double c = ax * bx + ay * by;
            const PathNode& join = following.first();
            if (!(c >= kCosTenthDegree)) {
                corner = true;
                cornerCos = c;
                break;
            }
            // A colour step at the join, a fade along the following piece or an accent ends the
            // run without a corner, so the node gets its own points below.
            if (join.colourIn != join.colourOut || join.colourOut != following.last().colourIn ||
                join.accentIntensity != 0.0f)
                break;
            runLength += following.length();
            piece = following;
            e = probe;
        }

        sampleRun(sink, nodes, count, closed, runStart, e, runLength, fill);

        // On a closed path e can equal count, which stands for node 0.
        const PathNode& E = nodes[e % count];
        double k = 0.0;
        // Rounding can push the dot product slightly beyond 1, where acos would give NaN, hence
        // the limits.
        if (corner)
            k = cornerDwellPoints(s, std::acos(std::max(-1.0, std::min(1.0, cornerCos))));
        // Nothing leaves the final node, so its colourOut points are omitted and pathEnd() follows
        // directly.
        const bool final = closed ? e >= count : e == count - 1;
        const bool accent = E.accentIntensity != 0.0f;
        if (fill) {
            // One lookup serves both colours, as they share the position. With a corner dwell of 3
            // the node gets 4 points arriving and 4 leaving.
            const uint32_t g = gradientAt(fill, E.x, E.y, E.z, E.flags);
            sink.put(E, applyIntensity(s, composite(E.colourIn, g)), k + 1.0);
            if (accent)
                putAccentDwell(sink, E);
            if (!final)
                sink.put(E, applyIntensity(s, composite(E.colourOut, g)), k + 1.0);
        } else if (accent) {
            // Without a fill, an accented node gets four points on each side of its dwell,
            // whatever the corner angle.
            sink.put(E, applyIntensity(s, E.colourIn), 4);
            putAccentDwell(sink, E);
            if (!final)
                sink.put(E, applyIntensity(s, E.colourOut), 4);
        } else {
            sink.put(E, applyIntensity(s, E.colourIn), k + 1.0);
            if (!final)
                sink.put(E, applyIntensity(s, E.colourOut), k + 1.0);
        }
        index = e;
    }
    pathEnd(sink, closed ? nodes[0] : nodes[count - 1], fill);
}

}  // namespace

// Lets a caller add a path start to a list it builds itself; what the list already holds counts
// towards the budget.
void appendPathStart(const RenderSettings& settings, OutputPointList& out, const PathNode& node,
                     const GradientFill* fill)
{
    Sink sink(settings, out);
    pathStart(sink, node, fill);
}

void appendPathEnd(const RenderSettings& settings, OutputPointList& out, const PathNode& node,
                   const GradientFill* fill)
{
    Sink sink(settings, out);
    pathEnd(sink, node, fill);
}

void PathSampler::sample(const PathNode* nodes, size_t count, int32_t pathFlags, const GradientFill* fill,
                         const RenderSettings& settings, OutputPartList& parts)
{
    if (count == 0 || !nodes)
        return;
    if (pathFlags & kPointsOnly) {
        parts.emplace_back();
        OutputPointList& out = parts.back();
        out.reserve(std::min<size_t>(count + 16, settings.pointBudget()));
        Sink sink(settings, out);
        samplePointsOnly(sink, nodes, count);
        return;
    }
    if (count == 1) {
        const PathNode& n = nodes[0];
        // A lone node has no length to draw, so without an accent it adds no part at all, not even
        // an empty one.
        if (n.accentIntensity == 0.0f)
            return;
        parts.emplace_back();
        Sink sink(settings, parts.back());
        pathStart(sink, n, fill);
        putAccentDwell(sink, n);
        pathEnd(sink, n, fill);
        return;
    }
    parts.emplace_back();
    // One allocation for the usual path: its dwell points and a few per node; longer runs grow it.
    parts.back().reserve(std::min<size_t>(16 + 8 * count, settings.pointBudget()));
    Sink sink(settings, parts.back());
    sampleLines(sink, nodes, count, (pathFlags & kClosed) != 0, fill);
}

}  // namespace KX

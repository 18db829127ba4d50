/*
 * Records what a frame paints as point and vertex lists. collectFrame has each visible object
 * paint itself into this object, which calls back into the draw methods. Lines and curves all end
 * in appendSegment, curves after recursive halving, while accents go straight to their own list.
 * appendSegment looks at the last stored point, so pieces of one curve must arrive in drawing
 * order to stay connected.
 */
#include "app/preview/previewgeometry.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/kernel/bezierformulas.h"
#include "engine/geometry/kernel/blendcolor.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/output/render/rendersettings.h"

#include <algorithm>
#include <cmath>

using KX::Vector;

namespace {

namespace Bezier = KX::Bezier;

// A point built from per-axis results, with the colour and flags of the curve's start.
Vector pointLike(const Vector& start, double x, double y, double z)
{
    return Vector(x, y, z, start.colour, start.flags);
}

}  // namespace

void PreviewGeometry::clearGeometry()
{
    segmentPoints.clear();
    accentVertices.clear();
}

// Clearing comes first, so a frame that yields no visible copy leaves both lists empty instead of
// showing the previous frame.
void PreviewGeometry::collectFrame(const KX::Frame& frame)
{
    clearGeometry();
    const KX::RenderSettings settings;
    const KX::BoundingBox noClip;
    const std::unique_ptr<KX::Frame> visible = frame.visibleObjectsFrame();
    if (!visible)
        return;
    for (const KX::LaserObject* object : visible->objects())
        object->paint(settings, *this, noClip);
}

void PreviewGeometry::drawAccent(const Vector& point, double intensity)
{
    // Four identical quads: the additive accent pass makes an accent four times as bright.
    for (int i = 0; i < 16; ++i) {
        // Taken before the push, so it is the new vertex's index. Each accent adds 16 vertices, so
        // every accent starts at a multiple of 4 and its corners run 0 to 3 in each quad; all 16
        // share one position and only this value tells them apart.
        const float corner = float(accentVertices.size());
        accentVertices.push_back(
            PreviewAccentVertex{float(point.x), float(point.y), float(intensity), point.colour, corner});
    }
}

void PreviewGeometry::appendSegment(const Vector& p0, const Vector& p1, const Vector& d0, const Vector& d1)
{
    if (!segmentPoints.empty()) {
        // A copy, because the pushes below may reallocate the list and would invalidate a
        // reference.
        const PreviewSegmentPoint last = segmentPoints.back();
        if (double(last.x) != p0.x || double(last.y) != p0.y || last.colour != p0.colour) {
            // The join is itself a pair, which keeps segment starts at even indices: A-B followed
            // by C-D is stored as A, B, blank B, blank C, C, D. A colour change at the same
            // position gets a join too.
            segmentPoints.push_back(PreviewSegmentPoint{last.x, last.y, 0.0f, 0.0f, 0u});
            segmentPoints.push_back(PreviewSegmentPoint{float(p0.x), float(p0.y), 0.0f, 0.0f, 0u});
        }
    }
    segmentPoints.push_back(PreviewSegmentPoint{float(p0.x), float(p0.y), float(d0.x), float(d0.y), p0.colour});
    segmentPoints.push_back(PreviewSegmentPoint{float(p1.x), float(p1.y), float(d1.x), float(d1.y), p1.colour});
}

void PreviewGeometry::appendFlatPiece(const Vector& p0, const Vector& p1, const Vector& d0, const Vector& d1,
                                      const KX::GradientFill* fill)
{
    Vector a = p0;
    Vector b = p1;
    if (fill) {
        // Here the fill replaces the curve's own colour, unlike drawLine, which blends the two.
        a.colour = fill->colorAt(p0);
        b.colour = fill->colorAt(p1);
    }
    appendSegment(a, b, d0, d1);
}

void PreviewGeometry::drawLine(const Vector& p0, const Vector& p1, const KX::GradientFill* fill)
{
    const Vector d = p1 - p0;
    if (!fill) {
        appendSegment(p0, p1, d, d);
        return;
    }
    // About one step per 1000 units, but at least 2: a length of 4500 gives 4 steps, a length of
    // 500 gives 2.
    const double steps = std::floor(d.length() / 1000.0);
    // Non-finite or absurd lengths get the cap instead of an undefined conversion.
    const int n = std::isfinite(steps) ? int(std::clamp(steps, 2.0, double(kMaxFillSteps))) : kMaxFillSteps;
    Vector previous;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / double(n);
        Vector q = p0 + d * t;
        q.colour = KX::blendOver(KX::blendColor(p0.colour, p1.colour, t), fill->colorAt(q));
        // The first pass only stores the start point. Every piece carries the whole line's
        // direction.
        if (i > 0)
            appendSegment(previous, q, d, d);
        previous = q;
    }
}

void PreviewGeometry::drawQuadratic(const Vector& p0, const Vector& control, const Vector& p1,
                                    const KX::GradientFill* fill)
{
    quadratic(p0, control, p1, fill, 0);
}

void PreviewGeometry::quadratic(const Vector& p0, const Vector& c, const Vector& p1, const KX::GradientFill* fill,
                                int depth)
{
    // This vector is four times the curve's offset from its chord at the midpoint, and each
    // halving divides it by 4, so e falls by 16. From (0, 0) over (1000, 1000) to (2000, 0), e is
    // 4000000 and the curve splits; each half has 250000 and is drawn. z plays no part.
    const double ex = 2.0 * c.x - p0.x - p1.x;
    const double ey = 2.0 * c.y - p0.y - p1.y;
    const double e = ex * ex + ey * ey;
    // Written as a negation so that a NaN measure stops at once. The depth cap limits one curve to
    // 4096 pieces.
    if (!(e > kFlatness) || depth >= kMaxHalvings) {
        appendFlatPiece(p0, p1, c - p0, p1 - c, fill);
        return;
    }
    const Bezier::QuadraticHalves hx = Bezier::quadraticSplit(p0.x, c.x, p1.x, 0.5);
    const Bezier::QuadraticHalves hy = Bezier::quadraticSplit(p0.y, c.y, p1.y, 0.5);
    const Bezier::QuadraticHalves hz = Bezier::quadraticSplit(p0.z, c.z, p1.z, 0.5);
    const Vector m0 = pointLike(p0, hx.h1, hy.h1, hz.h1);
    const Vector m1 = pointLike(p0, hx.h2, hy.h2, hz.h2);
    Vector mid = pointLike(p0, hx.m, hy.m, hz.m);
    // pointLike gave the midpoint the start's colour; averaging at each split makes the colour run
    // evenly along the curve.
    mid.colour = KX::blendColor(p0.colour, p1.colour, 0.5);
    quadratic(p0, m0, mid, fill, depth + 1);
    quadratic(mid, m1, p1, fill, depth + 1);
}

void PreviewGeometry::drawCubic(const Vector& p0, const Vector& control1, const Vector& control2, const Vector& p1,
                                const KX::GradientFill* fill)
{
    cubic(p0, control1, control2, p1, fill, 0);
}

void PreviewGeometry::cubic(const Vector& p0, const Vector& c1, const Vector& c2, const Vector& p1,
                            const KX::GradientFill* fill, int depth)
{
    // Both vectors are zero when the controls sit at one and two thirds of the chord. With a chord
    // from 0 to 3000 and controls at 1000 and 2000, lifting the first by 100 gives 300 squared,
    // 90000, still one piece; lifting it by 200 gives 360000 and a split.
    const double ux = 3.0 * c1.x - 2.0 * p0.x - p1.x;
    const double uy = 3.0 * c1.y - 2.0 * p0.y - p1.y;
    const double vx = 3.0 * c2.x - 2.0 * p1.x - p0.x;
    const double vy = 3.0 * c2.y - 2.0 * p1.y - p0.y;
    const double e = std::max(ux * ux, vx * vx) + std::max(uy * uy, vy * vy);
    if (!(e > kFlatness) || depth >= kMaxHalvings) {
        appendFlatPiece(p0, p1, c1 - p0, p1 - c2, fill);
        return;
    }
    const Bezier::CubicHalves hx = Bezier::cubicSplit(p0.x, c1.x, c2.x, p1.x, 0.5);
    const Bezier::CubicHalves hy = Bezier::cubicSplit(p0.y, c1.y, c2.y, p1.y, 0.5);
    const Bezier::CubicHalves hz = Bezier::cubicSplit(p0.z, c1.z, c2.z, p1.z, 0.5);
    const Vector m01 = pointLike(p0, hx.a1, hy.a1, hz.a1);
    const Vector m012 = pointLike(p0, hx.a2, hy.a2, hz.a2);
    const Vector m123 = pointLike(p0, hx.b1, hy.b1, hz.b1);
    const Vector m23 = pointLike(p0, hx.b2, hy.b2, hz.b2);
    Vector mid = pointLike(p0, hx.m, hy.m, hz.m);
    mid.colour = KX::blendColor(p0.colour, p1.colour, 0.5);
    // First half before second, so that the second starts at the last stored point.
    cubic(p0, m01, m012, mid, fill, depth + 1);
    cubic(mid, m123, m23, p1, fill, depth + 1);
}

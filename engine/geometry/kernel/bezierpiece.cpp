/*
 * Cuts a path's node array into points, lines, quadratics and cubics, and answers tangent, length
 * and colour queries on each piece. next() sets the kind and points n at the caller's nodes; the
 * queries then switch on kind and read through those pointers, so the nodes must stay in place
 * while a piece is in use. The length queries copy the coordinates into a local array for the
 * Bezier formulas.
 */
#include "engine/geometry/kernel/bezierpiece.h"

#include "engine/geometry/kernel/blendcolor.h"

namespace KX {

namespace {

using P3 = BezierPiece::P3;

inline P3 leg(const PathNode& from, const PathNode& to, double k)
{
    return P3{k * (to.x - from.x), k * (to.y - from.y), k * (to.z - from.z)};
}

}  // namespace

bool BezierPiece::next(const PathNode* nodes, size_t count, bool closed, size_t& index, BezierPiece& piece)
{
    const size_t a = index;
    piece.kind = -1;
    if (a >= count)
        return false;
    index = a + 1;
    size_t b = a + 1;
    if (b >= count) {
        if (count == 1) {
            piece.kind = 0;
            piece.n[0] = &nodes[a];
            return true;
        }
        if (!closed)
            return false;
        // Only the node lookup wraps; index keeps its unwrapped value, so the walk ends instead of
        // circling.
        b %= count;
    }
    if (!nodes[b].isHandle()) {
        piece.kind = 1;
        piece.n[0] = &nodes[a];
        piece.n[1] = &nodes[b];
        return true;
    }
    index = a + 2;
    size_t f = a + 2;
    if (f >= count) {
        if (!closed)
            return false;
        f %= count;
    }
    if (!nodes[f].isHandle()) {
        piece.kind = 2;
        piece.n[0] = &nodes[a];
        piece.n[1] = &nodes[b];
        piece.n[2] = &nodes[f];
        return true;
    }
    index = a + 3;
    size_t e = a + 3;
    if (e >= count) {
        if (!closed)
            return false;
        e %= count;
    }
    // After two handles the next node is taken as the end anchor without a handle test.
    piece.kind = 3;
    piece.n[0] = &nodes[a];
    piece.n[1] = &nodes[b];
    piece.n[2] = &nodes[f];
    piece.n[3] = &nodes[e];
    return true;
}

P3 BezierPiece::startDerivative() const
{
    switch (kind) {
    case 1: return leg(*n[0], *n[1], 1.0);
    case 2: return leg(*n[0], *n[1], 2.0);
    case 3: return leg(*n[0], *n[1], 3.0);
    default: return P3{0, 0, 0};
    }
}

P3 BezierPiece::endDerivative() const
{
    switch (kind) {
    case 1: return leg(*n[0], *n[1], 1.0);
    case 2: return leg(*n[1], *n[2], 2.0);
    case 3: return leg(*n[2], *n[3], 3.0);
    default: return P3{0, 0, 0};
    }
}

double BezierPiece::length() const
{
    P3 p[4];
    positions(p);
    switch (kind) {
    case 1: return norm(P3{p[1].x - p[0].x, p[1].y - p[0].y, p[1].z - p[0].z});
    case 2: return Bezier::quadraticLength(p[0], p[1], p[2]);
    case 3: return Bezier::cubicLengthAt(p, 1.0);
    default: return 0.0;
    }
}

double BezierPiece::lengthAt(double t) const
{
    P3 p[4];
    positions(p);
    switch (kind) {
    case 1: return length() * t;
    case 2: return Bezier::quadraticLengthAt(p, t);
    case 3: return Bezier::cubicLengthAt(p, t);
    default: return 0.0;
    }
}

double BezierPiece::parameterAtLength(double s, bool coarse) const
{
    return parameterAtLength(s, coarse, length());
}

double BezierPiece::parameterAtLength(double s, bool coarse, double total, const Bezier::ParameterHint& hint) const
{
    P3 p[4];
    positions(p);
    switch (kind) {
    case 1:
        // Not clamped: with total 10, s = 2.5 gives 0.25 and s = 12 gives 1.2. A zero or
        // non-finite total gives 0 instead of a division.
        return total > 0.0 && std::isfinite(total) && std::isfinite(s) ? s / total : 0.0;
    case 2: return Bezier::quadraticParameterAtLength(p, s, coarse, total, hint);
    case 3: return Bezier::cubicParameterAtLength(p, s, coarse, total, hint);
    default: return 0.0;
    }
}

uint32_t BezierPiece::colourAt(double t) const
{
    // Must come before the node access, since a piece of kind -1 may hold null pointers.
    if (kind < 1)
        return 0xff000000u;
    return blendColor(n[0]->colourOut, last().colourIn, t);
}

}  // namespace KX

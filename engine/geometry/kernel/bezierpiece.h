#pragma once

#include "engine/geometry/kernel/bezierformulas.h"
#include "engine/geometry/kernel/pathnode.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace KX {

// A non-owning, non-virtual view of one piece of a path (point, line, quadratic or cubic) over
// the path's own nodes. The sampler and the length walk use it where a KX::Segment would cost an
// allocation and a virtual call per evaluation; the segment classes answer through it too, so
// both give the same numbers.
struct BezierPiece
{
    using P3 = Bezier::Point;

    int kind = -1;                       // 0 point, 1 line, 2 quadratic, 3 cubic; -1 none
    const PathNode* n[4] = {nullptr, nullptr, nullptr, nullptr};

    BezierPiece() = default;
    // Over `kind + 1` consecutive nodes.
    BezierPiece(const PathNode* nodes, int pieceKind) : kind(pieceKind)
    {
        for (int i = 0; i <= pieceKind && i < 4; ++i)
            n[i] = &nodes[i];
    }

    const PathNode& first() const { return *n[0]; }
    const PathNode& last() const { return *n[kind < 1 ? 0 : kind]; }

    // The piece that starts at node `index` of a path; advances `index` past the nodes used,
    // unwrapped, exactly as the path's segment walk does. False when no piece starts there.
    static bool next(const PathNode* nodes, size_t count, bool closed, size_t& index, BezierPiece& piece);

    P3 pointAt(double t) const
    {
        switch (kind) {
        case 1:
            return P3{Bezier::lerp(n[0]->x, n[1]->x, t), Bezier::lerp(n[0]->y, n[1]->y, t),
                      Bezier::lerp(n[0]->z, n[1]->z, t)};
        case 2:
            return P3{Bezier::quadraticAt(n[0]->x, n[1]->x, n[2]->x, t), Bezier::quadraticAt(n[0]->y, n[1]->y, n[2]->y, t),
                      Bezier::quadraticAt(n[0]->z, n[1]->z, n[2]->z, t)};
        case 3:
            return P3{Bezier::cubicAt(n[0]->x, n[1]->x, n[2]->x, n[3]->x, t),
                      Bezier::cubicAt(n[0]->y, n[1]->y, n[2]->y, n[3]->y, t),
                      Bezier::cubicAt(n[0]->z, n[1]->z, n[2]->z, n[3]->z, t)};
        case 0:
            return at(*n[0]);
        default:
            return P3{0, 0, 0};
        }
    }

    P3 derivativeAt(double t) const
    {
        switch (kind) {
        case 1:
            return P3{n[1]->x - n[0]->x, n[1]->y - n[0]->y, n[1]->z - n[0]->z};
        case 2:
            return P3{Bezier::quadraticDerivativeAt(n[0]->x, n[1]->x, n[2]->x, t),
                      Bezier::quadraticDerivativeAt(n[0]->y, n[1]->y, n[2]->y, t),
                      Bezier::quadraticDerivativeAt(n[0]->z, n[1]->z, n[2]->z, t)};
        case 3:
            return P3{Bezier::cubicDerivativeAt(n[0]->x, n[1]->x, n[2]->x, n[3]->x, t),
                      Bezier::cubicDerivativeAt(n[0]->y, n[1]->y, n[2]->y, n[3]->y, t),
                      Bezier::cubicDerivativeAt(n[0]->z, n[1]->z, n[2]->z, n[3]->z, t)};
        default:
            return P3{0, 0, 0};
        }
    }

    // The tangents at the ends: the first and the last leg of the control polygon, scaled by
    // the degree.
    P3 startDerivative() const;
    P3 endDerivative() const;
    double length() const;
    double lengthAt(double t) const;
    // Arc length to parameter, with the segments' Newton iteration; coarse tolerance 1 unit.
    double parameterAtLength(double s, bool coarse) const;
    // The same with the piece's length already known, and where the search may start.
    double parameterAtLength(double s, bool coarse, double total,
                             const Bezier::ParameterHint& hint = Bezier::ParameterHint()) const;
    // Colour at t: the start anchor's colourOut mixed toward the end anchor's colourIn.
    uint32_t colourAt(double t) const;

    static P3 at(const PathNode& a) { return P3{a.x, a.y, a.z}; }
    static double norm(const P3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

private:
    void positions(P3* out) const
    {
        for (int i = 0; i <= kind; ++i)
            out[i] = at(*n[i]);
    }
};

}  // namespace KX

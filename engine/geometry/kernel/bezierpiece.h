#pragma once

#include "engine/geometry/kernel/pathnode.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace KX {

// A non-owning, non-virtual view of one piece of a path (point, line, quadratic or cubic) over
// the path's own nodes. The sampler and the length walk use it where a KX::Segment would cost an
// allocation and a virtual call per evaluation; the formulas are the segment's.
struct BezierPiece
{
    struct P3 { double x, y, z; };

    int kind = -1;                       // 0 point, 1 line, 2 quadratic, 3 cubic; -1 none
    const PathNode* n[4] = {nullptr, nullptr, nullptr, nullptr};

    const PathNode& first() const { return *n[0]; }
    const PathNode& last() const { return *n[kind < 1 ? 0 : kind]; }

    // The piece that starts at node `index` of a path; advances `index` past the nodes used,
    // unwrapped, exactly as the path's segment walk does. False when no piece starts there.
    static bool next(const PathNode* nodes, size_t count, bool closed, size_t& index, BezierPiece& piece);

    P3 pointAt(double t) const;
    P3 derivativeAt(double t) const;
    P3 startDerivative() const;
    P3 endDerivative() const;
    double length() const;
    double lengthAt(double t) const;
    // Arc length to parameter, with the segment's Newton iteration; coarse tolerance 1 unit.
    double parameterAtLength(double s, bool coarse) const;
    // Colour at t: the start anchor's colourOut mixed toward the end anchor's colourIn.
    uint32_t colourAt(double t) const;

    static P3 at(const PathNode& a) { return P3{a.x, a.y, a.z}; }
    static double norm(const P3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
    // Arc length of the quadratic P0, C, P2 in closed form.
    static double quadraticLength(const P3& p0, const P3& c, const P3& p2);
};

}  // namespace KX

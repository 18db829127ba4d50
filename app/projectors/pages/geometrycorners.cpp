/*
 * Keeps an edited quadrilateral from folding over or collapsing onto a diagonal. Each pass works
 * out the orientation, reopens the diagonal between corners 0 and 2 if needed, then checks every
 * corner against the diagonal joining its two neighbours. Moving one corner can upset another, so
 * passes repeat until nothing changes or the limit is reached.
 */
#include "app/projectors/pages/geometrycorners.h"

#include <algorithm>
#include <cmath>

namespace Settings {
namespace GeometryCorners {

namespace {

double cross(double ax, double ay, double bx, double by)
{
    return ax * by - ay * bx;
}

// +1 when (q - p) turns left to (r - p), else -1.
int turn(const KX::Vector& p, const KX::Vector& q, const KX::Vector& r)
{
    return cross(q.x - p.x, q.y - p.y, r.x - p.x, r.y - p.y) > 0.0 ? 1 : -1;
}

// Copies the appearance only; the position of b is left to the caller.
void takeLook(KX::Vector& b, const KX::Vector& a)
{
    b.colour = a.colour;
    b.flags = a.flags;
}

} // namespace

int orientation(const KX::Vector c[4])
{
    const KX::Vector& tr = c[0];
    const KX::Vector& br = c[1];
    const KX::Vector& bl = c[2];
    const KX::Vector& tl = c[3];
    // Each turn is +1 or -1, so four alike give 4 or -4, and three against one give 2 or -2.
    const int t = turn(tr, tl, bl) + turn(tl, bl, br) + turn(bl, br, tr) + turn(br, tr, tl);
    return t == 0 ? 1 : t;
}

bool constrainCorner(const KX::Vector& a, KX::Vector& b, const KX::Vector& c, int t)
{
    const double dx = c.x - a.x;
    const double dy = c.y - a.y;
    const double dd = dx * dx + dy * dy;
    // With a and c practically in one place there is no diagonal to measure from, and the division
    // by dd below would blow up.
    if (dd < 1e-6)
        return false;
    // Position of the point on the diagonal nearest to b, held between the ends: 0 is a, 1 is c.
    const double u = std::clamp(((b.x - a.x) * dx + (b.y - a.y) * dy) / dd, 0.0, 1.0);
    const double px = a.x + u * dx;
    const double py = a.y + u * dy;
    const double pz = a.z + u * (c.z - a.z);
    const double w = std::hypot(b.x - px, b.y - py);
    // Practically on the diagonal, b gives no usable direction to push along, so it is placed on
    // the perpendicular through the middle.
    if (w < 0.01) {
        const double length = std::sqrt(dd);
        b.x = (a.x + c.x) / 2 + RestDistance * -dy / length;
        b.y = (a.y + c.y) / 2 + RestDistance * dx / length;
        b.z = (a.z + c.z) / 2;
        takeLook(b, a);
        return true;
    }
    const double side = dx * (b.y - a.y) - dy * (b.x - a.x);
    // On the wrong side, b is reflected through its nearest point on the diagonal, keeping its
    // distance.
    if ((t > 0 && side >= 0.0) || (t < 0 && side < 0.0)) {
        b.x = 2 * px - b.x;
        b.y = 2 * py - b.y;
        b.z = 2 * pz - b.z;
        takeLook(b, a);
        return true;
    }
    // With a (0, 0), c (1000, 0), b (500, -100) and t 4, w is 100 and f 3.604425, so b goes to
    // (500, 360.4425). Mirroring under the same t then gives (500, -360.4425).
    if (w < MinimumDistance) {
        // Beyond the diagonal on purpose: the next pass mirrors it back to its own side.
        const double f = RestDistance / w;
        b.x = px + (px - b.x) * f;
        b.y = py + (py - b.y) * f;
        takeLook(b, a);
        return true;
    }
    return false;
}

int constrain(KX::Vector c[4])
{
    int passes = 0;
    bool changed = true;
    while (changed && passes < MaximumPasses) {
        ++passes;
        changed = false;
        // Worked out afresh in each pass, since the previous one may have moved corners.
        const int t = orientation(c);
        if (std::hypot(c[0].x - c[2].x, c[0].y - c[2].y) < MinimumDistance) {
            // Corner 2 takes over everything from corner 0, then moves off by 327.675 on both
            // axes, about 463 apart.
            c[2] = c[0];
            c[2].x -= MinimumDistance;
            c[2].y -= MinimumDistance;
            changed = true;
        }
        // The |= evaluates every call even after a change, and each call sees the corners as the
        // one before left them.
        changed |= constrainCorner(c[0], c[3], c[2], t);
        changed |= constrainCorner(c[3], c[2], c[1], t);
        changed |= constrainCorner(c[2], c[1], c[0], t);
        changed |= constrainCorner(c[1], c[0], c[3], t);
    }
    // The final pass that finds nothing to change is counted, so corners already in order give 1.
    return passes;
}

void moveClamped(KX::Vector& corner, double dx, double dy)
{
    // The limits are the signed 16-bit range: 32000 moved by 1000 stops at 32767.
    corner.x = std::clamp(corner.x + dx, -32768.0, 32767.0);
    corner.y = std::clamp(corner.y + dy, -32768.0, 32767.0);
}

} // namespace GeometryCorners
} // namespace Settings

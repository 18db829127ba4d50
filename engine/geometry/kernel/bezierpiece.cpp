#include "engine/geometry/kernel/bezierpiece.h"

#include "engine/geometry/kernel/blendcolor.h"

namespace KX {

namespace {

using P3 = BezierPiece::P3;

inline P3 sub(const P3& a, const P3& b) { return P3{a.x - b.x, a.y - b.y, a.z - b.z}; }
inline P3 scale(const P3& a, double k) { return P3{a.x * k, a.y * k, a.z * k}; }
inline double dot(const P3& a, const P3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Four-point Gauss-Legendre rule on -1..1, outermost pair first.
const double kGaussNodes[4] = {-0.8611363115940526, 0.8611363115940526, -0.3399810435848563, 0.3399810435848563};
const double kGaussWeights[4] = {0.3478548451374538, 0.3478548451374538, 0.6521451548625461, 0.6521451548625461};

double cubicSpeedIntegral(const BezierPiece& p, double lo, double hi)
{
    if (!(lo < hi))
        return 0.0;
    const double h = (hi - lo) * 0.5;
    const double m = (lo + hi) * 0.5;
    double sum = 0.0;
    for (int i = 0; i < 4; ++i)
        sum += kGaussWeights[i] * BezierPiece::norm(p.derivativeAt(m + h * kGaussNodes[i]));
    return h * sum;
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
    piece.kind = 3;
    piece.n[0] = &nodes[a];
    piece.n[1] = &nodes[b];
    piece.n[2] = &nodes[f];
    piece.n[3] = &nodes[e];
    return true;
}

P3 BezierPiece::pointAt(double t) const
{
    const double s = 1.0 - t;
    switch (kind) {
    case 1: {
        const P3 a = at(*n[0]), b = at(*n[1]);
        return P3{s * a.x + t * b.x, s * a.y + t * b.y, s * a.z + t * b.z};
    }
    case 2: {
        const P3 a = at(*n[0]), c = at(*n[1]), b = at(*n[2]);
        const double k0 = s * s, k1 = 2.0 * t * s, k2 = t * t;
        return P3{k0 * a.x + k1 * c.x + k2 * b.x, k0 * a.y + k1 * c.y + k2 * b.y, k0 * a.z + k1 * c.z + k2 * b.z};
    }
    case 3: {
        const P3 a = at(*n[0]), c1 = at(*n[1]), c2 = at(*n[2]), b = at(*n[3]);
        const double k0 = s * s * s, k1 = 3.0 * t * s * s, k2 = 3.0 * t * t * s, k3 = t * t * t;
        return P3{k0 * a.x + k1 * c1.x + k2 * c2.x + k3 * b.x, k0 * a.y + k1 * c1.y + k2 * c2.y + k3 * b.y,
                  k0 * a.z + k1 * c1.z + k2 * c2.z + k3 * b.z};
    }
    case 0:
        return at(*n[0]);
    default:
        return P3{0, 0, 0};
    }
}

P3 BezierPiece::derivativeAt(double t) const
{
    switch (kind) {
    case 1:
        return sub(at(*n[1]), at(*n[0]));
    case 2: {
        const P3 d0 = sub(at(*n[1]), at(*n[0])), d1 = sub(at(*n[2]), at(*n[1]));
        const double a = 2.0 * (1.0 - t), b = 2.0 * t;
        return P3{a * d0.x + b * d1.x, a * d0.y + b * d1.y, a * d0.z + b * d1.z};
    }
    case 3: {
        const P3 d0 = sub(at(*n[1]), at(*n[0])), d1 = sub(at(*n[2]), at(*n[1])), d2 = sub(at(*n[3]), at(*n[2]));
        const double s = 1.0 - t;
        const double a = 3.0 * s * s, b = 6.0 * t * s, c = 3.0 * t * t;
        return P3{a * d0.x + b * d1.x + c * d2.x, a * d0.y + b * d1.y + c * d2.y, a * d0.z + b * d1.z + c * d2.z};
    }
    default:
        return P3{0, 0, 0};
    }
}

P3 BezierPiece::startDerivative() const
{
    switch (kind) {
    case 1: return sub(at(*n[1]), at(*n[0]));
    case 2: return scale(sub(at(*n[1]), at(*n[0])), 2.0);
    case 3: return scale(sub(at(*n[1]), at(*n[0])), 3.0);
    default: return P3{0, 0, 0};
    }
}

P3 BezierPiece::endDerivative() const
{
    switch (kind) {
    case 1: return sub(at(*n[1]), at(*n[0]));
    case 2: return scale(sub(at(*n[2]), at(*n[1])), 2.0);
    case 3: return scale(sub(at(*n[3]), at(*n[2])), 3.0);
    default: return P3{0, 0, 0};
    }
}

double BezierPiece::quadraticLength(const P3& p0, const P3& c, const P3& p2)
{
    const P3 a{p0.x - 2.0 * c.x + p2.x, p0.y - 2.0 * c.y + p2.y, p0.z - 2.0 * c.z + p2.z};
    const P3 b{2.0 * c.x - 2.0 * p0.x, 2.0 * c.y - 2.0 * p0.y, 2.0 * c.z - 2.0 * p0.z};
    const double A = 4.0 * dot(a, a);
    if (A == 0.0) {
        const double dx = p2.x - p0.x, dy = p2.y - p0.y;
        return std::sqrt(dx * dx + dy * dy);
    }
    const double B = 4.0 * dot(a, b);
    const double K = dot(b, b);
    const double S = A + B + K > 1e-12 ? 2.0 * std::sqrt(A + B + K) : 0.0;
    const double R = A > 1e-12 ? std::sqrt(A) : 0.0;
    const double A3 = 2.0 * A * R;
    const double K2 = K > 1e-12 ? 2.0 * std::sqrt(K) : 0.0;
    const double Q = std::fabs(R) > 1e-12 ? B / R : 0.0;
    if (std::fabs(A3) <= 1e-12)
        return 0.0;
    if (std::fabs(K2 + Q) < 1e-12)
        return (A3 * S + R * B * (S - K2)) / (4.0 * A3);
    return (A3 * S + R * B * (S - K2) + (4.0 * K * A - B * B) * std::log((2.0 * R + Q + S) / (Q + K2))) / (4.0 * A3);
}

double BezierPiece::length() const
{
    switch (kind) {
    case 1: return norm(sub(at(*n[1]), at(*n[0])));
    case 2: return quadraticLength(at(*n[0]), at(*n[1]), at(*n[2]));
    case 3: return cubicSpeedIntegral(*this, 0.0, 1.0);
    default: return 0.0;
    }
}

double BezierPiece::lengthAt(double t) const
{
    switch (kind) {
    case 1:
        return length() * t;
    case 2: {
        if (t == 1.0)
            return length();
        const P3 a = at(*n[0]), c = at(*n[1]);
        const P3 mid{a.x + (c.x - a.x) * t, a.y + (c.y - a.y) * t, a.z + (c.z - a.z) * t};
        return quadraticLength(a, mid, pointAt(t));
    }
    case 3:
        return t <= 0.0 ? 0.0 : cubicSpeedIntegral(*this, 0.0, t);
    default:
        return 0.0;
    }
}

double BezierPiece::parameterAtLength(double s, bool coarse) const
{
    if (kind == 1) {
        const double l = length();
        return l > 0.0 ? s / l : 0.0;
    }
    const double tol = coarse ? 1.0 : 1e-9;
    const double total = length();
    if (total == 0.0)
        return 0.0;
    double t = s / total, lo = 0.0, hi = 1.0, tn = t;
    for (int i = 0; i < 100; ++i) {
        const double e = lengthAt(t) - s;
        if (std::fabs(e) < tol)
            return t;
        const P3 d = derivativeAt(t);
        const double v = std::sqrt(d.x * d.x + d.y * d.y);
        tn = t - e / v;
        if (e > 0.0) {
            hi = t;
            if (!(tn > lo))
                tn = (lo + t) * 0.5;
        } else {
            lo = t;
            if (!(tn < hi))
                tn = (hi + t) * 0.5;
        }
        t = tn;
    }
    return tn;
}

uint32_t BezierPiece::colourAt(double t) const
{
    if (kind < 1)
        return 0xff000000u;
    return blendColor(n[0]->colourOut, last().colourIn, t);
}

}  // namespace KX

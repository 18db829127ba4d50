#pragma once

// The formulas of line, quadratic and cubic Bézier pieces, written once: the segment classes,
// the path's non-owning pieces (BezierPiece) and the curve clipping all evaluate, split, raise
// and measure through these. Coordinates go one axis at a time, so each caller keeps its own
// storage (path nodes, node pointers, x and y arrays).

#include <cstddef>

namespace KX {

struct Vector;

namespace Bezier {

struct Point
{
    double x, y, z;
};

inline double lerp(double a, double b, double t)
{
    return (1.0 - t) * a + t * b;
}

// --- Evaluation, one axis ------------------------------------------------------------------

inline double quadraticAt(double p0, double c, double p2, double t)
{
    const double s = 1.0 - t;
    return s * s * p0 + 2.0 * t * s * c + t * t * p2;
}

inline double cubicAt(double p0, double c1, double c2, double p3, double t)
{
    const double s = 1.0 - t;
    return s * s * s * p0 + 3.0 * t * s * s * c1 + 3.0 * t * t * s * c2 + t * t * t * p3;
}

inline double quadraticDerivativeAt(double p0, double c, double p2, double t)
{
    return 2.0 * (1.0 - t) * (c - p0) + 2.0 * t * (p2 - c);
}

// The derivative from the legs of the control polygon, d0 = c1 - p0, d1 = c2 - c1, d2 = p3 - c2
// (for callers that evaluate one curve at many parameters and take the legs once).
inline double cubicDerivativeFromLegs(double d0, double d1, double d2, double t)
{
    const double s = 1.0 - t;
    return 3.0 * s * s * d0 + 6.0 * t * s * d1 + 3.0 * t * t * d2;
}

inline double cubicDerivativeAt(double p0, double c1, double c2, double p3, double t)
{
    return cubicDerivativeFromLegs(c1 - p0, c2 - c1, p3 - c2, t);
}

inline double quadraticSecondDerivative(double p0, double c, double p2)
{
    return 2.0 * p0 - 4.0 * c + 2.0 * p2;
}

// The same from the second differences e0 = p0 - 2c1 + c2 and e1 = c1 - 2c2 + p3.
inline double cubicSecondDerivativeFromDifferences(double e0, double e1, double t)
{
    return 6.0 * (1.0 - t) * e0 + 6.0 * t * e1;
}

inline double cubicSecondDerivativeAt(double p0, double c1, double c2, double p3, double t)
{
    return cubicSecondDerivativeFromDifferences(p0 - 2.0 * c1 + c2, c1 - 2.0 * c2 + p3, t);
}

inline double cubicThirdDerivative(double p0, double c1, double c2, double p3)
{
    return 6.0 * (p3 - 3.0 * c2 + 3.0 * c1 - p0);
}

// --- Splitting (de Casteljau) and raising to a cubic, one axis -----------------------------

// At t the quadratic (p0, c, p2) becomes (p0, h1, m) and (m, h2, p2).
struct QuadraticHalves
{
    double h1, m, h2;
};

inline QuadraticHalves quadraticSplit(double p0, double c, double p2, double t)
{
    const double h1 = lerp(p0, c, t);
    const double h2 = lerp(c, p2, t);
    return QuadraticHalves{h1, lerp(h1, h2, t), h2};
}

// At t the cubic (p0, c1, c2, p3) becomes (p0, a1, a2, m) and (m, b1, b2, p3).
struct CubicHalves
{
    double a1, a2, m, b1, b2;
};

inline CubicHalves cubicSplit(double p0, double c1, double c2, double p3, double t)
{
    const double a1 = lerp(p0, c1, t);
    const double mid = lerp(c1, c2, t);
    const double b2 = lerp(c2, p3, t);
    const double a2 = lerp(a1, mid, t);
    const double b1 = lerp(mid, b2, t);
    return CubicHalves{a1, a2, lerp(a2, b1, t), b1, b2};
}

// The two handles of the cubic that traces the same curve with the same parameter.
struct CubicHandles
{
    double c1, c2;
};

inline CubicHandles lineAsCubic(double p0, double p1)
{
    return CubicHandles{p0 + (p1 - p0) / 3.0, p1 + (p0 - p1) / 3.0};
}

inline CubicHandles quadraticAsCubic(double p0, double c, double p2)
{
    const double k = 2.0 / 3.0;
    return CubicHandles{p0 + k * (c - p0), p2 + k * (c - p2)};
}

// --- Arc lengths in x, y and z -------------------------------------------------------------

// Closed form; where it cancels away (nearly straight curves) or degenerates, a composite
// Gauss-Legendre rule over the same speed. A handle exactly at the middle of the chord (uniform
// speed) gives the distance of the ends in x and y.
double quadraticLength(const Point& p0, const Point& c, const Point& p2);
// Up to t: the full length at exactly t = 1, else the length of the piece 0..t; 0 for t <= 0.
double quadraticLengthAt(const Point p[3], double t);
// The 4-point Gauss-Legendre rule over the speed from 0 to t; 0 for t <= 0.
double cubicLengthAt(const Point p[4], double t);
// Where a search for the parameter at a length may start: a first guess, and a parameter known
// to lie at or before the answer. A walk along a piece in steps of length knows both from its
// previous steps; without a hint the search starts at s / total.
struct ParameterHint
{
    double guess = -1.0;
    double lowerBound = 0.0;
};

// The parameter at which the length from the start reaches s; `total` is the piece's length.
// Newton's method kept in a bracket (see SegmentSupport::newtonParameterAtLength).
double quadraticParameterAtLength(const Point p[3], double s, bool coarse, double total,
                                  const ParameterHint& hint = ParameterHint());
double cubicParameterAtLength(const Point p[4], double s, bool coarse, double total,
                              const ParameterHint& hint = ParameterHint());

}  // namespace Bezier

// Arc length of the quadratic curve P0, C, P2 (Bezier::quadraticLength of their positions).
double quadraticBezierLength(const Vector& p0, const Vector& c, const Vector& p2);

}  // namespace KX

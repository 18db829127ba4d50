#pragma once

#include "engine/geometry/kernel/vector.h"

namespace KX {

// Schneider's nearest point on a Bézier curve (Graphics Gems, 1990), for degrees 2 and 3.
// Points are Vectors of which x and y are used; everything works on fixed arrays.

constexpr int NearestPointMaxRoots = 8;

// The 2n control points W of the degree 2n - 1 curve (x = k / (2n - 1), y) whose roots are
// where (B(t) - p)·B'(t) = 0, for the control points V0..Vn (n = 2 or 3). Returns 2n.
int nearestPointPolynomial(const Vector* v, int n, const Vector& p, Vector* w);

// The roots in x of the curve y(x) with control points W0..Wm (m <= 5), left to right;
// at most maxRoots are stored. Returns their number.
int findBezierRoots(const Vector* w, int m, int depth, double* roots, int maxRoots);

// True when the control polygon W0..Wm is flat enough to take its chord's root.
bool controlPolygonFlatEnough(const Vector* w, int m);

}  // namespace KX

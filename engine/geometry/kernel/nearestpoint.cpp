/*
 * Finds the parameters at which a Bézier curve can be nearest to a point, as the roots of a
 * polynomial in Bernstein form. nearestPointPolynomial builds that polynomial as a curve whose x
 * is the parameter itself, and findBezierRoots then looks for the places where its y crosses zero.
 * It counts sign changes of the control heights, drops pieces without any, and halves the others
 * until a chord or a midpoint will do. The caller starts the search at depth 0 with the
 * polynomial's degree, one less than the count returned here.
 */
#include "engine/geometry/kernel/nearestpoint.h"

#include <cmath>

namespace KX {

namespace {

constexpr int kMaxDepth = 64;
// 2^-(64 + 1)
const double kEpsilon = std::ldexp(1.0, -(kMaxDepth + 1));

double binomial(int n, int k)
{
    // r holds a whole binomial coefficient after each step, so the division leaves no remainder:
    // for n = 5, k = 2 it goes 1, 4, 10.
    double r = 1.0;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return r;
}

// The curve crosses zero at most as often as its control heights change sign, so no change means
// no crossing. A height of exactly 0 counts as not negative: -1, 0, 2 has one change and 0, 1, 2
// has none.
int signChanges(const Vector* w, int m)
{
    int changes = 0;
    bool negative = w[0].y < 0.0;
    for (int i = 1; i <= m; ++i) {
        const bool n = w[i].y < 0.0;
        if (n != negative)
            ++changes;
        negative = n;
    }
    return changes;
}

}  // namespace

// n must not exceed 3, the size of the local arrays, and w needs room for 2n points.
int nearestPointPolynomial(const Vector* v, int n, const Vector& p, Vector* w)
{
    double cx[4], cy[4], dx[3], dy[3];
    for (int i = 0; i <= n; ++i) {
        cx[i] = v[i].x - p.x;
        cy[i] = v[i].y - p.y;
    }
    for (int j = 0; j < n; ++j) {
        dx[j] = n * (v[j + 1].x - v[j].x);
        dy[j] = n * (v[j + 1].y - v[j].y);
    }
    const int degree = 2 * n - 1;
    for (int k = 0; k <= degree; ++k) {
        // The heights have to start at 0, because the loop below adds several products into each
        // one.
        w[k] = Vector(static_cast<double>(k) / degree, 0.0);
    }
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j < n; ++j) {
            // Weight of a product of two Bernstein terms in the higher degree. The weights that
            // meet in one w[k] add up to 1: for n = 2 and k = 1 they are 1/3 and 2/3.
            const double z = binomial(n, i) * binomial(n - 1, j) / binomial(degree, i + j);
            w[i + j].y += (dx[j] * cx[i] + dy[j] * cy[i]) * z;
        }
    }
    return degree + 1;
}

// The end heights must differ, since a is a divisor below. The one caller asks only after a single
// sign change, which puts the ends on opposite sides of zero.
bool controlPolygonFlatEnough(const Vector* w, int m)
{
    const double a = w[0].y - w[m].y;
    const double b = w[m].x - w[0].x;
    const double c = w[0].x * w[m].y - w[m].x * w[0].y;
    const double ab = a * a + b * b;
    double above = 0.0, below = 0.0;
    for (int i = 1; i < m; ++i) {
        const double v = a * w[i].x + b * w[i].y + c;
        const double d = v * v / ab * (v < 0.0 ? -1.0 : 1.0);
        if (d > above)
            above = d;
        if (d < below)
            below = d;
    }
    // Where the lines parallel to the chord, with c moved by above and by below, meet y = 0.
    const double i1 = -(c + above) / a;
    const double i2 = -(c + below) / a;
    const double error = 0.5 * std::fabs(i1 - i2);
    return error < kEpsilon;
}

int findBezierRoots(const Vector* w, int m, int depth, double* roots, int maxRoots)
{
    // The work arrays hold six points, hence m <= 5. The test on maxRoots also ends the right
    // half's search once the left half has filled the list.
    if (maxRoots <= 0 || m < 1 || m > 5)
        return 0;
    const int changes = signChanges(w, m);
    if (changes == 0)
        return 0;
    if (changes == 1) {
        // Each level halves the width in x, so from a width of 1 at depth 0 the midpoint is here
        // within 2^-65 of the root.
        if (depth >= kMaxDepth) {
            roots[0] = (w[0].x + w[m].x) / 2.0;
            return 1;
        }
        if (controlPolygonFlatEnough(w, m)) {
            // The chord's crossing of y = 0: from (0, -1) to (1, 3) this gives -1 * -1/4 = 0.25.
            roots[0] = ((w[m].x - w[0].x) * w[0].y - (w[m].y - w[0].y) * w[0].x) * (-1.0 / (w[m].y - w[0].y));
            return 1;
        }
    }
    if (depth >= kMaxDepth) {
        // Several sign changes left in a piece this small: a double root.
        roots[0] = (w[0].x + w[m].x) / 2.0;
        return 1;
    }
    // de Casteljau at 1/2 on both coordinates, in place: each pass yields one more point of
    // each half.
    Vector work[6], left[6], right[6];
    for (int i = 0; i <= m; ++i)
        work[i] = w[i];
    left[0] = work[0];
    right[m] = work[m];
    for (int r = 1; r <= m; ++r) {
        for (int i = 0; i <= m - r; ++i) {
            // Going upward in i, work[i + 1] still holds the previous pass's value when it is
            // read.
            work[i].x = 0.5 * work[i].x + 0.5 * work[i + 1].x;
            work[i].y = 0.5 * work[i].y + 0.5 * work[i + 1].y;
        }
        left[r] = work[0];
        right[m - r] = work[m - r];
    }
    // Left before right keeps the roots in ascending x. The halves share their middle point; if
    // its height is 0 it counts as not negative in both, so a plain crossing there is found in one
    // half only.
    int found = findBezierRoots(left, m, depth + 1, roots, maxRoots);
    found += findBezierRoots(right, m, depth + 1, roots + found, maxRoots - found);
    return found;
}

}  // namespace KX

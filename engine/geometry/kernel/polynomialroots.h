#pragma once

#include <cmath>
#include <cstdlib>

namespace KX {

// Real roots of quadratics and cubics, appended to any list with push_back, back, empty and
// size (std::vector<double>, or a fixed list on the stack where nothing may allocate).
// Roots that are not finite numbers are never appended; with filter set only roots in lo..hi.

// Returns the number of elements of the list afterwards, -1 when every x is a root, 0 when the
// coefficients leave no root.
template <class List>
int solveQuadratic(List& roots, bool filter, double a, double b, double c, double lo, double hi)
{
    const double eps = 1.12e-16;
    double h = b / 2.0;
    double disc = h * h - a * c;
    if (std::fabs(disc) < eps) {
        // Tiny coefficients make the discriminant meaningless: bring them to a usable size.
        // Scaling all of them alike keeps the roots.
        const double o = std::cbrt(std::fabs(h * a * c));
        if (o < 1e-8 && o > 0.0) {
            const double mult = std::pow(10.0, std::fabs(std::floor(std::log10(o))));
            if (std::isfinite(mult) && mult > 0.0) {
                h *= mult;
                a *= mult;
                c *= mult;
                b *= mult;
                disc = h * h - a * c;
            }
        }
    }
    double x1 = NAN, x2 = NAN;
    if (std::fabs(a) < eps) {
        if (std::fabs(b) < eps)
            return std::fabs(c) < eps ? -1 : 0;
        x1 = -c / b;
    } else if (disc >= -eps) {
        const double r = std::sqrt(disc > 0.0 ? disc : 0.0);
        const double q = h >= 0.0 ? -(h + r) : -(h - r);
        x1 = q / a;
        x2 = c / q;
    }
    if (std::isfinite(x1) && (!filter || (x1 >= lo && x1 <= hi)))
        roots.push_back(x1);
    if (x2 != x1 && std::isfinite(x2) && (!filter || (x2 >= lo && x2 <= hi)))
        roots.push_back(x2);
    return static_cast<int>(roots.size());
}

// Kahan's method for real cubics: one root by a safeguarded Newton iteration from beside the
// inflection, the other two from the deflated quadratic.
template <class List>
void solveCubic(List& roots, bool filter, double a, double b, double c, double d, double lo, double hi)
{
    if (a == 0.0) {
        solveQuadratic(roots, filter, b, c, d, lo, hi);
        return;
    }
    double X, b1, c2;
    if (d == 0.0) {
        X = 0.0;
        b1 = b;
        c2 = c;
    } else {
        double dq, q;
        auto evaluate = [&](double x) {
            const double q0 = a * x;
            b1 = q0 + b;
            c2 = b1 * x + c;
            dq = (q0 + b1) * x + c2;
            q = c2 * x + d;
        };
        X = -(b / a) / 3.0;
        evaluate(X);
        const double t = q / a;
        double r = std::cbrt(std::fabs(t));
        const double sg = t < 0.0 ? -1.0 : 1.0;
        const double td = -dq / a;
        if (td > 0.0)
            r = 1.3247179572 * (r > std::sqrt(td) ? r : std::sqrt(td));
        double x0 = X - sg * r;
        if (x0 != X) {
            // Converges monotonically; the cap only guards against non-numbers.
            for (int i = 0; i < 200; ++i) {
                X = x0;
                evaluate(X);
                x0 = dq == 0.0 ? X : X - (q / dq) / 1.0000000000000002;
                if (!(x0 != X && sg * x0 > sg * X))
                    break;
            }
            if (std::fabs(a) * X * X > std::fabs(d / X)) {
                c2 = -d / X;
                b1 = (c2 - c) / X;
            }
        }
    }
    solveQuadratic(roots, filter, a, b1, c2, lo, hi);
    if (std::isfinite(X) && (roots.empty() || roots.back() != X) && (!filter || (X >= lo && X <= hi)))
        roots.push_back(X);
}

// A list of at most N doubles on the stack for the solvers; excess roots are dropped.
template <int N>
struct FixedRootList
{
    double values[N];
    int count = 0;

    void push_back(double v)
    {
        if (count < N)
            values[count++] = v;
    }
    double back() const { return values[count - 1]; }
    bool empty() const { return count == 0; }
    size_t size() const { return static_cast<size_t>(count); }
    double operator[](int i) const { return values[i]; }
};

}  // namespace KX

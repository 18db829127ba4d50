#pragma once

namespace KX {

using GaussLegendreFunction = double (*)(const void* data, double t);

// The n-point Gauss-Legendre estimate (n = 2..8) of the integral of f(data, t) over lo..hi;
// 0 for no function, lo >= hi or n outside 2..8.
double gaussLegendre(GaussLegendreFunction f, const void* data, int n, double lo, double hi);

namespace GaussLegendreTable {
// Nodes and weights on -1..1 in ± pairs from the outermost inwards, node 0 last for odd n;
// row n - 2 holds the rule of n points.
extern const double nodes[7][8];
extern const double weights[7][8];
}  // namespace GaussLegendreTable

// The same sum, in the same order, for any callable: used where an indirect call per node
// would cost too much.
template <class F>
inline double gaussLegendreSum(F&& f, int n, double lo, double hi)
{
    if (n < 2 || n > 8 || !(lo < hi))
        return 0.0;
    const double* x = GaussLegendreTable::nodes[n - 2];
    const double* w = GaussLegendreTable::weights[n - 2];
    double sum = 0.0;
    if (lo == -1.0 && hi == 1.0) {
        for (int i = 0; i < n; ++i)
            sum += w[i] * f(x[i]);
        return sum;
    }
    const double h = (hi - lo) / 2.0;
    const double m = (lo + hi) / 2.0;
    for (int i = 0; i < n; ++i)
        sum += w[i] * f(m + h * x[i]);
    return h * sum;
}

}  // namespace KX

#pragma once

#include <cmath>

namespace KX {

// sin(x) within 1e-15 of std::sin for |x| <= 6.3 (a full turn either way) at a fraction of its
// cost; larger or non-finite arguments go to std::sin. For the per-point corrections of the
// output (pincushion, bow, the eased blank moves), where std::sin was the largest single cost
// of a frame.
//
// On a half turn, 0 <= u <= pi (where the pincushion's arguments lie), sin(u) is cos(u - pi/2)
// by its Taylor polynomial to the 20th power, evaluated by Estrin's scheme for short dependency
// chains and without branches, so that two of them run side by side; other arguments are first
// reduced to a half turn.
namespace PolynomialSine {

constexpr double kPi = 3.14159265358979311600;

inline double onHalfTurn(double u)
{
    const double v = (u - 1.57079632679489655800) - 6.12323399573676588613e-17;
    const double z = v * v, z2 = z * z, z4 = z2 * z2, z8 = z4 * z4;
    const double a = 1.0 - z * (1.0 / 2.0);
    const double b = 1.0 / 24.0 - z * (1.0 / 720.0);
    const double c = 1.0 / 40320.0 - z * (1.0 / 3628800.0);
    const double d = 1.0 / 479001600.0 - z * (1.0 / 87178291200.0);
    const double e = 1.0 / 20922789888000.0 - z * (1.0 / 6402373705728000.0);
    const double f = 1.0 / 2432902008176640000.0;
    return ((a + z2 * b) + z4 * (c + z2 * d)) + z8 * (e + z2 * f);
}

inline bool isHalfTurn(double u)
{
    return u >= 0.0 && u <= kPi;  // false for NaN
}

}  // namespace PolynomialSine

inline double polynomialSine(double x)
{
    if (PolynomialSine::isHalfTurn(x))
        return PolynomialSine::onHalfTurn(x);
    if (!(std::fabs(x) <= 6.3))
        return std::sin(x);
    // x = n·pi + u with 0 <= u < pi; sin(x) = (-1)^n sin(u). The integer conversion rounds
    // down for the positive q it gets (without SSE4.1 a floor call costs more than the
    // polynomial).
    const double q = x * 0.31830988618379067154 + 4.0;
    const long long m = static_cast<long long>(q);
    const double n = static_cast<double>(m - 4);
    // pi in two parts, so that u keeps its digits near multiples of pi.
    const double u = (x - n * PolynomialSine::kPi) - n * 1.22464679914735317720e-16;
    const double s = PolynomialSine::onHalfTurn(u);
    return (m & 1) ? -s : s;
}

// sin(a) and sin(b) together: when both lie on a half turn the two run side by side.
inline void polynomialSines(double a, double b, double& sinA, double& sinB)
{
    if (PolynomialSine::isHalfTurn(a) && PolynomialSine::isHalfTurn(b)) {
        const double u[2] = {a, b};
        double s[2];
        for (int i = 0; i < 2; ++i)
            s[i] = PolynomialSine::onHalfTurn(u[i]);
        sinA = s[0];
        sinB = s[1];
        return;
    }
    sinA = polynomialSine(a);
    sinB = polynomialSine(b);
}

}  // namespace KX

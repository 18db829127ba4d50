/*
 * Vector measures and conversions, with zero lengths caught before any division so that they do
 * not produce NaN.
 */
#include "engine/geometry/kernel/vector.h"

#include <algorithm>
#include <cmath>

namespace KX {

double Vector::length() const
{
    return std::sqrt(x * x + y * y + z * z);
}

double Vector::length2D() const
{
    return std::sqrt(x * x + y * y);
}

Vector Vector::normalized() const
{
    const double l = length();
    if (l == 0.0)
        return *this;
    return Vector(x / l, y / l, z / l, colour, flags);
}

Vector Vector::normalized2D() const
{
    const double l = length2D();
    // Unlike normalized(), a zero length here also resets colour and flags to their defaults.
    if (l == 0.0)
        return Vector();
    return Vector(x / l, y / l, 0.0, colour, flags);
}

Vector Vector::cross(const Vector& a, const Vector& b)
{
    return Vector(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x, a.colour, a.flags);
}

int16_t clampToInt16(double v)
{
    if (v > 32767.0)
        return 32767;
    if (v < -32768.0)
        return -32768;
    // NaN fails both range comparisons above and must be caught before the cast, which is
    // undefined for it.
    if (!(v == v))
        return 0;
    return static_cast<int16_t>(v);
}

int16_t Vector::xToInt16() const
{
    return clampToInt16(x);
}

int16_t Vector::yToInt16() const
{
    return clampToInt16(y);
}

double angleBetween2D(const Vector& a, const Vector& b)
{
    const double la = a.length2D();
    const double lb = b.length2D();
    if (la == 0.0 || lb == 0.0)
        return 0.0;
    double c = (a.x * b.x + a.y * b.y) / (la * lb);
    // Rounding can push the quotient of parallel directions just past 1 or -1, where acos would
    // return NaN.
    c = std::max(-1.0, std::min(1.0, c));
    return std::acos(c) * 180.0 / 3.14159265358979323846;
}

}  // namespace KX

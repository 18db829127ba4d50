/*
 * Builds 4x4 transforms and combines, inverts and compares them. Each builder starts from the
 * identity that a default Matrix4 holds and overwrites only the entries it needs, except
 * rotationToward, which clears the array first. Translation sits in entries 3, 7 and 11, the last
 * column, which is why multiply applies its right operand first.
 */
#include "engine/geometry/kernel/matrix4.h"

#include <cmath>
#include <utility>

namespace KX {

Matrix4 Matrix4::translation(const Vector& v)
{
    Matrix4 r;
    r.m[3] = v.x;
    r.m[7] = v.y;
    r.m[11] = v.z;
    return r;
}

Matrix4 Matrix4::scaling(const Vector& v)
{
    Matrix4 r;
    r.m[0] = v.x;
    r.m[5] = v.y;
    r.m[10] = v.z;
    return r;
}

Matrix4 Matrix4::uniformScaling(double s)
{
    Matrix4 r;
    r.m[0] = r.m[5] = r.m[10] = s;
    return r;
}

Matrix4 Matrix4::rotationX(double a)
{
    Matrix4 r;
    const double c = std::cos(a), s = std::sin(a);
    r.m[5] = c;
    r.m[6] = -s;
    r.m[9] = s;
    r.m[10] = c;
    return r;
}

Matrix4 Matrix4::rotationY(double a)
{
    Matrix4 r;
    const double c = std::cos(a), s = std::sin(a);
    r.m[0] = c;
    r.m[2] = s;
    r.m[8] = -s;
    r.m[10] = c;
    return r;
}

Matrix4 Matrix4::rotationZ(double a)
{
    Matrix4 r;
    const double c = std::cos(a), s = std::sin(a);
    r.m[0] = c;
    r.m[1] = -s;
    r.m[4] = s;
    r.m[5] = c;
    return r;
}

Matrix4 Matrix4::rotationAxis(const Vector& axis, double a)
{
    Matrix4 r;
    const double c = std::cos(a), s = std::sin(a), t = 1.0 - c;
    const double x = axis.x, y = axis.y, z = axis.z;
    // Each diagonal entry is x² + (1 - x²)·cos a, which relies on a unit axis. For the axis (0, 0,
    // 1) the whole matrix reduces to rotationZ.
    r.m[0] = (1.0 - x * x) * c + x * x;
    r.m[1] = x * y * t - z * s;
    r.m[2] = x * z * t + y * s;
    r.m[4] = x * y * t + z * s;
    r.m[5] = (1.0 - y * y) * c + y * y;
    r.m[6] = y * z * t - x * s;
    r.m[8] = x * z * t - y * s;
    r.m[9] = y * z * t + x * s;
    r.m[10] = (1.0 - z * z) * c + z * z;
    return r;
}

Matrix4 Matrix4::shearX(double a, double b)
{
    Matrix4 r;
    r.m[1] = a;
    r.m[2] = b;
    return r;
}

Matrix4 Matrix4::shearY(double a, double b)
{
    Matrix4 r;
    r.m[4] = a;
    r.m[6] = b;
    return r;
}

Matrix4 Matrix4::shearZ(double a, double b)
{
    Matrix4 r;
    r.m[8] = a;
    r.m[9] = b;
    return r;
}

Matrix4 Matrix4::rotationToward(const Vector& d)
{
    const Vector a = d.normalized();
    // A direction without length defines no basis, so the identity stands in.
    if (a.length() == 0.0)
        return Matrix4();
    Vector p = Vector::cross(Vector(0, 0, -1), a).normalized();
    // A direction along z is parallel to the first reference axis and leaves no cross product, so
    // the x axis takes over: (0, 0, 1) then gives p = (0, 1, 0) and q = (1, 0, 0).
    if (p.length() == 0.0)
        p = Vector::cross(Vector(-1, 0, 0), a).normalized();
    const Vector q = Vector::cross(p, a).normalized();
    Matrix4 r;
    for (double& e : r.m)
        e = 0.0;
    r.m[0] = a.x;
    r.m[1] = p.x;
    r.m[2] = q.x;
    r.m[4] = a.y;
    r.m[5] = p.y;
    r.m[6] = q.y;
    r.m[8] = a.z;
    r.m[9] = p.z;
    r.m[10] = q.z;
    r.m[15] = 1.0;
    return r;
}

Matrix4 Matrix4::lookAt(double roll, const Vector& p1, const Vector& p2)
{
    // With roll 0 this is (0, -1, 0), so up points towards negative y.
    const Vector up(std::sin(roll), -std::cos(roll), 0.0);
    const Vector w = (p2 - p1).normalized();
    const Vector u = Vector::cross(up, w).normalized();
    const Vector v = Vector::cross(u, w).normalized();
    auto dot = [](const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; };
    Matrix4 r;
    const Vector rows[3] = {u, v, w};
    for (int i = 0; i < 3; ++i) {
        r.m[4 * i + 0] = rows[i].x;
        r.m[4 * i + 1] = rows[i].y;
        r.m[4 * i + 2] = rows[i].z;
        // Moves p2 to the origin after the rotation; p1 then lies on the third axis at minus its
        // distance from p2.
        r.m[4 * i + 3] = -dot(rows[i], p2);
    }
    return r;
}

Matrix4 Matrix4::multiply(const Matrix4& a, const Matrix4& b)
{
    Matrix4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            double s = 0.0;
            for (int k = 0; k < 4; ++k)
                s += a.m[4 * row + k] * b.m[4 * k + col];
            r.m[4 * row + col] = s;
        }
    }
    return r;
}

Matrix4 Matrix4::inverted(const Matrix4& in, bool& ok)
{
    // The left half starts as the input and the right half as the identity. Row operations that
    // turn the left into the identity turn the right into the inverse.
    double a[4][8];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            a[r][c] = in.m[4 * r + c];
            a[r][c + 4] = (r == c) ? 1.0 : 0.0;
        }
    }
    for (int c = 0; c < 4; ++c) {
        // Taking the largest entry on or below the diagonal keeps the divisor large and limits
        // rounding error; on a tie the upper row stays.
        int best = c;
        double bestMag = std::fabs(a[c][c]);
        for (int r = c + 1; r < 4; ++r) {
            const double mag = std::fabs(a[r][c]);
            if (mag > bestMag) {
                best = r;
                bestMag = mag;
            }
        }
        // NaN fails this test too, so a matrix with non-numbers never inverts.
        if (!(bestMag >= 0.01)) {
            // The limit is absolute, not relative to the matrix: a uniform scaling by 0.005 is
            // refused, one by 0.02 is inverted.
            ok = false;
            return Matrix4();
        }
        if (best != c) {
            // Columns left of c are already zero in both rows, so the swap can start at c.
            for (int k = c; k < 8; ++k)
                std::swap(a[best][k], a[c][k]);
        }
        // Copied first, because the loop's first step overwrites a[c][c].
        const double pivot = a[c][c];
        for (int k = c; k < 8; ++k)
            a[c][k] /= pivot;
        a[c][c] = 1.0;
        for (int r = 0; r < 4; ++r) {
            if (r == c)
                continue;
            // Saved for the same reason: the step k = c changes a[r][c] while the rest of the row
            // still needs the factor.
            const double f = a[r][c];
            if (f == 0.0)
                continue;
            for (int k = c; k < 8; ++k)
                a[r][k] -= f * a[c][k];
            a[r][c] = 0.0;
        }
    }
    Matrix4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.m[4 * r + c] = a[r][c + 4];
    ok = true;
    return out;
}

bool Matrix4::isIdentity() const
{
    return *this == Matrix4();
}

bool Matrix4::operator==(const Matrix4& o) const
{
    // The comparison is exact, without tolerance. Negative zero equals zero, so rotationZ(0) still
    // counts as the identity, while a matrix holding NaN differs even from itself.
    for (int i = 0; i < 16; ++i)
        if (m[i] != o.m[i])
            return false;
    return true;
}

}  // namespace KX

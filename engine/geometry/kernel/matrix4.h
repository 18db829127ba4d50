#pragma once

#include "engine/geometry/kernel/vector.h"

namespace KX {


// 4x4 transform of doubles, row-major (row r, column c is m[4r + c]), acting on column
// vectors. Points are mapped affinely: the fourth row only takes part in products.
struct Matrix4
{
    double m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    Matrix4() = default;

    static Matrix4 translation(const Vector& v);
    static Matrix4 scaling(const Vector& v);
    static Matrix4 uniformScaling(double s);
    // Angles in radians.
    static Matrix4 rotationX(double a);
    static Matrix4 rotationY(double a);
    static Matrix4 rotationZ(double a);
    static Matrix4 rotationAxis(const Vector& axis, double a);  // axis taken as given (unit)
    static Matrix4 shearX(double a, double b);
    static Matrix4 shearY(double a, double b);
    static Matrix4 shearZ(double a, double b);
    // Basis whose columns 0, 1, 2 are the unit direction and two unit perpendiculars.
    static Matrix4 rotationToward(const Vector& d);
    // Camera at p2 looking from p1.
    static Matrix4 lookAt(double roll, const Vector& p1, const Vector& p2);

    // a·b: applied to a point, b acts first.
    static Matrix4 multiply(const Matrix4& a, const Matrix4& b);
    // Gauss-Jordan with partial pivoting; a pivot below 0.01 counts as singular: ok false and
    // the identity returned.
    static Matrix4 inverted(const Matrix4& m, bool& ok);

    // The affine image of a point; colour and flags kept.
    Vector map(const Vector& p) const
    {
        return Vector(m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3], m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
                      m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11], p.colour, p.flags);
    }

    bool isIdentity() const;
    bool operator==(const Matrix4& o) const;
    bool operator!=(const Matrix4& o) const { return !(*this == o); }
};

}  // namespace KX

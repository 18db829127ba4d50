#pragma once

#include <cstdint>

namespace KX {

// A point value of frame geometry: position, ARGB colour and the flag word of a path node.
// Plain value, 32 bytes, stored on disk in this field order.
struct Vector
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    uint32_t colour = 0xff000000u;
    int32_t flags = 0;

    Vector() = default;
    Vector(double x_, double y_, double z_ = 0.0, uint32_t colour_ = 0xff000000u, int32_t flags_ = 0)
        : x(x_), y(y_), z(z_), colour(colour_), flags(flags_)
    {
    }

    double length() const;
    double length2D() const;
    double dot2D(const Vector& a) const { return x * a.x + y * a.y; }
    Vector normalized() const;
    Vector normalized2D() const;
    static Vector cross(const Vector& a, const Vector& b);
    void addFlags(int32_t mask) { flags |= mask; }

    // The coordinate as a signed 16-bit frame coordinate (clamped, truncated toward zero; NaN gives 0).
    int16_t xToInt16() const;
    int16_t yToInt16() const;

    // Arithmetic on x, y and z; the result keeps this vector's colour and flags.
    Vector operator+(const Vector& o) const { return Vector(x + o.x, y + o.y, z + o.z, colour, flags); }
    Vector operator-(const Vector& o) const { return Vector(x - o.x, y - o.y, z - o.z, colour, flags); }
    Vector operator*(double s) const { return Vector(x * s, y * s, z * s, colour, flags); }
    Vector operator/(double s) const { return Vector(x / s, y / s, z / s, colour, flags); }
    bool samePosition(const Vector& o) const { return x == o.x && y == o.y && z == o.z; }
};

static_assert(sizeof(Vector) == 32, "KX::Vector is a 32-byte record");

// A coordinate clamped to the signed 16-bit frame range and truncated toward zero; NaN gives 0.
int16_t clampToInt16(double v);

// Angle in degrees between the x, y parts of two directions; 0 when either is of length 0.
double angleBetween2D(const Vector& a, const Vector& b);

}  // namespace KX

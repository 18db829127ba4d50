/*
 * Checks vectors, bounding boxes and 4x4 matrices against results worked out by hand. The tests
 * share no state and can run in any order. Matrix elements are indexed row by row, so element 4 *
 * r + c is row r, column c, and a default matrix is the identity, which several tests edit into
 * the input they need. Besides plain results, the cases fix what happens at the edges: zero
 * vectors, NaN, empty boxes and matrices that cannot be inverted.
 */
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/geometry/kernel/pathnode.h"
#include "engine/geometry/kernel/vector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using KX::BoundingBox;
using KX::Matrix4;
using KX::Vector;

namespace {

// Uses the non-fatal check, so one run reports each element that differs. A NaN element fails as
// well, since it is near nothing.
void expectMatrixNear(const Matrix4& a, const Matrix4& b, double tol)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(a.m[i], b.m[i], tol) << "element " << i;
}

}  // namespace

// The 3D length is sqrt(9 + 16 + 144) = 13. The 2D dot product is 3 * 1 + 4 * 2 = 11; the z values
// 12 and 100 would add 1200 if they were counted.
TEST(Vector, DefaultsAndLengths)
{
    const Vector v;
    EXPECT_EQ(v.x, 0.0);
    EXPECT_EQ(v.colour, 0xff000000u);
    EXPECT_EQ(v.flags, 0);
    const Vector a(3, 4, 12);
    EXPECT_DOUBLE_EQ(a.length(), 13.0);
    EXPECT_DOUBLE_EQ(a.length2D(), 5.0);
    EXPECT_DOUBLE_EQ(a.dot2D(Vector(1, 2, 100)), 11.0);
}

TEST(Vector, NormalizedKeepsColourAndFlagsButZeroStays)
{
    const Vector a(0, 3, 4, 0x80112233u, 8);
    const Vector n = a.normalized();
    EXPECT_DOUBLE_EQ(n.y, 0.6);
    EXPECT_DOUBLE_EQ(n.z, 0.8);
    EXPECT_EQ(n.colour, 0x80112233u);
    EXPECT_EQ(n.flags, 8);
    const Vector zero(0, 0, 0, 0x12345678u, 3);
    EXPECT_EQ(zero.normalized().colour, 0x12345678u);
    // With x and y both 0 there is no 2D direction, and the result is a default vector: colour and
    // flags are lost, unlike normalized() on a zero vector above.
    const Vector flat = Vector(0, 0, 5, 0x12345678u, 3).normalized2D();
    EXPECT_EQ(flat.colour, 0xff000000u);
    EXPECT_EQ(flat.flags, 0);
    EXPECT_EQ(flat.z, 0.0);
    // The divisor is the 2D length 5, so x is 3 / 5 = 0.6. z is set to 0 rather than scaled, and
    // the flags survive.
    const Vector n2 = Vector(3, 4, 9, 0x1u, 2).normalized2D();
    EXPECT_DOUBLE_EQ(n2.x, 0.6);
    EXPECT_EQ(n2.z, 0.0);
    EXPECT_EQ(n2.flags, 2);
}

// x cross y is +z, which fixes the right-handed sign. Colour and flags come from the left operand.
TEST(Vector, CrossProduct)
{
    const Vector c = Vector::cross(Vector(1, 0, 0, 0x11u, 4), Vector(0, 1, 0));
    EXPECT_EQ(c.z, 1.0);
    EXPECT_EQ(c.colour, 0x11u);
    EXPECT_EQ(c.flags, 4);
}

// Conversion drops the fraction toward zero (-1.9 gives -1), holds values outside the range at its
// ends, and turns NaN into 0. A bare cast would be undefined for the huge, infinite and NaN
// inputs, so the range has to be tested before converting.
TEST(Vector, Int16Clamp)
{
    struct Case {
        double in;
        int16_t out;
    } cases[] = {
        {32767.4, 32767}, {32768.0, 32767}, {-32768.7, -32768}, {-1.9, -1}, {1.9, 1}, {0.0, 0}, {1e300, 32767},
        {-1e300, -32768}, {std::numeric_limits<double>::infinity(), 32767},
        {-std::numeric_limits<double>::infinity(), -32768}, {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Vector(c.in, 0).xToInt16(), c.out) << c.in;
        EXPECT_EQ(Vector(0, c.in).yToInt16(), c.out) << c.in;
    }
}

// Angles are in degrees, and a zero vector gives 0 instead of a division by zero.
TEST(Vector, AngleBetween2D)
{
    EXPECT_DOUBLE_EQ(KX::angleBetween2D(Vector(1, 0), Vector(-1, 0)), 180.0);
    EXPECT_EQ(KX::angleBetween2D(Vector(1, 0), Vector(0, 0)), 0.0);
    // z must be ignored: the 2D dot product is 0, but counting z would add 7 * -1 and move the
    // angle away from 90.
    EXPECT_NEAR(KX::angleBetween2D(Vector(2, 0, 7), Vector(0, 3, -1)), 90.0, 1e-12);
    // Nearly parallel: the quotient can round above 1 and must be clamped.
    EXPECT_EQ(KX::angleBetween2D(Vector(1e-3, 1e-3), Vector(1e3, 1e3)), 0.0);
}

TEST(BoundingBox, EmptyIncludeUniteContains)
{
    // Until something is included the box is not valid: it contains no point, not even the origin,
    // though its centre reads as 0.
    BoundingBox box;
    EXPECT_FALSE(box.valid);
    EXPECT_FALSE(box.contains2D(Vector(0, 0)));
    EXPECT_EQ(box.center().x, 0.0);
    box.include(Vector(5, 6, 7, 0x01020304u, 9));
    EXPECT_TRUE(box.valid);
    EXPECT_TRUE(box.contains2D(Vector(5, 6)));
    EXPECT_EQ(box.min.colour, 0x01020304u);  // the whole first value
    EXPECT_EQ(box.width(), 0.0);
    // Each axis grows on its own: min becomes (-1, 6, 0) and max (5, 10, 7), so neither corner has
    // to be an included point.
    box.include(Vector(-1, 10, 0));
    EXPECT_EQ(box.min.x, -1);
    EXPECT_EQ(box.max.y, 10);
    EXPECT_EQ(box.min.z, 0);
    EXPECT_EQ(box.max.z, 7);

    // An empty box is neutral in a union. Uniting with it changes nothing, and uniting into it
    // takes over the other box; otherwise its unset corners would leak into the result.
    BoundingBox copy = box;
    copy.unite(BoundingBox());
    EXPECT_EQ(copy.min.x, box.min.x);
    EXPECT_EQ(copy.max.y, box.max.y);
    BoundingBox empty;
    empty.unite(box);
    EXPECT_TRUE(empty.valid);
    EXPECT_EQ(empty.min.x, -1);
    EXPECT_EQ(empty.max.x, 5);
    EXPECT_EQ(empty.max.y, 10);

    // The corners may come in any order, as they are sorted for each axis.
    const BoundingBox outer = BoundingBox::fromCorners(Vector(10, 10, 3), Vector(-10, -10, -3));
    EXPECT_EQ(outer.min.x, -10);
    EXPECT_EQ(outer.max.z, 3);
    // Containment looks at x and y only, since box reaches z = 7 while outer ends at 3. Touching
    // edges count as inside: both boxes end at y = 10.
    EXPECT_TRUE(outer.contains(box));
    EXPECT_FALSE(box.contains(outer));
    EXPECT_DOUBLE_EQ(box.center().y, 8.0);
}

// The flags of the node reach the box corner, but colourIn does not: the corner keeps the default
// colour.
TEST(BoundingBox, IncludeNodeTakesNodeFlags)
{
    KX::PathNode n;
    n.x = 1;
    n.y = 2;
    n.colourIn = 0x11111111u;
    n.flags = KX::PathNode::Handle;
    BoundingBox box;
    box.includeNode(n);
    EXPECT_EQ(box.min.colour, 0xff000000u);
    EXPECT_EQ(box.min.flags, 8);
}

// Quarter turns fix the sign of each rotation: x goes to y, y to z and z to x. A shear changes
// only the axis it is named after, here to 1 + 2 + 3 = 6.
TEST(Matrix4, BuildersMapPoints)
{
    // Not a quarter turn, so sine and cosine are both nonzero and differ, and a swapped pair would
    // show.
    const double a = 0.7;
    struct Case {
        const char* name;
        Matrix4 m;
        Vector in;
        Vector out;
    } cases[] = {
        {"translation", Matrix4::translation(Vector(1, 2, 3)), Vector(1, 1, 1), Vector(2, 3, 4)},
        {"scaling", Matrix4::scaling(Vector(2, 3, 4)), Vector(1, 1, 1), Vector(2, 3, 4)},
        {"uniform", Matrix4::uniformScaling(2), Vector(1, 2, 3), Vector(2, 4, 6)},
        {"rotZ", Matrix4::rotationZ(M_PI / 2), Vector(1, 0, 0), Vector(0, 1, 0)},
        {"rotX", Matrix4::rotationX(M_PI / 2), Vector(0, 1, 0), Vector(0, 0, 1)},
        {"rotY", Matrix4::rotationY(M_PI / 2), Vector(0, 0, 1), Vector(1, 0, 0)},
        {"axisZ", Matrix4::rotationAxis(Vector(0, 0, 1), a), Vector(1, 0, 0), Vector(std::cos(a), std::sin(a), 0)},
        {"shearX", Matrix4::shearX(2, 3), Vector(1, 1, 1), Vector(6, 1, 1)},
        {"shearY", Matrix4::shearY(2, 3), Vector(1, 1, 1), Vector(1, 6, 1)},
        {"shearZ", Matrix4::shearZ(2, 3), Vector(1, 1, 1), Vector(1, 1, 6)},
    };
    for (const Case& c : cases) {
        const Vector r = c.m.map(c.in);
        EXPECT_NEAR(r.x, c.out.x, 1e-12) << c.name;
        EXPECT_NEAR(r.y, c.out.y, 1e-12) << c.name;
        EXPECT_NEAR(r.z, c.out.z, 1e-12) << c.name;
    }
    // The axis rotation about a general axis agrees with the plain rotations about x, y, z.
    expectMatrixNear(Matrix4::rotationAxis(Vector(1, 0, 0), a), Matrix4::rotationX(a), 1e-15);
    expectMatrixNear(Matrix4::rotationAxis(Vector(0, 1, 0), a), Matrix4::rotationY(a), 1e-15);
}

// The point turns to (0, 1, 0) first and then moves to (10, 1, 0). The other order would move it
// to (11, 0, 0) and turn it to (0, 11, 0).
TEST(Matrix4, MultiplyAppliesRightOperandFirst)
{
    const Matrix4 m = Matrix4::multiply(Matrix4::translation(Vector(10, 0, 0)), Matrix4::rotationZ(M_PI / 2));
    const Vector r = m.map(Vector(1, 0, 0));
    EXPECT_NEAR(r.x, 10.0, 1e-12);
    EXPECT_NEAR(r.y, 1.0, 1e-12);
}

// A pivot of exactly 0.01 is still accepted and 0.0099 is refused. On refusal the flag is false
// and the result is the identity, so callers must read the flag to tell failure from a real
// identity.
TEST(Matrix4, InverseAtThePivotLimit)
{
    struct Case {
        const char* name;
        Matrix4 m;
        bool ok;
    };
    Matrix4 atLimit = Matrix4::scaling(Vector(0.01, 1, 1));
    Matrix4 below = Matrix4::scaling(Vector(0.0099, 1, 1));
    Matrix4 zeroColumn;
    zeroColumn.m[0] = zeroColumn.m[4] = zeroColumn.m[8] = zeroColumn.m[12] = 0.0;
    Matrix4 general = Matrix4::multiply(
        Matrix4::multiply(Matrix4::translation(Vector(5, -3, 2)), Matrix4::rotationAxis(Vector(0, 0.6, 0.8), 1.1)),
        Matrix4::multiply(Matrix4::scaling(Vector(2, 0.5, 3)), Matrix4::shearX(0.3, -0.2)));
    // Needs a row swap: the first pivot candidate is 0.
    Matrix4 swap;
    // Exchanges the first two rows of the identity; the matrix is regular although element 0 is 0.
    swap.m[0] = 0;
    swap.m[1] = 1;
    swap.m[4] = 1;
    swap.m[5] = 0;
    Matrix4 nan;
    nan.m[0] = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"at limit", atLimit, true}, {"below limit", below, false}, {"zero column", zeroColumn, false},
        {"general", general, true},  {"row swap", swap, true},      {"nan", nan, false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so the check fails if inverted() does not
        // write the flag.
        bool ok = !c.ok;
        const Matrix4 inv = Matrix4::inverted(c.m, ok);
        EXPECT_EQ(ok, c.ok) << c.name;
        if (c.ok)
            expectMatrixNear(Matrix4::multiply(c.m, inv), Matrix4(), 1e-12);
        else
            EXPECT_TRUE(inv.isIdentity()) << c.name;
    }
    bool ok = false;
    EXPECT_DOUBLE_EQ(Matrix4::inverted(atLimit, ok).m[0], 100.0);
}

TEST(Matrix4, RotationTowardAndLookAt)
{
    // The length 3 of the input must not show in the matrix. The expected result is the identity
    // with the y axis flipped.
    const Matrix4 x = Matrix4::rotationToward(Vector(3, 0, 0));
    Matrix4 diag;
    diag.m[5] = -1;
    expectMatrixNear(x, diag, 1e-15);
    const Matrix4 z = Matrix4::rotationToward(Vector(0, 0, 5));
    EXPECT_NEAR(z.m[8], 1.0, 1e-15);  // column 0 is the direction
    EXPECT_NEAR(z.m[1], 0.0, 1e-15);  // p = (0, 1, 0)
    EXPECT_NEAR(z.m[5], 1.0, 1e-15);
    EXPECT_NEAR(z.m[9], 0.0, 1e-15);
    // A zero vector has no direction, and the identity is the agreed answer.
    EXPECT_TRUE(Matrix4::rotationToward(Vector(0, 0, 0)).isIdentity());
    // A general direction gives an orthonormal basis whose first column is the direction.
    const Vector d = Vector(1, 2, -2).normalized();
    const Matrix4 g = Matrix4::rotationToward(Vector(1, 2, -2));
    EXPECT_NEAR(g.m[0], d.x, 1e-15);
    EXPECT_NEAR(g.m[4], d.y, 1e-15);
    EXPECT_NEAR(g.m[8], d.z, 1e-15);
    // Takes the dot product of columns i and j over the three rows: 1 for a column with itself, 0
    // for two different ones.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double dot = 0;
            for (int r = 0; r < 3; ++r)
                dot += g.m[4 * r + i] * g.m[4 * r + j];
            EXPECT_NEAR(dot, i == j ? 1.0 : 0.0, 1e-14);
        }

    // The camera at p2 maps itself to the origin and p1 onto the negative w axis.
    const Vector p1(0, 0, 0), p2(0, 0, 10);
    const Matrix4 cam = Matrix4::lookAt(0.0, p1, p2);
    const Vector o = cam.map(p2);
    EXPECT_NEAR(o.x, 0, 1e-12);
    EXPECT_NEAR(o.y, 0, 1e-12);
    EXPECT_NEAR(o.z, 0, 1e-12);
    // The points are 10 apart and p1 lands at z = -10, so the view matrix keeps distances.
    const Vector t = cam.map(p1);
    EXPECT_NEAR(t.z, -10, 1e-12);
}

/*
 * Turns a set of size, offset, rotation, shear, keystone, pincushion and bow values into a point
 * mapping for the output frame. Changes to the settings pass through recompute(), which rebuilds
 * two matrices and the flags that mapPoint() relies on. A point is first bent by pincushion, then
 * by bow, then sent through the projective matrix, divided by w and clamped to the frame.
 * fitCorners() goes the other way and recovers settings from four target corners, while the
 * stored-value methods exchange the raw settings as one block of twelve.
 */
#include "engine/output/render/outputgeometry.h"

#include "engine/base/outputgeometryrange.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/geometry/kernel/polynomialsine.h"

#include <cmath>
#include <cstring>

namespace KX {

namespace {

namespace Range = OutputGeometryRange;

constexpr double kPi = Range::Pi;
constexpr double kHalf = 32767.5;       // half the frame range
constexpr double kWidth = 65535.0;      // the frame range
// Scales a coordinate shifted by kHalf to an angle that runs from 0 at one frame edge to pi at the
// other.
constexpr double kPiPerWidth = kPi / kWidth;
constexpr double kOffsetUnit = Range::OffsetUnit;
constexpr double kKeystoneUnit = Range::KeystoneUnit;
constexpr double kDegree = Range::DegreeUnit;
constexpr double kPercent = Range::MaxPercent;

inline bool inRange(double v, double lo, double hi)
{
    return v >= lo && v <= hi;  // false for NaN
}

// Clamps one coordinate to the frame range; true when it had to move. NaN goes to 0.
inline bool clampCoordinate(double& v)
{
    if (v > 32767.0) {
        v = 32767.0;
        return true;
    }
    if (v < -32768.0) {
        v = -32768.0;
        return true;
    }
    // Infinities were caught by the two comparisons above, so only NaN, which is unequal to
    // itself, gets in here.
    if (v != v) {
        v = 0.0;
        return true;
    }
    return false;
}

// Row-major r = a · b. Applied to a point, b acts first and a second. r must not overlap a or b,
// which are still being read while r is written.
void multiply(const double* a, const double* b, double* r)
{
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            double s = 0.0;
            for (int k = 0; k < 4; ++k)
                s += a[4 * row + k] * b[4 * k + col];
            r[4 * row + col] = s;
        }
}

// Gauss-Jordan with partial pivoting on [A | I]; false when a pivot falls below 1e-6.
bool invert8(double a[8][8], double inv[8][8])
{
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            inv[i][j] = i == j ? 1.0 : 0.0;
    for (int c = 0; c < 8; ++c) {
        int pivot = c;
        for (int r = c + 1; r < 8; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c]))
                pivot = r;
        // Written as a negated >= so that a NaN pivot fails too.
        if (!(std::fabs(a[pivot][c]) >= 1e-6))
            return false;
        if (pivot != c)
            for (int j = 0; j < 8; ++j) {
                std::swap(a[c][j], a[pivot][j]);
                std::swap(inv[c][j], inv[pivot][j]);
            }
        // Taken as a copy because the loop overwrites a[c][c] with 1 on its way; f below is copied
        // for the same reason.
        const double d = a[c][c];
        for (int j = 0; j < 8; ++j) {
            a[c][j] /= d;
            inv[c][j] /= d;
        }
        for (int r = 0; r < 8; ++r) {
            if (r == c)
                continue;
            const double f = a[r][c];
            if (f == 0.0)
                continue;
            for (int j = 0; j < 8; ++j) {
                a[r][j] -= f * a[c][j];
                inv[r][j] -= f * inv[c][j];
            }
        }
    }
    return true;
}

}  // namespace

OutputGeometry::OutputGeometry()
{
    reset();
}

OutputGeometry::OutputGeometry(const OutputGeometry& other)
{
    reset();
    assign(other);
}

OutputGeometry& OutputGeometry::operator=(const OutputGeometry& other)
{
    if (this != &other)
        assign(other);
    return *this;
}

// The defaults form the identity: recompute() gets unit scale, no offset and w = 1, so mapPoint()
// returns a point inside the frame where it was.
void OutputGeometry::reset()
{
    m_sizeX = 1.0;
    m_sizeY = 1.0;
    m_offsetX = m_offsetY = 0.0;
    m_keystoneX = m_keystoneY = 0.0;
    m_shear = 0.0;
    m_pincushionX = m_pincushionY = 0.0;
    m_bowX = m_bowY = 0.0;
    m_rotation = 0.0;
    m_invertX = m_invertY = m_swapXY = false;
    recompute();
}

// Copies only the settings; the matrices and flags are derived again, so they cannot disagree with
// them.
void OutputGeometry::assign(const OutputGeometry& other)
{
    m_sizeX = other.m_sizeX;
    m_sizeY = other.m_sizeY;
    m_offsetX = other.m_offsetX;
    m_offsetY = other.m_offsetY;
    m_keystoneX = other.m_keystoneX;
    m_keystoneY = other.m_keystoneY;
    m_shear = other.m_shear;
    m_pincushionX = other.m_pincushionX;
    m_pincushionY = other.m_pincushionY;
    m_bowX = other.m_bowX;
    m_bowY = other.m_bowY;
    m_rotation = other.m_rotation;
    m_invertX = other.m_invertX;
    m_invertY = other.m_invertY;
    m_swapXY = other.m_swapXY;
    recompute();
}

// Each generated setter checks the range in user units, before the factor converts the value to
// stored units. A refused value leaves the field and the matrices as they were.
#define KX_GEOMETRY_SETTER(name, field, lo, hi, factor) \
    bool OutputGeometry::name(double value)             \
    {                                                   \
        if (!inRange(value, lo, hi))                    \
            return false;                               \
        field = value * (factor);                       \
        recompute();                                    \
        return true;                                    \
    }

KX_GEOMETRY_SETTER(setSizeX, m_sizeX, Range::MinSizePercent, kPercent, Range::SizeUnit)
KX_GEOMETRY_SETTER(setOffsetX, m_offsetX, -kPercent, kPercent, kOffsetUnit)
KX_GEOMETRY_SETTER(setOffsetY, m_offsetY, -kPercent, kPercent, kOffsetUnit)
KX_GEOMETRY_SETTER(setKeystoneX, m_keystoneX, -kPercent, kPercent, kKeystoneUnit)
KX_GEOMETRY_SETTER(setKeystoneY, m_keystoneY, -kPercent, kPercent, kKeystoneUnit)
KX_GEOMETRY_SETTER(setShear, m_shear, -Range::MaxShearDegrees, Range::MaxShearDegrees, kDegree)
KX_GEOMETRY_SETTER(setPincushionX, m_pincushionX, -kPercent, kPercent, Range::SizeUnit)
KX_GEOMETRY_SETTER(setPincushionY, m_pincushionY, -kPercent, kPercent, Range::SizeUnit)
KX_GEOMETRY_SETTER(setBowX, m_bowX, -kPercent, kPercent, Range::SizeUnit)
KX_GEOMETRY_SETTER(setBowY, m_bowY, -kPercent, kPercent, Range::SizeUnit)
KX_GEOMETRY_SETTER(setRotation, m_rotation, -Range::MaxRotationDegrees, Range::MaxRotationDegrees, kDegree)

#undef KX_GEOMETRY_SETTER

bool OutputGeometry::setSizeY(double value)
{
    // Unlike size x, size y may be negative, which mirrors the picture. The magnitude test keeps
    // out the band around zero, where the matrix would collapse: -50 passes, 0 does not.
    if (!inRange(value, -kPercent, kPercent) || !(std::fabs(value) >= Range::MinSizePercent))
        return false;
    m_sizeY = value * Range::SizeUnit;
    recompute();
    return true;
}

void OutputGeometry::setInvertX(bool on)
{
    m_invertX = on;
    recompute();
}

void OutputGeometry::setInvertY(bool on)
{
    m_invertY = on;
    recompute();
}

void OutputGeometry::setSwapXY(bool on)
{
    m_swapXY = on;
    recompute();
}

// The getters undo the setters' factors, so callers see percent and degrees again.
double OutputGeometry::sizeX() const { return m_sizeX * 100.0; }
double OutputGeometry::sizeY() const { return m_sizeY * 100.0; }
double OutputGeometry::offsetX() const { return m_offsetX / kOffsetUnit; }
double OutputGeometry::offsetY() const { return m_offsetY / kOffsetUnit; }
double OutputGeometry::keystoneX() const { return m_keystoneX / kKeystoneUnit; }
double OutputGeometry::keystoneY() const { return m_keystoneY / kKeystoneUnit; }
double OutputGeometry::shear() const { return m_shear / kDegree; }
double OutputGeometry::pincushionX() const { return m_pincushionX * 100.0; }
double OutputGeometry::pincushionY() const { return m_pincushionY * 100.0; }
double OutputGeometry::bowX() const { return m_bowX * 100.0; }
double OutputGeometry::bowY() const { return m_bowY * 100.0; }
double OutputGeometry::rotation() const { return m_rotation / kDegree; }

// Must run after any change to a setting, since mapPoint() reads only the derived matrices, the
// two distortion flags and the distortion amounts.
void OutputGeometry::recompute()
{
    m_hasPincushion = m_pincushionX != 0.0 || m_pincushionY != 0.0;
    m_hasBow = m_bowX != 0.0 || m_bowY != 0.0;

    const double c = std::cos(m_rotation);
    const double s = std::sin(m_rotation);
    const double t = std::tan(m_shear);
    // Row 0 is the rotated x axis times size x; row 1 is the perpendicular axis, tilted by
    // tan(shear), times size y. Row 2 is zero because mapPoint() leaves z out of the transform.
    // Row 3 makes w = 1 + keystone · position / kHalf: a stored keystone x of 0.5 gives w = 1.5 at
    // the right edge and 0.5 at the left.
    const double m[16] = {
        m_sizeX * c, m_sizeX * s, 0.0, m_offsetX,
        m_sizeY * (t * c - s), m_sizeY * (t * s + c), 0.0, m_offsetY,
        0.0, 0.0, 0.0, 0.0,
        m_keystoneX / kHalf, m_keystoneY / kHalf, 0.0, 1.0,
    };
    double axes[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // The swap comes before the inversion, so the invert flags refer to the resulting axes: with
    // swap and invert x, (10, 20) becomes (-20, 10).
    if (!m_swapXY) {
        axes[0] = m_invertX ? -1.0 : 1.0;
        axes[5] = m_invertY ? -1.0 : 1.0;
    } else {
        axes[0] = 0.0;
        axes[1] = m_invertX ? -1.0 : 1.0;
        axes[4] = m_invertY ? -1.0 : 1.0;
        axes[5] = 0.0;
    }
    std::memcpy(m_matrixWithoutAxes, m, sizeof m);
    // With axes on the right, flips and swap act on the point before size, rotation and offset do.
    multiply(m, axes, m_matrix);

    // Keystone is compared with a tolerance, so a tiny rounding remainder, such as one from
    // fitCorners(), does not make the region non-linear.
    m_linear = std::fabs(m_keystoneX) < 1e-9 && std::fabs(m_keystoneY) < 1e-9 && !m_hasBow && !m_hasPincushion;
}

bool OutputGeometry::mapPoint(OutputPoint& p, const double* m) const
{
    // The half unit centres the frame: -32768 .. 32767 becomes -32767.5 .. 32767.5. Mirroring then
    // maps -32768 exactly to 32767, and the 0.5 is taken off again after the divide.
    double x = p.x + 0.5;
    double y = p.y + 0.5;
    // Scales x by an amount that depends on y, and the reverse. With m_pincushionX = 0.1, x grows
    // by a tenth at mid-height and stays put at the top and bottom edges. Both sines are taken
    // before either coordinate changes.
    if (m_hasPincushion) {
        double sx, sy;
        polynomialSines((x + kHalf) * kPiPerWidth, (y + kHalf) * kPiPerWidth, sx, sy);
        x = x * (1.0 + m_pincushionX * sy);
        y = y * (1.0 + m_pincushionY * sx);
    }
    // Bow shifts instead of scaling, and starts from the pincushioned position: m_bowX = 0.1 moves
    // points at mid-height sideways by about 3277 units, whatever their x.
    if (m_hasBow) {
        double sx, sy;
        polynomialSines((x + kHalf) * kPiPerWidth, (y + kHalf) * kPiPerWidth, sx, sy);
        x = x + m_bowX * kHalf * sy;
        y = y + m_bowY * kHalf * sx;
    }
    const double z = p.z;
    const double w = m[12] * x + m[13] * y + m[14] * z + m[15];
    bool clamped = false;
    if (!(std::fabs(w) > 1e-12) || !std::isfinite(w)) {
        // The projection cannot place this point: keep it where it was, dark.
        clamped = true;
    } else {
        const double inv = 1.0 / w;
        p.x = (m[0] * x + m[1] * y + m[2] * z + m[3]) * inv - 0.5;
        p.y = (m[4] * x + m[5] * y + m[6] * z + m[7]) * inv - 0.5;
    }
    // The |= evaluates its right side even when clamped is already true, so all three coordinates
    // are brought into range.
    clamped |= clampCoordinate(p.x);
    clamped |= clampCoordinate(p.y);
    clamped |= clampCoordinate(p.z);
    if (clamped)
        p.colour &= 0xff000000u;
    return clamped;
}

void OutputGeometry::transformPoints(OutputPoint* points, size_t count, bool& outOfRange) const
{
    bool any = false;
    // A short-circuiting || would leave the points after the first clamped one unmapped.
    for (size_t i = 0; i < count; ++i)
        any |= mapPoint(points[i], m_matrix);
    if (any)
        outOfRange = true;
}

void OutputGeometry::transformPoints(OutputPointList& points, bool& outOfRange) const
{
    transformPoints(points.data(), points.size(), outOfRange);
}

// Pincushion and bow hardly matter here: at the corners their sine angles are 0 or pi. The corner
// order must match that of fitCorners().
bool OutputGeometry::transformCorners(OutputPoint corners[4]) const
{
    static const double xs[4] = {-32768.0, 32767.0, -32768.0, 32767.0};
    static const double ys[4] = {-32768.0, -32768.0, 32767.0, 32767.0};
    bool any = false;
    for (int i = 0; i < 4; ++i) {
        OutputPoint p;
        p.x = xs[i];
        p.y = ys[i];
        p.z = 0.0;
        p.colour = 0xff000000u;
        p.flags = 0;
        any |= mapPoint(p, m_matrixWithoutAxes);
        corners[i] = p;
    }
    return any;
}

bool OutputGeometry::fitCorners(const OutputPoint targets[4])
{
    static const double xs[4] = {-32768.0, 32767.0, -32768.0, 32767.0};
    static const double ys[4] = {-32768.0, -32768.0, 32767.0, 32767.0};
    double a[8][8] = {};
    double r[8];
    // With x' = (u0·x + u1·y + u2) / (u6·x + u7·y + 1), and likewise y' from u3 to u5, multiplying
    // out the divisor gives two linear equations per corner. Row i holds the x equation and row 4
    // + i the y equation.
    for (int i = 0; i < 4; ++i) {
        const double X = targets[i].x, Y = targets[i].y;
        if (!std::isfinite(X) || !std::isfinite(Y))
            return false;
        double* rx = a[i];
        rx[0] = xs[i]; rx[1] = ys[i]; rx[2] = 1.0;
        rx[6] = -xs[i] * X; rx[7] = -ys[i] * X;
        double* ry = a[4 + i];
        ry[3] = xs[i]; ry[4] = ys[i]; ry[5] = 1.0;
        ry[6] = -xs[i] * Y; ry[7] = -ys[i] * Y;
        r[i] = X;
        r[4 + i] = Y;
    }
    double inv[8][8];
    if (!invert8(a, inv))
        return false;
    double u[8];
    for (int i = 0; i < 8; ++i) {
        double s = 0.0;
        for (int j = 0; j < 8; ++j)
            s += inv[i][j] * r[j];
        u[i] = s;
    }
    // Takes apart the rows that recompute() builds: the length of (u0, u1) is size x and its
    // direction the rotation. The determinant gives size y with its sign, and the dot product of
    // the two rows gives tan(shear). For u0 = 0, u1 = 0.5, u3 = -0.5, u4 = 0 the result is both
    // sizes 0.5, rotation 90 degrees and no shear.
    const double sx = std::sqrt(u[0] * u[0] + u[1] * u[1]);
    if (!(sx > 1e-12) || !std::isfinite(sx))
        return false;
    const double rotation = std::atan2(u[1], u[0]);
    const double sy = (u[0] * u[4] - u[1] * u[3]) / sx;
    if (!(std::fabs(sy) > 1e-12) || !std::isfinite(sy))
        return false;
    const double shear = std::atan((u[1] * u[4] + u[0] * u[3]) / (sx * sy));
    const double values[] = {rotation, shear, u[2], u[5], u[6], u[7]};
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    // A fit the page could not show (a size below its smallest, an offset past its end) is no
    // usable transform either: read back, the region would be corrected.
    struct Fitted { int field; double value; };
    // Values are in stored units; multiplying by kHalf reverses the division in recompute(). Only
    // the flag set by the range check is used, not the value it returns.
    const Fitted fitted[] = {{Range::SizeX, sx},           {Range::SizeY, sy},
                             {Range::OffsetX, u[2]},       {Range::OffsetY, u[5]},
                             {Range::KeystoneX, u[6] * kHalf}, {Range::KeystoneY, u[7] * kHalf},
                             {Range::Shear, shear},        {Range::Rotation, rotation}};
    bool outside = false;
    for (const Fitted& f : fitted)
        Range::storedValue(f.field, f.value, outside);
    if (outside)
        return false;
    // First write to the object: each failure has returned by now, so a refused fit leaves the old
    // settings whole. Pincushion, bow and the axis flags are kept.
    m_sizeX = sx;
    m_rotation = rotation;
    m_sizeY = sy;
    m_shear = shear;
    m_offsetX = u[2];
    m_offsetY = u[5];
    m_keystoneX = u[6] * kHalf;
    m_keystoneY = u[7] * kHalf;
    recompute();
    return true;
}

Matrix4 OutputGeometry::matrix() const
{
    Matrix4 m;
    std::memcpy(m.m, m_matrix, sizeof m.m);
    return m;
}

Matrix4 OutputGeometry::matrixWithoutAxes() const
{
    Matrix4 m;
    std::memcpy(m.m, m_matrixWithoutAxes, sizeof m.m);
    return m;
}

bool OutputGeometry::takeStored(const double values[12])
{
    // The order has to follow the field numbers that storedValue() is called with, and match
    // storedValues(), or a saved block would come back in the wrong fields. The caller must run
    // recompute() afterwards.
    double* const fields[Range::FieldCount] = {&m_sizeX,       &m_sizeY,       &m_offsetX, &m_offsetY,
                                               &m_keystoneX,   &m_keystoneY,   &m_shear,   &m_pincushionX,
                                               &m_pincushionY, &m_bowX,        &m_bowY,    &m_rotation};
    bool corrected = false;
    for (int i = 0; i < Range::FieldCount; ++i)
        *fields[i] = Range::storedValue(i, values[i], corrected);
    return !corrected;
}

void OutputGeometry::storedValues(double values[12]) const
{
    const double stored[12] = {m_sizeX, m_sizeY, m_offsetX, m_offsetY, m_keystoneX, m_keystoneY, m_shear,
                               m_pincushionX, m_pincushionY, m_bowX, m_bowY, m_rotation};
    for (int i = 0; i < 12; ++i)
        values[i] = stored[i];
}

bool OutputGeometry::setStoredValues(const double values[12], bool invertX, bool invertY, bool swapXY)
{
    // A corrected value does not stop the rest: the flags are still taken and the matrices
    // rebuilt, and only the result reports it.
    const bool good = takeStored(values);
    m_invertX = invertX;
    m_invertY = invertY;
    m_swapXY = swapXY;
    recompute();
    return good;
}

}  // namespace KX

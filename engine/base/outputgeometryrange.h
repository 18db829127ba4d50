#pragma once

#include <cmath>

namespace KX {

// The ranges of a projection region's output geometry as the geometry page offers them (percent
// and degrees) and the factors that turn them into the stored units (factors, frame units,
// radians). The geometry's setters accept exactly these ranges and a stored geometry is checked
// against them on read, so a region never holds a value the page could not set.
namespace OutputGeometryRange {

constexpr double Pi = 3.14159265358979323846;
constexpr double SizeUnit = 0.01;          // percent to factor: sizes, pincushion, bow
constexpr double OffsetUnit = 324.39825;   // percent to frame units
constexpr double KeystoneUnit = 0.0099;    // percent to keystone units
constexpr double DegreeUnit = Pi / 180.0;  // degrees to radians

constexpr double MinSizePercent = 0.1;  // size x, and the magnitude of size y (a negative one mirrors)
constexpr double MaxPercent = 100.0;    // every percent field, either sign but size x
constexpr double MaxShearDegrees = 90.0;
constexpr double MaxRotationDegrees = 180.0;

// The twelve stored values in block order.
enum Field { SizeX, SizeY, OffsetX, OffsetY, KeystoneX, KeystoneY, Shear, PincushionX, PincushionY, BowX, BowY,
             Rotation, FieldCount };

// The name under which a correction of `field` is reported.
inline const char* fieldName(int field)
{
    switch (field) {
    case SizeX:
    case SizeY:
        return "output geometry size";
    case OffsetX:
    case OffsetY:
        return "output geometry offset";
    case KeystoneX:
    case KeystoneY:
        return "output geometry keystone";
    case Shear:
        return "output geometry shear";
    case PincushionX:
    case PincushionY:
        return "output geometry pincushion";
    case BowX:
    case BowY:
        return "output geometry bow";
    default:
        return "output geometry rotation";
    }
}

// A stored value of `field` as the geometry may use it: one that is not a number or lies outside
// the page's range takes the field's default (size 1, everything else 0), and `corrected` is set;
// otherwise it is kept and `corrected` left alone. The bounds are the setters' own products, so a
// value a setter stored always passes.
inline double storedValue(int field, double value, bool& corrected)
{
    double lowest = -MaxPercent * SizeUnit;
    double highest = MaxPercent * SizeUnit;
    double fallback = 0.0;
    switch (field) {
    case SizeX:
        lowest = MinSizePercent * SizeUnit;
        fallback = 1.0;
        break;
    case SizeY:
        fallback = 1.0;
        break;
    case OffsetX:
    case OffsetY:
        lowest = -MaxPercent * OffsetUnit;
        highest = MaxPercent * OffsetUnit;
        break;
    case KeystoneX:
    case KeystoneY:
        lowest = -MaxPercent * KeystoneUnit;
        highest = MaxPercent * KeystoneUnit;
        break;
    case Shear:
        lowest = -MaxShearDegrees * DegreeUnit;
        highest = MaxShearDegrees * DegreeUnit;
        break;
    case Rotation:
        lowest = -MaxRotationDegrees * DegreeUnit;
        highest = MaxRotationDegrees * DegreeUnit;
        break;
    default:
        break;
    }
    const bool inside = value >= lowest && value <= highest &&  // false for NaN
                        (field != SizeY || std::fabs(value) >= MinSizePercent * SizeUnit);
    if (inside)
        return value;
    corrected = true;
    return fallback;
}

} // namespace OutputGeometryRange

} // namespace KX

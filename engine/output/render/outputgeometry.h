#pragma once

#include "engine/output/render/outputpoint.h"

#include <cstddef>

namespace KX {

struct Matrix4;

// Correction of one projection region's output: size, offset, rotation, shear, keystone,
// pincushion and bow, and the axis flips and swap. A plain value held by every region; it takes no
// locks, so whoever maps points on a projector thread relies on the region not changing meanwhile.
//
// Stored values are factors, frame units and radians; setters and getters speak the user's
// percent and degrees. Every change ends in recompute(), which rebuilds the derived fields.
class OutputGeometry
{
public:
    OutputGeometry();
    OutputGeometry(const OutputGeometry& other);
    OutputGeometry& operator=(const OutputGeometry& other);

    void reset();
    void assign(const OutputGeometry& other);

    // Setters in user units; false (and no change) outside the accepted range or not finite.
    bool setSizeX(double percent);      // 0.1 .. 100
    bool setSizeY(double percent);      // -100 .. 100, magnitude at least 0.1
    bool setOffsetX(double percent);    // -100 .. 100
    bool setOffsetY(double percent);
    bool setKeystoneX(double percent);  // -100 .. 100
    bool setKeystoneY(double percent);
    bool setShear(double degrees);      // -90 .. 90
    bool setPincushionX(double percent);
    bool setPincushionY(double percent);
    bool setBowX(double percent);
    bool setBowY(double percent);
    bool setRotation(double degrees);   // -180 .. 180
    void setInvertX(bool on);
    void setInvertY(bool on);
    void setSwapXY(bool on);

    // Getters in user units.
    double sizeX() const;
    double sizeY() const;
    double offsetX() const;
    double offsetY() const;
    double keystoneX() const;
    double keystoneY() const;
    double shear() const;
    double pincushionX() const;
    double pincushionY() const;
    double bowX() const;
    double bowY() const;
    double rotation() const;
    bool invertX() const { return m_invertX; }
    bool invertY() const { return m_invertY; }
    bool swapXY() const { return m_swapXY; }

    bool hasPincushion() const { return m_hasPincushion; }
    bool hasBow() const { return m_hasBow; }
    bool isLinear() const { return m_linear; }

    // The projective transform, row-major m0..m15, with and without the axis operations.
    const double* matrixElements() const { return m_matrix; }
    const double* matrixWithoutAxesElements() const { return m_matrixWithoutAxes; }
    Matrix4 matrix() const;
    Matrix4 matrixWithoutAxes() const;

    void recompute();

    // Maps points in place; sets `outOfRange` when a point had to be clamped (never clears it).
    // A clamped point, or one the projection cannot place, comes out blank (colour channels 0).
    void transformPoints(OutputPointList& points, bool& outOfRange) const;
    void transformPoints(OutputPoint* points, size_t count, bool& outOfRange) const;
    // One point through the full correction; true when it was clamped.
    bool transformPoint(OutputPoint& p) const { return mapPoint(p, m_matrix); }

    // Images of the output square's corners (bottom-left, bottom-right, top-left, top-right)
    // without the axis operations; true when any had to be clamped.
    bool transformCorners(OutputPoint corners[4]) const;
    // Sets size, offset, keystone, rotation and shear so that the corners map to `targets`.
    // False, with nothing changed, when the corners do not determine a usable transform or the
    // fit lies outside the ranges the setters accept.
    bool fitCorners(const OutputPoint targets[4]);

    // The twelve stored values in block order (factors, frame units, radians): size x and y,
    // offset x and y, keystone x and y, shear, pincushion x and y, bow x and y, rotation.
    void storedValues(double values[12]) const;
    // Takes stored values, each checked against the setters' range (OutputGeometryRange), and the
    // axis flags, then recompute(). A value that is not a number or lies outside takes its
    // default; false when that happened.
    bool setStoredValues(const double values[12], bool invertX, bool invertY, bool swapXY);

private:
    bool mapPoint(OutputPoint& p, const double* m) const;
    // Takes twelve stored values in block order, each range-checked; true when all were usable.
    bool takeStored(const double values[12]);

    double m_sizeX;
    double m_sizeY;
    double m_offsetX;
    double m_offsetY;
    double m_keystoneX;
    double m_keystoneY;
    double m_shear;
    bool m_hasPincushion;
    double m_pincushionX;
    double m_pincushionY;
    bool m_hasBow;
    bool m_linear;
    double m_bowX;
    double m_bowY;
    double m_rotation;
    bool m_invertX;
    bool m_invertY;
    bool m_swapXY;
    double m_matrix[16];
    double m_matrixWithoutAxes[16];
};

}  // namespace KX

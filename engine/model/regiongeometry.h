#pragma once

namespace KX {

class BlockFile;

// The stored settings of a projection region's output geometry, in stored units (factors,
// frame units, radians). The output library turns them into its transform; this record only
// keeps, copies and stores them, so the model needs nothing of the geometry code.
class RegionGeometry
{
public:
    RegionGeometry() = default;

    // Size 1.0 on both axes, everything else 0 or off.
    void reset() { *this = RegionGeometry(); }
    bool operator==(const RegionGeometry& other) const;
    bool operator!=(const RegionGeometry& other) const { return !(*this == other); }

    // int32 1, the twelve doubles, the three axis flags.
    void write(BlockFile& file) const;
    // Any version number is read with the same layout; each value is checked against the
    // geometry page's range (OutputGeometryRange) and a correction counted on the file.
    void read(BlockFile& file);

    double sizeX = 1.0;
    double sizeY = 1.0;
    double offsetX = 0.0;
    double offsetY = 0.0;
    double keystoneX = 0.0;
    double keystoneY = 0.0;
    double shear = 0.0;
    double pincushionX = 0.0;
    double pincushionY = 0.0;
    double bowX = 0.0;
    double bowY = 0.0;
    double rotation = 0.0;
    bool invertX = false;
    bool invertY = false;
    bool swapXY = false;
};

}  // namespace KX

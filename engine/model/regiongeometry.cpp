/*
 * Compares, writes and reads a region's output geometry as a version number, twelve doubles and
 * three flags. The doubles are told apart only by position, so the list in write, the pointer
 * table in read and the field numbers of OutputGeometryRange must stay in the same order.
 */
#include "engine/model/regiongeometry.h"

#include "engine/base/outputgeometryrange.h"
#include "engine/model/container/blockfile.h"

namespace KX {

bool RegionGeometry::operator==(const RegionGeometry& o) const
{
    // Doubles are compared exactly: the smallest difference counts, and a NaN makes a record
    // unequal even to itself.
    return sizeX == o.sizeX && sizeY == o.sizeY && offsetX == o.offsetX && offsetY == o.offsetY &&
           keystoneX == o.keystoneX && keystoneY == o.keystoneY && shear == o.shear &&
           pincushionX == o.pincushionX && pincushionY == o.pincushionY && bowX == o.bowX && bowY == o.bowY &&
           rotation == o.rotation && invertX == o.invertX && invertY == o.invertY && swapXY == o.swapXY;
}

void RegionGeometry::write(BlockFile& file) const
{
    file.writeInt32(1);
    for (double v : {sizeX, sizeY, offsetX, offsetY, keystoneX, keystoneY, shear, pincushionX, pincushionY, bowX, bowY,
                     rotation})
        file.writeDouble(v);
    file.writeBool(invertX);
    file.writeBool(invertY);
    file.writeBool(swapXY);
}

void RegionGeometry::read(BlockFile& file)
{
    reset();
    // Read only to step past it, so that the next value is sizeX.
    file.readInt32();
    double* const fields[OutputGeometryRange::FieldCount] = {&sizeX,       &sizeY, &offsetX, &offsetY,
                                                             &keystoneX,   &keystoneY, &shear, &pincushionX,
                                                             &pincushionY, &bowX,  &bowY,    &rotation};
    // Every road into the model (load, paste, drop, undo) reads here: what the page could not
    // set never reaches the region, and each correction is counted for the report.
    for (int i = 0; i < OutputGeometryRange::FieldCount; ++i) {
        // Starts as false for each field, so one correction is not counted again for the fields
        // after it.
        bool corrected = false;
        *fields[i] = OutputGeometryRange::storedValue(i, file.readDouble(), corrected);
        if (corrected)
            file.countCorrectedValue(OutputGeometryRange::fieldName(i));
    }
    invertX = file.readBool();
    invertY = file.readBool();
    swapXY = file.readBool();
}

}  // namespace KX

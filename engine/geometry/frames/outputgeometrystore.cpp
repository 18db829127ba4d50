/*
 * Moves an output correction between its live object and two stored forms, a file body and a
 * region record, and applies it to a frame. Both forms use the same order of twelve values and
 * three flags, and both are taken in through setStoredValues, whose verdict goes back to the
 * caller.
 */
#include "engine/geometry/frames/outputgeometrystore.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/regiongeometry.h"
#include "engine/output/render/geometrywarp.h"
#include "engine/output/render/outputgeometry.h"

namespace KX {

void writeOutputGeometry(BlockFile& file, const OutputGeometry& geometry)
{
    file.writeInt32(1);
    double values[12];
    geometry.storedValues(values);
    for (double v : values)
        file.writeDouble(v);
    file.writeBool(geometry.invertX());
    file.writeBool(geometry.invertY());
    file.writeBool(geometry.swapXY());
}

bool readOutputGeometry(BlockFile& file, OutputGeometry& geometry)
{
    geometry.reset();
    file.readInt32(); // every version has this one layout
    double values[12];
    for (double& v : values)
        v = file.readDouble();
    const bool invertX = file.readBool();
    const bool invertY = file.readBool();
    const bool swapXY = file.readBool();
    // Values from a read that ran short are never handed on. The geometry goes back to its
    // defaults and is recomputed, so a previous correction does not survive the failure.
    if (file.failed()) {
        geometry.reset();
        geometry.recompute();
        return false;
    }
    return geometry.setStoredValues(values, invertX, invertY, swapXY);
}

bool assignOutputGeometry(OutputGeometry& geometry, const RegionGeometry& r)
{
    // The order is the contract with storedRegionGeometry and the file body: shear is value 6 and
    // rotation value 11 in each. Changing it in one place alone would swap corrections silently.
    const double values[12] = {r.sizeX, r.sizeY,       r.offsetX,     r.offsetY, r.keystoneX, r.keystoneY,
                               r.shear, r.pincushionX, r.pincushionY, r.bowX,    r.bowY,      r.rotation};
    return geometry.setStoredValues(values, r.invertX, r.invertY, r.swapXY);
}

RegionGeometry storedRegionGeometry(const OutputGeometry& geometry)
{
    double v[12];
    geometry.storedValues(v);
    RegionGeometry r;
    r.sizeX = v[0];
    r.sizeY = v[1];
    r.offsetX = v[2];
    r.offsetY = v[3];
    r.keystoneX = v[4];
    r.keystoneY = v[5];
    r.shear = v[6];
    r.pincushionX = v[7];
    r.pincushionY = v[8];
    r.bowX = v[9];
    r.bowY = v[10];
    r.rotation = v[11];
    r.invertX = geometry.invertX();
    r.invertY = geometry.invertY();
    r.swapXY = geometry.swapXY();
    return r;
}

void applyOutputGeometry(const OutputGeometry& geometry, Frame& frame)
{
    frame.beginBatch();
    // The matrix or the warp is built once and used for all objects. The batch spans the whole
    // loop, and the frame's own change is reported after it closes.
    if (geometry.isLinear()) {
        const Matrix4 m = geometry.matrix();
        for (LaserObject* object : frame.objects())
            object->transform(m);
    } else {
        const GeometryWarp warp(geometry);
        for (LaserObject* object : frame.objects())
            object->warp(warp);
    }
    frame.endBatch();
    frame.changed();
}

} // namespace KX

#include "engine/model/regiongeometry.h"

#include "engine/model/container/blockfile.h"

namespace KX {

bool RegionGeometry::operator==(const RegionGeometry& o) const
{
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
    file.readInt32();
    for (double* v : {&sizeX, &sizeY, &offsetX, &offsetY, &keystoneX, &keystoneY, &shear, &pincushionX, &pincushionY,
                      &bowX, &bowY, &rotation})
        *v = file.readDouble();
    invertX = file.readBool();
    invertY = file.readBool();
    swapXY = file.readBool();
}

}  // namespace KX

/*
 * Stores the matrix elements as doubles in array order; write and read must keep the same order.
 */
#include "engine/geometry/matrix4.h"

#include "engine/model/blockfile.h"

namespace KX {

void Matrix4::write(BlockFile& file) const
{
    for (double e : m)
        file.writeDouble(e);
}

void Matrix4::read(BlockFile& file)
{
    for (double& e : m)
        e = file.readDouble();
}

}  // namespace KX

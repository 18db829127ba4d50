#include "engine/geometry/geometrytypes.h"

#include "engine/geometry/frame.h"
#include "engine/geometry/frames.h"
#include "engine/geometry/path.h"
#include "engine/geometry/rasterobject.h"
#include "engine/geometry/rawobject.h"
#include "engine/geometry/sequence.h"
#include "engine/geometry/vectorobject.h"
#include "engine/model/typefactory.h"

namespace KX {

void registerGeometryTypes(TypeFactory& f)
{
    f.registerClass<Sequence>(Sequence::kTypeId);
    f.registerClass<Frame>(Frame::kTypeId);
    f.registerClass<Frames>(Frames::kTypeId);
    f.registerClass<RasterObject>(RasterObject::kTypeId);
    f.registerClass<VectorObject>(VectorObject::kTypeId);
    f.registerClass<RawObject>(RawObject::kTypeId);
    f.registerClass<Path>(Path::kTypeId);
}

void registerGeometryTypes()
{
    registerGeometryTypes(TypeFactory::instance());
}

}  // namespace KX

/*
 * Binds each geometry class to its type id in a type factory, either one passed in or the shared
 * instance.
 */
#include "engine/geometry/geometrytypes.h"

#include "engine/geometry/frame.h"
#include "engine/geometry/frames.h"
#include "engine/geometry/gradient.h"
#include "engine/geometry/path.h"
#include "engine/geometry/rasterobject.h"
#include "engine/geometry/rawobject.h"
#include "engine/geometry/sequence.h"
#include "engine/geometry/vectorobject.h"
#include "engine/model/typefactory.h"

namespace KX {

void registerGeometryTypes(TypeFactory& factory)
{
    // Each class is registered under the id it declares itself, so a new geometry class needs its
    // own line here.
    factory.registerClass<Gradient>(Gradient::TypeId);
    factory.registerClass<Sequence>(Sequence::kTypeId);
    factory.registerClass<Frame>(Frame::kTypeId);
    factory.registerClass<Frames>(Frames::kTypeId);
    factory.registerClass<RasterObject>(RasterObject::kTypeId);
    factory.registerClass<VectorObject>(VectorObject::kTypeId);
    factory.registerClass<RawObject>(RawObject::kTypeId);
    factory.registerClass<Path>(Path::kTypeId);
}

void registerGeometryTypes()
{
    // Uses the process-wide factory; the other overload takes any factory.
    registerGeometryTypes(TypeFactory::instance());
}

}  // namespace KX

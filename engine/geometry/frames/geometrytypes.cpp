/*
 * Ties the type ids of the geometry library's show objects to their classes in a type factory. The
 * overload with a parameter holds the list, and the plain one applies it to the shared factory
 * instance, so both register the same classes. A new class that the factory is to create needs a
 * line in that list, under its own kTypeId.
 */
#include "engine/geometry/frames/geometrytypes.h"

#include "engine/geometry/frames/colorpalette.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/gradient.h"
#include "engine/geometry/frames/gradientcollection.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/rasterobject.h"
#include "engine/geometry/frames/rawobject.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/typefactory.h"

namespace KX {

void registerGeometryTypes(TypeFactory& factory)
{
    factory.registerClass<ColorPalette>(ColorPalette::kTypeId);
    factory.registerClass<Gradient>(Gradient::kTypeId);
    factory.registerClass<GradientCollection>(GradientCollection::kTypeId);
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
    registerGeometryTypes(TypeFactory::instance());
}

}  // namespace KX

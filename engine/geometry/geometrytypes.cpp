#include "engine/geometry/geometrytypes.h"

#include "engine/geometry/gradient.h"
#include "engine/model/typefactory.h"

namespace KX {

void registerGeometryTypes(TypeFactory& factory)
{
    factory.registerClass<Gradient>(Gradient::TypeId);
}

void registerGeometryTypes()
{
    registerGeometryTypes(TypeFactory::instance());
}

}  // namespace KX

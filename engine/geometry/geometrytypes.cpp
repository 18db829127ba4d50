#include "engine/geometry/geometrytypes.h"

#include "engine/geometry/gradient.h"
#include "engine/geometry/path.h"
#include "engine/model/typefactory.h"

namespace KX {

void registerGeometryTypes(TypeFactory& factory)
{
    factory.registerClass<Gradient>(Gradient::TypeId);
    factory.registerClass<Path>(Path::kTypeId);
}

void registerGeometryTypes()
{
    registerGeometryTypes(TypeFactory::instance());
}

}  // namespace KX

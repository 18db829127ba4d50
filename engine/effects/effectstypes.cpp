#include "engine/effects/effectstypes.h"

#include "engine/effects/parameter.h"
#include "engine/model/typefactory.h"
#include "engine/model/typeids.h"

namespace KX {

void registerEffectsTypes(TypeFactory& f)
{
    f.registerClass<Parameter>(TypeId::Parameter);
}

void registerEffectsTypes()
{
    registerEffectsTypes(TypeFactory::instance());
}

}  // namespace KX

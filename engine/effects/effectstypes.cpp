/*
 * Binds the type ids of the two parameter classes to those classes, in a given factory or by
 * default in the shared instance.
 */
#include "engine/effects/effectstypes.h"

#include "engine/effects/parameter.h"
#include "engine/effects/vectorparameter.h"
#include "engine/model/typefactory.h"
#include "engine/model/typeids.h"

namespace KX {

void registerEffectsTypes(TypeFactory& f)
{
    f.registerClass<Parameter>(TypeId::Parameter);
    f.registerClass<VectorParameter>(TypeId::VectorParameter);
}

void registerEffectsTypes()
{
    registerEffectsTypes(TypeFactory::instance());
}

}  // namespace KX

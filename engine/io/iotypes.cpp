/*
 * Binds the Art-Net settings class to its type id, in a given factory or in the shared instance.
 */
#include "engine/io/iotypes.h"

#include "engine/io/artnetsettings.h"
#include "engine/model/typefactory.h"
#include "engine/model/typeids.h"

namespace KX {

void registerIoTypes(TypeFactory& factory)
{
    factory.registerClass<ArtNet::ArtNetSettings>(TypeId::ArtNetSettings);
}

void registerIoTypes()
{
    registerIoTypes(TypeFactory::instance());
}

}  // namespace KX

/*
 * Ties the projector classes to their type ids in a type factory, so that the factory can create
 * them by id.
 */
#include "engine/output/projector/projectortypes.h"

#include "engine/model/typefactory.h"
#include "engine/output/projector/attenuation.h"
#include "engine/output/projector/attenuationarea.h"
#include "engine/output/projector/colorsettings.h"
#include "engine/output/projector/lasersettings.h"
#include "engine/output/projector/projector.h"
#include "engine/output/projector/scannersettings.h"

namespace KX {

// Taking the factory as a parameter lets a caller fill one other than the shared instance, which
// the overload without arguments uses.
void registerProjectorTypes(TypeFactory& f)
{
    f.registerClass<Projector>(Projector::kTypeId);
    f.registerClass<ColorSettings>(ColorSettings::kTypeId);
    f.registerClass<LaserSettings>(LaserSettings::kTypeId);
    f.registerClass<ScannerSettings>(ScannerSettings::kTypeId);
    f.registerClass<Attenuation>(Attenuation::kTypeId);
    f.registerClass<AttenuationArea>(AttenuationArea::kTypeId);
}

void registerProjectorTypes()
{
    registerProjectorTypes(TypeFactory::instance());
}

}  // namespace KX

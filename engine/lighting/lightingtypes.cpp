/*
 * Ties lighting type ids to the classes that implement them. The overload with a parameter does
 * the work on the factory it is given, and the plain one passes it the shared instance.
 */
#include "engine/lighting/lightingtypes.h"

#include "engine/io/iotypes.h"
#include "engine/lighting/attribute.h"
#include "engine/lighting/cue.h"
#include "engine/lighting/cuelist.h"
#include "engine/lighting/fixture.h"
#include "engine/lighting/fixturegroup.h"
#include "engine/lighting/fixtures.h"
#include "engine/lighting/lightingsetup.h"
#include "engine/lighting/patchentry.h"
#include "engine/lighting/preset.h"
#include "engine/model/typefactory.h"
#include "engine/model/typeids.h"

namespace KX {

void registerLightingTypes(TypeFactory& f)
{
    // Going through the same factory gives a caller with its own factory the lower library's types
    // as well.
    registerIoTypes(f);
    // Keep each id equal to what the class's typeId() returns, or an object would report another
    // type than it was created for.
    f.registerClass<Lighting::Fixtures>(TypeId::Fixtures);
    f.registerClass<Lighting::Fixture>(TypeId::Fixture);
    f.registerClass<Lighting::FixtureGroup>(TypeId::FixtureGroup);
    f.registerClass<Lighting::Preset>(TypeId::Preset);
    f.registerClass<Lighting::Attribute>(TypeId::Attribute);
    f.registerClass<Lighting::PatchEntry>(TypeId::PatchEntry);
    f.registerClass<Lighting::LightingSetup>(TypeId::LightingSetup);
    f.registerClass<Lighting::CueList>(TypeId::CueList);
    f.registerClass<Lighting::Cue>(TypeId::Cue);
}

void registerLightingTypes()
{
    registerLightingTypes(TypeFactory::instance());
}

}  // namespace KX

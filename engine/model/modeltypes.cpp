#include "engine/model/modeltypes.h"

#include "engine/model/cuelistreference.h"
#include "engine/model/cuelistreferences.h"
#include "engine/model/cuelists.h"
#include "engine/model/fixturegroups.h"
#include "engine/model/laserfont.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/model/liveset.h"
#include "engine/model/livesetpatterns1.h"
#include "engine/model/livesetpatterns2.h"
#include "engine/model/livesetpatterns3.h"
#include "engine/model/mediafolder.h"
#include "engine/model/mediaobject.h"
#include "engine/model/palettecolor.h"
#include "engine/model/palettefolder.h"
#include "engine/model/patterns.h"
#include "engine/model/presets.h"
#include "engine/model/previewprojector.h"
#include "engine/model/previewprojectors.h"
#include "engine/model/projectionbus.h"
#include "engine/model/projectionbusses.h"
#include "engine/model/projectionregion.h"
#include "engine/model/projectors.h"
#include "engine/model/regionfolder.h"
#include "engine/model/sequencefolder.h"
#include "engine/model/show.h"
#include "engine/model/showfile.h"
#include "engine/model/typefactory.h"
#include "engine/model/typeids.h"
#include "engine/model/universe.h"
#include "engine/model/universeinfo.h"
#include "engine/model/universes.h"
#include "engine/model/variable.h"
#include "engine/model/variables.h"
#include "engine/model/virtualuniverses.h"

namespace KX {

void registerModelTypes(TypeFactory& f)
{
    // The id given must be the one the class itself reports, as MediaObject::typeId() returns
    // TypeId::MediaObject; a mismatch would build an item of one class under the id of another.
    f.registerClass<ProjectionRegion>(TypeId::ProjectionRegion);
    f.registerClass<SequenceFolder>(TypeId::SequenceFolder);
    f.registerClass<Show>(TypeId::Show);
    f.registerClass<ShowFile>(TypeId::ShowFile);
    f.registerClass<Patterns>(TypeId::Patterns);
    f.registerClass<RegionFolder>(TypeId::RegionFolder);
    f.registerClass<PaletteColor>(TypeId::PaletteColor);
    // The folder's constructor names ColorPalette as its content type, an id with no class in this
    // list, so that id is left to the loop at the end.
    f.registerClass<PaletteFolder>(TypeId::PaletteFolder);
    f.registerClass<Lighting::Universes>(TypeId::Universes);
    f.registerClass<UniverseInfo>(TypeId::UniverseInfo);
    f.registerClass<ProjectionBus>(TypeId::ProjectionBus);
    f.registerClass<ProjectionBusses>(TypeId::ProjectionBusses);
    f.registerClass<Lighting::Universe>(TypeId::Universe);
    f.registerClass<Lighting::VirtualUniverses>(TypeId::VirtualUniverses);
    f.registerClass<Layer>(TypeId::Layer);
    f.registerClass<Layers>(TypeId::Layers);
    f.registerClass<Projectors>(TypeId::Projectors);
    f.registerClass<PreviewProjector>(TypeId::PreviewProjector);
    f.registerClass<PreviewProjectors>(TypeId::PreviewProjectors);
    // LiveSet::postLoad inserts its children by id, so the three banks and ProjectionBusses need
    // entries as well as LiveSet; banks 2 and 3 follow further down.
    f.registerClass<LiveSetPatterns1>(TypeId::LiveSetPatterns1);
    f.registerClass<LiveSet>(TypeId::LiveSet);
    f.registerClass<MediaFolder>(TypeId::MediaFolder);
    f.registerClass<MediaObject>(TypeId::MediaObject);
    f.registerClass<Lighting::FixtureGroups>(TypeId::FixtureGroups);
    f.registerClass<Lighting::Presets>(TypeId::Presets);
    f.registerClass<Lighting::CueLists>(TypeId::CueLists);
    f.registerClass<CueListReferences>(TypeId::CueListReferences);
    f.registerClass<CueListReference>(TypeId::CueListReference);
    f.registerClass<Variables>(TypeId::Variables);
    f.registerClass<Variable>(TypeId::Variable);
    f.registerClass<LiveSetPatterns2>(TypeId::LiveSetPatterns2);
    f.registerClass<LiveSetPatterns3>(TypeId::LiveSetPatterns3);
    f.registerClass<LaserFont>(TypeId::LaserFont);

    // Everything else of the table is built by later libraries; until then a stand-in keeps
    // such blocks intact. Registered classes are never replaced by a stand-in.
    for (uint32_t id = TypeFactory::FirstTypeId; id <= TypeFactory::LastTypeId; ++id)
        f.registerPlaceholder(id);
}

// The other overload takes the factory as a parameter, so a separate factory can be filled the
// same way.
void registerModelTypes()
{
    registerModelTypes(TypeFactory::instance());
}

}  // namespace KX

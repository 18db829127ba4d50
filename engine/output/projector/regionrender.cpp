/*
 * Turns a projection region into render input and places what was rendered. forEach walks the
 * regions and uses setUp to link each to its bus, then hands the result to the caller's render
 * function; place works on a frame afterwards.
 */
#include "engine/output/projector/regionrender.h"

#include "engine/geometry/frames/outputgeometrystore.h"
#include "engine/model/namedlink.h"
#include "engine/model/projectionbus.h"
#include "engine/model/projectionregion.h"
#include "engine/model/typeids.h"
#include "engine/output/projector/regionfactors.h"
#include "engine/output/render/outputgeometry.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"

namespace KX {

ShowFileItem* RegionRender::bussesAbove(const ShowFileItem* item)
{
    for (const ShowFileItem* p = item; p; p = p->parent())
        if (p->typeId() == int(TypeId::Show))
            return p->firstChildOfType(TypeId::ProjectionBusses);
    return nullptr;
}

bool RegionRender::setUp(const ProjectionRegion& region, const ShowFileItem* busses, RenderSettings& settings,
                         RenderContext& context)
{
    // The lookup comes before the first write, so a failure leaves settings and context untouched.
    auto* bus = NamedLink::find<ProjectionBus>(busses, region.storedName());
    if (!bus)
        return false;
    context.bus = bus;
    context.busIndexX = region.groupIndexX();
    context.busIndexY = region.groupIndexY();
    settings.intensity = region.pathIntensity();
    settings.accentFactor = region.accentIntensity();
    return true;
}

void RegionRender::forEach(const ShowFileItem& regions, const ShowFileItem& busses, const RegionPass& render)
{
    for (const ShowFileItem* child : regions.children()) {
        const auto* region = dynamic_cast<const ProjectionRegion*>(child);
        // Fresh objects per child keep one region's bus and factors from leaking into the next.
        RenderSettings settings;
        RenderContext context;
        if (region && setUp(*region, &busses, settings, context))
            render(*region, settings, context);
    }
}

void RegionRender::place(const ProjectionRegion& region, Frame& frame)
{
    OutputGeometry geometry;
    assignOutputGeometry(geometry, region.geometry());
    applyOutputGeometry(geometry, frame);
    // The factors change colours and accents, separately from the geometry applied just before.
    applyRegionFactors(frame, region.pathIntensity(), region.accentIntensity());
}

}  // namespace KX

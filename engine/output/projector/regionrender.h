#pragma once

#include <functional>

namespace KX {

class Frame;
class ProjectionRegion;
class ShowFileItem;
struct RenderContext;
struct RenderSettings;

// How a projection region takes part in rendering a show: it plays the bus of its own name in
// the show's busses folder, with its intensity and accent factor and its place in the bus group,
// and what it shows is placed by its geometry. Projector previews and the frame player render
// regions the same way through this.
class RegionRender
{
public:
    // The projection-busses folder of the first show at or above `item`; null when there is none.
    static ShowFileItem* bussesAbove(const ShowFileItem* item);
    // Points the context at the region's bus in `busses` and sets the region's factors and group
    // place; false, with settings and context left as they were, when there is no such bus.
    static bool setUp(const ProjectionRegion& region, const ShowFileItem* busses, RenderSettings& settings,
                      RenderContext& context);
    // Calls `render` for each region among the children of `regions` that has a bus in `busses`,
    // in child order, with the settings and context set up for it.
    using RegionPass = std::function<void(const ProjectionRegion&, const RenderSettings&, const RenderContext&)>;
    static void forEach(const ShowFileItem& regions, const ShowFileItem& busses, const RegionPass& render);
    // Moves the frame's objects to the region's place and applies its intensity and accent factor.
    static void place(const ProjectionRegion& region, Frame& frame);
};

}  // namespace KX

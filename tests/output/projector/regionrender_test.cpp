/*
 * Checks how a region is turned into render settings and a render context. setUp resolves one
 * region's name to a bus, forEach does this for a folder and calls back for the regions that
 * succeed, and bussesAbove finds the busses for an item by climbing to its show. Names alone
 * decide the match, so the tests mix in missing names and items of the wrong type.
 */
#include "engine/model/mediaobject.h"
#include "engine/model/projectionbus.h"
#include "engine/model/projectionbusses.h"
#include "engine/model/projectionregion.h"
#include "engine/model/regionfolder.h"
#include "engine/model/show.h"
#include "engine/model/typeids.h"
#include "engine/output/projector/regionrender.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace T = KX::TypeId;

namespace {

// The folder receives the new region; the returned pointer is for reading it while the folder
// exists.
KX::ProjectionRegion* addRegion(KX::ShowFileItem& folder, const std::string& name, int x, int y, double intensity,
                                double accent)
{
    auto* region = new KX::ProjectionRegion;
    region->setName(name);
    region->setGroupIndex(x, y);
    region->setPathIntensity(intensity);
    region->setAccentIntensity(accent);
    folder.appendChild(region);
    return region;
}

}  // namespace

TEST(RegionRender, SetUpTakesTheRegionsOwnBusAndFactorsOrLeavesEverything)
{
    KX::ProjectionBusses busses;  // holds "Main"
    auto* stranger = new KX::MediaObject;
    stranger->setName("Clip");
    // Has a name a region can ask for but is no bus, so the "Clip" case fails on the type and not
    // on the name.
    busses.appendChild(stranger);
    KX::ShowFileItem* main = busses.child(0);
    KX::RegionFolder regions;
    struct
    {
        const char* name;
        bool found;
    } cases[] = {{"Main", true}, {"Elsewhere", false}, {"Clip", false}, {"", false}};
    for (const auto& c : cases) {
        const KX::ProjectionRegion* region = addRegion(regions, c.name, 3, -2, 0.25, 0.5);
        KX::RenderSettings settings;
        // These starting values differ from the region's, so both outcomes are visible. On success
        // they are replaced, not multiplied: the intensity becomes 0.25, not 0.75 * 0.25 = 0.1875.
        // On failure nothing may have been written, not even in part.
        settings.intensity = 0.75;
        settings.accentFactor = 0.125;
        KX::RenderContext context;
        context.busIndexX = 9;
        EXPECT_EQ(KX::RegionRender::setUp(*region, &busses, settings, context), c.found) << c.name;
        if (c.found) {
            EXPECT_EQ(context.bus, main);
            EXPECT_EQ(context.busIndexX, 3);
            EXPECT_EQ(context.busIndexY, -2);
            EXPECT_EQ(settings.intensity, 0.25);
            EXPECT_EQ(settings.accentFactor, 0.5);
        } else {
            EXPECT_EQ(context.bus, nullptr) << c.name;
            EXPECT_EQ(context.busIndexX, 9) << c.name;
            EXPECT_EQ(settings.intensity, 0.75) << c.name;
            EXPECT_EQ(settings.accentFactor, 0.125) << c.name;
        }
        // Without busses even "Main" cannot be found, and null is an accepted argument.
        KX::RenderSettings untouched;
        KX::RenderContext none;
        EXPECT_FALSE(KX::RegionRender::setUp(*region, nullptr, untouched, none)) << c.name;
    }
}

TEST(RegionRender, ForEachVisitsTheRegionsWithABusInOrder)
{
    KX::ProjectionBusses busses;  // holds "Main"
    auto* side = new KX::ProjectionBus;
    side->setName("Side");
    busses.appendChild(side);
    auto* back = new KX::ProjectionBus;
    back->setName("Back");
    busses.appendChild(back);
    KX::RegionFolder regions;
    addRegion(regions, "Side", 1, 0, 0.5, 1.0);
    addRegion(regions, "Gone", 2, 0, 1.0, 1.0);
    // A bus where a region belongs (a damaged file) is passed over.
    auto* notARegion = new KX::ProjectionBus;
    // The name matches an existing bus, so only the item's type can keep it from being visited.
    notARegion->setName("Main");
    regions.appendChild(notARegion);
    addRegion(regions, "Back", 4, 0, 1.0, 0.25);
    std::vector<std::string> visited;
    KX::RegionRender::forEach(regions, busses,
                              [&](const KX::ProjectionRegion& region, const KX::RenderSettings& settings,
                                  const KX::RenderContext& context) {
                                  // std::to_string writes six decimals, so "0.500000" is cut to
                                  // "0.50". The 1.00 for Back also shows that the intensity of
                                  // Side does not carry over to the next region.
                                  visited.push_back(region.name() + "->" + context.bus->name() + " " +
                                                    std::to_string(context.busIndexX) + " " +
                                                    std::to_string(settings.intensity).substr(0, 4));
                              });
    EXPECT_EQ(visited, (std::vector<std::string>{"Side->Side 1 0.50", "Back->Back 4 1.00"}));
}

// The search may start at the show itself or at an item inside it; both lead to the same busses.
TEST(RegionRender, BussesAboveComeFromTheFirstShowUpwards)
{
    KX::Show show;
    KX::ShowFileItem* busses = show.firstChildOfType(T::ProjectionBusses);
    ASSERT_NE(busses, nullptr);
    EXPECT_EQ(KX::RegionRender::bussesAbove(&show), busses);
    EXPECT_EQ(KX::RegionRender::bussesAbove(busses->child(0)), busses);
    // Being a busses folder is not enough: with no show above it the answer is null, just as for a
    // null item.
    KX::ProjectionBusses loose;
    EXPECT_EQ(KX::RegionRender::bussesAbove(&loose), nullptr);
    EXPECT_EQ(KX::RegionRender::bussesAbove(nullptr), nullptr);
}

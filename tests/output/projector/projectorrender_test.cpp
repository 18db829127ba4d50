/*
 * Renders a prepared playback scene through a projector and checks the number of objects and the
 * first colour of the resulting frame. Each region that finds its bus adds its own object, and the
 * region's intensity scales the colours where regions are applied.
 */
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"
#include "tests/output/playback/support/playbackscene.h"

#include <gtest/gtest.h>

namespace {

// Needs a frame whose first object is a vector object with at least one path and one node; at(0)
// throws on an empty frame.
uint32_t firstColour(const KX::Frame& frame)
{
    const auto* object = dynamic_cast<const KX::VectorObject*>(frame.objects().at(0));
    return object->paths().front()->node(0).colourIn;
}

TEST(ProjectorRender, ShowFrameRegionByRegion)
{
    KXPlaybackTest::Scene scene = KXPlaybackTest::buildScene(1, 8, nullptr);
    KX::Projector* p = scene.projectors[0];
    // Both regions match a bus: one object each.
    EXPECT_EQ(p->renderShowFrame(*scene.act, 1000000, true)->objects().size(), 2u);
    // A region whose bus does not exist contributes nothing.
    p->mappings()->child(1)->setName("Nowhere");
    EXPECT_EQ(p->renderShowFrame(*scene.act, 1000000, true)->objects().size(), 1u);
    // Intensity 0.5 halves the channels; without applying regions colours stay.
    dynamic_cast<KX::ProjectionRegion*>(p->mappings()->child(0))->setPathIntensity(0.5);
    // White has 255 in each channel, and 255 * 0.5 = 127.5, so a tolerance of 2 around 128 accepts
    // rounding either way.
    const uint32_t halved = firstColour(*p->renderShowFrame(*scene.act, 1000000, true));
    EXPECT_NEAR(double((halved >> 16) & 0xff), 128.0, 2.0);
    EXPECT_EQ(firstColour(*p->renderShowFrame(*scene.act, 1000000, false)), 0xffffffffu);
}

// There is no flag to switch regions off here, so the halved intensity must show in the first
// object, which belongs to the first region.
TEST(ProjectorRender, ItemFrameAlwaysAppliesTheRegions)
{
    KXPlaybackTest::Scene scene = KXPlaybackTest::buildScene(1, 8, nullptr);
    KX::Projector* p = scene.projectors[0];
    dynamic_cast<KX::ProjectionRegion*>(p->mappings()->child(0))->setPathIntensity(0.5);
    const auto* clip = dynamic_cast<const KX::TrackItem*>(scene.act->child(0)->child(0)->child(0));
    ASSERT_NE(clip, nullptr);
    const auto frame = p->renderItemFrame(*scene.act, *clip, 1000000);
    ASSERT_EQ(frame->objects().size(), 2u);
    EXPECT_NEAR(double((firstColour(*frame) >> 16) & 0xff), 128.0, 2.0);
}

// With no show above the act there are no busses for regions to match. The result is still a frame
// that can be used, only without objects.
TEST(ProjectorRender, ActOutsideAShowGivesAnEmptyFrame)
{
    KXPlaybackTest::registerPlaybackTypes();
    KX::Projector p;
    KX::Act act;
    EXPECT_TRUE(p.renderShowFrame(act, 0, true)->objects().empty());
}

}  // namespace

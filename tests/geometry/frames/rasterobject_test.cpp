/*
 * Checks how a RasterObject takes fades and moves, and which links its two ways of duplication
 * keep. The fixtures supply the sequence, frame and layer that the last test needs.
 */
#include "tests/geometry/frames/frame_fixtures.h"

#include "engine/geometry/kernel/matrix4.h"
#include "engine/geometry/frames/rasterobject.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace KX;
using namespace FrameFixtures;

TEST(RasterObject, ApplyColorFadesTheAlpha)
{
    struct Case
    {
        uint32_t colour;
        double alpha;
    };
    // The top byte of the colour is the amount of fade, whatever the lower bits hold: 0x80 is 128,
    // which leaves (255 - 128) / 255 = 127 / 255.
    const Case cases[] = {{0x00000000u, 1.0}, {0xff000000u, 0.0}, {0x80ffffffu, 127.0 / 255.0}};
    for (const Case& c : cases) {
        RasterObject r;
        r.applyColor(c.colour, BoundingBox(), true);
        EXPECT_DOUBLE_EQ(r.alpha(), c.alpha);
    }
}

TEST(RasterObject, MovesApplyAfterThePlacement)
{
    RasterObject r;
    r.translate(Vector(10, 0, 0));
    // The origin is first carried to (10, 0, 0), then turned a quarter to (0, 10, 0). In the
    // opposite order it would end at (10, 0, 0).
    r.transform(Matrix4::rotationZ(M_PI / 2));
    const Vector p = r.placement().map(Vector(0, 0, 0));
    EXPECT_NEAR(p.x, 0.0, 1e-12);
    EXPECT_NEAR(p.y, 10.0, 1e-12);
    EXPECT_FALSE(r.boundingBox().valid);
    EXPECT_EQ(r.depth(), 0.0);
}

TEST(RasterObject, CopyCarriesMediaButNoLayer)
{
    Sequence animation;
    Frame* frame = addFrame(animation);
    auto* r = new RasterObject;
    frame->appendChild(r);
    r->setName("Picture");
    r->setAlpha(0.5);
    r->setMediaTime(1234);
    r->setPlayMode(2);
    r->setPlacement(Matrix4::translation(Vector(1, 2, 3)));
    r->setLayer(layerAt(animation, 0));
    // A live link and a stored id are both set, so copy() has to drop both, while clone() keeps
    // the link.
    r->setSavedLayerId(6);
    auto copy = r->copy();
    auto* c = dynamic_cast<RasterObject*>(copy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name(), "Picture");
    EXPECT_EQ(c->alpha(), 0.5);
    EXPECT_EQ(c->mediaTime(), 1234);
    EXPECT_EQ(c->playMode(), 2);
    EXPECT_EQ(c->placement(), r->placement());
    EXPECT_EQ(c->layer(), nullptr);
    EXPECT_EQ(c->layerId(), 0);
    std::unique_ptr<ShowFileItem> clone(r->clone());
    auto* linked = dynamic_cast<RasterObject*>(clone.get());
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->layer(), layerAt(animation, 0));
    EXPECT_EQ(linked->mediaTime(), 1234);
}

/*
 * Checks how attenuation zones dim a point's intensity, how they are stored and read back, and how
 * they are drawn as a mask frame. Most tests build an Attenuation, append zones to it and send one
 * point through it, comparing the remaining intensity. Zones that contain the point multiply their
 * factors, and a point outside them keeps its value. Disabled, shapeless and flat zones must drop
 * out before the factors are applied.
 */
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/model/container/blockfile.h"
#include "engine/output/projector/attenuation.h"
#include "engine/output/projector/attenuationarea.h"
#include "engine/output/projector/projectortypes.h"
#include "engine/output/projector/samplecolor.h"

#include "tests/support/memorycontainer.h"

#include <gtest/gtest.h>

#include <memory>

using KX::Attenuation;
using KX::AttenuationArea;
using KX::BoundingBox;
using KX::Vector;

namespace {

// Runs the registration during static initialisation, before main starts a test; the comma
// operator supplies the bool to store.
const bool registered = (KX::registerProjectorTypes(), true);

// Returns the zone after appending it, so a caller can still change it, as the test of skipped
// zones does with setDisabled.
AttenuationArea* addZone(Attenuation& a, int kind, double x0, double y0, double x1, double y1, double amount,
                         double fadeTo = 0.0, double direction = 0.0)
{
    auto* z = new AttenuationArea;
    z->setKind(kind);
    z->setShape(BoundingBox::fromCorners(Vector(x0, y0), Vector(x1, y1)));
    z->setAmount(amount);
    z->setFadeTo(fadeTo);
    z->setDirection(direction);
    a.appendChild(z);
    return z;
}

// The default of 40000 keeps the expected results whole: a factor of 0.5 gives 20000, 0.25 gives
// 10000.
uint16_t attenuated(const Attenuation& a, int16_t x, int16_t y, uint16_t intensity = 40000)
{
    KX::SampleColor c;
    c.intensity = intensity;
    a.applyToPoints(x, y, c);
    return c.intensity;
}

}  // namespace

TEST(AttenuationArea, ZonesScaleByKindAndPlace)
{
    struct Case
    {
        const char* what;
        int kind;
        double amount, fadeTo, direction;
        int16_t x, y;
        uint16_t result;  // of 40000; the box is (0, 0) .. (1000, 1000)
    };
    // A linear fade at direction 0 runs from fadeTo at the bottom edge to amount at the top, and
    // at 90 degrees from left to right. A radial fade runs from fadeTo in the centre to amount at
    // the rim: (750, 500) is half of the radius 500 away, so 0 and 1 give 0.5 and 20000. The
    // corner is about 707 away, beyond the rim, and keeps the amount. In the ellipse kinds the
    // corners of the box are outside and unchanged. The ellipse's linear centre is halfway between
    // 0.5 and 1, so 0.75 and 30000.
    const Case cases[] = {
        {"solid inside", 1, 0.5, 0, 0, 500, 500, 20000},
        {"solid on the edge", 1, 0.5, 0, 0, 1000, 0, 20000},
        {"solid one unit outside", 1, 0.5, 0, 0, 1001, 500, 40000},
        {"solid below", 1, 0.5, 0, 0, 500, -1, 40000},
        {"linear fade bottom edge", 2, 1, 0, 0, 500, 0, 0},
        {"linear fade centre line", 2, 1, 0, 0, 100, 500, 20000},
        {"linear fade top edge", 2, 1, 0, 0, 500, 1000, 40000},
        {"linear fade at 90 degrees, left edge", 2, 1, 0, 90, 0, 900, 0},
        {"linear fade at 90 degrees, right edge", 2, 1, 0, 90, 1000, 100, 40000},
        {"linear fade reversed", 2, 0.25, 1, 0, 500, 0, 40000},
        {"radial fade centre", 3, 1, 0, 0, 500, 500, 0},
        {"radial fade half-way", 3, 1, 0, 0, 750, 500, 20000},
        {"radial fade rim", 3, 1, 0, 0, 1000, 500, 40000},
        {"radial fade kept in the corner", 3, 0.5, 0, 0, 1000, 1000, 20000},
        {"ellipse centre", 4, 0.25, 0, 0, 500, 500, 10000},
        {"ellipse corner is outside", 4, 0.25, 0, 0, 0, 0, 40000},
        {"ellipse linear fade centre", 5, 1, 0.5, 0, 500, 500, 30000},
        {"ellipse linear fade corner is outside", 5, 1, 0.5, 0, 1000, 1000, 40000},
        {"ellipse radial centre", 6, 1, 0.5, 0, 500, 500, 20000},
        {"ellipse radial beyond the ellipse", 6, 1, 0.5, 0, 990, 990, 40000},
        {"kind 0", 0, 0, 0, 0, 500, 500, 40000},
        {"unknown kind", 9, 0, 0, 0, 500, 500, 40000},
    };
    for (const Case& c : cases) {
        // A new Attenuation for each case, because zones left from earlier cases would multiply
        // in.
        Attenuation a;
        addZone(a, c.kind, 0, 0, 1000, 1000, c.amount, c.fadeTo, c.direction);
        EXPECT_EQ(attenuated(a, c.x, c.y), c.result) << c.what;
    }
}

TEST(Attenuation, OverlappingZonesMultiply)
{
    Attenuation a;
    addZone(a, 1, 0, 0, 1000, 1000, 0.5);
    addZone(a, 1, 500, 500, 2000, 2000, 0.5);
    EXPECT_EQ(attenuated(a, 100, 100), 20000);
    // This point lies in both boxes: 40000 * 0.5 * 0.5 = 10000. The points before and after it lie
    // in one box each, the last in none.
    EXPECT_EQ(attenuated(a, 700, 700), 10000);
    EXPECT_EQ(attenuated(a, 1500, 1500), 20000);
    EXPECT_EQ(attenuated(a, -100, 1500), 40000);
}

TEST(Attenuation, ZonesWithoutEffectAreSkipped)
{
    Attenuation a;
    // This zone and the next two have factor 0 and shapes that reach (500, 500), so applying a
    // single one would turn the 40000 into 0.
    addZone(a, 1, 0, 0, 1000, 1000, 0.0)->setDisabled(true);
    addZone(a, 2, 500, 0, 500, 1000, 0.0, 0.0);  // no width
    addZone(a, 4, 0, 500, 1000, 500, 0.0);       // no height
    auto* invalid = new AttenuationArea;
    invalid->setKind(1);
    a.appendChild(invalid);  // no shape
    EXPECT_EQ(attenuated(a, 500, 500), 40000);
    // Starts with one entry, so the empty result also shows that prepareZones discards what the
    // vector held before.
    std::vector<AttenuationArea::Zone> zones{AttenuationArea::Zone()};
    a.prepareZones(zones);
    EXPECT_TRUE(zones.empty());
}

TEST(AttenuationArea, FactorsAreFractions)
{
    // The setters limit both factors to 0..1, so a zone can dim but not brighten. Unlimited, 1.5
    // would take 65535 to about 98302, beyond uint16_t.
    AttenuationArea z;
    z.setAmount(1.5);
    EXPECT_EQ(z.amount(), 1.0);
    z.setFadeTo(-0.5);
    EXPECT_EQ(z.fadeTo(), 0.0);
    z.setKind(1);
    z.setShape(BoundingBox::fromCorners(Vector(0, 0), Vector(10, 10)));
    uint16_t intensity = 65535;
    z.apply(5, 5, &intensity);
    EXPECT_EQ(intensity, 65535);
}

TEST(AttenuationArea, StoresItsFieldsAndReadsCornersInEitherOrder)
{
    AttenuationArea z;
    z.setKind(5);
    z.setShape(BoundingBox::fromCorners(Vector(-100, -200), Vector(300, 400)));
    z.setDisabled(true);
    z.setAmount(0.75);
    z.setFadeTo(0.25);
    z.setDirection(45.0);
    // The plain pointer looks into the object owned by back, and is null if another type was read.
    auto back = KXTest::readFromBuffer(KXTest::writeToBuffer(z));
    auto* r = dynamic_cast<AttenuationArea*>(back.get());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->kind(), 5);
    EXPECT_TRUE(r->shape().valid);
    EXPECT_EQ(r->shape().min.x, -100.0);
    EXPECT_EQ(r->shape().max.y, 400.0);
    EXPECT_TRUE(r->disabled());
    EXPECT_EQ(r->amount(), 0.75);
    EXPECT_EQ(r->fadeTo(), 0.25);
    EXPECT_EQ(r->direction(), 45.0);

    // Writes the block by hand with the larger corner (500, 600) first, an order the round trip
    // above does not produce. Reading must sort the corners into min and max, and the first of the
    // last three doubles, 2.0, must come back as an amount of 1.0.
    const std::string reversed = KXTest::writeContainer([](KX::BlockFile& f) {
        f.beginBlock(AttenuationArea::kTypeId, 1);
        f.writeInt32(1);
        for (double v : {500.0, 600.0, 0.0})
            f.writeDouble(v);
        f.writeUInt32(0xff000000);
        f.writeInt32(0);
        for (double v : {-500.0, -600.0, 0.0})
            f.writeDouble(v);
        f.writeUInt32(0xff000000);
        f.writeInt32(0);
        f.writeBool(false);
        for (double v : {2.0, 0.0, 0.0})
            f.writeDouble(v);
        f.endBlock();
    });
    auto file = KXTest::openContainer(reversed);
    ASSERT_TRUE(file);
    // The block has to be entered before readData, which then takes the fields in the order
    // written above.
    ASSERT_EQ(file->nextBlock(), AttenuationArea::kTypeId);
    AttenuationArea read;
    read.readData(*file);
    EXPECT_TRUE(read.shape().valid);
    EXPECT_EQ(read.shape().min.x, -500.0);
    EXPECT_EQ(read.shape().min.y, -600.0);
    EXPECT_EQ(read.shape().max.x, 500.0);
    EXPECT_EQ(read.amount(), 1.0);  // limited on reading too
}

TEST(Attenuation, TheMaskFrameHoldsOneOutlinePerDrawnZone)
{
    Attenuation a;
    // Kinds 1 to 6 come first, so object i belongs to kind i + 1; kinds 0 and 7 draw nothing,
    // which leaves six objects of eight zones.
    for (int kind : {1, 2, 3, 4, 5, 6, 0, 7})
        addZone(a, kind, -1000, -1000, 1000, 1000, 0.5);
    std::unique_ptr<KX::Frame> frame = a.createMaskFrame();
    ASSERT_TRUE(frame);
    const std::vector<KX::LaserObject*> objects = frame->objects();
    ASSERT_EQ(objects.size(), 6u);
    for (size_t i = 0; i < objects.size(); ++i) {
        auto* object = dynamic_cast<KX::VectorObject*>(objects[i]);
        ASSERT_NE(object, nullptr);
        ASSERT_EQ(object->childCount(), 1u);
        auto* path = dynamic_cast<KX::Path*>(object->child(0));
        ASSERT_NE(path, nullptr);
        ASSERT_GT(path->nodeCount(), 0u);
        EXPECT_EQ(path->node(0).colourOut, 0xffffffffu) << i;
        const BoundingBox box = object->boundingBox();
        EXPECT_NEAR(box.min.x, -1000.0, 1.0) << i;
        EXPECT_NEAR(box.max.y, 1000.0, 1.0) << i;
    }
    // The rectangles have corners on the box; the ellipses do not reach them.
    auto corner = [&](size_t i) {
        const KX::Path* p = dynamic_cast<const KX::Path*>(objects[i]->child(0));
        for (size_t n = 0; n < p->nodeCount(); ++n) {
            // Compares exactly, unlike the box check with its tolerance of 1: a rectangle must
            // have a node precisely on the corner. Index 0 is kind 1, a rectangle, and index 3 is
            // kind 4, an ellipse.
            if (p->node(n).x == -1000.0 && p->node(n).y == -1000.0)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(corner(0));
    EXPECT_FALSE(corner(3));
}

TEST(Attenuation, ReadingAndClearingStartFromNoZones)
{
    Attenuation a;
    EXPECT_EQ(a.childCount(), 0u);
    addZone(a, 1, 0, 0, 10, 10, 0.5);
    addZone(a, 4, 0, 0, 10, 10, 0.5);
    auto back = KXTest::readFromBuffer(KXTest::writeToBuffer(a));
    auto* r = dynamic_cast<Attenuation*>(back.get());
    ASSERT_NE(r, nullptr);
    // Exactly the two stored zones, so reading adds none of its own.
    ASSERT_EQ(r->childCount(), 2u);
    EXPECT_EQ(r->zone(1)->kind(), 4);
    r->clear();
    EXPECT_EQ(r->childCount(), 0u);
    // An index past the end gives null, so zone() can be asked on an empty list.
    EXPECT_EQ(r->zone(0), nullptr);
}

/*
 * Exercises vector objects: reading and writing their block form, cropping, masking, measuring
 * along their length, joining, morphing and transforming. Tests build a few short polylines, apply
 * an operation and compare node coordinates, counts or colours of the result. Storage tests pass
 * through written() or a hand-made block and then readBack(). Crops and masks return a new object,
 * or null when nothing is left.
 */
#include "tests/geometry/frames/frame_fixtures.h"

#include "engine/geometry/kernel/gradientfill.h"
#include "engine/geometry/kernel/matrix4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace KX;
using namespace FrameFixtures;

namespace {

std::unique_ptr<VectorObject> object(std::initializer_list<std::vector<Pt>> paths, uint32_t colour = 0xffffffffu)
{
    auto o = std::make_unique<VectorObject>();
    for (const auto& p : paths)
        o->appendPath(polyline(p, false, colour));
    return o;
}

}  // namespace

TEST(VectorObject, Version2BlockReadsDefaults)
{
    DefaultKeyProvider provider;
    BlockFile file;
    file.createBuffer("", &provider);
    // Written by hand with just three fields: name, a bool and layer id 4. Colour, inversion,
    // masking and fill are absent, so the values checked below can only come from the reader's
    // defaults.
    file.beginBlock(VectorObject::kTypeId, 2);
    file.writeString("Old");
    file.writeBool(false);
    file.writeInt32(4);
    file.endBlock();
    std::string bytes;
    file.closeBuffer(bytes);
    auto item = readBack(bytes);
    auto* read = dynamic_cast<VectorObject*>(item.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->name(), "Old");
    EXPECT_EQ(read->layerId(), 4);
    EXPECT_EQ(read->color(), 0xff000000u);
    EXPECT_FALSE(read->isInverted());
    EXPECT_EQ(read->masking(), 0);
    EXPECT_EQ(read->gradientFill(), nullptr);
}

TEST(VectorObject, MaskSettingsAndFillSurviveStorage)
{
    auto o = object({{{0, 0, 0}, {10, 10, 0}}});
    // An alpha of 80 rather than ff shows that the top byte is stored as well.
    o->setColor(0x80ff8000u);
    o->setInverted(true);
    o->setMasking(VectorObject::EvenOddMask);
    GradientFill fill;
    // The translation makes the matrix differ from an identity, so a fill restored without its
    // matrix would not compare equal.
    fill.setTransform(Matrix4::translation(Vector(3, 4, 5)));
    o->setGradientFill(fill);
    auto item = readBack(written(*o));
    auto* read = dynamic_cast<VectorObject*>(item.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->color(), 0x80ff8000u);
    EXPECT_TRUE(read->isInverted());
    EXPECT_EQ(read->masking(), VectorObject::EvenOddMask);
    ASSERT_NE(read->gradientFill(), nullptr);
    EXPECT_EQ(read->gradientFill()->matrix(), fill.matrix());
    ASSERT_EQ(read->paths().size(), 1u);
}

TEST(VectorObject, CroppedByBox)
{
    const BoundingBox box = BoundingBox::fromCorners(Vector(-100, -100), Vector(100, 100));
    auto inside = object({{{-10, -10, 0}, {10, 10, 0}}});
    auto outside = object({{{500, 500, 0}, {600, 600, 0}}});
    auto crossing = object({{{0, 0, 0}, {200, 0, 0}}});
    // With false the crop keeps what lies in the box, with true what lies outside it. An object
    // with nothing left gives null, not an empty object.
    EXPECT_NE(inside->cropped(box, false), nullptr);
    EXPECT_EQ(inside->cropped(box, true), nullptr);
    EXPECT_EQ(outside->cropped(box, false), nullptr);
    EXPECT_NE(outside->cropped(box, true), nullptr);
    auto kept = crossing->cropped(box, false);
    ASSERT_NE(kept, nullptr);
    // The line from x 0 to 200 is cut at the box edge: the inner part ends at 100 and the outer
    // part below starts there.
    EXPECT_DOUBLE_EQ(kept->paths()[0]->node(1).x, 100.0);
    auto rest = crossing->cropped(box, true);
    ASSERT_NE(rest, nullptr);
    EXPECT_DOUBLE_EQ(rest->paths()[0]->node(0).x, 100.0);
    // A default-built box keeps nothing, even of a line that starts at the origin.
    EXPECT_EQ(crossing->cropped(BoundingBox(), false), nullptr);
}

TEST(VectorObject, HiddenLayerDropsFromCropAndMask)
{
    Sequence animation;
    Layer* hidden = addLayer(animation, 2, "Hidden");
    hidden->setVisible(false);
    Frame* frame = addFrame(animation);
    VectorObject* o = addVector(*frame, {{0, 0, 0}, {10, 0, 0}});
    // The line lies inside the crop box and reaches beyond the mask square, so the nulls below
    // come from the hidden layer and not from the geometry.
    o->setLayer(hidden);
    auto mask = object({rect(-5, -5, 5, 5)});
    mask->setMasking(VectorObject::NonZeroMask);
    EXPECT_EQ(o->cropped(BoundingBox::fromCorners(Vector(-100, -100), Vector(100, 100)), false), nullptr);
    EXPECT_EQ(o->maskedBy(*mask), nullptr);
}

TEST(VectorObject, MaskedByAFarMask)
{
    auto o = object({{{0, 0, 0}, {10, 0, 0}}}, 0xff0000ffu);
    o->setName("Line");
    auto far = std::make_unique<VectorObject>();
    far->appendPath(polyline(rect(1000, 1000, 1100, 1100), true));
    far->setMasking(VectorObject::NonZeroMask);

    // An ordinary mask takes away what it covers. This one is far off, so the line comes back with
    // its name and colour.
    auto plain = o->maskedBy(*far);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->name(), "Line");
    EXPECT_EQ(plain->paths()[0]->node(0).colourOut, 0xff0000ffu);

    // Inversion swaps the two sides, so the whole line is now masked. While the mask's colour is
    // unset that leaves null; once it is red, the masked part is returned recoloured.
    far->setInverted(true);
    EXPECT_EQ(o->maskedBy(*far), nullptr);

    far->setColor(0xffff0000u);
    auto red = o->maskedBy(*far);
    ASSERT_NE(red, nullptr);
    Path expected(*o->paths()[0]);
    expected.setColor(0xffff0000u);
    EXPECT_EQ(red->paths()[0]->node(0).colourOut, expected.node(0).colourOut);
}

TEST(VectorObject, PointAtAndSubPath)
{
    auto o = object({{{0, 0, 0}, {10, 0, 0}}, {{20, 0, 0}, {30, 0, 0}}});
    o->setName("Two");
    o->setColor(0xff123456u);
    // The gap between the paths has no length: the total is 10 + 10, so half of it is the end of
    // the first path at x = 10, not the start of the second at 20.
    const Vector middle = o->pointAt(0.5);
    EXPECT_DOUBLE_EQ(middle.x, 10.0);
    // With the box of the segment the point lies on: the end of the first path is its own.
    struct BoxCase {
        double fraction;
        double minX, maxX;
    };
    // 0.75 of 20 is 15, which is 5 into the second path. 7.0 lies past the end and still has to
    // give a point within the last segment's box.
    for (const BoxCase& c : {BoxCase{0.5, 0, 10}, BoxCase{0.0, 0, 10}, BoxCase{0.75, 20, 30}, BoxCase{7.0, 20, 30}}) {
        BoundingBox box;
        const Vector p = o->pointAt(c.fraction, &box);
        ASSERT_TRUE(box.valid) << c.fraction;
        EXPECT_DOUBLE_EQ(box.min.x, c.minX) << c.fraction;
        EXPECT_DOUBLE_EQ(box.max.x, c.maxX) << c.fraction;
        EXPECT_GE(p.x, box.min.x);
        EXPECT_LE(p.x, box.max.x);
    }
    // Starts out valid, so the check shows that pointAt() on an object without paths clears the
    // caller's box.
    BoundingBox none = BoundingBox::fromCorners(Vector(1, 1), Vector(2, 2));
    VectorObject().pointAt(0.5, &none);
    EXPECT_FALSE(none.valid);
    EXPECT_DOUBLE_EQ(o->totalLength(), 20.0);
    auto whole = o->subPath(0.0, 1.0);
    EXPECT_EQ(whole->name(), "Two");
    EXPECT_EQ(whole->color(), 0xff123456u);
    EXPECT_EQ(whole->paths().size(), 2u);
    // 0.999 of 20 is 19.98, so both paths are still present, yet name and colour are gone: they
    // are kept for the full range only.
    auto part = o->subPath(0.0, 0.999);
    EXPECT_EQ(part->name(), "");
    EXPECT_EQ(part->color(), 0xff000000u);
    EXPECT_EQ(part->paths().size(), 2u);
    // Starts at length 15, hence x = 25 on the second path. An end beyond 1 is accepted.
    auto second = o->subPath(0.75, 1.5);
    ASSERT_EQ(second->paths().size(), 1u);
    EXPECT_DOUBLE_EQ(second->paths()[0]->node(0).x, 25.0);
}

TEST(VectorObject, JoinedPaths)
{
    struct Case
    {
        const char* what;
        std::vector<std::vector<Pt>> paths;
        size_t count;
        bool closed;
    };
    // Gaps are compared with the tolerance of 1 passed below: 0.5 joins, exactly 1 does not, so
    // the limit itself is excluded. A single path whose ends are 0.9 apart closes on itself.
    const Case cases[] = {
        {"ends 0.5 apart join", {{{0, 0, 0}, {10, 0, 0}}, {{10.5, 0, 0}, {20, 5, 0}}}, 1, false},
        {"first ends 0.5 apart join reversed", {{{0, 0, 0}, {10, 0, 0}}, {{-0.5, 0, 0}, {-10, 5, 0}}}, 1, false},
        {"ends exactly 1 apart stay", {{{0, 0, 0}, {10, 0, 0}}, {{11, 0, 0}, {20, 5, 0}}}, 2, false},
        {"one path closing", {{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0.9, 0, 0}}}, 1, true},
    };
    for (const Case& c : cases) {
        VectorObject o;
        for (const auto& p : c.paths)
            o.appendPath(polyline(p));
        auto joined = o.joinedPaths(1.0);
        ASSERT_EQ(joined->paths().size(), c.count) << c.what;
        EXPECT_EQ(joined->paths()[0]->isClosed(), c.closed) << c.what;
    }
    // The table checks counts only; this checks direction. The two near ends become one node, so 2
    // + 2 nodes give 3, running from the second path's far end at -10 to the first path's at 10.
    VectorObject pair;
    pair.appendPath(polyline({{0, 0, 0}, {10, 0, 0}}));
    pair.appendPath(polyline({{-0.5, 0, 0}, {-10, 5, 0}}));
    auto joined = pair.joinedPaths(1.0);
    const Path& p = *joined->paths()[0];
    ASSERT_EQ(p.nodeCount(), 3u);
    EXPECT_DOUBLE_EQ(p.node(0).x, -10.0);
    EXPECT_DOUBLE_EQ(p.node(2).x, 10.0);
}

TEST(VectorObject, NearestEndDistance)
{
    VectorObject empty;
    // Without any path end the result is the largest double, so a search for the minimum can
    // compare it like any other distance.
    EXPECT_EQ(empty.nearestEndDistance(Vector(), true), std::numeric_limits<double>::max());
    auto o = object({{{0, 0, 0}, {30, 40, 0}}});
    // With false only the start at the origin counts. With true the end at (30, 40) counts too,
    // and it is 44 - 40 = 4 away.
    EXPECT_DOUBLE_EQ(o->nearestEndDistance(Vector(30, 44), false), std::hypot(30.0, 44.0));
    EXPECT_DOUBLE_EQ(o->nearestEndDistance(Vector(30, 44), true), 4.0);
}

TEST(VectorObject, MorphFromEmptyFadesIn)
{
    VectorObject empty;
    auto full = object({{{0, 0, 0}, {10, 0, 0}}}, 0xffffffffu);
    auto m = empty.morphed(*full, 0.25);
    ASSERT_EQ(m->paths().size(), 1u);
    Path expected(*full->paths()[0]);
    // Black with alpha 191, which is 255 times the remaining 0.75, cut down from 191.25. Morphing
    // towards the empty object uses 0.25 itself: 63.75 becomes 63.
    expected.setColor(191u << 24);
    EXPECT_EQ(m->paths()[0]->node(0).colourOut, expected.node(0).colourOut);
    auto out = full->morphed(empty, 0.25);
    Path faded(*full->paths()[0]);
    faded.setColor(63u << 24);
    EXPECT_EQ(out->paths()[0]->node(0).colourOut, faded.node(0).colourOut);
}

TEST(VectorObject, MorphPairsPiecesByLength)
{
    auto a = object({{{0, 0, 0}, {100, 0, 0}}});
    auto b = object({{{0, 100, 0}, {50, 100, 0}}, {{50, 100, 0}, {100, 100, 0}}});
    // One line of length 100 meets two of length 50, so it is split in the middle. Halfway, y lies
    // between 0 and 100, and the second piece starts at x = 50 on both sides.
    auto m = a->morphed(*b, 0.5);
    ASSERT_EQ(m->paths().size(), 2u);
    EXPECT_NEAR(m->paths()[0]->node(0).y, 50.0, 1e-9);
    EXPECT_NEAR(m->paths()[1]->node(0).x, 50.0, 1e-9);
}

TEST(VectorObject, TransformCarriesTheFillAlong)
{
    auto o = object({{{1, 2, 0}, {3, 4, 0}}});
    o->setGradientFill(GradientFill());
    // The fill's matrix takes the inverse of each step. Scaling by 2 turns x into 0.5x; moving by
    // 10 then gives 0.5(x - 10) = 0.5x - 5, hence 0.5 in m[0] and -5 in m[3].
    o->transform(Matrix4::scaling(Vector(2, 2, 1)));
    EXPECT_DOUBLE_EQ(o->paths()[0]->node(1).x, 6.0);
    EXPECT_DOUBLE_EQ(o->gradientFill()->matrix().m[0], 0.5);
    o->translate(Vector(10, 0, 0));
    EXPECT_DOUBLE_EQ(o->paths()[0]->node(0).x, 12.0);
    EXPECT_DOUBLE_EQ(o->gradientFill()->matrix().m[3], -5.0);
    EXPECT_DOUBLE_EQ(o->depth(), 0.0);
}

/*
 * Checks that a VectorParameter comes with three coordinate parameters and that they survive
 * cloning and a trip through an in-memory BlockFile. Both tests call registerEffectsTypes before
 * they build an item and share expectCoordinates for comparing the children in detail.
 */
#include "engine/effects/effectstypes.h"
#include "engine/effects/parameter.h"
#include "engine/effects/parameterdescriptor.h"
#include "engine/effects/vectorparameter.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/container/defaultkeyprovider.h"
#include "engine/model/typeids.h"

#include <gtest/gtest.h>

#include <memory>

using namespace KX;

namespace {

// Only the Y child may start elsewhere, so one check serves a fresh item (0) and a changed one
// (1234). A failing ASSERT here leaves this helper, not the calling test.
void expectCoordinates(const ShowFileItem& item, double yStart = 0.0)
{
    const char* names[] = {"X Coordinate", "Y Coordinate", "Z Coordinate"};
    ASSERT_EQ(item.childCount(), 3u);
    for (unsigned i = 0; i < 3; ++i) {
        const auto* p = dynamic_cast<const Parameter*>(item.child(i));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->name(), names[i]);
        EXPECT_EQ(p->descriptor().minimum, -32768.0);
        EXPECT_EQ(p->descriptor().maximum, 32767.0);
        EXPECT_EQ(p->descriptor().step, 3276.75);
        EXPECT_FALSE(p->descriptor().clamp);
        EXPECT_EQ(p->descriptor().unit, "");
        EXPECT_EQ(p->startValue(), i == 1 ? yStart : 0.0);
        EXPECT_EQ(p->endValue(), 0.0);
    }
}

}  // namespace

TEST(VectorParameter, NewOneHoldsThreeCoordinates)
{
    registerEffectsTypes();
    std::unique_ptr<ShowFileItem> item(ShowFileItem::create(TypeId::VectorParameter));
    ASSERT_NE(dynamic_cast<VectorParameter*>(item.get()), nullptr);
    expectCoordinates(*item);
    EXPECT_TRUE(item->acceptsChild(TypeId::Parameter));
    EXPECT_FALSE(item->acceptsChild(TypeId::VectorParameter));
}

TEST(VectorParameter, CloneAndStorageKeepTheParameters)
{
    registerEffectsTypes();
    VectorParameter v;
    // A value other than the default shows that it was carried over and not simply rebuilt by a
    // constructor.
    static_cast<Parameter*>(v.child(1))->setStartValue(1234.0);
    std::unique_ptr<ShowFileItem> clone(v.clone());
    expectCoordinates(*clone, 1234.0);

    DefaultKeyProvider provider;
    BlockFile out;
    out.createBuffer("", &provider);
    v.write(out);
    std::string bytes;
    out.closeBuffer(bytes);
    BlockFile in;
    ASSERT_EQ(in.openBuffer(bytes, "", &provider), 0);
    ASSERT_EQ(in.nextBlock(), static_cast<int>(TypeId::VectorParameter));
    VectorParameter read;
    read.read(in);
    // The target already had three children before read, so the count also shows that the stored
    // ones do not pile up on top of them.
    ASSERT_EQ(read.childCount(), 3u);
    EXPECT_EQ(static_cast<Parameter*>(read.child(1))->startValue(), 1234.0);
    EXPECT_EQ(read.child(2)->name(), "Z Coordinate");
}

/*
 * Checks that the type factory builds the real class for each timeline type id and that the new
 * objects agree with the factory's type table. The first test registers the timeline types and
 * asks makes for the C++ class behind an id; the second compares each object's id, version,
 * propagation flag and accepted children with the table.
 */
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/timeline/commentclip.h"
#include "engine/model/timeline/cuelistclip.h"
#include "engine/model/timeline/mediaclip.h"
#include "engine/model/timeline/patternclip.h"
#include "engine/model/timeline/textclip.h"
#include "engine/model/timeline/timelinetypes.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"
#include "engine/model/typefactory.h"
#include "engine/model/typeids.h"
#include "tests/model/timeline/support/timelinefixtures.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using KX::TypeFactory;

// A null from the factory gives false. The cast also succeeds for a class derived from T, so the
// exact type is settled by the typeId comparison in the next test.
template <class T> bool makes(uint32_t id)
{
    std::unique_ptr<KX::ShowFileItem> item(TypeFactory::instance().create(id));
    return dynamic_cast<T*>(item.get()) != nullptr;
}

TEST(TimelineTypes, TheFactoryMakesEveryTimelineClass)
{
    KX::registerTimelineTypes();
    EXPECT_TRUE(makes<KX::Act>(KX::TypeId::Act));
    EXPECT_TRUE(makes<KX::TrackGroup>(KX::TypeId::TrackGroup));
    EXPECT_TRUE(makes<KX::Track>(KX::TypeId::Track));
    EXPECT_TRUE(makes<KX::Clip>(KX::TypeId::Clip));
    EXPECT_TRUE(makes<KX::PatternClip>(KX::TypeId::PatternClip));
    EXPECT_TRUE(makes<KX::CueListClip>(KX::TypeId::CueListClip));
    EXPECT_TRUE(makes<KX::CommentClip>(KX::TypeId::CommentClip));
    EXPECT_TRUE(makes<KX::MediaClip>(KX::TypeId::MediaClip));
    EXPECT_TRUE(makes<KX::TextClip>(KX::TypeId::TextClip));
}

TEST(TimelineTypes, NewObjectsMatchTheTypeTable)
{
    for (uint32_t id : {KX::TypeId::Act, KX::TypeId::TrackGroup, KX::TypeId::Track, KX::TypeId::Clip,
                        KX::TypeId::PatternClip, KX::TypeId::CueListClip, KX::TypeId::CommentClip,
                        KX::TypeId::MediaClip, KX::TypeId::TextClip}) {
        EXPECT_FALSE(TypeFactory::instance().isPlaceholder(id)) << std::hex << id;
        std::unique_ptr<KX::ShowFileItem> item(TypeFactory::instance().create(id));
        ASSERT_TRUE(item) << std::hex << id;
        const TypeFactory::TypeInfo* info = TypeFactory::typeInfo(id);
        EXPECT_EQ(static_cast<uint32_t>(item->typeId()), id);
        EXPECT_EQ(item->version(), info->version) << std::hex << id;
        EXPECT_EQ(item->propagates(), info->propagates) << std::hex << id;
        // Goes through the whole id range, so a child accepted by mistake is noticed as well as
        // one refused by mistake. std::hex stays in force, so a failure prints both ids in
        // hexadecimal.
        for (uint32_t child = TypeFactory::FirstTypeId; child <= TypeFactory::LastTypeId; ++child)
            EXPECT_EQ(item->acceptsChild(int(child)), TypeFactory::tableAccepts(id, int(child)))
                << std::hex << id << " child " << child;
    }
    // Effects keep their stand-ins until their classes are built.
    EXPECT_TRUE(TypeFactory::instance().isPlaceholder(KX::TypeId::RotateEffect));
}

} // namespace

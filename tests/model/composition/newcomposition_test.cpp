/*
 * Pins what newComposition builds: the standard folders, then one act with its initial settings
 * and its tree of track groups. Each test registers the types, builds a fresh show and walks down
 * from it with typed casts. The act is expected as the show's last child, and its single top group
 * holds all the tracks.
 */
#include "engine/model/composition/newcomposition.h"

#include "engine/model/show.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"
#include "engine/model/typeids.h"
#include "tests/model/timeline/support/timelinefixtures.h"

#include <gtest/gtest.h>

namespace {

namespace T = KX::TypeId;

TEST(NewComposition, HoldsTheStandardFoldersAndOneActOfSixtySeconds)
{
    KXTimelineTest::registerAllTypes();
    const std::unique_ptr<KX::Show> show = KX::newComposition("New Composition", "New Show");
    EXPECT_EQ(show->name(), "New Composition");
    for (uint32_t folder : {T::SequenceFolder, T::Patterns, T::MediaFolder, T::ProjectionBusses, T::LightingSetup,
                            T::Projectors})
        EXPECT_TRUE(show->firstChildOfType(folder)) << std::hex << folder;
    // The act comes after the folders.
    const auto* act = dynamic_cast<const KX::Act*>(show->child(show->childCount() - 1));
    // Taking the last child and casting it checks the order and the type at once: a folder placed
    // after the act would make the cast give null.
    ASSERT_TRUE(act);
    EXPECT_EQ(act->name(), "New Show");
    EXPECT_EQ(act->startTime, 0);
    // Times count in microseconds, so 60 seconds are 60000000 and the time grid of 100000 is a
    // tenth of a second. The loop covers the whole act.
    EXPECT_EQ(act->endTime, 60000000);
    EXPECT_EQ(act->loopStart, 0);
    EXPECT_EQ(act->loopEnd, 60000000);
    EXPECT_EQ(act->gridOffset, 0.0);
    EXPECT_EQ(act->timeGrid, 100000);
    EXPECT_FALSE(act->measureGrid);
    EXPECT_EQ(act->tempo, 120.0);
    EXPECT_EQ(act->measureDenominator, 4);
    EXPECT_EQ(act->measureDivisor, 4);
    EXPECT_FALSE(act->showGrid);
    EXPECT_FALSE(act->snapToGrid);
    EXPECT_FALSE(act->showSpectrum);
    EXPECT_EQ(act->mediaObject(), nullptr);
    EXPECT_TRUE(act->mediaObjectName().empty());
    const KX::ShowFileItem* busses = show->firstChildOfType(T::ProjectionBusses);
    ASSERT_EQ(busses->childCount(), 1u);
    EXPECT_EQ(busses->child(0)->name(), "Main");
}

TEST(NewComposition, OneGroupOfThreeTracksAndTenNestedGroupsOfFive)
{
    KXTimelineTest::registerAllTypes();
    const std::unique_ptr<KX::Show> show = KX::newComposition("A", "B");
    const auto* act = static_cast<const KX::Act*>(show->firstChildOfType(T::Act));
    ASSERT_EQ(act->childCount(), 1u);
    const auto* top = dynamic_cast<const KX::TrackGroup*>(act->child(0));
    ASSERT_TRUE(top);
    EXPECT_TRUE(top->name().empty());
    // Three tracks and ten groups make 13 children, with the tracks at 0 to 2 and the groups at 3
    // to 12.
    ASSERT_EQ(top->childCount(), 13u);
    for (unsigned i = 0; i < 3; ++i)
        EXPECT_TRUE(dynamic_cast<const KX::Track*>(top->child(i))) << i;
    for (unsigned i = 3; i < 13; ++i) {
        const auto* nested = dynamic_cast<const KX::TrackGroup*>(top->child(i));
        ASSERT_TRUE(nested) << i;
        EXPECT_TRUE(nested->name().empty());
        ASSERT_EQ(nested->childCount(), 5u);
        for (unsigned j = 0; j < 5; ++j)
            EXPECT_TRUE(dynamic_cast<const KX::Track*>(nested->child(j))) << i << "/" << j;
    }
    EXPECT_EQ(act->trackCount(), 53);
    // Groups take no index of their own: after tracks 0 to 2, index 3 is the first track inside
    // the first nested group, which is itself child 3 of the top group.
    EXPECT_EQ(act->trackAt(3), top->child(3)->child(0));
}

}  // namespace

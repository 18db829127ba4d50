/*
 * Checks how a track item relates times to its span: as a fraction, as key frame positions and as
 * the free room around it. Key frame positions are fractions of the span, so the tests with times
 * set start and end first and load the positions through keyFramesAt. Comment clips show the
 * behaviour of items without key frames, and clips that of items with them.
 */
#include "engine/effects/keyframetrack.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/clip.h"
#include "engine/model/timeline/commentclip.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"
#include "tests/model/timeline/support/timelinefixtures.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using KX::Clip;
using KX::CommentClip;
using KX::KeyFrame;
using KX::KeyFrameTrack;
using KXTimelineTest::addItem;

// Only the positions are set; callers pass them in ascending order.
KeyFrameTrack keyFramesAt(const std::vector<double>& positions)
{
    std::vector<KeyFrame> frames;
    for (double p : positions) {
        KeyFrame k;
        k.position = p;
        frames.push_back(k);
    }
    KeyFrameTrack track;
    track.copySorted(frames);
    return track;
}

TEST(TrackItem, FractionOfTheSpan)
{
    struct Case
    {
        int64_t start, end, time;
        double fraction;
    };
    const int64_t big = std::numeric_limits<int64_t>::max();
    // Times outside the span are held to 0 or 1. An empty span has no length to divide by: it
    // gives 0 before its time and 1 from then on. The last span is 2^64 - 1 long, more than an
    // int64 holds.
    const Case cases[] = {
        {1000, 2000, 999, 0.0},
        {1000, 2000, 1000, 0.0},
        {1000, 2000, 1250, 0.25},
        {1000, 2000, 1999, 0.999},
        {1000, 2000, 2000, 1.0},
        {1000, 2000, 5000, 1.0},
        {500, 500, 499, 0.0},
        {500, 500, 500, 1.0},
        // A span of all int64 times does not wrap.
        {-big - 1, big, 0, 0.5},
    };
    for (const Case& c : cases) {
        CommentClip item;
        item.setStartTime(c.start);
        item.setEndTime(c.end);
        EXPECT_DOUBLE_EQ(item.fractionAt(c.time), c.fraction) << c.start << ".." << c.end << " at " << c.time;
    }
}

TEST(TrackItem, FindKeyFrame)
{
    Clip clip;
    clip.setStartTime(0);
    clip.setEndTime(1000);
    clip.setKeyFrames(keyFramesAt({0.2, 0.6}));
    struct Case
    {
        int64_t time, tolerance;
        int index;
        bool found;
    };
    // The key frames lie at 200 and 600. The tolerance is inclusive: 210 is 10 away and matches,
    // 211 does not. Without a match the index is the number of key frames before the time, so 400
    // gives 1 and 900 gives 2.
    const Case cases[] = {
        {590, 20, 1, true}, {400, 20, 1, false}, {900, 20, 2, false}, {190, 10, 0, true},
        {0, 0, 0, false},   {210, 10, 0, true},  {211, 10, 1, false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so a flag left unwritten fails the test.
        bool found = !c.found;
        EXPECT_EQ(clip.findKeyFrame(c.time, c.tolerance, found), c.index) << c.time;
        EXPECT_EQ(found, c.found) << c.time;
    }
    // Items without key frames find none.
    CommentClip plain;
    bool found = true;
    EXPECT_EQ(plain.findKeyFrame(10, 10, found), 0);
    EXPECT_FALSE(found);
}

TEST(TrackItem, KeyFrameTimes)
{
    Clip clip;
    clip.setStartTime(1000);
    clip.setEndTime(2000);
    clip.setKeyFrames(keyFramesAt({0.0, 0.25, 1.0}));
    EXPECT_EQ(clip.keyFrameTime(0), 1000);
    EXPECT_EQ(clip.keyFrameTime(1), 1250);
    EXPECT_EQ(clip.keyFrameTime(2), 2000);
    EXPECT_EQ(clip.keyFrameTime(3), 2000);
    EXPECT_EQ(clip.keyFrameTime(-1), 2000);
    // Through the base the out-of-range position is 0: the start.
    const KX::TrackItem& base = clip;
    // The same object answers differently for index 3 because the static type selects
    // keyFrameTime. The 1250 shows that the base version still gets the position from the clip.
    EXPECT_EQ(base.keyFrameTime(1), 1250);
    EXPECT_EQ(base.keyFrameTime(3), 1000);
}

TEST(TrackItem, FreeRange)
{
    using KXTimelineTest::s;
    KX::Act act;
    act.endTime = 5 * s;
    auto* group = new KX::TrackGroup;
    act.appendChild(group);
    auto* track = new KX::Track;
    group->appendChild(track);
    auto* first = addItem<CommentClip>(*track, 1 * s, 2 * s);
    auto* middle = addItem<CommentClip>(*track, 3 * s, 4 * s);
    auto* last = addItem<CommentClip>(*track, 4 * s, 4500000);

    int64_t from = -1, to = -1;
    // The room reaches from the previous item's end to the next one's start and includes the
    // item's own span. Without a neighbour the limits are 0 and the end of the act, here 5 s.
    EXPECT_TRUE(first->freeRange(from, to));
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 3 * s);
    EXPECT_TRUE(middle->freeRange(from, to));
    EXPECT_EQ(from, 2 * s);
    EXPECT_EQ(to, 4 * s);
    EXPECT_TRUE(last->freeRange(from, to));
    EXPECT_EQ(from, 4 * s);
    EXPECT_EQ(to, 5 * s);

    // Outside an act the last item reaches ten minutes.
    KX::Track loose;
    auto* alone = addItem<CommentClip>(loose, 1 * s, 2 * s);
    EXPECT_TRUE(alone->freeRange(from, to));
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 600 * s);

    CommentClip orphan;
    // An item that is on no track has no range to report.
    EXPECT_FALSE(orphan.freeRange(from, to));
}

TEST(TrackItem, KeyFrameOperationsOfTheBaseDoNothing)
{
    CommentClip item;
    EXPECT_FALSE(item.hasKeyFrames());
    EXPECT_EQ(item.keyFrameCount(), 0);
    EXPECT_EQ(item.keyFramePosition(0), 0.0);
    item.setKeyFramePosition(0, 0.5);
    item.removeKeyFrame(0);
    EXPECT_EQ(item.keyFrameCount(), 0);
}

TEST(TrackItem, ClipKeyFrameOperations)
{
    Clip clip;
    clip.setKeyFrames(keyFramesAt({0.2, 0.6}));
    EXPECT_TRUE(clip.hasKeyFrames());
    EXPECT_EQ(clip.keyFrameCount(), 2);
    EXPECT_EQ(clip.keyFramePosition(1), 0.6);
    EXPECT_EQ(clip.keyFramePosition(2), 0.0);
    // The position is limited to 1.0 and the order restored: 0.2 and 0.6 become 0.6 and 1.0, so
    // the moved key frame changes from index 0 to 1. Callers cannot keep using the old index.
    clip.setKeyFramePosition(0, 1.5);
    EXPECT_EQ(clip.keyFramePosition(0), 0.6);
    EXPECT_EQ(clip.keyFramePosition(1), 1.0);
    // Index 4 does not exist, so the call changes nothing; removing index 3 below is ignored
    // likewise.
    clip.setKeyFramePosition(4, 0.1);
    clip.removeKeyFrame(0);
    EXPECT_EQ(clip.keyFrameCount(), 1);
    EXPECT_EQ(clip.keyFramePosition(0), 1.0);
    clip.removeKeyFrame(3);
    EXPECT_EQ(clip.keyFrameCount(), 1);
}

} // namespace

/*
 * Checks where a text clip's scrolling text stands at a given time, which frame it shows and for
 * which bus it renders. addText puts a laid-out animation under a clip, and renderedBox renders
 * the clip and reduces the result to one bounding box, so the scroll tests compare edges instead
 * of nodes. BusFixture supplies a show with a track and two busses for the tests on links and
 * notifications, the last of which follows a clip through writing, reading and the loss of its
 * bus.
 */
#include "engine/geometry/kernel/boundingbox.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/laserobject.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/model/projectionbus.h"
#include "engine/model/show.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/framecopies.h"
#include "engine/model/timeline/mediaclip.h"
#include "engine/model/timeline/textclip.h"
#include "engine/model/timeline/track.h"
#include "engine/model/timeline/trackgroup.h"
#include "engine/model/typeids.h"
#include "tests/model/timeline/support/timelinefixtures.h"
#include "tests/support/memorycontainer.h"
#include "tests/support/recordingobserver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using KX::TextClip;
using KXTimelineTest::addItem;
using KXTimelineTest::addLine;
using KXTimelineTest::s;

// Frame i of the laid-out text: a line from x = left to right at y = 100 i.
KX::Sequence* addText(TextClip& clip, int frames, double left = -1000.0, double right = 3000.0)
{
    // The y coordinate doubles as the frame number: 200 in a rendered box means frame 2. The
    // default left edge is -1000, not 0, so a scroll that ignored it would be 1000 off.
    auto* animation = new KX::Sequence;
    for (int i = 0; i < frames; ++i) {
        auto* frame = new KX::Frame;
        addLine(*frame, {{left, 100.0 * i}, {right, 100.0 * i}});
        animation->frames()->appendChild(frame);
    }
    clip.appendChild(animation);
    return animation;
}

// Uses an empty frame on each call, so nothing carries over from an earlier one. With no objects
// rendered there is no edge to read, so callers test valid first.
KX::BoundingBox renderedBox(const TextClip& clip, int64_t time, int* objects = nullptr,
                            KX::ProjectionBus* bus = nullptr, bool* result = nullptr)
{
    KX::Frame frame;
    KX::RenderContext context;
    context.bus = bus;
    const bool r = clip.render(frame, time, KX::RenderSettings(), context);
    if (result)
        *result = r;
    KX::BoundingBox box;
    for (const KX::LaserObject* o : frame.objects())
        box.unite(o->boundingBox());
    if (objects)
        *objects = static_cast<int>(frame.objects().size());
    return box;
}

// The left edge runs from 32767 to -32768 - W_T in proportion to the elapsed time, a way of 4000 +
// 65535 = 69535 here. At half time that gives 32767 - 34767.5 = -2000.5, with the right edge at
// 1999.5.
TEST(TextClip, ScrollsFromRightToLeft)
{
    TextClip clip;
    clip.setStartTime(0);
    clip.setEndTime(10 * s);
    addText(clip, 1);
    // Halfway the left edge lies at 32767 - (W_T + 65535) / 2.
    const KX::BoundingBox half = renderedBox(clip, 5 * s);
    ASSERT_TRUE(half.valid);
    EXPECT_NEAR(half.min.x, 32767.0 - (4000.0 + 65535.0) / 2.0, 1e-9);
    EXPECT_NEAR(half.max.x, half.min.x + 4000.0, 1e-9);
    // Entering on the right, the part beyond the area is cut off.
    const KX::BoundingBox entering = renderedBox(clip, 200000);
    ASSERT_TRUE(entering.valid);
    EXPECT_NEAR(entering.min.x, 32767.0 - 0.02 * (4000.0 + 65535.0), 1e-6);
    EXPECT_LE(entering.max.x, 32767.0);
    // Leaving on the left likewise.
    const KX::BoundingBox leaving = renderedBox(clip, 9800000);
    ASSERT_TRUE(leaving.valid);
    EXPECT_GE(leaving.min.x, -32768.0);
    // The text's left edge starts at -1000, so the shift is 33767 - 0.98 * 69535 = -34377.3, which
    // carries the right edge from 3000 to -31377.3.
    EXPECT_NEAR(leaving.max.x, 32767.0 + 1000.0 - 0.98 * 69535.0 + 3000.0, 1e-6);
    // The animation itself is not moved.
    EXPECT_DOUBLE_EQ(KXTimelineTest::firstNode(*KX::framesOf(clip.textAnimation()).front()).x, -1000.0);
}

TEST(TextClip, ShowsItsFramesOverTheSpan)
{
    TextClip clip;
    clip.setStartTime(0);
    clip.setEndTime(10 * s);
    // Text wider than the area, so that some of it shows at every moment.
    addText(clip, 3, -100000.0, 100000.0);
    struct Case
    {
        int64_t time;
        double y;
    };
    // The expected frames fit the whole part of fraction * (frames - 1): with three frames,
    // 4999999 gives 0.9999998 and so frame 0, while 5 s gives frame 1.
    const Case cases[] = {{100000, 0.0}, {4999999, 0.0}, {5 * s, 100.0}, {9999999, 100.0}};
    for (const Case& c : cases) {
        const KX::BoundingBox box = renderedBox(clip, c.time);
        ASSERT_TRUE(box.valid) << c.time;
        EXPECT_DOUBLE_EQ(box.min.y, c.y) << c.time;
    }
    // Frame 2 only at the end, where its right edge reaches the area's left edge.
    const KX::BoundingBox end = renderedBox(clip, 10 * s);
    // The right edge lies on the area's border here, so a sliver or nothing may be left; both
    // pass, but a remainder must come from frame 2.
    if (end.valid) {
        EXPECT_DOUBLE_EQ(end.min.y, 200.0);
    }
    int objects = -1;
    renderedBox(clip, 5 * s, &objects);
    EXPECT_EQ(objects, 1);
}

// Covers a clip with no animation at all and one whose animation has no frames; render returns
// false for both.
TEST(TextClip, NothingToShow)
{
    TextClip clip;
    clip.setEndTime(1 * s);
    bool result = true;
    renderedBox(clip, 0, nullptr, nullptr, &result);
    EXPECT_FALSE(result);
    addText(clip, 0);
    renderedBox(clip, 0, nullptr, nullptr, &result);
    EXPECT_FALSE(result);
}

// The show holds the tree; the three pointers are valid only while their items stay in it.
struct BusFixture
{
    KX::Show show;
    KX::Track* track = nullptr;
    KX::ProjectionBus* left = nullptr;
    KX::ProjectionBus* right = nullptr;

    BusFixture()
    {
        auto* act = new KX::Act;
        show.appendChild(act);
        auto* group = new KX::TrackGroup;
        act->appendChild(group);
        track = new KX::Track;
        group->appendChild(track);
        KX::ShowFileItem* busses = show.firstChildOfType(KX::TypeId::ProjectionBusses);
        left = new KX::ProjectionBus;
        left->setName("Left");
        busses->appendChild(left);
        right = new KX::ProjectionBus;
        right->setName("Right");
        busses->appendChild(right);
    }
};

TEST(TextClip, PlaysOnItsBusByName)
{
    BusFixture f;
    TextClip* clip = addItem<TextClip>(*f.track, 0, 10 * s);
    addText(*clip, 1);
    // Without a bus the clip is not on Left, yet it still renders when the context names Right.
    EXPECT_FALSE(clip->isOnBus(f.left));
    int objects = 0;
    renderedBox(*clip, 5 * s, &objects, f.right);
    EXPECT_EQ(objects, 1);
    clip->setBus(f.left);
    // This bus is not part of the show. The match goes by name, so another object called Left
    // counts as the clip's bus.
    KX::ProjectionBus namesake;
    namesake.setName("Left");
    EXPECT_TRUE(clip->isOnBus(f.left));
    EXPECT_TRUE(clip->isOnBus(&namesake));
    EXPECT_FALSE(clip->isOnBus(f.right));
    bool result = true;
    renderedBox(*clip, 5 * s, &objects, f.right, &result);
    EXPECT_FALSE(result);
    renderedBox(*clip, 5 * s, &objects, &namesake, &result);
    EXPECT_TRUE(result);
}

TEST(TextClip, ABusChangeIsNotTheClipsChange)
{
    BusFixture f;
    TextClip* text = addItem<TextClip>(*f.track, 0, 1 * s);
    text->setName("Text");
    text->setBus(f.left);
    auto* media = addItem<KX::MediaClip>(*f.track, 1 * s, 2 * s);
    media->setName("Media");
    media->setBus(f.left);
    KXTest::RecordingObserver observer;
    observer.attach(&f.show);
    f.left->setBusValue(7);
    const std::vector<std::string>& log = observer.log();
    // Both clips link to the same bus, but only the media clip may report its change. That count
    // also proves that the observer was listening, without which the 0 would mean nothing.
    EXPECT_EQ(std::count(log.begin(), log.end(), "changed(Text)"), 0);
    EXPECT_GE(std::count(log.begin(), log.end(), "changed(Media)"), 1);
    // The observer is destroyed before the fixture, so the model is taken off the show while both
    // still exist.
    f.show.setItemModel(nullptr);
}

TEST(TextClip, BlockRoundTripAndLinks)
{
    BusFixture f;
    TextClip* clip = addItem<TextClip>(*f.track, 2 * s, 7 * s);
    // Of the four style flags every other one stays off, so flags stored in each other's place
    // would show up below.
    clip->morphType = 1;
    clip->morphTransition = 5;
    clip->text = "Hello, laser";
    clip->fontName = "Stroke";
    clip->laserFont = true;
    clip->italic = true;
    clip->strike = true;
    clip->align = 2;
    clip->height = 0.625;
    clip->spacing = 0.75;
    clip->setBus(f.right);
    addText(*clip, 2);

    const std::string bytes = KXTest::writeToBuffer(*clip);
    auto item = KXTest::readFromBuffer(bytes);
    auto* read = dynamic_cast<TextClip*>(item.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->startTime(), 2 * s);
    EXPECT_EQ(read->endTime(), 7 * s);
    EXPECT_EQ(read->morphType, 1);
    EXPECT_EQ(read->morphTransition, 5);
    EXPECT_EQ(read->randomKey, clip->randomKey);
    EXPECT_EQ(read->text, "Hello, laser");
    EXPECT_EQ(read->fontName, "Stroke");
    EXPECT_TRUE(read->laserFont);
    EXPECT_FALSE(read->bold);
    EXPECT_TRUE(read->italic);
    EXPECT_FALSE(read->underline);
    EXPECT_TRUE(read->strike);
    EXPECT_EQ(read->align, 2);
    EXPECT_EQ(read->height, 0.625);
    EXPECT_EQ(read->spacing, 0.75);
    EXPECT_EQ(read->busName(), "Right");
    ASSERT_NE(read->textAnimation(), nullptr);
    EXPECT_EQ(KX::framesOf(read->textAnimation()).size(), 2u);
    // Also covers content not compared above, such as the nodes of the two frames.
    EXPECT_EQ(KXTest::writeToBuffer(*read), bytes);

    f.track->appendChild(item.release());
    read->resolveLinks();
    EXPECT_EQ(read->bus(), f.right);
    // Unresolving drops the pointer but keeps the name, so the link can be made again; deleting
    // the bus clears both.
    read->unresolveLinks();
    EXPECT_EQ(read->bus(), nullptr);
    EXPECT_EQ(read->busName(), "Right");
    read->resolveLinks();
    f.right->parent()->deleteChild(f.right);
    EXPECT_EQ(read->bus(), nullptr);
    EXPECT_TRUE(read->busName().empty());
}

} // namespace

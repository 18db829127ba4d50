#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"
#include "engine/io/audio/audiobuffer.h"
#include "engine/model/placeholderitem.h"
#include "engine/model/timeline/commentclip.h"
#include "engine/model/timeline/track.h"
#include "engine/model/typeids.h"
#include "tests/model/timeline/support/timelinefixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using KX::CommentClip;
using KX::Track;
using KXTimelineTest::addItem;

using Spans = std::vector<std::pair<int64_t, int64_t>>;

// Appends the spans in the order given, so the lists below are sorted by time and free of
// overlaps.
std::unique_ptr<Track> trackOf(const Spans& spans)
{
    auto track = std::make_unique<Track>();
    for (const auto& span : spans)
        addItem<CommentClip>(*track, span.first, span.second);
    return track;
}

// The index of the item found, -1 for none.
int indexOf(const Track&, const KX::ShowFileItem* item)
{
    return item ? static_cast<int>(item->index()) : -1;
}

const Spans adjoining = {{0, 10}, {10, 20}};
const Spans gapped = {{0, 10}, {20, 30}};
const Spans single = {{0, 10}};
const Spans several = {{0, 10}, {20, 30}, {30, 40}, {50, 60}};
const Spans seven = {{0, 5}, {10, 15}, {20, 25}, {30, 35}, {40, 45}, {50, 55}, {60, 65}};

struct SearchCase
{
    const Spans* spans;
    int64_t time;
    int expected;
};

// A span includes its start and excludes its end: with items 0..10 and 10..20, time 10 belongs to
// the second and 20 to none. Gaps and times outside the track give -1. The list of seven has a hit
// in each item.
TEST(Track, ItemAt)
{
    const Spans none;
    const SearchCase cases[] = {
        {&none, 0, -1},      {&adjoining, -1, -1}, {&adjoining, 0, 0},   {&adjoining, 9, 0},
        {&adjoining, 10, 1}, {&adjoining, 19, 1},  {&adjoining, 20, -1}, {&several, 10, -1},
        {&several, 15, -1},  {&several, 25, 1},    {&several, 30, 2},    {&several, 45, -1},
        {&several, 55, 3},   {&several, 60, -1},   {&seven, 2, 0},       {&seven, 12, 1},
        {&seven, 24, 2},     {&seven, 31, 3},      {&seven, 44, 4},      {&seven, 50, 5},
        {&seven, 64, 6},     {&seven, 7, -1},      {&seven, 37, -1},     {&seven, 57, -1},
        {&seven, 65, -1},    {&seven, -3, -1},
    };
    for (const SearchCase& c : cases) {
        const auto track = trackOf(*c.spans);
        EXPECT_EQ(indexOf(*track, track->itemAt(c.time)), c.expected) << "t = " << c.time;
    }
}

// Inside a gap the distances to both edges decide: at 14 between 10 and 20 they are 4 and 6, so
// the earlier item wins, and at 15 they are equal. Past the end the last item is found. A time
// before the start gives the first of two items, but none on a track with a single item.
TEST(Track, NearestItemAt)
{
    const Spans none;
    const SearchCase cases[] = {
        {&none, 5, -1},
        {&adjoining, 10, 1},
        {&adjoining, 25, 1},
        {&adjoining, -5, 0},
        {&single, -5, -1},
        {&single, 5, 0},
        {&single, 15, 0},
        // In a gap the nearer edge wins; a tie gives the later item.
        {&gapped, 15, 1},
        {&gapped, 14, 0},
        {&gapped, 16, 1},
        {&gapped, 35, 1},
        {&several, 44, 2},
        {&several, 45, 3},
        {&several, 47, 3},
        {&seven, 8, 1},
        {&seven, 56, 5},
        {&seven, 58, 6},
    };
    for (const SearchCase& c : cases) {
        const auto track = trackOf(*c.spans);
        EXPECT_EQ(indexOf(*track, track->nearestItemAt(c.time)), c.expected) << "t = " << c.time;
    }
}

// An item is in range if it ends after from and starts no later than to. For 12..52 on the list of
// seven, the item 10..15 ends after 12 and the item 50..55 starts before 52, so the result is 1 to
// 5.
TEST(Track, ItemRange)
{
    struct Case
    {
        const Spans* spans;
        int64_t from, to;
        bool found;
        int first, last;
    };
    const Spans none;
    const Case cases[] = {
        // The first item ends at 10, not after it; the second starts at 20, which is in range.
        {&gapped, 10, 20, true, 1, 1},  {&gapped, 0, 5, true, 0, 0},    {&gapped, 5, 25, true, 0, 1},
        {&gapped, -10, 0, true, 0, 0},  {&gapped, 25, 100, true, 1, 1}, {&gapped, 12, 18, false, 0, 0},
        {&gapped, 30, 40, false, 0, 0}, {&none, 0, 100, false, 0, 0},   {&seven, 12, 52, true, 1, 5},
        {&seven, 5, 9, false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto track = trackOf(*c.spans);
        // The odd start values show that both indices are written in every case; when nothing is
        // found they become 0.
        int first = -7, last = -7;
        EXPECT_EQ(track->itemRange(c.from, c.to, first, last), c.found) << c.from << ".." << c.to;
        EXPECT_EQ(first, c.first) << c.from << ".." << c.to;
        EXPECT_EQ(last, c.last) << c.from << ".." << c.to;
    }
}

// insertIndexFor gives the place the item would take, or -1 if it overlaps another. freeSpanFor
// returns the whole gap around it, not just the part it needs: 12..18 yields 10..20. Where no
// neighbour bounds the gap the default limits apply, so 30..40 yields 30..100.
TEST(Track, PlacingAnItem)
{
    struct Case
    {
        const Spans* spans;
        int64_t start, end;
        int index;
        bool free;
        int64_t from, to; // of freeSpanFor with the defaults -100 and 100; the item's span when not free
    };
    const Spans none;
    const Case cases[] = {
        {&gapped, 10, 20, 1, true, 10, 20},  {&gapped, 12, 18, 1, true, 10, 20},
        {&gapped, 5, 15, -1, false, 5, 15},  {&gapped, 15, 25, -1, false, 15, 25},
        {&gapped, 30, 40, 2, true, 30, 100}, {&gapped, -10, 0, 0, true, -100, 0},
        {&none, 5, 6, 0, true, -100, 100},
    };
    for (const Case& c : cases) {
        const auto track = trackOf(*c.spans);
        CommentClip item;
        item.setStartTime(c.start);
        item.setEndTime(c.end);
        EXPECT_EQ(track->insertIndexFor(item), c.index) << c.start << ".." << c.end;
        int64_t from = -7, to = -7;
        EXPECT_EQ(track->freeSpanFor(item, from, to, -100, 100), c.free) << c.start << ".." << c.end;
        EXPECT_EQ(from, c.from) << c.start << ".." << c.end;
        EXPECT_EQ(to, c.to) << c.start << ".." << c.end;
    }
}

// Touching is not overlapping: 10..20 fits exactly between its neighbours, while -5..1 reaches one
// unit into the first item. This differs from itemRange, which counts an item that starts at the
// upper limit.
TEST(Track, IsRangeFree)
{
    struct Case
    {
        const Spans* spans;
        int64_t from, to;
        bool free;
    };
    const Spans none;
    const Case cases[] = {
        {&gapped, 10, 20, true}, {&gapped, 5, 15, false},  {&gapped, 30, 50, true}, {&gapped, -5, 0, true},
        {&gapped, -5, 1, false}, {&gapped, 19, 21, false}, {&none, 0, 10, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(trackOf(*c.spans)->isRangeFree(c.from, c.to), c.free) << c.from << ".." << c.to;
}

// Records the audio calls it receives.
class RecordingItem : public KX::TrackItem
{
  public:
    RecordingItem() : TrackItem(1, true) {}
    // Reports the comment clip's id, so by its type it passes for an item that a track accepts.
    int typeId() const override { return KX::TypeId::CommentClip; }
    bool render(KX::Frame&, const int64_t&, const KX::RenderSettings&,
                const KX::RenderContext&) const override
    {
        ++renders;
        return true;
    }
    bool mixAudio(int64_t startFrame, KX::AudioBuffer&) const override
    {
        mixes.push_back(startFrame);
        return true;
    }
    bool isOnBus(const KX::ShowFileItem*) const override { return false; }

    // Mutable because render and mixAudio are const.
    mutable int renders = 0;
    mutable std::vector<int64_t> mixes;
};

TEST(Track, MixesEveryItemOverlappingTheBuffer)
{
    using KXTimelineTest::s;
    struct Case
    {
        int32_t rate;
        int64_t startFrame;
        uint32_t frames;
        std::vector<int> mixed;
    };
    const Case cases[] = {
        {48000, 47000, 4800, {0, 1}}, // 0.979 s .. 1.079 s
        {48000, 96000, 4800, {}},     // 2 s .. 2.1 s: the second item ends at 2 s, the third starts at 3 s
        {48000, 95000, 1000, {1}},    // 1.979 s .. 2 s
        {48000, 0, 48000 * 4, {0, 1, 2}}, // the whole track
        {48000, 143999, 2, {2}},          // 2.99998 s .. 3.00002 s
        {0, 47000, 4800, {}},             // no rate, nothing mixed
    };
    for (const Case& c : cases) {
        // A new track for each case, so that no calls recorded earlier are counted.
        Track track;
        auto* a = addItem<RecordingItem>(track, 0, 1 * s);
        auto* b = addItem<RecordingItem>(track, 1 * s, 2 * s);
        auto* d = addItem<RecordingItem>(track, 3 * s, 4 * s);
        KX::AudioBuffer buffer(c.rate, c.frames, 2);
        // The return value tells whether at least one item was mixed.
        EXPECT_EQ(track.mixAudio(c.startFrame, buffer), !c.mixed.empty()) << c.startFrame;
        std::vector<int> mixed;
        const RecordingItem* items[] = {a, b, d};
        for (int i = 0; i < 3; ++i) {
            if (!items[i]->mixes.empty()) {
                mixed.push_back(i);
                // One call per item, with the buffer's own start frame. It is not made relative to
                // the item: the second item, which starts at 1 s, still receives 47000.
                EXPECT_EQ(items[i]->mixes, std::vector<int64_t>{c.startFrame});
            }
        }
        EXPECT_EQ(mixed, c.mixed) << c.startFrame;
    }
}

TEST(Track, RendersOnlyTheItemAtTheTime)
{
    Track track;
    auto* a = addItem<RecordingItem>(track, 0, 10);
    auto* b = addItem<RecordingItem>(track, 10, 20);
    KX::Frame frame;
    const KX::RenderSettings settings;
    const KX::RenderContext context;
    // At 10 the first item has just ended, so only the second one renders. At 25 there is no item,
    // and the count stays at 1.
    EXPECT_TRUE(track.renderAt(frame, 10, settings, context));
    EXPECT_EQ(a->renders, 0);
    EXPECT_EQ(b->renders, 1);
    EXPECT_FALSE(track.renderAt(frame, 25, settings, context));
    EXPECT_EQ(b->renders, 1);
}

// An effect whose class is not built yet keeps its place by the span its block begins with.
TEST(Track, StandInItemsTakePartWithTheirStoredSpan)
{
    Track track;
    addItem<CommentClip>(track, 0, 10);
    std::unique_ptr<KX::ShowFileItem> standIn(KX::ShowFileItem::create(KX::TypeId::RotateEffect));
    auto* placeholder = dynamic_cast<KX::PlaceholderItem*>(standIn.get());
    ASSERT_NE(placeholder, nullptr);
    // The body begins with start and end as 64-bit integers, lowest byte first: 20 becomes the
    // byte 0x14 followed by seven zero bytes. The text after these 16 bytes stands for the rest of
    // the block.
    std::string body;
    for (int64_t v : {int64_t(20), int64_t(30)})
        for (int i = 0; i < 8; ++i)
            body.push_back(static_cast<char>((uint64_t(v) >> (8 * i)) & 0xff));
    body += "parameters";
    placeholder->setBody(body);
    track.appendChild(standIn.release());
    EXPECT_EQ(indexOf(track, track.itemAt(25)), 1);
    EXPECT_EQ(indexOf(track, track.nearestItemAt(17)), 1);
    EXPECT_FALSE(track.isRangeFree(15, 21));
    KX::Frame frame;
    EXPECT_FALSE(track.renderAt(frame, 25, KX::RenderSettings(), KX::RenderContext()));
    EXPECT_EQ(frame.childCount(), 0u);
}

TEST(Track, AcceptsEveryTimelineItemType)
{
    const Track track;
    // The ids are written as numbers, so this test does not follow along if a TypeId constant
    // changes.
    for (int id : {0xB479A5, 0xB479E0, 0xB479E4, 0xB479E5, 0xB479E9, 0xB479F8, 0xB479B3, 0xB47A06})
        EXPECT_TRUE(track.acceptsChild(id)) << std::hex << id;
    for (int id : {0xB4799E, 0xB479D4, 0xB47985, 0xB4799F})
        EXPECT_FALSE(track.acceptsChild(id)) << std::hex << id;
}

} // namespace

#include "engine/output/playback/frameplayer.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/frames.h"
#include "engine/geometry/frames/sequence.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/layer.h"
#include "engine/model/layers.h"
#include "engine/model/projectionregion.h"
#include "engine/output/projector/projector.h"
#include "engine/output/render/outputpoint.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"
#include "tests/output/playback/support/playbackscene.h"
#include "tests/model/timeline/support/timelinefixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int64_t ms = 1000;

// A running player of a ten-frame animation whose frame i starts at x = 1000 i.
struct PlayerFixture : ::testing::Test
{
    std::unique_ptr<KX::Sequence> animation;
    KX::FramePlayer player;

    void SetUp() override
    {
        KXTimelineTest::registerAllTypes();
        animation = std::make_unique<KX::Sequence>();
        for (int i = 0; i < 10; ++i) {
            auto* frame = new KX::Frame;
            KXTimelineTest::addLine(*frame, {{1000.0 * i, 0.0}, {1000.0 * i + 500.0, 0.0}});
            animation->frames()->appendChild(frame);
        }
        player.start();  // no manager: only marks it running
    }
    void TearDown() override { player.stop(); }

    // The frame number shown, or -1.
    int shown(int64_t t)
    {
        KX::Frame* f = player.frameDue(t);
        return f ? int(KXTimelineTest::firstNode(*f).x / 1000.0) : -1;
    }
};

TEST_F(PlayerFixture, Defaults)
{
    KX::FramePlayer fresh;
    EXPECT_EQ(fresh.framePeriod(), 50000u);
    EXPECT_TRUE(fresh.loop);
    EXPECT_TRUE(fresh.finished);
    EXPECT_FALSE(fresh.bounce);
    EXPECT_FALSE(fresh.reverse);
    EXPECT_TRUE(fresh.targetNames().empty());
    EXPECT_FALSE(fresh.hasAudio());
}

TEST_F(PlayerFixture, FramePeriodSetters)
{
    struct Case
    {
        double rate;
        uint32_t periodMs;  // 0: not set
        uint64_t expected;
    } cases[] = {{25.0, 0, 40000}, {0.0, 0, 40000}, {-3.0, 0, 40000}, {1e12, 0, 1},
                 {0.0, 2, 5000},   {0.0, 200000, 100000000}, {1e-30, 0, uint64_t(INT64_MAX / 2) + 1}};
    for (const Case& c : cases) {
        if (c.periodMs)
            player.setFramePeriodMs(c.periodMs);
        else
            player.setFrameRate(c.rate);
        EXPECT_EQ(player.framePeriod(), c.expected) << c.rate << " " << c.periodMs;
    }
}

TEST_F(PlayerFixture, AVerySlowRateNeverSteps)
{
    // A period beyond what signed time differences hold must not turn into a step on every call.
    player.setFrameRate(1e-30);
    player.setSequence(animation.get(), {3, 5, 7});
    EXPECT_EQ(shown(0), 3);
    EXPECT_EQ(shown(1000000), 3);
    EXPECT_EQ(shown(INT64_MAX / 4), 3);
    player.setSequence(animation.get(), {});
    EXPECT_EQ(shown(INT64_MAX / 4), 0);
}

// Frames in time order (empty order list), period 100 ms, run started at 0.
struct TimeCase
{
    bool loop;
    bool reverse;
    int64_t t;
    int expected;
    bool finished;
};

TEST_F(PlayerFixture, TimeOrderTable)
{
    const TimeCase cases[] = {
        {true, false, 250 * ms, 2, false},  {true, false, 1050 * ms, 0, false},
        {false, false, 1000 * ms, -1, true}, {true, true, 250 * ms, 7, false},
        {false, true, 950 * ms, 0, false},  {true, false, 0, 0, false},
    };
    player.setFrameRate(10.0);
    for (const TimeCase& c : cases) {
        player.setSequence(animation.get(), {});
        player.loop = c.loop;
        player.reverse = c.reverse;
        EXPECT_EQ(shown(c.t), c.expected) << c.t << " loop " << c.loop << " reverse " << c.reverse;
        EXPECT_EQ(bool(player.finished), c.finished) << c.t;
    }
}

// An order list stepped one period at a time from a first step at 100 ms.
struct StepCase
{
    std::vector<uint32_t> order;
    bool bounce;
    bool loop;
    bool reverse;
    std::vector<int> shown;
};

TEST_F(PlayerFixture, OrderListStepTable)
{
    const StepCase cases[] = {
        {{3, 5, 7}, true, true, false, {3, 5, 7, 5, 3, 5}},
        {{3, 5, 7}, true, false, false, {3, 5, 7, 5, -1}},
        {{3, 5}, true, true, false, {3, 5, 3, 5}},
        {{0, 1, 2, 3}, true, true, false, {0, 1, 2, 3, 2, 1, 0}},
        {{3, 5, 7}, false, true, true, {7, 5, 3, 7}},
        {{13}, false, true, false, {3, 3}},
    };
    for (const StepCase& c : cases) {
        // A fresh player: its last step time is that of a new run.
        KX::FramePlayer fresh;
        fresh.start();
        fresh.setFrameRate(10.0);
        fresh.setSequence(animation.get(), c.order);
        fresh.bounce = c.bounce;
        fresh.loop = c.loop;
        fresh.reverse = c.reverse;
        std::vector<int> seen;
        for (size_t i = 0; i < c.shown.size(); ++i) {
            KX::Frame* f = fresh.frameDue(int64_t(i) * 100 * ms + 50 * ms * (i == 0));
            seen.push_back(f ? int(KXTimelineTest::firstNode(*f).x / 1000.0) : -1);
        }
        EXPECT_EQ(seen, c.shown);
        fresh.stop();
    }
}

TEST_F(PlayerFixture, ALateCallShowsTheFrameTheClockIsAt)
{
    player.setFrameRate(10.0);
    player.setSequence(animation.get(), {0, 1, 2, 3, 4});
    EXPECT_EQ(shown(50 * ms), 0);
    EXPECT_EQ(player.shownRow(), 0);
    EXPECT_EQ(shown(900 * ms), 4);  // nine periods passed: nine steps, around the loop once
    EXPECT_EQ(shown(950 * ms), 4);
    EXPECT_EQ(player.shownRow(), 4);
}

// Renders that take longer than a period never slow the rate: over one simulated second the
// order list advances by the chosen rate whatever the render interval.
TEST_F(PlayerFixture, RenderIntervalDoesNotChangeTheRate)
{
    struct Case
    {
        double fps;
        int64_t renderEvery;
        int bounce; // 0 or 1
        bool loop;
        int stepsInOneSecond;
    } cases[] = {{25.0, 30 * ms, 0, true, 25}, {100.0, 30 * ms, 0, true, 100}, {4.0, 30 * ms, 0, true, 4},
                 {25.0, 7 * ms, 1, true, 25}, {10.0, 130 * ms, 0, false, 10}};
    for (const Case& c : cases) {
        KX::FramePlayer fresh;
        fresh.start();
        fresh.setFrameRate(c.fps);
        std::vector<uint32_t> order(1000);
        for (uint32_t i = 0; i < order.size(); ++i)
            order[i] = i;
        fresh.setSequence(animation.get(), order);
        fresh.bounce = c.bounce != 0;
        fresh.loop = c.loop;
        int64_t t = 0;
        for (; t + c.renderEvery <= 1000 * ms; t += c.renderEvery)
            fresh.frameDue(t);
        // Where the clock is at one second, whatever the last render saw.
        const int64_t period = int64_t(fresh.framePeriod());
        const int64_t expectedSteps = 1000 * ms / period;
        KX::Frame* last = fresh.frameDue(1000 * ms);
        ASSERT_NE(last, nullptr) << c.fps;
        EXPECT_EQ(expectedSteps, c.stepsInOneSecond) << c.fps;
        EXPECT_EQ(int(last->index()), int(expectedSteps % 10)) << c.fps << " every " << c.renderEvery;
        fresh.stop();
    }
}

TEST_F(PlayerFixture, NotRunningShowsNothing)
{
    player.setSequence(animation.get(), {});
    player.stop();
    EXPECT_EQ(player.frameDue(0), nullptr);
}

}  // namespace

// A sequence pass gives the preview the visible objects of a plain copy of the due frame, so an
// object on a hidden layer shows (copies have no layer link) and one across the limits is cut.
TEST(FramePlayerSequencePass, PreviewHoldsTheVisibleObjectsOfAPlainCopyOfTheDueFrame)
{
    KXPlaybackTest::registerPlaybackTypes();
    KX::Sequence animation;
    auto* hidden = new KX::Layer(5);
    hidden->setVisible(false);
    animation.layers()->appendChild(hidden);
    auto* frame = new KX::Frame;
    animation.frames()->appendChild(frame);
    frame->setName("Due");
    KXTimelineTest::addLine(*frame, {{0.0, 0.0}, {500.0, 0.0}})->setLayer(hidden);
    KXTimelineTest::addLine(*frame, {{32000.0, 0.0}, {40000.0, 0.0}});
    KX::Projector projector;
    auto* region = new KX::ProjectionRegion;
    region->setName("Main");
    projector.mappings()->appendChild(region);

    KX::FramePlayer player;
    player.skipRegionGeometry = true;
    player.setSequence(&animation, {});
    player.setTargetName("Main");
    player.start();
    KX::RenderSettings settings;
    settings.projector = &projector;
    KX::Frame preview;
    KX::RenderContext context;
    context.outputFrame = &preview;
    const int64_t time = 1000 * ms;
    KX::OutputPointList points;
    player.renderFrame(&settings, context, &time, points);
    player.stop();

    const std::unique_ptr<KX::Frame> expected = frame->plainCopy()->visibleObjectsFrame();
    ASSERT_EQ(expected->childCount(), 2u);
    ASSERT_EQ(preview.childCount(), expected->childCount());
    for (unsigned i = 0; i < preview.childCount(); ++i) {
        const auto* shown = dynamic_cast<const KX::VectorObject*>(preview.child(i));
        const auto* wanted = dynamic_cast<const KX::VectorObject*>(expected->child(i));
        ASSERT_TRUE(shown && wanted);
        EXPECT_EQ(shown->layer(), nullptr);
        EXPECT_EQ(shown->layerId(), wanted->layerId());
        ASSERT_EQ(shown->paths().size(), 1u);
        EXPECT_EQ(shown->paths()[0]->nodes().size(), wanted->paths()[0]->nodes().size());
        EXPECT_EQ(shown->paths()[0]->node(1).x, wanted->paths()[0]->node(1).x);
    }
    EXPECT_EQ(KXTimelineTest::firstNode(preview, 0).x, 0.0);
    EXPECT_EQ(dynamic_cast<const KX::VectorObject*>(preview.child(1))->paths()[0]->node(1).x, 32768.5);
    EXPECT_FALSE(points.empty());
}

/*
 * Drives a transport clock through a fake time source, so that time passes just when a test
 * advances it, and checks the position it reports and the calls it makes to a listener. The
 * listener turns each call into a string, which lets a table state the expected calls of a step
 * exactly, including none at all. Waiting moves the position but sends nothing; the end of the
 * show and the jump of a loop are announced by the next update. The remaining tests cover folding
 * of times into the play range, with empty, reversed and extreme bounds, and the detaching of
 * listeners.
 */
#include "engine/output/playback/transportclock.h"
#include "engine/output/playback/transportdevice.h"
#include "tests/support/faketimesource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// Factor of all times below; the recorded strings show the product, so 2 * s appears as "position
// 2000000".
constexpr int64_t s = 1000000;

// Records what the clock tells it, with the position the clock reports meanwhile.
class RecordingDevice : public KX::TransportDevice
{
public:
    std::vector<std::string> calls;
    KX::TransportClock* attached = nullptr;
    void transportStarted() override { calls.push_back("started"); }
    void transportStopped() override { calls.push_back("stopped"); }
    void transportHold(bool held) override { calls.push_back(held ? "hold" : "release"); }
    // Reads the value during the call and keeps just the text, so the pointer need not stay valid
    // afterwards.
    void positionChanged(const int64_t* p) override { calls.push_back("position " + std::to_string(*p)); }
    int64_t reservedQuery() override { return 0; }
    void attach(KX::TransportClock* clock) override { attached = clock; }
};

// The clock holds a pointer to the time source, so the source is declared before it and outlives
// it. The device is declared last and is destroyed first, so TearDown has to remove it while the
// clock can still reach it.
struct ClockFixture : ::testing::Test
{
    // Starts far from zero, so a clock that mixed absolute time into its position would not report
    // 0 when new.
    KXTest::FakeTimeSource time{1000 * s};
    KX::TransportClock clock{&time};
    RecordingDevice device;
    void SetUp() override { clock.addListener(&device); }
    void TearDown() override { clock.removeListener(&device); }
};

TEST_F(ClockFixture, NewClockIsStoppedAtZero)
{
    EXPECT_EQ(device.attached, &clock);
    EXPECT_EQ(clock.state(), KX::TransportClock::Stopped);
    EXPECT_EQ(clock.position(), 0);
    // At position 0 the remaining time is the whole default length; the tables below rely on these
    // 10 s.
    EXPECT_EQ(clock.remainingTime(), 10 * s);
}

// One step of a play table: an action, then the position and the calls expected after it.
struct Step
{
    const char* action;
    // Argument of wait, locate and speed, or nonzero for on with hold and loop; the other actions
    // ignore it.
    int64_t value;
    int64_t position;
    std::vector<std::string> calls;
};

void apply(KX::TransportClock& clock, KXTest::FakeTimeSource& time, const Step& step)
{
    const std::string a = step.action;
    if (a == "start")
        clock.start();
    else if (a == "stop")
        clock.stopAndNotify();
    else if (a == "wait")
        time.advance(step.value);
    else if (a == "tick")
        clock.update();
    else if (a == "hold")
        clock.setHold(step.value != 0);
    else if (a == "locate")
        clock.setPosition(&step.value);
    else if (a == "loop")
        clock.setLoop(step.value != 0);
    else if (a == "speed")
        clock.setSpeed(double(step.value));
    else if (a == "range") {
        // Sets both bounds before enabling the range, so the clock does not use a half-set one.
        const int64_t from = 2 * s, to = 3 * s;
        clock.setLoopStart(&from);
        clock.setLoopEnd(&to);
        clock.setLoopRangeEnabled(true);
    }
}

struct PlayCase
{
    const char* name;
    std::vector<Step> steps;
};

class ClockPlay : public ClockFixture, public ::testing::WithParamInterface<PlayCase>
{
};

TEST_P(ClockPlay, FollowsTheTable)
{
    // The calls are cleared before each step, so a step answers for its own calls, while clock and
    // time carry on from the step before. The position is read before the calls are compared, so a
    // call caused by the reading would show up too.
    for (const Step& step : GetParam().steps) {
        device.calls.clear();
        apply(clock, time, step);
        EXPECT_EQ(clock.position(), step.position) << GetParam().name << ": after " << step.action;
        EXPECT_EQ(device.calls, step.calls) << GetParam().name << ": after " << step.action;
    }
}

// In the first case 1 s and 11 s make 12 s, but the position rests at 10 s, and "stopped" comes
// with the tick; a later stop is silent. With the range 2 s to 3 s, position 5 s reads 3 s at
// once, and the looped tick goes to 2 s. While held, 2 s of waiting do not count and a locate to
// 20 s is kept as given; after the release 4 s plus 1 s gives 5 s. Backwards, 5 - 2 - 5 would be
// -2 s, which reads 0, and the tick there sends no "stopped".
INSTANTIATE_TEST_SUITE_P(
    Table, ClockPlay,
    ::testing::Values(
        PlayCase{"play to the end and stop",
                 {{"start", 0, 0, {"started"}},
                  {"wait", 1 * s, 1 * s, {}},
                  {"wait", 11 * s, 10 * s, {}},
                  {"tick", 0, 10 * s, {"stopped"}},
                  {"wait", 1 * s, 10 * s, {}},
                  {"stop", 0, 10 * s, {}}}},
        PlayCase{"loop locates to the start",
                 {{"loop", 1, 0, {}},
                  {"start", 0, 0, {"started"}},
                  {"start", 0, 0, {}},
                  {"wait", 10 * s, 10 * s, {}},
                  {"tick", 0, 0, {"position 0"}},
                  {"wait", 1 * s, 1 * s, {}}}},
        PlayCase{"loop range pulls the position in",
                 {{"start", 0, 0, {"started"}},
                  {"wait", 5 * s, 5 * s, {}},
                  {"range", 0, 3 * s, {}},
                  {"loop", 1, 3 * s, {}},
                  {"tick", 0, 2 * s, {"position 2000000"}}}},
        PlayCase{"hold freezes and release resumes",
                 {{"start", 0, 0, {"started"}},
                  {"wait", 4 * s, 4 * s, {}},
                  {"hold", 1, 4 * s, {"hold"}},
                  {"wait", 2 * s, 4 * s, {}},
                  {"locate", 20 * s, 20 * s, {"position 20000000"}},
                  {"locate", 4 * s, 4 * s, {"position 4000000"}},
                  {"hold", 0, 4 * s, {"release"}},
                  {"wait", 1 * s, 5 * s, {}}}},
        PlayCase{"backward comes to rest at zero",
                 {{"locate", 5 * s, 5 * s, {"position 5000000"}},
                  {"speed", -1, 5 * s, {}},
                  {"start", 0, 5 * s, {"started"}},
                  {"wait", 2 * s, 3 * s, {}},
                  {"wait", 5 * s, 0, {}},
                  {"tick", 0, 0, {}}}}),
    [](const ::testing::TestParamInfo<PlayCase>& info) {
        // GoogleTest takes letters, digits and underscores in these names, so "loop locates to the
        // start" becomes "loop_locates_to_the_start".
        std::string n = info.param.name;
        for (char& c : n)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return n;
    });

struct WrapCase
{
    int64_t t;
    bool wrapping;
    int64_t expected;
};

TEST_F(ClockFixture, WrapFoldsIntoTheDefaultRange)
{
    clock.setLoop(true);
    clock.start();
    // With wrapping, 12 s folds to 12 - 10 = 2 s and -1 s to 10 - 1 = 9 s; without it they are
    // limited to 10 s and 0. Loop and start come first because a stopped clock returns the time
    // unchanged.
    const WrapCase cases[] = {
        {12 * s, true, 2 * s}, {-1 * s, true, 9 * s}, {12 * s, false, 10 * s}, {-1 * s, false, 0}, {5 * s, true, 5 * s}};
    for (const WrapCase& c : cases)
        EXPECT_EQ(clock.wrap(c.t, c.wrapping), c.expected) << c.t << " " << c.wrapping;
}

TEST_F(ClockFixture, WrapOfEmptySpansGivesTheLowerBound)
{
    clock.setLoop(true);
    clock.start();
    const int64_t zero = 0;
    // A span of length 0 has no remainder to fold by, so the result must be the lower bound from
    // either side.
    clock.setLength(&zero);
    EXPECT_EQ(clock.wrap(12 * s, true), 0);
    EXPECT_EQ(clock.wrap(-12 * s, true), 0);
    // The end lies before the start, a span of -2 s; it counts as empty and gives the start, 3 s.
    const int64_t from = 3 * s, to = 1 * s;
    clock.setLoopStart(&from);
    clock.setLoopEnd(&to);
    clock.setLoopRangeEnabled(true);
    EXPECT_EQ(clock.wrap(7 * s, true), 3 * s);
}

TEST_F(ClockFixture, WrapWithExtremeLoopBoundsStaysInsideTheSpan)
{
    // Bounds set by a remote may be anything; the differences must not overflow.
    clock.setLoop(true);
    clock.start();
    // hi - lo is 2^64 - 11, which does not fit int64_t. The test asks for a result within the
    // bounds, not for an exact one.
    const int64_t lo = std::numeric_limits<int64_t>::min() + 5, hi = std::numeric_limits<int64_t>::max() - 5;
    clock.setLoopStart(&lo);
    clock.setLoopEnd(&hi);
    clock.setLoopRangeEnabled(true);
    for (int64_t t : {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(), int64_t(0)}) {
        const int64_t w = clock.wrap(t, true);
        EXPECT_GE(w, lo) << t;
        EXPECT_LE(w, hi) << t;
    }
}

TEST_F(ClockFixture, StoppedClockDoesNotWrap)
{
    clock.setLoop(true);
    EXPECT_EQ(clock.wrap(12 * s, true), 12 * s);
}

TEST_F(ClockFixture, HostileSpeedsAndLocatesSaturate)
{
    // A remote may send any speed and locate; the position stays in the range, never wraps.
    const struct
    {
        double speed;
        int64_t from;
        int64_t expected;
    } cases[] = {
        {1e300, 5 * s, 10 * s},
        {-1e300, 5 * s, 0},
        {std::numeric_limits<double>::quiet_NaN(), 5 * s, 5 * s},
        {std::numeric_limits<double>::infinity(), 5 * s, 10 * s},
        {1.0, INT64_MAX, 10 * s},
        {2.0, INT64_MAX - 1, 10 * s},
        {-1.0, INT64_MIN, 0},
    };
    // Each case stops the clock first, so the locate is stored as given and the limiting happens
    // while playing. After 3 s a speed of 1e300 or a start at INT64_MAX would leave the integer
    // range and must end at 10 s or 0; a NaN speed leaves the position at 5 s.
    for (const auto& c : cases) {
        clock.stopAndNotify();
        clock.setSpeed(c.speed);
        clock.setPosition(&c.from); // stopped: stored unclamped
        clock.start();
        time.advance(3 * s);
        EXPECT_EQ(clock.position(), c.expected) << c.speed << " from " << c.from;
    }
    clock.stopAndNotify();
}

TEST(TransportClock, DestructionDetachesEveryListener)
{
    // Declared outside the inner block, so both outlive the clock and can be asked afterwards
    // whether its destructor attached them to null.
    RecordingDevice a, b;
    {
        KXTest::FakeTimeSource time;
        KX::TransportClock clock(&time);
        clock.addListener(&a);
        clock.addListener(&b);
        EXPECT_EQ(a.attached, &clock);
    }
    EXPECT_EQ(a.attached, nullptr);
    EXPECT_EQ(b.attached, nullptr);
}

}  // namespace

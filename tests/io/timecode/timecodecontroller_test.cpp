/*
 * These tests drive a TimeCodeController by hand with a fake monotonic and wall clock, a fake
 * transport time, a loopback MIDI backend and fake audio devices, so that no result depends on
 * real hardware. The fixture writes settings first, then builds the controller, which reads them
 * once, and then adds it to the transport as a listener, which gives it its clock and opens what
 * the settings ask for. From there a test moves time, calls the timer slot itself and reads the
 * status text, the transport position, the MIDI bytes sent or the audio played. Two times exist
 * side by side: the controller's clock measures tick lengths and the age of codes, while the
 * transport's time moves the position, and play() moves both together. Tests that leave an audio
 * stream running destroy the controller before the local fake device list.
 */
#include "engine/io/audio/ltc/ltcinthread.h"
#include "engine/io/audio/ltc/ltcoutthread.h"
#include "engine/io/midi/loopback/midibackend_loopback.h"
#include "engine/io/midi/mididevices.h"
#include "engine/io/midi/midiinterface.h"
#include "engine/io/mtc/mtcdecoder.h"
#include "engine/io/mtc/codec/mtcreader.h"
#include "engine/io/mtc/mtcgenerator.h"
#include "engine/io/timecode/timecodeclock.h"
#include "engine/io/timecode/timecodecontroller.h"
#include "engine/output/playback/transportclock.h"

#include "tests/support/faketimesource.h"
#include "tests/support/scopedaudiodevices.h"
#include "tests/support/scopedcoreapplication.h"
#include "tests/support/timecodetext.h"

#include <gtest/gtest.h>

#include <ltc.h>

#include <QMetaMethod>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using KX::LoopbackMidiBackend;
using KX::MidiDevices;
using KX::TimeCodeController;
using KX::TimeCodeRate;
using KX::TransportClock;
using KXTest::ScopedCoreApplication;
using Bytes = std::vector<uint8_t>;

namespace {

// Clocks that move only when the test moves them.
class FakeTimeCodeClock : public KX::TimeCodeClock
{
  public:
    // The three readings have different units: nanoseconds here, microseconds for now(),
    // milliseconds for the time of day.
    int64_t elapsedNs() override { return monotonicNs; }
    int64_t now() override { return wallUs; }
    int64_t msecsSinceMidnight() override { return timeOfDayMs; }

    // Moves the monotonic and wall clocks by the same amount. The time of day stays where it is,
    // so tests of the system clock source set it directly.
    void advanceMs(double ms)
    {
        // Rounding instead of cutting keeps fractions exact: 99.999 ms becomes 99999000 ns, and a
        // further 0.001 ms lands exactly on 100 ms, which the freshness test relies on.
        monotonicNs += static_cast<int64_t>(std::llround(ms * 1e6));
        wallUs += static_cast<int64_t>(std::llround(ms * 1e3));
    }

    int64_t monotonicNs = 5000000000;
    int64_t wallUs = 1700000000000000;
    int64_t timeOfDayMs = 0;
};

// The quarter frames among the messages sent.
std::vector<Bytes> quarterFramesOf(const std::vector<Bytes>& sent)
{
    // A quarter frame is two bytes, the status 0xF1 and one data byte. Full-frame messages begin
    // with 0xF0 and are left out, so a count taken here does not include jumps.
    std::vector<Bytes> quarters;
    for (const Bytes& m : sent)
        if (m.size() == 2 && m[0] == 0xF1)
            quarters.push_back(m);
    return quarters;
}

// Builds a code from plain integers. The values are narrowed to bytes without a check, and the
// rate bits keep their default.
SmpteTimeCode code(int h, int m, int s, int f)
{
    SmpteTimeCode c;
    c.hours = uint8_t(h);
    c.minutes = uint8_t(m);
    c.seconds = uint8_t(s);
    c.frames = uint8_t(f);
    return c;
}

class TimeCodeControllerTest : public testing::Test
{
  protected:
    TimeCodeControllerTest() : transport(&transportTime)
    {
        // The raw pointer is kept because ownership moves to MidiDevices two steps later. It stays
        // valid as long as `devices` lives, and the ports are named before updateDevices() so that
        // the list is built with them.
        auto owned = std::make_unique<LoopbackMidiBackend>();
        midi = owned.get();
        midi->setInputPorts({"MTC In", "Other In"});
        midi->setOutputPorts({"MTC Out", "Other Out"});
        devices.reset(new MidiDevices(std::move(owned)));
        devices->updateDevices();
    }

    // Builds a controller without giving it a clock. Whatever it should read from the settings
    // must be stored before this call.
    void makeController()
    {
        controller.reset(new TimeCodeController(nullptr, &settings, devices.get(), &clock));
        QObject::connect(controller.get(), &TimeCodeController::sendArtNetTimeCode,
                         [this](SmpteTimeCode tc) { artNetCodes.push_back(tc.toString()); });
    }
    void attach()
    {
        // A test may have made its controller earlier, without a clock; that one is kept, with the
        // state it already has.
        if (!controller)
            makeController();
        // Being added as a listener is how the controller learns its transport clock; nothing else
        // in the fixture passes it one.
        transport.addListener(controller.get());
    }
    // The tick as the timer would run it, after ms have passed.
    int tickAfter(double ms)
    {
        // Time must move before the slot runs, since the tick measures what has passed since the
        // one before. The transport's time stays put here, which suits tests that look at the
        // interval alone.
        clock.advanceMs(ms);
        controller->tcTimerTimeout();
        return controller->tickInterval();
    }
    // Takes microseconds from the start of the show. setPosition() wants a pointer, so the address
    // of the parameter is passed.
    void locate(int64_t position) { transport.setPosition(&position); }
    void attachWithMtcOut()
    {
        // Stored ahead of attach(), because a controller that already exists would not read them
        // again.
        settings.setValue("timeCode/sendMTC", true);
        settings.setValue("timeCode/mtcOutDevice", "MTC Out");
        attach();
    }
    // One tick after ms of play: the transport's time moves on with the controller's clocks.
    void play(double ms)
    {
        // The transport counts in microseconds, so 10 ms is 10000 here. Moving one clock without
        // the other would look to the controller like drift between the ticks and the transport.
        transportTime.advance(static_cast<int64_t>(std::llround(ms * 1000.0)));
        tickAfter(ms);
    }

    // Members are destroyed in reverse order: the controller goes before the transport, clock,
    // devices and settings it points to, and the application outlives them all.
    ScopedCoreApplication application;
    QTemporaryDir dir;
    QSettings settings{dir.filePath("timecode.ini"), QSettings::IniFormat};
    LoopbackMidiBackend* midi = nullptr;
    std::unique_ptr<MidiDevices> devices;
    FakeTimeCodeClock clock;
    KXTest::FakeTimeSource transportTime{1000000};
    TransportClock transport;
    std::unique_ptr<TimeCodeController> controller;
    std::vector<std::string> artNetCodes;
};

TEST_F(TimeCodeControllerTest, MetaObjectNamesItsSignalsAndSlotsInOrder)
{
    makeController();
    const QMetaObject* meta = controller->metaObject();
    EXPECT_STREQ(meta->className(), "KX::TimeCodeController");
    const char* methods[] = {"tcChanged()",
                             "sendArtNetTimeCode(SmpteTimeCode)",
                             "setSendArtNetTC(bool)",
                             "setSendLTC(bool)",
                             "setSendMTC(bool)",
                             "setLockTc(bool)",
                             "tcTimerTimeout()",
                             "ltcReceived(SmpteTimeCode)",
                             "mtcReceived(SmpteTimeCode,char,bool,bool)"};
    // Counting starts at methodOffset() to pass over inherited methods. The order is that of the
    // declarations, signals before slots, so moving or adding one in the class shows up here.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(meta->method(meta->methodOffset() + i).methodSignature().toStdString(), methods[i]);
    EXPECT_EQ(meta->methodCount() - meta->methodOffset(), 9);
    // With more than one base class the TransportDevice part may lie at another address than the
    // controller itself, so the result is compared with the converted pointer.
    EXPECT_EQ(controller->qt_metacast("TransportDevice"),
              static_cast<KX::TransportDevice*>(controller.get()));
    EXPECT_GE(QMetaType::type("SmpteTimeCode"), 0);
}

TEST_F(TimeCodeControllerTest, StartsFromTheDefaultsWithAnEmptyStore)
{
    makeController();
    EXPECT_EQ(controller->source(), 0);
    EXPECT_FALSE(controller->sendMTC());
    EXPECT_FALSE(controller->sendLTC());
    EXPECT_FALSE(controller->sendArtNetTC());
    EXPECT_FALSE(controller->lockTc());
    EXPECT_EQ(controller->mtcInDevice(), "");
    EXPECT_EQ(controller->rate().mode(), TimeCodeRate::Fps25);
    EXPECT_EQ(controller->rate().offset(), TimeCodeRate::defaultOffset);
    EXPECT_FALSE(controller->isTicking());
}

TEST_F(TimeCodeControllerTest, ReadsItsSettingsOnceAndWritesThemWhenDestroyed)
{
    settings.setValue("timeCode/source", 4);
    settings.setValue("timeCode/sendMTC", true);
    settings.setValue("timeCode/sendArtNET", true);
    settings.setValue("timeCode/lock", true);
    settings.setValue("timeCode/mtcInDevice", "MTC In");
    settings.setValue("timeCode/ltcOutDevice", "default");
    makeController();
    EXPECT_EQ(controller->source(), 4);
    EXPECT_TRUE(controller->sendMTC());
    EXPECT_FALSE(controller->sendLTC());
    EXPECT_TRUE(controller->sendArtNetTC());
    EXPECT_TRUE(controller->lockTc());
    EXPECT_EQ(controller->mtcInDevice(), "MTC In");
    EXPECT_EQ(controller->ltcOutDevice(), "default");

    settings.setValue("timeCode/source", 2); // read once: the controller keeps its own
    controller->setSendArtNetTC(false);
    controller->setMtcOutDevice("MTC Out");
    // Destruction is what writes the settings back, so every check below has to follow it.
    controller.reset();
    // The 2 stored in the meantime is overwritten by the 4 the controller read at its start.
    EXPECT_EQ(settings.value("timeCode/source").toUInt(), 4u);
    EXPECT_FALSE(settings.value("timeCode/sendArtNET").toBool());
    EXPECT_TRUE(settings.value("timeCode/sendMTC").toBool());
    EXPECT_FALSE(settings.value("timeCode/sendLTC").toBool());
    EXPECT_TRUE(settings.value("timeCode/lock").toBool());
    EXPECT_EQ(settings.value("timeCode/mtcOutDevice").toString(), "MTC Out");
    EXPECT_EQ(settings.value("timeCode/mtcInDevice").toString(), "MTC In");
    EXPECT_EQ(settings.value("timeCode/ltcInDevice").toString(), "");
}

TEST_F(TimeCodeControllerTest, AStoredSourceOutOfRangeIsNone)
{
    // Valid sources run from 0 to 4: none, MIDI time code, LTC, Art-Net and the system clock. So 5
    // is the first value past the end, and -1 stands for those that turn huge when read as
    // unsigned.
    for (const QVariant& stored : {QVariant(5), QVariant(-1), QVariant(1000)}) {
        // The value must be stored anew each round: makeController() builds the new controller
        // first and then destroys the old one, which writes its own source 0 back to the settings.
        settings.setValue("timeCode/source", stored);
        makeController();
        EXPECT_EQ(controller->source(), 0) << stored.toString().toStdString();
    }
    // The setter keeps the same range as the reading of the settings.
    controller->setSource(7);
    EXPECT_EQ(controller->source(), 0);
}

TEST_F(TimeCodeControllerTest, WithoutAClockTheSettersOpenNothing)
{
    // Deliberately not attach(): the setters below have to remember their values while there is no
    // clock to open anything for.
    makeController();
    EXPECT_EQ(controller->statusText(), "");
    controller->setMtcOutDevice("MTC Out");
    controller->setSendMTC(true);
    controller->setMtcInDevice("MTC In");
    controller->setSource(1);
    controller->setLockTc(true);
    EXPECT_TRUE(controller->sendMTC());
    EXPECT_EQ(controller->source(), 1);
    EXPECT_EQ(controller->mtcGenerator(), nullptr);
    EXPECT_EQ(controller->mtcDecoder(), nullptr);
    EXPECT_FALSE(midi->isInputOpen("MTC In"));
    // A tick that arrives without a clock must do nothing, and above all must not start the timer
    // again.
    controller->tcTimerTimeout();
    EXPECT_FALSE(controller->isTicking());
    // Attaching opens what the settings ask for.
    attach();
    // Both the generator and the decoder come from the values set before there was a clock; no
    // setter is called again.
    EXPECT_NE(controller->mtcGenerator(), nullptr);
    EXPECT_TRUE(midi->isOutputOpen("MTC Out"));
    ASSERT_NE(controller->mtcDecoder(), nullptr);
    EXPECT_TRUE(midi->isInputOpen("MTC In"));
    EXPECT_EQ(controller->transportClock(), &transport);
}

TEST_F(TimeCodeControllerTest, ALockedClockMayBeLocatedOutsideItsRange)
{
    settings.setValue("timeCode/lock", true);
    attach();
    transport.start();
    // Five seconds past the end. With the lock on the position stands as given, since a received
    // code may lie beyond the show's length.
    locate(transport.length() + 5000000);
    EXPECT_EQ(transport.position(), transport.length() + 5000000);
    controller->setLockTc(false);
    // The same locate with the lock off is cut back to the length.
    locate(transport.length() + 5000000);
    EXPECT_EQ(transport.position(), transport.length());
}

// --- Tick ------------------------------------------------------------------------------------------

struct TickCase
{
    // Printed with a failed check, to tell the rows apart.
    const char* what;
    bool sendMTC;
    int mode;
    double speed;
    // How far the clock moves before the one tick of the case. It equals the wanted period when
    // the row is not about a correction.
    double sinceLastTickMs;
    // The timer interval expected after that tick, in whole milliseconds.
    int interval;
};

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// The wanted period is 1000 ms divided by the frame rate and the speed, and by four more when
// quarter frames go out: 25 fps gives 40 ms, or 10 ms with MIDI time code. A fifth of the error is
// then taken off, so a tick after 50 ms is 10 ms late and the next comes after 40 - 2 = 38 ms. The
// correction stops at half a period, and the result stays between 1 and 60000 ms. Speeds that are
// zero, negative or not finite use the period of speed 1.
const TickCase tickCases[] = {
    {"MIDI time code out at 25 fps", true, TimeCodeRate::Fps25, 1.0, 10.0, 10},
    {"no MIDI time code at 25 fps", false, TimeCodeRate::Fps25, 1.0, 40.0, 40},
    {"30 fps", false, TimeCodeRate::Fps30, 1.0, 1000.0 / 30.0, 33},
    {"double speed", false, TimeCodeRate::Fps25, 2.0, 20.0, 20},
    {"a late tick comes back sooner", false, TimeCodeRate::Fps25, 1.0, 50.0, 38},
    {"an early tick waits longer", false, TimeCodeRate::Fps25, 1.0, 30.0, 42},
    {"very late: at most half a period sooner", false, TimeCodeRate::Fps25, 1.0, 1000.0, 20},
    {"speed 0 ticks at the nominal period", true, TimeCodeRate::Fps25, 0.0, 1000.0, 10},
    {"a negative speed too", false, TimeCodeRate::Fps25, -1.0, 3.0, 40},
    {"a speed that is not a number too", false, TimeCodeRate::Fps25, nan, 3.0, 40},
    {"an infinite speed too", false, TimeCodeRate::Fps25, inf, 3.0, 40},
    {"a huge speed never runs the timer at 0", true, TimeCodeRate::Fps25, 1e12, 0.0, 1},
    {"a tiny speed stays within a minute", false, TimeCodeRate::Fps25, 1e-12, 0.0, 60000},
};

class TimeCodeControllerTicks : public TimeCodeControllerTest, public testing::WithParamInterface<TickCase>
{
};

TEST_P(TimeCodeControllerTicks, AimAtThePeriodOfTheRateAndSpeed)
{
    const TickCase& c = GetParam();
    // Has to be in the settings before attach() builds the controller; the rate and speed can be
    // set on the live objects afterwards.
    settings.setValue("timeCode/sendMTC", c.sendMTC);
    attach();
    controller->rate().setMode(c.mode);
    transport.setSpeed(c.speed);
    // The transport was never started here, yet a tick called by hand still sets the timer, so the
    // interval can be read without playing.
    EXPECT_EQ(tickAfter(c.sinceLastTickMs), c.interval) << c.what;
    EXPECT_TRUE(controller->isTicking());
}

INSTANTIATE_TEST_SUITE_P(Rates, TimeCodeControllerTicks, testing::ValuesIn(tickCases));

// No time passes between these ticks, so each adds 40 ms to the error: 80 ms asks for 16 more,
// giving 56, while 120 ms asks for 24 and is held to 20. Without the limit the interval would keep
// growing by 8 ms a tick.
TEST_F(TimeCodeControllerTest, TheCorrectionIsLimitedToHalfAPeriod)
{
    attach();
    EXPECT_EQ(tickAfter(0.0), 48); // 40 ms early: a fifth of it
    EXPECT_EQ(tickAfter(0.0), 56);
    EXPECT_EQ(tickAfter(0.0), 60); // the error is 120 ms now, the limit half a period
    EXPECT_EQ(tickAfter(0.0), 60);
}

TEST_F(TimeCodeControllerTest, ATickWithoutAUsableSpeedLeavesTheDriftAlone)
{
    attach();
    transport.setSpeed(0.0);
    // The 900 ms must still count as seen. If the tick left its time mark behind, the next one
    // would measure 940 ms and shorten its interval.
    EXPECT_EQ(tickAfter(900.0), 40);
    transport.setSpeed(1.0);
    EXPECT_EQ(tickAfter(40.0), 40); // 900 ms late would have asked for 20
}

// The timer takes whole milliseconds, but the period is 33.33. Each 33 ms interval leaves the next
// tick a third of a millisecond early, and the error adds up until a 34 makes good for it. A
// constant 33 would miss the average by 0.33, well outside the 0.05 allowed.
TEST_F(TimeCodeControllerTest, TheAverageTickKeepsTheRateDespiteWholeMillisecondIntervals)
{
    attach();
    controller->rate().setMode(TimeCodeRate::Fps30);
    int interval = tickAfter(1000.0 / 30.0);
    double total = 0;
    const int ticks = 3000;
    for (int i = 0; i < ticks; ++i) {
        // The interval in force is added before the tick replaces it, so the total is the time
        // that really passes on the fake clock.
        total += interval; // the timer keeps its interval exactly
        interval = tickAfter(interval);
    }
    EXPECT_NEAR(total / ticks, 1000.0 / 30.0, 0.05);
}

TEST_F(TimeCodeControllerTest, TransportStartTicksAtOnceAndStopEndsTheTicks)
{
    attach();
    int changes = 0;
    QObject::connect(controller.get(), &TimeCodeController::tcChanged, [&] { ++changes; });
    transport.start();
    EXPECT_TRUE(controller->isTicking());
    EXPECT_EQ(controller->tickInterval(), 48); // the first tick finds no time passed
    EXPECT_GT(changes, 0);
    // Show time 0 reads as ten o'clock because the default offset is in use. TCR marks a code that
    // is current, TC* one that has gone stale.
    EXPECT_EQ(controller->statusText(), "TCR 10:00:00:00");
    transport.stopAndNotify();
    EXPECT_FALSE(controller->isTicking());
    // The code stays current for 100 ms after its last refresh.
    clock.advanceMs(99.999);
    // One microsecond short of the limit the code still counts as current; the step after it
    // reaches exactly 100 ms, which is already too old.
    EXPECT_EQ(controller->statusText(), "TCR 10:00:00:00");
    clock.advanceMs(0.001);
    EXPECT_EQ(controller->statusText(), "TC* 10:00:00:00");
}

TEST_F(TimeCodeControllerTest, TheSystemClockSourceTicksWhetherOrNotTheClockPlays)
{
    clock.timeOfDayMs = 36000000 + 40; // 10:00:00.040
    settings.setValue("timeCode/source", 4);
    attach();
    EXPECT_TRUE(controller->isTicking());
    // 40 ms is one frame at 25 fps. The code shows straight after attaching, with the transport
    // still standing.
    EXPECT_EQ(controller->statusText(), "TCR 10:00:00:01");
    transport.start();
    transport.stopAndNotify();
    EXPECT_TRUE(controller->isTicking());
    // The last millisecond of the day: 0.999 s times 25 is 24.975, which must be cut to frame 24
    // and not rounded up into the next second or day.
    clock.timeOfDayMs = 86399999;
    controller->tcTimerTimeout();
    EXPECT_EQ(controller->currentCode().toString(), "23:59:59:24");
}

TEST_F(TimeCodeControllerTest, LeavingTheSystemClockWhileStoppedEndsTheTicks)
{
    settings.setValue("timeCode/source", 4);
    // An output that is turned on is no reason to keep ticking once the system clock is left and
    // the transport stands.
    settings.setValue("timeCode/sendArtNET", true);
    attach();
    ASSERT_TRUE(controller->isTicking());
    controller->setSource(0);
    EXPECT_FALSE(controller->isTicking());
    // While the transport plays the ticks go on, whatever the source.
    controller->setSource(4);
    transport.start();
    // Here the source stops asking for ticks but the transport still does, so they end at the stop
    // below and not at this call.
    controller->setSource(1);
    EXPECT_TRUE(controller->isTicking());
    transport.stopAndNotify();
    EXPECT_FALSE(controller->isTicking());
}

TEST_F(TimeCodeControllerTest, ALocateShowsTheTransportsCodeWithNoSource)
{
    attach();
    // Two seconds and 80 ms; the 80 ms are two frames of 40.
    locate(2 * 1000000 + 80000);
    EXPECT_EQ(controller->statusText(), "TCR 10:00:02:02");
    controller->setSource(1);
    // Nothing has come in from the new source, so the code is zero and stale; the transport's code
    // from before must not linger.
    EXPECT_EQ(controller->statusText(), "TC* 00:00:00:00");
    // With a source chosen, a locate no longer fills in the code: the status shows what was
    // received, not where the transport stands.
    locate(0);
    EXPECT_EQ(controller->statusText(), "TC* 00:00:00:00");
}

// --- Received codes ----------------------------------------------------------------------------

TEST_F(TimeCodeControllerTest, ReceivedCodesAreMovedToTheFrameRunningNow)
{
    attach();
    controller->setSource(2);
    SmpteTimeCode received = code(10, 0, 0, 0);
    // These bits differ from those of the controller's 25 fps, so the check below can tell that
    // they are replaced and not passed on.
    received.rateBits = 0x60;
    controller->ltcReceived(received);
    // An LTC frame is known when its last bit has been read, and by then the next frame is
    // running, so one is added.
    EXPECT_EQ(controller->currentCode().toString(), "10:00:00:01");
    EXPECT_EQ(controller->currentCode().rateBits, 0x20); // the controller's own rate
    controller->setSource(1);
    // The second argument is the number of frames to add: eight quarter frames span two frames, so
    // a completed cycle describes a time two frames back.
    controller->mtcReceived(received, 2, false, false);
    EXPECT_EQ(controller->currentCode().toString(), "10:00:00:02");
    controller->mtcReceived(received, char(-1), false, true);
    // One frame back from the full hour borrows through seconds, minutes and hours, ending at
    // frame 24 at 25 fps.
    EXPECT_EQ(controller->currentCode().toString(), "09:59:59:24");
    EXPECT_EQ(controller->statusText(), "TCR 09:59:59:24");
}

struct ChaseCase
{
    // Where the transport stands when the code comes in, in microseconds.
    int64_t position;
    bool locates;
};

// The code 10:00:01:00 is show time 1000000 with the default offset.
const ChaseCase chaseCases[] = {
    {1000000 - 40000, false}, {1000000 - 40001, true}, {1000000 + 40000, false},
    {1000000 + 40001, true},  {1000000, false},
};

class TimeCodeControllerChase : public TimeCodeControllerTest, public testing::WithParamInterface<ChaseCase>
{
};

// The threshold is one frame, 40000 us at 25 fps, and a difference of exactly that much is
// tolerated. Position 960000 stays, while 959999 is moved to 1000000.
TEST_P(TimeCodeControllerChase, LocatesOnlyBeyondTheThreshold)
{
    settings.setValue("timeCode/lock", true);
    settings.setValue("timeCode/source", 1);
    attach();
    transport.start();
    locate(GetParam().position);
    controller->mtcReceived(code(10, 0, 1, 0), 0, false, false);
    controller->tcTimerTimeout();
    // The transport's time does not advance in this test, so the position is exactly the one
    // located or exactly that of the code, with no allowance for play.
    EXPECT_EQ(transport.position(), GetParam().locates ? 1000000 : GetParam().position)
        << GetParam().position;
}

INSTANTIATE_TEST_SUITE_P(Positions, TimeCodeControllerChase, testing::ValuesIn(chaseCases));

TEST_F(TimeCodeControllerTest, TheChaseFollowsOnlyAFreshCode)
{
    settings.setValue("timeCode/lock", true);
    settings.setValue("timeCode/source", 1);
    attach();
    transport.start();
    locate(5000000);
    controller->mtcReceived(code(10, 0, 1, 0), 0, false, false);
    // At exactly 100 ms the code is stale. Although the transport is four seconds away from it and
    // locked, it must keep running on its own.
    clock.advanceMs(100.0);
    controller->tcTimerTimeout();
    EXPECT_EQ(transport.position(), 5000000);
    EXPECT_EQ(controller->statusText(), "TC* 10:00:01:00");
}

TEST_F(TimeCodeControllerTest, NoChaseWhileStoppedHeldOrUnlocked)
{
    settings.setValue("timeCode/source", 1);
    attach();
    locate(5000000);
    controller->setLockTc(true);
    // This code stays fresh for the whole test because the clock never moves. The three conditions
    // are therefore what keeps the transport at 5 s, not the age of the code.
    controller->mtcReceived(code(10, 0, 1, 0), 0, false, false);
    controller->tcTimerTimeout();
    EXPECT_EQ(transport.position(), 5000000); // stopped
    transport.start();
    transport.setHold(true);
    controller->tcTimerTimeout();
    EXPECT_EQ(transport.position(), 5000000); // held
    transport.setHold(false);
    // The lock goes off before the next tick: playing, released and still locked, that tick would
    // take the transport to 1 s.
    controller->setLockTc(false);
    controller->tcTimerTimeout();
    EXPECT_EQ(transport.position(), 5000000); // unlocked
}

TEST_F(TimeCodeControllerTest, TheArtNetSourceDeliversNothingAndIsNotChased)
{
    settings.setValue("timeCode/lock", true);
    settings.setValue("timeCode/source", 3);
    attach();
    transport.start();
    locate(5000000);
    controller->tcTimerTimeout();
    EXPECT_EQ(controller->statusText(), "TC* 00:00:00:00");
    EXPECT_EQ(transport.position(), 5000000);
}

// --- Outputs -----------------------------------------------------------------------------------

TEST_F(TimeCodeControllerTest, SendsQuarterFramesOfTheTransportPositionLatchedPerCycle)
{
    attachWithMtcOut();
    locate(0);
    transport.start(); // the first tick sends piece 0 of the cycle
    // With the tick of the start this makes 16 quarter frames, two whole cycles.
    for (int i = 0; i < 15; ++i)
        play(10.0);
    const std::vector<Bytes> sent = quarterFramesOf(midi->sent("MTC Out"));
    ASSERT_EQ(sent.size(), 16u);
    const std::vector<Bytes> cycle(sent.begin(), sent.begin() + 8);
    // The high half of each data byte is the piece number and the low half its value. For
    // 10:00:00:00 piece 6 carries the low digit of the hour, 0xA, and piece 7 the hour's top bit
    // with the rate code 1 for 25 fps shifted above it, which gives 2.
    const std::vector<Bytes> expected{{0xF1, 0x00}, {0xF1, 0x10}, {0xF1, 0x20}, {0xF1, 0x30},
                                      {0xF1, 0x40}, {0xF1, 0x50}, {0xF1, 0x6A}, {0xF1, 0x72}};
    EXPECT_EQ(cycle, expected);
    // The code is taken at piece 0 and held through the cycle, though the clock moves on.
    play(10.0);
    // Piece 0 of the third cycle has just gone out. If piece 2, the low half of the seconds, were
    // taken from the running clock, it would be 0x22 and not 0x20.
    transportTime.advance(2000000);
    play(10.0);
    play(10.0);
    EXPECT_EQ(midi->sent("MTC Out").back(), (Bytes{0xF1, 0x20}));
}

// A receiver's reading of the MIDI time code sent after message `from`: what it takes for the
// frame running as each message arrives, or "jump" and the code of a full-frame message. With
// cyclesOnly, only the code each completed cycle carried (and the jumps).
std::vector<std::string> receiverReads(const std::vector<Bytes>& sent, size_t from, const TimeCodeRate& rate,
                                       bool cyclesOnly = false)
{
    KX::MtcReader reader;
    std::vector<std::string> reads;
    // Starts at the first message even when `from` is later: the reader needs the earlier ones to
    // know where in a cycle it is, as a real receiver would.
    for (size_t i = 0; i < sent.size(); ++i) {
        const Bytes& m = sent[i];
        KX::MtcReader::Event event;
        // Quarter frames go in as their data byte alone, and anything else is offered whole as a
        // system exclusive message. The result says whether the message gave the receiver a time
        // at all.
        const bool emitted = m.size() == 2 && m[0] == 0xF1 ? reader.quarterFrame(m[1], event)
                                                            : reader.sysEx(m.data(), m.size(), event);
        if (!emitted || i < from)
            continue;
        if (event.jump) {
            reads.push_back("jump " + event.code.toString());
        } else if (!cyclesOnly) {
            SmpteTimeCode running = event.code;
            // The code belongs to the start of the cycle; adding the offset gives the frame
            // running when this message arrives.
            running.addFrames(event.offset, rate);
            reads.push_back(running.toString());
        } else if (event.offset == 2) {
            // An offset of 2 marks the message that completes a cycle, so each cycle adds its code
            // once.
            reads.push_back(event.code.toString());
        }
    }
    return reads;
}

struct LocateCase
{
    const char* what;
    // Whether the locate happens on a standing transport, followed by a new start, or in the
    // middle of play.
    bool stopFirst;
};

const LocateCase locateCases[] = {
    {"stop, locate, play", true},
    {"locate while playing", false},
};

class TimeCodeControllerMtcLocate : public TimeCodeControllerTest, public testing::WithParamInterface<LocateCase>
{
};

TEST_P(TimeCodeControllerMtcLocate, AReceiverReadsTheNewTimeAtOnceAndNeverTheOldOne)
{
    const LocateCase& c = GetParam();
    attachWithMtcOut();
    transport.start();
    for (int i = 0; i < 21; ++i) // into the middle of the third cycle
        play(10.0);
    if (c.stopFirst)
        transport.stopAndNotify();
    // Counted after the stop but before the locate, so that the full frame the locate causes is
    // the first message looked at.
    const size_t before = midi->sent("MTC Out").size();
    locate(5000000);
    if (c.stopFirst)
        transport.start();
    for (int i = 0; i < 24; ++i)
        play(10.0);
    const std::vector<std::string> reads = receiverReads(midi->sent("MTC Out"), before, controller->rate());
    ASSERT_GE(reads.size(), 4u) << c.what;
    EXPECT_EQ(reads.front(), "jump 10:00:05:00") << c.what;
    // A code is 11 characters long, so the last 11 drop a leading "jump ". The fields have fixed
    // width, which makes comparing the text the same as comparing the time.
    for (const std::string& read : reads)
        EXPECT_GE(read.substr(read.size() - 11), "10:00:05:00") << c.what;
}

INSTANTIATE_TEST_SUITE_P(Locates, TimeCodeControllerMtcLocate, testing::ValuesIn(locateCases));

TEST_F(TimeCodeControllerTest, ALocateWhileStoppedSendsAFullFrame)
{
    attachWithMtcOut();
    // Shows as 10:00:02:02: two seconds, and 80 ms for two frames of 40 ms.
    locate(2000000 + 80000);
    // Checked first because back() on an empty list is undefined.
    ASSERT_FALSE(midi->sent("MTC Out").empty());
    // The hour byte 0x2A combines the rate bits of 25 fps, 0x20, with hour 10, 0x0A. Minutes,
    // seconds and frames follow as plain numbers before the closing 0xF7.
    EXPECT_EQ(midi->sent("MTC Out").back(), (Bytes{0xF0, 0x7F, 0x7F, 0x01, 0x01, 0x2A, 0x00, 0x02, 0x02, 0xF7}));
    // No quarter frames while the clock stands.
    controller->tcTimerTimeout();
    EXPECT_EQ(quarterFramesOf(midi->sent("MTC Out")).size(), 0u);
}

// Checks that each cycle carries the code two frames on from the cycle before, but across a full
// frame. Counts the full frames in jumps; returns the number of cycle pairs checked.
int expectConsecutiveCycles(const std::vector<std::string>& reads, const TimeCodeRate& rate, int* jumps)
{
    *jumps = 0;
    int pairs = 0;
    // Stays false until a cycle has been seen, and is cleared by each jump, so that no pair is
    // compared across a full frame.
    bool afterCycle = false;
    SmpteTimeCode last;
    for (const std::string& read : reads) {
        if (read.compare(0, 5, "jump ") == 0) {
            ++*jumps;
            afterCycle = false;
            continue;
        }
        const SmpteTimeCode code = KXTest::parseTimeCode(read);
        if (afterCycle) {
            ++pairs;
            // Two frames is what one cycle of eight quarter frames lasts. At 25 fps the cycle
            // after 10:00:00:24 must carry 10:00:01:01.
            SmpteTimeCode expected = last;
            expected.addFrames(2, rate);
            EXPECT_EQ(read, expected.toString()) << "after " << last.toString();
        }
        // The code actually read is kept, not the expected one, so a single skipped code fails
        // once and not for every cycle after it.
        last = code;
        afterCycle = true;
    }
    return pairs;
}

TEST_F(TimeCodeControllerTest, ConsecutiveCyclesCarryConsecutiveCodesThoughTheTimerJitters)
{
    attachWithMtcOut();
    controller->rate().setMode(TimeCodeRate::Fps30);
    // One minute, so the 12 seconds played do not run into the end of the show.
    const int64_t length = 60000000;
    transport.setLength(&length);
    locate(10000);
    transport.start();
    // Cycles of 64 and 69.3 ms against 66.7, for 12 seconds.
    for (int cycle = 0; cycle < 180; ++cycle)
        for (int piece = 0; piece < 8; ++piece)
            play(cycle % 2 ? 69.333 / 8 : 64.0 / 8);
    // Reads from the first message on, since the jumps of the locate and of the start are counted
    // too.
    const std::vector<std::string> reads = receiverReads(midi->sent("MTC Out"), 0, controller->rate(), true);
    int jumps = 0;
    // The 180 cycles make at most 179 pairs; the margin leaves room for what the receiver needs to
    // find its place.
    EXPECT_GT(expectConsecutiveCycles(reads, controller->rate(), &jumps), 170);
    EXPECT_EQ(jumps, 2); // the locate and the start
}

TEST_F(TimeCodeControllerTest, DriftIsCorrectedByAFullFrameNeverByASkippedCode)
{
    attachWithMtcOut();
    transport.start();
    // With the tick of the start that makes 33 quarter frames: four cycles and piece 0 of the
    // fifth. The fifth has its code already when the transport runs away, and must be finished
    // with it.
    for (int i = 0; i < 32; ++i)
        play(10.0);
    // The transport runs away from the ticks by 200 ms, without a locate.
    transportTime.advance(200000);
    const size_t before = midi->sent("MTC Out").size();
    for (int i = 0; i < 48; ++i)
        play(10.0);
    const std::vector<std::string> reads =
        receiverReads(midi->sent("MTC Out"), before, controller->rate(), true);
    ASSERT_GE(reads.size(), 4u);
    int jumps = 0;
    // The pair across the full frame is not compared, so what is checked is that the cycles on
    // either side of it run on without a gap.
    EXPECT_GE(expectConsecutiveCycles(reads, controller->rate(), &jumps), 3);
    EXPECT_EQ(jumps, 1);
    // The full frame carries the transport's time at the next cycle: 400 ms of ticks and 200 ms more.
    EXPECT_NE(std::find(reads.begin(), reads.end(), "jump 10:00:00:15"), reads.end())
        << ::testing::PrintToString(reads);
}

TEST_F(TimeCodeControllerTest, AHeldClockSendsNoQuarterFramesAndItsReleaseAFullFrame)
{
    attachWithMtcOut();
    transport.start();
    // With the tick of the start this is 13 quarter frames, so the hold falls inside the second
    // cycle, after piece 4.
    for (int i = 0; i < 12; ++i)
        play(10.0);
    transport.setHold(true);
    const size_t before = midi->sent("MTC Out").size();
    // The ticks go on while the clock is held; neither a quarter frame nor a full frame may come
    // of them.
    for (int i = 0; i < 20; ++i)
        play(10.0);
    EXPECT_EQ(midi->sent("MTC Out").size(), before);
    transport.setHold(false);
    // One tick after the release is enough for both messages. The quarter frame has to be piece 0,
    // because going on with piece 5 would join two halves of different times into one code.
    play(10.0);
    const std::vector<std::string> reads = receiverReads(midi->sent("MTC Out"), before, controller->rate());
    ASSERT_FALSE(reads.empty());
    EXPECT_EQ(reads.front().substr(0, 5), "jump ");
    EXPECT_EQ(quarterFramesOf(midi->sent("MTC Out")).back()[1] >> 4, 0); // a new cycle
}

TEST_F(TimeCodeControllerTest, AnOutputPortThatDoesNotOpenDropsTheGenerator)
{
    // Set before the output is turned on, so that the first attempt to open it fails.
    midi->setOpenFails("MTC Out", true);
    settings.setValue("timeCode/mtcOutDevice", "MTC Out");
    attach();
    controller->setSendMTC(true);
    // A generator without an open port is not kept, but sendMTC remains set, which is why the
    // change of device below brings one up without turning it on again.
    EXPECT_EQ(controller->mtcGenerator(), nullptr);
    midi->setOpenFails("MTC Out", false);
    // Changing the device is what makes the controller try to open an output again.
    controller->setMtcOutDevice("Other Out");
    ASSERT_NE(controller->mtcGenerator(), nullptr);
    EXPECT_EQ(controller->mtcGenerator()->portName(), "Other Out");
    controller->setSendMTC(false);
    EXPECT_EQ(controller->mtcGenerator(), nullptr);
    EXPECT_FALSE(midi->isOutputOpen("Other Out"));
}

TEST_F(TimeCodeControllerTest, ArtNetTimeCodeGoesOutOnEveryTickUntilTurnedOff)
{
    attach();
    controller->setSendArtNetTC(true);
    // One frame into the show. Neither turning the output on nor this locate sends a code by
    // itself: exactly two arrive below, one for each tick.
    locate(40000);
    controller->tcTimerTimeout();
    controller->tcTimerTimeout();
    EXPECT_EQ(artNetCodes, (std::vector<std::string>{"10:00:00:01", "10:00:00:01"}));
    controller->setSendArtNetTC(false);
    controller->tcTimerTimeout();
    EXPECT_EQ(artNetCodes.size(), 2u);
}

// --- Inputs ------------------------------------------------------------------------------------

TEST_F(TimeCodeControllerTest, MidiTimeCodeFromThePortReachesTheStatus)
{
    settings.setValue("timeCode/source", 1);
    settings.setValue("timeCode/mtcInDevice", "MTC In");
    attach();
    ASSERT_TRUE(midi->isInputOpen("MTC In"));
    // A full frame for 10:05:06:07, where 0x2A is hour 10 with the rate bits of 25 fps. It is read
    // as it stands, without frames added.
    ASSERT_TRUE(midi->deliver("MTC In", {0xF0, 0x7F, 0x7F, 0x01, 0x01, 0x2A, 0x05, 0x06, 0x07, 0xF7}));
    // The message reaches the controller through the event loop, so the test has to let it run.
    // The minutes were 0 before, which makes 5 a sure sign.
    ScopedCoreApplication::processUntil([&] { return controller->currentCode().minutes == 5; }, 5000);
    EXPECT_EQ(controller->statusText(), "TCR 10:05:06:07");

    // Changing the port must close the old one as well as open the new one.
    controller->setMtcInDevice("Other In");
    EXPECT_FALSE(midi->isInputOpen("MTC In"));
    EXPECT_TRUE(midi->isInputOpen("Other In"));
    controller->setSource(0);
    EXPECT_EQ(controller->mtcDecoder(), nullptr);
    EXPECT_FALSE(midi->isInputOpen("Other In"));
}

TEST_F(TimeCodeControllerTest, TheSourceMayChangeFromInsideTheDecodersOwnSignal)
{
    settings.setValue("timeCode/source", 1);
    settings.setValue("timeCode/mtcInDevice", "MTC In");
    attach();
    bool changed = false;
    QObject::connect(controller.get(), &TimeCodeController::tcChanged, [&] {
        // The flag stops the handler from calling setSource() again if the change of source itself
        // raises tcChanged.
        if (!changed && controller->source() == 1) {
            changed = true;
            // Runs while the decoder that brought the code is still inside its own signal, so
            // dropping the decoder here must not destroy it before that call returns.
            controller->setSource(0);
        }
    });
    ASSERT_TRUE(midi->deliver("MTC In", {0xF0, 0x7F, 0x7F, 0x01, 0x01, 0x2A, 0x05, 0x06, 0x07, 0xF7}));
    ScopedCoreApplication::processUntil([&] { return changed; }, 5000);
    // Carries out pending deleteLater() calls now, so that an object put aside during the signal
    // is really gone before the test ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(controller->source(), 0);
    EXPECT_EQ(controller->mtcDecoder(), nullptr);
}

TEST_F(TimeCodeControllerTest, TheControllerLeavesTheClockWhenItGoesFirst)
{
    attach();
    // The controller has to take itself off the transport's list of listeners, or the calls below
    // would reach a destroyed object.
    controller.reset();
    transport.start();
    locate(123);
    transport.stopAndNotify();
    EXPECT_EQ(transport.position(), 123);
}

TEST_F(TimeCodeControllerTest, TheClockGoingFirstDetachesTheController)
{
    makeController();
    {
        // Declared before the transport that reads it, so it is also destroyed after it.
        KXTest::FakeTimeSource time;
        TransportClock shortLived(&time);
        shortLived.addListener(controller.get());
        EXPECT_EQ(controller->transportClock(), &shortLived);
    }
    // The controller outlives this clock, so its pointer has to be cleared when the clock goes.
    EXPECT_EQ(controller->transportClock(), nullptr);
    EXPECT_EQ(controller->statusText(), "");
    // Nothing is checked after these two calls: they would use the destroyed clock if the
    // controller still held it.
    controller->tcTimerTimeout();
    controller->setSendMTC(true);
}

// --- LTC -----------------------------------------------------------------------------------------

TEST_F(TimeCodeControllerTest, TheLtcGeneratorRunsWhileTheClockPlays)
{
    KXTest::ScopedAudioDevices audio({KXTest::ScopedAudioDevices::output("Out", 2)});
    // The fake backend's devices are listed with " [Fake]" after their name, and the setting has
    // to hold the full name.
    settings.setValue("timeCode/ltcOutDevice", "Out [Fake]");
    attach();
    controller->setSendLTC(true);
    ASSERT_NE(controller->ltcGenerator(), nullptr);
    // Turning the output on creates the generator, but it stays silent until the transport plays.
    EXPECT_FALSE(controller->ltcGenerator()->isSending());
    transport.start();
    EXPECT_TRUE(controller->ltcGenerator()->isSending());
    EXPECT_EQ(controller->ltcGenerator()->deviceName(), "Out [Fake]");
    transport.stopAndNotify();
    EXPECT_FALSE(controller->ltcGenerator()->isSending());
    // Removes the generator while the fake device list, a local of this test, still exists.
    controller->setSendLTC(false);
    EXPECT_EQ(controller->ltcGenerator(), nullptr);
}

TEST_F(TimeCodeControllerTest, TheLtcReaderRunsWhileTheSourceIsLtc)
{
    KXTest::ScopedAudioDevices audio({KXTest::ScopedAudioDevices::input("In", 1)});
    settings.setValue("timeCode/ltcInDevice", "In [Fake]");
    attach();
    controller->setSource(2);
    ASSERT_NE(controller->ltcReader(), nullptr);
    EXPECT_TRUE(controller->ltcReader()->isReading());
    // Its codes arrive queued from its thread.
    emit controller->ltcReader()->tcReceived(code(10, 0, 0, 0));
    // A queued signal is delivered when this thread's event loop runs, so the code is not there
    // straight after the emit.
    ScopedCoreApplication::processUntil([&] { return controller->currentCode().hours == 10; }, 5000);
    EXPECT_EQ(controller->currentCode().toString(), "10:00:00:01");
    controller->setSource(0);
    EXPECT_EQ(controller->ltcReader(), nullptr);
}

// Unlike the MIDI generator, whose failed port leaves none behind, the LTC generator and reader
// stay in place when their device is missing, and simply do not run.
TEST_F(TimeCodeControllerTest, LtcDevicesThatAreMissingLeaveItSilent)
{
    settings.setValue("timeCode/sendLTC", true);
    settings.setValue("timeCode/ltcOutDevice", "Nowhere");
    settings.setValue("timeCode/source", 2);
    attach();
    transport.start();
    ASSERT_NE(controller->ltcGenerator(), nullptr);
    EXPECT_FALSE(controller->ltcGenerator()->isSending());
    ASSERT_NE(controller->ltcReader(), nullptr);
    EXPECT_FALSE(controller->ltcReader()->isReading());
}

// The codes libltc itself finds in what the LTC generator played: one channel at 48 kHz.
std::vector<std::string> ltcCodes(const std::vector<float>& samples)
{
    std::vector<std::string> codes;
    // 1920 samples are one frame at 48 kHz and 25 fps. The queue holds 64 frames, because all the
    // sound is written before any frame is read; 600 ms of it make about 15.
    LTCDecoder* decoder = ltc_decoder_create(1920, 64);
    // The decoder's write call takes a pointer to non-const samples, hence the copy.
    std::vector<float> copy = samples;
    ltc_decoder_write_float(decoder, copy.data(), copy.size(), 0);
    LTCFrameExt frame;
    while (ltc_decoder_read(decoder, &frame) > 0) {
        SMPTETimecode t;
        ltc_frame_to_time(&t, &frame.ltc, 0);
        // A code takes 11 characters and the closing zero, so 16 are enough.
        char text[16];
        std::snprintf(text, sizeof text, "%02u:%02u:%02u:%02u", t.hours, t.mins, t.secs, t.frame);
        codes.push_back(text);
    }
    ltc_decoder_free(decoder);
    return codes;
}

// Plays the fake output for a number of 10 ms periods while the generator keeps it fed.
std::vector<float> playLtc(KXTest::ScopedAudioDevices& audio, const std::string& device, int periods)
{
    bool fed = false;
    // 480 samples at 48 kHz are one period of 10 ms, so 60 periods play 600 ms.
    const std::vector<float> played = audio.playFed(0, audio.list().outputDevice(device), periods, 480, &fed);
    EXPECT_TRUE(fed);
    return played;
}

TEST_F(TimeCodeControllerTest, EachLtcRunBeginsAtTheTransportPosition)
{
    // One channel, because ltcCodes() takes the samples as a single track and does not separate
    // channels.
    KXTest::ScopedAudioDevices audio({KXTest::ScopedAudioDevices::output("Out", 1)});
    settings.setValue("timeCode/sendLTC", true);
    settings.setValue("timeCode/ltcOutDevice", "Out [Fake]");
    attach();
    ASSERT_NE(controller->ltcGenerator(), nullptr);
    // Never located: the first run still sends the transport's code, 10:00:00:01 onward.
    transport.start();
    std::vector<std::string> codes = ltcCodes(playLtc(audio, "Out [Fake]", 60));
    transport.stopAndNotify();
    ASSERT_GE(codes.size(), 5u);
    // The first code found need not be the first one sent, since a decoder must find a sync word
    // before it can read. The checks therefore allow a start up to frame 3.
    EXPECT_EQ(codes[0].substr(0, 9), "10:00:00:") << codes[0];
    EXPECT_LE(codes[0], "10:00:00:03");

    // Played on after a stop without a locate: from where the transport stands, not from where
    // the generator's code was left.
    audio.backend().takeOutputFloats(0);
    transport.start();
    // The transport's time has not moved, so it still stands at the start of the show. The first
    // run took the generator about 15 frames on, and a run continued from there would fail the
    // limit of frame 3.
    codes = ltcCodes(playLtc(audio, "Out [Fake]", 60));
    transport.stopAndNotify();
    ASSERT_GE(codes.size(), 5u);
    EXPECT_LE(codes[0], "10:00:00:03") << codes[0];
    // Ends the generator's thread while the fake device list still exists.
    controller.reset();
}

TEST_F(TimeCodeControllerTest, TheDefaultLtcDevicesAreNotReopenedBySettingsThatDoNotConcernThem)
{
    KXTest::ScopedAudioDevices audio(
        {KXTest::ScopedAudioDevices::output("Out", 1), KXTest::ScopedAudioDevices::input("In", 1)});
    // The numbers are positions in the list given above: 0 is the output, 1 the input.
    audio.backend().setDefaultOutputDevice(0);
    audio.backend().setDefaultInputDevice(1);
    settings.setValue("timeCode/sendLTC", true);
    settings.setValue("timeCode/ltcOutDevice", "default");
    settings.setValue("timeCode/ltcInDevice", "default");
    settings.setValue("timeCode/source", 2);
    attach();
    transport.start();
    ASSERT_TRUE(controller->ltcGenerator()->isSending());
    ASSERT_TRUE(controller->ltcReader()->isReading());
    ASSERT_EQ(audio.backend().openedStreams().size(), 2u);
    // Neither this setting nor the next concerns LTC. "default" names no fixed device, so
    // comparing it with the name of the open device would wrongly look like a change.
    controller->setSendMTC(true);
    controller->setMtcInDevice("MTC In");
    EXPECT_EQ(audio.backend().openedStreams().size(), 2u);
    EXPECT_TRUE(controller->ltcGenerator()->isSending());
    EXPECT_TRUE(controller->ltcReader()->isReading());
    transport.stopAndNotify();
    controller.reset(); // its threads end before the device list goes
}

// --- Where LTC goes ------------------------------------------------------------------------------

using Problem = TimeCodeController::LtcOutputProblem;

struct LtcOutputCase
{
    const char* name;
    KX::FakeAudioBackend::Device device; // the one output, "Out [Fake]"
    bool isDefault;                      // the system's default output
    // What the settings hold: a device name, "default", or nothing, which is treated like
    // "default".
    const char* stored;
    bool playing; // found at the generator's start rather than while the transport stands
    Problem problem;
    // The device the choice leads to, as reported to the user: the default device's real name, or
    // nothing when there is no default.
    const char* target;
    // Rows that do not set it have the playback on another device than the one tested.
    const char* playback = "Elsewhere [Fake]"; // the audio playback's device
};

KX::FakeAudioBackend::Device refusing(bool openFails, bool startFails, bool formatRefused)
{
    KX::FakeAudioBackend::Device d = KXTest::ScopedAudioDevices::output("Out", 1);
    d.openFails = openFails;
    d.startFails = startFails;
    // Both sample formats are turned off together, so that falling back from one to the other
    // cannot hide the refusal.
    d.floatSupported = d.int16Supported = !formatRefused;
    return d;
}

// While the transport stands the output is looked at but not opened. A missing device or a refused
// format shows up then, but a stream that fails to open or start is found at the start of play, so
// those rows have `playing` set. In the last row the empty choice and the playback's "default"
// lead to the same device.
const LtcOutputCase ltcOutputCases[] = {
    {"a name not in the list", refusing(false, false, false), true, "Nowhere", false, Problem::DeviceMissing,
     "Nowhere"},
    {"a name not in the list, at the start", refusing(false, false, false), true, "Nowhere", true,
     Problem::DeviceMissing, "Nowhere"},
    {"default without a default device", refusing(false, false, false), false, "default", false,
     Problem::DeviceMissing, ""},
    {"no choice without a default device", refusing(false, false, false), false, "", true, Problem::DeviceMissing,
     ""},
    {"no choice takes the default device", refusing(false, false, false), true, "", true, Problem::None,
     "Out [Fake]"},
    {"no choice is checked on the default device", refusing(false, false, true), true, "", false,
     Problem::DeviceRefused, "Out [Fake]"},
    {"a device refusing the stream's format", refusing(false, false, true), false, "Out [Fake]", false,
     Problem::DeviceRefused, "Out [Fake]"},
    {"a device whose stream does not open", refusing(true, false, false), false, "Out [Fake]", true,
     Problem::DeviceRefused, "Out [Fake]"},
    {"a device whose stream does not start", refusing(false, true, false), false, "Out [Fake]", true,
     Problem::DeviceRefused, "Out [Fake]"},
    {"a device that opens", refusing(false, false, false), false, "Out [Fake]", true, Problem::None, "Out [Fake]"},
    {"the playback's device", refusing(false, false, false), false, "Out [Fake]", false, Problem::DeviceIsPlayback,
     "Out [Fake]", "Out [Fake]"},
    {"the default device that plays the sound", refusing(false, false, false), true, "", true,
     Problem::DeviceIsPlayback, "Out [Fake]", "default"},
};

class TimeCodeControllerLtcOutput : public TimeCodeControllerTest, public testing::WithParamInterface<LtcOutputCase>
{
};

TEST_P(TimeCodeControllerLtcOutput, SaysWhyNoLtcGoesOut)
{
    const LtcOutputCase& c = GetParam();
    KXTest::ScopedAudioDevices audio({c.device});
    if (c.isDefault)
        audio.backend().setDefaultOutputDevice(0);
    settings.setValue("timeCode/ltcOutDevice", c.stored);
    attach();
    // Told before LTC is turned on, so that the first look at the output already knows which
    // device the playback has.
    controller->setPlaybackDevice(c.playback);
    if (c.playing)
        transport.start();
    // Counting begins after the setup, so that a change seen is one caused by turning LTC on.
    int changes = 0;
    QObject::connect(controller.get(), &TimeCodeController::tcChanged, [&changes] { ++changes; });
    controller->setSendLTC(true);
    EXPECT_EQ(controller->ltcOutputProblem(), c.problem);
    // The target is reported even when there is a problem, so that a message can name the device
    // concerned.
    EXPECT_EQ(controller->ltcOutputTarget(), c.target);
    EXPECT_GE(changes, 1);
    if (c.playing)
        EXPECT_EQ(controller->ltcGenerator()->isSending(), c.problem == Problem::None);
    // Turned off, nothing is amiss.
    controller->setSendLTC(false);
    EXPECT_EQ(controller->ltcOutputProblem(), Problem::None);
    transport.stopAndNotify();
    controller.reset(); // its threads end before the device list goes
}

INSTANTIATE_TEST_SUITE_P(Devices, TimeCodeControllerLtcOutput, testing::ValuesIn(ltcOutputCases),
                         [](const testing::TestParamInfo<LtcOutputCase>& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // everything else is dropped: "a device that opens" becomes
                             // "adevicethatopens". The names of the rows must still differ after
                             // that.
                             std::string name;
                             // The cast in the loop is needed because isalnum() is undefined for
                             // negative values, which a plain char can have.
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

// The playback's device chosen for LTC while the transport stands: refused while the playback
// holds it, usable again once it lets it go and the output is looked at again.
TEST_F(TimeCodeControllerTest, ADeviceInUseIsRefusedUntilItIsFree)
{
    KXTest::ScopedAudioDevices audio({KXTest::ScopedAudioDevices::output("Out", 2)});
    KX::AudioDevice* playback = audio.list().outputDevice("Out [Fake]");
    int32_t channels = 2;
    // Opens the device directly, in the place of the playback. The controller is never told of a
    // playback device here, so the problem it reports is a refusal and not DeviceIsPlayback.
    ASSERT_TRUE(playback->open(&channels, 441, 44100));
    settings.setValue("timeCode/ltcOutDevice", "Out [Fake]");
    attach();
    controller->setSendLTC(true);
    EXPECT_EQ(controller->ltcOutputProblem(), Problem::DeviceRefused);
    EXPECT_EQ(audio.backend().openedStreams().size(), 1u) << "looking opens nothing";

    // A setting that does not concern the output does not look again.
    playback->close();
    controller->setSendMTC(true);
    // The problem found earlier is kept, not worked out at each call, so it stays although the
    // device is free by now.
    EXPECT_EQ(controller->ltcOutputProblem(), Problem::DeviceRefused);
    // Asks for a fresh look, which is how a change outside the controller gets noticed while the
    // transport stands.
    controller->checkLtcOutput();
    EXPECT_EQ(controller->ltcOutputProblem(), Problem::None);
    transport.start();
    EXPECT_TRUE(controller->ltcGenerator()->isSending());
    EXPECT_EQ(controller->ltcOutputProblem(), Problem::None);
    transport.stopAndNotify();
    controller.reset();
}

// The playback moved to another device: LTC may have the one it left.
TEST_F(TimeCodeControllerTest, LtcTakesThePlaybacksDeviceOnceThePlaybackLeavesIt)
{
    KXTest::ScopedAudioDevices audio(
        {KXTest::ScopedAudioDevices::output("Out", 1), KXTest::ScopedAudioDevices::output("Speakers", 2)});
    settings.setValue("timeCode/sendLTC", true);
    settings.setValue("timeCode/ltcOutDevice", "Out [Fake]");
    attach();
    controller->setPlaybackDevice("Out [Fake]");
    // Play begins with LTC blocked, so the generator exists but has no output.
    transport.start();
    EXPECT_EQ(controller->ltcOutputProblem(), Problem::DeviceIsPlayback);
    EXPECT_FALSE(controller->ltcGenerator()->isSending());
    // This call alone makes the controller look again. As the transport is already playing, LTC
    // starts at once, without a new start or a call to checkLtcOutput().
    controller->setPlaybackDevice("Speakers [Fake]");
    EXPECT_EQ(controller->ltcOutputProblem(), Problem::None);
    EXPECT_TRUE(controller->ltcGenerator()->isSending());
    transport.stopAndNotify();
    controller.reset();
}

} // namespace

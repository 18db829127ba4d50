/*
 * Drives a Transport against a clock whose time moves when a test advances it, and checks what it
 * keeps in step: the clock, the marks of six actions, two labels and the calls to the window.
 * Commands arrive through triggered actions, direct calls or listener calls from the clock. Play,
 * stop and pause write the marks at once, while a change made on the clock itself queues the
 * refresh, so those tests call settle() first. A display tick, updateTimerTimeout, lets the clock
 * act on the end of its range and then updates label and window; the tests call it by hand.
 */
#include "app/timeline/transport/transport.h"

#include "app/timeline/transport/clickablelabel.h"
#include "app/timeline/transport/timecodestatus.h"
#include "app/timeline/transport/transporthost.h"
#include "engine/output/playback/transportclock.h"
#include "tests/app/timeline/support/guienvironment.h"
#include "tests/support/faketimesource.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QShortcut>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using TimeLine::Transport;

// One second in the clock's unit, the microsecond.
constexpr int64_t s = 1000000;

// Records what the transport asked of the window, in order.
class RecordingHost : public TimeLine::TransportHost
{
  public:
    void clearCurrentItem() override { calls.push_back("clearCurrentItem"); }
    void editClearSelection() override { calls.push_back("editClearSelection"); }
    // The position is kept as well as the call, so a test can check where the playhead was sent
    // and not just that it moved.
    void movePlayhead(int64_t p) override
    {
        calls.push_back("movePlayhead");
        playheads.push_back(p);
    }
    void playheadChanged(int64_t) override { calls.push_back("playheadChanged"); }
    void repaintScene() override { calls.push_back("repaintScene"); }

    std::vector<std::string> calls;
    std::vector<int64_t> playheads;
};

// Hands out whatever text the test last put in it, so the label can be checked without a timecode
// controller.
class FixedStatus : public TimeLine::TimeCodeStatus
{
  public:
    std::string statusText() override { return text; }
    std::string text;
};

// Runs the queued refresh. The second round picks up events that handlers posted during the first.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// A transport wired as the window wires it: the clock's listener, the six actions, the labels.
class TransportTest : public ::testing::Test
{
  protected:
    // The transport is declared after the clock, host, status and window it works with, so it is
    // built after them and destroyed before them. The tests also rely on the clock's initial
    // length of 10 s.
    TransportTest() : clock(&time), transport(&clock, &host, &status)
    {
        // The window owns the actions and deletes them, so the fixture keeps plain pointers. The
        // order here, in setActions and in marks() is the same.
        for (auto* a : {&play, &playSelection, &loop, &stop, &pause, &record})
            *a = new QAction(&window);
        transport.setActions({play, playSelection, loop, stop, pause, record});
        positionLabel = new TimeLine::ClickableLabel(&window);
        timeCodeLabel = new TimeLine::ClickableLabel(&window);
        transport.setLabels(positionLabel, timeCodeLabel);
        clock.addListener(&transport);
    }

    // Moves the clock directly, without going through the transport's own mp3search.
    void seek(int64_t t) { clock.setPosition(&t); }
    void setLoopRange(int64_t from, int64_t to)
    {
        clock.setLoopStart(&from);
        clock.setLoopEnd(&to);
    }
    // One digit per action in the order play, selection, loop, stop, pause, record, with 1 for
    // checked. Playing while held reads "100010".
    std::string marks() const
    {
        std::string out;
        for (QAction* a : {play, playSelection, loop, stop, pause, record})
            out += a->isChecked() ? '1' : '0';
        return out;
    }

    // The source starts at 1000 s while positions start at 0, so raw source time taken for a
    // position would show up.
    KXTest::FakeTimeSource time{1000 * s};
    KX::TransportClock clock;
    RecordingHost host;
    FixedStatus status;
    QWidget window;
    Transport transport;
    QAction *play, *playSelection, *loop, *stop, *pause, *record;
    TimeLine::ClickableLabel* positionLabel;
    TimeLine::ClickableLabel* timeCodeLabel;
};

TEST(TransportLifetime, EitherTheClockOrTheTransportMayGoFirst)
{
    KXTest::FakeTimeSource time;
    RecordingHost host;
    {
        auto clock = std::make_unique<KX::TransportClock>(&time);
        Transport transport(clock.get(), &host, nullptr);
        clock->addListener(&transport);
        // The clock goes while the transport is still registered with it. The four calls that
        // follow must notice this and do nothing, not even call the host.
        clock.reset();
        transport.transportPlay();
        transport.mp3search(TCTime(1 * s));
        transport.updateTimerTimeout();
        transport.updateTransportActions();
        EXPECT_TRUE(host.calls.empty());
    }
    KX::TransportClock clock(&time);
    {
        Transport transport(&clock, &host, nullptr);
        // The transport is destroyed at the end of this block without a removeListener call, so
        // its destructor has to end the registration.
        clock.addListener(&transport);
    }
    // The clock no longer calls the deleted transport.
    clock.start();
    int64_t t = 2 * s;
    clock.setPosition(&t);
    clock.stopAndNotify();
    EXPECT_TRUE(host.calls.empty());
}

TEST(TransportText, PositionAndRemainingTime)
{
    struct Case
    {
        int64_t position, remaining;
        bool remainingShown;
        const char* text;
    };
    // 83456789 microseconds are 1 min 23.456789 s, shown as 0:01:23.456. The sign and the tens of
    // hours have columns of their own, so the text keeps its length. With remainingShown set the
    // first number is ignored: position 3 s with 7 s remaining shows 7 s.
    const Case cases[] = {
        {0, 10 * s, false, "Pos   0:00:00.000"},     {83456789, 0, false, "Pos   0:01:23.456"},
        {999, 0, false, "Pos   0:00:00.000"}, // microseconds are cut, not rounded
        {3599999999, 0, false, "Pos   0:59:59.999"}, {3600 * s, 0, false, "Pos   1:00:00.000"},
        {36000 * s, 0, false, "Pos  10:00:00.000"},  {-2500000, 0, false, "Pos - 0:00:02.500"},
        {0, -1500000, true, "Rem - 0:00:01.500"},    {3 * s, 7 * s, true, "Rem   0:00:07.000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Transport::positionText(c.position, c.remaining, c.remainingShown).toStdString(), c.text)
            << c.position << " " << c.remaining;
}

TEST_F(TransportTest, CheckMarksFollowTheClock)
{
    struct Case
    {
        bool playing, range, held, loopFlag;
        const char* marks; // play, selection, loop, stop, pause, record
    };
    // A running clock marks play or selection, depending on whether the loop range is on; a
    // stopped one marks stop even with the range on, as in the last row. The pause and loop marks
    // are independent of these and appear beside them.
    const Case cases[] = {
        {false, false, false, false, "000100"}, {false, false, true, false, "000110"},
        {true, false, false, false, "100000"},  {true, true, false, false, "010000"},
        {true, false, true, false, "100010"},   {true, true, true, true, "011010"},
        {false, true, false, true, "001100"},
    };
    for (const Case& c : cases) {
        // Stopping and releasing the clock first gives each row the same start, whatever the row
        // before left behind.
        clock.stopAndNotify();
        clock.setHold(false);
        clock.setLoop(c.loopFlag);
        clock.setLoopRangeEnabled(c.range);
        if (c.playing)
            clock.start();
        clock.setHold(c.held);
        // The changes above have only queued a refresh; this direct call writes the marks without
        // running the event loop.
        transport.updateTransportActions();
        EXPECT_EQ(marks(), c.marks) << c.playing << c.range << c.held << c.loopFlag;
        // The guard must be down again after the refresh, or later commands would be ignored.
        EXPECT_FALSE(transport.transportGuard());
        // Writing the pause mark ran transportPause, which the guard stopped.
        EXPECT_EQ(clock.held(), c.held);
    }
}

TEST_F(TransportTest, PlayStartsAtZeroWithTheLoopRangeOff)
{
    setLoopRange(2 * s, 5 * s);
    seek(3 * s);
    // Puts the transport into selection play, so the test can show that plain play leaves that
    // mode and does not keep the position of 3 s.
    transport.transportPlayLoop();
    EXPECT_EQ(marks(), "010000");
    host.calls.clear();

    play->trigger();
    EXPECT_EQ(clock.position(), 0);
    EXPECT_FALSE(clock.loopRangeEnabled());
    EXPECT_EQ(clock.state(), KX::TransportClock::Playing);
    EXPECT_EQ(marks(), "100000");
    ASSERT_FALSE(host.calls.empty());
    // The current item is cleared before the window hears of the new position.
    EXPECT_EQ(host.calls.front(), "clearCurrentItem");
    EXPECT_TRUE(transport.updateTimer().isActive());
    EXPECT_EQ(transport.updateTimer().interval(), 10);
}

TEST_F(TransportTest, PlaySelectionStartPosition)
{
    struct Case
    {
        int64_t playhead, expected;
    };
    // The range runs from 2 s up to but not including 5 s. A playhead inside it stays, so 3 s and
    // 2 s are kept; 5 s already counts as outside and goes back to 2 s, as do positions before the
    // start.
    const Case cases[] = {
        {3 * s, 3 * s}, {2 * s, 2 * s}, {5 * s, 2 * s}, {6 * s, 2 * s}, {1 * s, 2 * s}, {-1 * s, 2 * s},
    };
    for (const Case& c : cases) {
        clock.stopAndNotify();
        // The range is switched off again so that each round shows the action switching it on.
        clock.setLoopRangeEnabled(false);
        setLoopRange(2 * s, 5 * s);
        seek(c.playhead);
        playSelection->trigger();
        EXPECT_EQ(clock.position(), c.expected) << c.playhead;
        EXPECT_TRUE(clock.loopRangeEnabled());
        EXPECT_EQ(marks(), "010000") << c.playhead;
    }
}

TEST_F(TransportTest, PlayWhileHeldStaysHeldUntilPauseIsReleased)
{
    seek(4 * s);
    pause->trigger();
    EXPECT_TRUE(clock.held());
    EXPECT_EQ(marks(), "000110");

    play->trigger();
    EXPECT_EQ(clock.position(), 0);
    EXPECT_TRUE(clock.held());
    EXPECT_EQ(marks(), "100010");
    // Time that passes during the hold does not count, now or later: after the release the
    // position starts from 0 and reaches 2 s, not 4 s.
    time.advance(2 * s);
    EXPECT_EQ(clock.position(), 0);

    pause->trigger(); // unchecks
    EXPECT_FALSE(clock.held());
    EXPECT_EQ(marks(), "100000");
    time.advance(2 * s);
    EXPECT_EQ(clock.position(), 2 * s);
}

TEST_F(TransportTest, StopKeepsTheHoldAndClearsTheSelectionFirst)
{
    play->trigger();
    pause->trigger();
    // Drops the calls made by play and pause, so that the first entry below comes from stop.
    host.calls.clear();
    stop->trigger();
    EXPECT_EQ(clock.state(), KX::TransportClock::Stopped);
    // Stop and pause are separate states: the clock is stopped and still held, and both marks
    // show.
    EXPECT_TRUE(clock.held());
    EXPECT_EQ(marks(), "000110");
    ASSERT_FALSE(host.calls.empty());
    EXPECT_EQ(host.calls.front(), "editClearSelection");
    EXPECT_FALSE(transport.updateTimer().isActive());
}

TEST_F(TransportTest, StopWhileStoppedLeavesThePosition)
{
    // Stopping a clock that is not running must not rewind it to 0.
    seek(7 * s);
    stop->trigger();
    EXPECT_EQ(clock.position(), 7 * s);
    EXPECT_TRUE(stop->isChecked());
}

TEST_F(TransportTest, ReachingTheEndStopsWithoutLoop)
{
    play->trigger();
    // This is 2 s past the length of 10 s. The tick makes the clock stop, and the position shown
    // is the end itself, not 12 s.
    time.advance(12 * s);
    transport.updateTimerTimeout();
    EXPECT_EQ(clock.state(), KX::TransportClock::Stopped);
    EXPECT_FALSE(transport.updateTimer().isActive());
    // The refresh is queued: the marks follow once the event loop runs.
    EXPECT_TRUE(play->isChecked());
    settle();
    EXPECT_EQ(marks(), "000100");
    EXPECT_EQ(positionLabel->text().toStdString(), "Pos   0:00:10.000");
}

TEST_F(TransportTest, ReachingTheEndWithLoopJumpsBack)
{
    struct Case
    {
        bool selection;
        int64_t afterEnd;
    };
    // Without the selection the jump goes to 0, with it to the loop start at 2 s.
    for (const Case c : {Case{false, 0}, Case{true, 2 * s}}) {
        clock.stopAndNotify();
        setLoopRange(2 * s, 5 * s);
        // The mark stays set from one round to the next, and a second trigger would switch the
        // loop off.
        if (!loop->isChecked())
            loop->trigger();
        EXPECT_TRUE(clock.loop());
        if (c.selection) {
            seek(3 * s);
            playSelection->trigger();
            // From 3 s this reaches 5000001, one microsecond past the loop end.
            time.advance(2 * s + 1);
        } else {
            play->trigger();
            // One microsecond past the length of 10 s.
            time.advance(10 * s + 1);
        }
        transport.updateTimerTimeout();
        EXPECT_EQ(clock.state(), KX::TransportClock::Playing);
        EXPECT_EQ(clock.position(), c.afterEnd) << c.selection;
        EXPECT_EQ(host.playheads.back(), c.afterEnd);
    }
}

TEST_F(TransportTest, LoopFollowsItsMarkWithoutRefresh)
{
    // The clock's loop flag is taken from the checked state of the action, so the second trigger
    // clears it again.
    loop->trigger();
    EXPECT_TRUE(clock.loop());
    EXPECT_EQ(marks(), "001000"); // no refresh: stop stays as it was
    loop->trigger();
    EXPECT_FALSE(clock.loop());
}

TEST_F(TransportTest, DisplayTickOrder)
{
    // A seek on a stopped clock runs one display tick by itself. The window moves the playhead
    // first and repaints last, so the picture is drawn with the new position.
    transport.mp3search(TCTime(3 * s));
    const std::vector<std::string> expected = {"movePlayhead", "playheadChanged", "repaintScene"};
    EXPECT_EQ(host.calls, expected);
    EXPECT_EQ(host.playheads, std::vector<int64_t>{3 * s});
    EXPECT_EQ(positionLabel->text().toStdString(), "Pos   0:00:03.000");
}

TEST_F(TransportTest, TheTickShowsOnlyAChangedPositionOrLength)
{
    // The display shows what a tick found; the next ticks show it again only when it changed.
    struct Case
    {
        const char* what;
        std::function<void()> step;
        bool shown;
    };
    // The steps build on each other: the third holds the clock and the last releases it. A new
    // length is shown even during the hold, and so is a seek to the same position, while time
    // passing during the hold changes nothing to show.
    const Case cases[] = {
        {"playing, time passes", [this] { time.advance(s); }, true},
        {"playing, no time passed", [] {}, false},
        {"held, time passes", [this] { pause->trigger(); time.advance(s); }, false},
        {"held, the length changes", [this] { int64_t l = 20 * s; clock.setLength(&l); }, true},
        {"held, a seek to where it stands", [this] { seek(clock.position()); }, true},
        {"released, time passes", [this] { pause->trigger(); time.advance(s); }, true},
    };
    play->trigger();
    // Brings the display up to date first, so the rows measure their own step and not the start of
    // play.
    transport.updateTimerTimeout();
    const std::vector<std::string> tick = {"movePlayhead", "playheadChanged", "repaintScene"};
    for (const Case& c : cases) {
        host.calls.clear();
        c.step();
        transport.updateTimerTimeout();
        EXPECT_EQ(host.calls, c.shown ? tick : std::vector<std::string>()) << c.what;
    }
    // One second from the first step and one from the last; the second that passed during the hold
    // is missing.
    EXPECT_EQ(positionLabel->text().toStdString(), "Pos   0:00:02.000");
}

TEST_F(TransportTest, SeekBeyondTheLengthWhileStopped)
{
    // A stopped clock accepts a position past its length of 10 s unchanged. The remaining time is
    // then negative, 10 - 12 = -2 s.
    transport.mp3search(TCTime(12 * s));
    EXPECT_EQ(clock.position(), 12 * s);
    EXPECT_EQ(positionLabel->text().toStdString(), "Pos   0:00:12.000");
    // Emits the label's signal as a press would; each click switches between position and
    // remaining time and rewrites the text at once.
    positionLabel->clicked();
    EXPECT_TRUE(transport.showRemainingTime());
    EXPECT_EQ(positionLabel->text().toStdString(), "Rem - 0:00:02.000");
    positionLabel->clicked();
    EXPECT_EQ(positionLabel->text().toStdString(), "Pos   0:00:12.000");

    play->trigger();
    EXPECT_EQ(clock.position(), 0);
}

TEST_F(TransportTest, RemainingTimeOfExtremeSeeksSaturates)
{
    constexpr int64_t lowest = std::numeric_limits<int64_t>::min();
    constexpr int64_t highest = std::numeric_limits<int64_t>::max();
    struct Case
    {
        int64_t length, position, remaining;
    };
    // The remaining time is length minus position. 10 s minus the lowest value passes the top of
    // the range, and -1 s minus the highest passes the bottom, so both stop at the limit; the
    // third difference fits and is exact.
    const Case cases[] = {
        {10 * s, lowest, highest},
        {-1 * s, highest, lowest},
        {10 * s, highest, 10 * s - highest},
    };
    positionLabel->clicked();
    ASSERT_TRUE(transport.showRemainingTime());
    for (const Case& c : cases) {
        clock.setLength(&c.length);
        transport.mp3search(TCTime(c.position));
        EXPECT_EQ(positionLabel->text().toStdString(), "Rem " + KX::TCTime::toString(c.remaining))
            << c.position;
        // The remaining time is what saturates; the playhead still gets the position as it was
        // asked for.
        EXPECT_EQ(host.playheads.back(), c.position);
    }
}

TEST_F(TransportTest, SeekWhileTheMarksAreWrittenIsIgnored)
{
    seek(1 * s);
    // Writing the play mark emits toggled, so this seek arrives in the middle of the refresh,
    // while the guard is up. Let through, it would move the clock to 7 s.
    QObject::connect(play, &QAction::toggled, [&] { transport.mp3search(TCTime(7 * s)); });
    clock.start();
    transport.updateTransportActions();
    EXPECT_TRUE(play->isChecked());
    EXPECT_EQ(clock.position(), 1 * s);
}

TEST_F(TransportTest, RecordOnlyTogglesItsOwnMark)
{
    // Recording has no effect on the clock, and neither a refresh nor play and stop may reset its
    // mark.
    record->trigger();
    EXPECT_TRUE(record->isChecked());
    transport.updateTransportActions();
    play->trigger();
    stop->trigger();
    EXPECT_TRUE(record->isChecked());
    EXPECT_EQ(clock.state(), KX::TransportClock::Stopped);
}

TEST_F(TransportTest, ListenerCallsQueueTheRefresh)
{
    // Someone else (the timecode chase, the remote) starts and holds the clock.
    clock.start();
    // The timer starts within the listener call, but the marks wait for the event loop and are
    // still all clear.
    EXPECT_TRUE(transport.updateTimer().isActive());
    EXPECT_EQ(marks(), "000000");
    settle();
    EXPECT_EQ(marks(), "100000");
    clock.setHold(true);
    settle();
    EXPECT_EQ(marks(), "100010");
    // Two changes before one settle(): the marks show the state the clock ended in.
    clock.setHold(false);
    clock.stopAndNotify();
    settle();
    EXPECT_EQ(marks(), "000100");
    EXPECT_EQ(transport.reservedQuery(), 0);
}

TEST_F(TransportTest, TimeCodeLabelShowsTheStatus)
{
    status.text = "TCR 01:02:03:04";
    transport.updateTcLabel();
    EXPECT_EQ(timeCodeLabel->text().toStdString(), "TCR 01:02:03:04");
    status.text.clear();
    transport.updateTcLabel();
    EXPECT_TRUE(timeCodeLabel->text().isEmpty());
}

TEST_F(TransportTest, WindowShortcuts)
{
    transport.installShortcuts(&window);
    // Finds the first shortcut of the window with this key, or null if there is none, which is why
    // the results are asserted before use.
    auto find = [&](int key) -> QShortcut* {
        for (QShortcut* sc : window.findChildren<QShortcut*>())
            if (sc->key() == QKeySequence(key))
                return sc;
        return nullptr;
    };
    // F9 belongs to the controller's laser enable alone: a second binding would silence both.
    EXPECT_FALSE(find(Qt::Key_F9));
    QShortcut* f10 = find(Qt::Key_F10);
    QShortcut* f11 = find(Qt::Key_F11);
    ASSERT_TRUE(f10 && f11);
    EXPECT_EQ(f11->context(), Qt::WindowShortcut);

    play->trigger();
    // F11 toggles the pause mark, and the mark holds or releases the clock.
    emit f11->activated();
    EXPECT_TRUE(clock.held());
    EXPECT_EQ(marks(), "100010");
    emit f11->activated();
    EXPECT_FALSE(clock.held());
    EXPECT_EQ(marks(), "100000");
    emit f10->activated();
    EXPECT_EQ(clock.state(), KX::TransportClock::Playing);
}

TEST(TransportShortcuts, F11HoldsTheClockWithoutAPauseAction)
{
    KXTest::FakeTimeSource time;
    KX::TransportClock clock(&time);
    QWidget window;
    // No actions are set and there is no host or status, so F11 has no pause mark to toggle and
    // must hold the clock directly.
    Transport transport(&clock, nullptr, nullptr);
    clock.addListener(&transport);
    transport.installShortcuts(&window);
    for (QShortcut* sc : window.findChildren<QShortcut*>())
        if (sc->key() == QKeySequence(Qt::Key_F11))
            emit sc->activated();
    EXPECT_TRUE(clock.held());
}

TEST_F(TransportTest, ATickThatRelocatesTheClockReturns)
{
    // The clock's end handling seeks, and the seek calls the tick back from inside the clock.
    struct Case
    {
        const char* what;
        int64_t loopStart, loopEnd;
        bool loopFlag;
        double speed;
        int64_t seekWhilePlaying; // -1: none
        bool playing;
        int64_t position;
    };
    // In an empty or inverted range the start is already at or past the end, so the first tick
    // jumps to the start with the loop on and stops there with it off. Played backward, a position
    // at or past the loop end is set to that end, 9 s becoming 5 s, and the clock plays on with or
    // without the loop.
    const Case cases[] = {
        {"empty loop range, loop", 3 * s, 3 * s, true, 1.0, -1, true, 3 * s},
        {"empty loop range, no loop", 3 * s, 3 * s, false, 1.0, -1, false, 3 * s},
        {"inverted loop range, loop", 5 * s, 2 * s, true, 1.0, -1, true, 5 * s},
        {"backward, at the loop end", 2 * s, 5 * s, true, -1.0, 5 * s, true, 5 * s},
        {"backward, past the loop end", 2 * s, 5 * s, false, -0.5, 9 * s, true, 5 * s},
    };
    for (const Case& c : cases) {
        clock.stopAndNotify();
        // The row before may have left a negative speed, so each row sets up its range at normal
        // speed first.
        clock.setSpeed(1.0);
        setLoopRange(c.loopStart, c.loopEnd);
        if (loop->isChecked() != c.loopFlag)
            loop->trigger();
        seek(c.loopStart);
        clock.setSpeed(c.speed);
        playSelection->trigger();
        // The seek runs a tick of its own, so the call below is a second one; it must find the
        // position settled and leave it there.
        if (c.seekWhilePlaying >= 0)
            transport.mp3search(TCTime(c.seekWhilePlaying));
        transport.updateTimerTimeout();
        EXPECT_EQ(clock.state() == KX::TransportClock::Playing, c.playing) << c.what;
        EXPECT_EQ(clock.position(), c.position) << c.what;
        EXPECT_EQ(positionLabel->text(), Transport::positionText(c.position, 10 * s - c.position, false))
            << c.what;
        EXPECT_EQ(host.playheads.back(), c.position) << c.what;
    }
}

TEST_F(TransportTest, StatusBarScreenshot)
{
    QWidget bar;
    bar.setStyleSheet(QStringLiteral("background: #202020;"));
    auto* layout = new QHBoxLayout(&bar);
    // The labels have no parent until the layout below gives them to the bar, which then owns
    // them.
    auto* pos = new TimeLine::ClickableLabel;
    auto* tc = new TimeLine::ClickableLabel;
    Transport::styleStatusLabel(pos, Transport::widestPositionText());
    Transport::styleStatusLabel(tc, Transport::widestTimeCodeText());
    layout->addWidget(pos);
    layout->addWidget(tc);
    layout->addStretch();
    // From here on the transport writes to these labels instead of the fixture's.
    transport.setLabels(pos, tc);
    status.text = "TC* 00:01:23:12";
    transport.updateTcLabel();
    transport.mp3search(TCTime(83456789));
    bar.resize(360, 30);

    EXPECT_EQ(pos->text().toStdString(), "Pos   0:01:23.456");
    // The width comes from the widest text plus 9 pixels, not from the text shown, so the label
    // does not shift as digits change.
    EXPECT_EQ(pos->width(), QFontMetrics(pos->font()).horizontalAdvance(Transport::widestPositionText()) + 9);
    EXPECT_EQ(pos->font().pointSize(), 14);
    EXPECT_TRUE(pos->font().styleStrategy() & QFont::PreferAntialias);
    const QImage image = bar.grab().toImage();
    EXPECT_TRUE(KXTimelineGuiTest::saveScreenshot(image, QStringLiteral("position-display")));
    // Some text in the label's colour (#BA0900) was drawn.
    bool red = false;
    for (int y = 0; y < image.height() && !red; ++y)
        for (int x = 0; x < pos->width() && !red; ++x) {
            // Scans the label's own columns and stops at the first match. The text colour has red
            // 186, green 9 and blue 0 and passes; the background has 32 in all three and fails on
            // red. The limits are loose because smoothed edges mix the two.
            const QColor c = image.pixelColor(pos->x() + x, y);
            red = c.red() > 120 && c.green() < 60 && c.blue() < 60;
        }
    EXPECT_TRUE(red);

    pos->clicked();
    transport.mp3search(TCTime(4 * s));
    // The length of 10 s minus the position of 4 s.
    EXPECT_EQ(pos->text().toStdString(), "Rem   0:00:06.000");
    EXPECT_TRUE(
        KXTimelineGuiTest::saveScreenshot(bar.grab().toImage(), QStringLiteral("position-display-remaining")));
}

} // namespace

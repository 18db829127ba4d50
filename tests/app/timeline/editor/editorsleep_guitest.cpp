// The timeline editor before system sleep and after wake, and its OSC remote on the act it shows.

#include "tests/app/timeline/editor/support/editorfixture.h"
#include "tests/app/timeline/support/guienvironment.h"

#include "app/io/timelineosc.h"
#include "app/timeline/transport/transport.h"
#include "engine/output/playback/transportclock.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

using namespace KXEditorTest;
// Drives the editor's transport through its actions, the suspend and resume calls and OSC messages
// handed straight to the remote, then reads the result from the transport clock and the checked
// actions. Time is in microseconds and moves by hand through tick(), and settle() lets queued work
// finish before state is read.
constexpr int64_t s = 1000000;

class EditorSleepTest : public ::testing::Test, public EditorFixture
{
  public:
    QAction* action(const char* name) const { return window->findChild<QAction*>(QLatin1String(name)); }
    void settle() const
    {
        // The second pass picks up events that handlers in the first one left queued.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    void tick(int64_t us)
    {
        // Time must move before the timeout handler is called, since the handler is what brings
        // the transport up to the new time.
        services->time.advance(us);
        window->transport()->updateTimerTimeout();
        settle();
    }
};

TEST_F(EditorSleepTest, SleepStopsAPlayingTransportAndWakePlaysOnFromThere)
{
    ASSERT_TRUE(demoWritten);
    window->loadFile(demoFile);
    KX::TransportClock& clock = *window->clock();
    action("actionPlay")->trigger();
    settle();
    tick(2 * s);
    ASSERT_TRUE(clock.isRunning());

    window->suspendOutput();
    settle();
    EXPECT_EQ(clock.state(), KX::TransportClock::Stopped);
    EXPECT_TRUE(action("actionStop")->isChecked());
    // These 3 s pass while suspended and must not count: playback resumes at 2 s, not at 5 s.
    tick(3 * s);
    window->resumeOutput();
    settle();
    EXPECT_TRUE(clock.isRunning());
    EXPECT_EQ(clock.position(), 2 * s);

    // Stopped before sleep: nothing starts after wake.
    action("actionStop")->trigger();
    settle();
    window->suspendOutput();
    window->resumeOutput();
    settle();
    EXPECT_FALSE(clock.isRunning());
}

TEST_F(EditorSleepTest, TheRemoteDrivesTheShownActOnlyWhenTurnedOn)
{
    ASSERT_TRUE(demoWritten);
    window->loadFile(demoFile);
    TimeLine::TimelineOsc* remote = window->timelineOsc();
    ASSERT_NE(remote, nullptr);
    // Off until the user turns it on.
    EXPECT_FALSE(remote->enabled());
    KX::TransportClock& clock = *window->clock();
    // The seek argument is a fraction of the act's length, so 0.5 lands on length() / 2.
    const std::vector<KX::OSC::OscArgument> half{KX::OSC::OscArgument{'f', 0.5f}};
    remote->oscReceived(QStringLiteral("/vantorel/timeline/seek"), half);
    // The position is still at the start because the remote ignores the message while disabled;
    // the same message moves it once enabled.
    EXPECT_EQ(clock.position(), 0);

    remote->setEnabled(true);
    remote->oscReceived(QStringLiteral("/vantorel/timeline/seek"), half);
    EXPECT_EQ(clock.position(), clock.length() / 2);
    remote->oscReceived(QStringLiteral("/vantorel/timeline/start"), {});
    settle();
    EXPECT_TRUE(clock.isRunning());
    EXPECT_TRUE(action("actionPlay")->isChecked());
    // The laser switch is the user's alone.
    EXPECT_FALSE(services->laser.isChecked());
    remote->oscReceived(QStringLiteral("/vantorel/timeline/stop"), {});
    settle();
    EXPECT_FALSE(clock.isRunning());
}

} // namespace

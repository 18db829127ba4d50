// The main window's status bar says when "Send LTC" is on and its device cannot be opened, and
// stops saying it once LTC is off.
#include "tests/app/shell/support/shellfixture.h"

#include "engine/io/timecode/timecodecontroller.h"
#include "engine/output/playback/transportclock.h"
#include "tests/support/faketimesource.h"

#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

namespace {

class LtcOutputState : public KXShellTest::ShellFixture
{
  protected:
    // Finds the label by its object name. Null comes back if the editor is no QMainWindow or its
    // status bar has no such label, so a test has to check the result before using it, and call
    // start() first.
    QLabel* stateLabel()
    {
        auto* window = qobject_cast<QMainWindow*>(controller->timeLineEditor());
        return window ? window->statusBar()->findChild<QLabel*>(QStringLiteral("labelLtcOutputState")) : nullptr;
    }
};

TEST_F(LtcOutputState, TheStatusBarTellsWhileNoLtcGoesOut)
{
    KX::FakeAudioBackend::Device busy;
    busy.name = "Busy";
    // A device without a usable sample format is listed but cannot be opened, which is the state
    // the label has to report.
    busy.floatSupported = busy.int16Supported = false;
    audioDevices = {busy};
    settings->setValue(QStringLiteral("timeCode/sendLTC"), true);
    // The settings name a device by its own name followed by "[Fake]", so "Busy" becomes "Busy
    // [Fake]".
    settings->setValue(QStringLiteral("timeCode/ltcOutDevice"), QStringLiteral("Busy [Fake]"));
    start();
    QLabel* state = stateLabel();
    ASSERT_NE(state, nullptr);
    // isVisible() is true only while the parents are shown too. With the window hidden, the checks
    // for false would pass whatever the label's state.
    controller->timeLineEditor()->show();
    EXPECT_FALSE(state->isVisible()) << "nothing is known before a transport is attached";

    // The timeline editor's transport, as the real window attaches it.
    KXTest::FakeTimeSource time(1000000);
    KX::TransportClock clock(&time);
    KX::TimeCodeController* timeCode = controller->timeCodeController();
    // Adding the listener attaches the transport, and the label has to appear within this call, as
    // no events are processed before the check.
    clock.addListener(timeCode);
    EXPECT_TRUE(state->isVisible());
    EXPECT_TRUE(state->text().contains(QStringLiteral("\"Busy [Fake]\" cannot be opened"))) << state->text().toStdString();
    EXPECT_FALSE(state->toolTip().isEmpty());
    EXPECT_TRUE(controller->timeLineEditor()->grab().save(
        QDir::current().filePath(QStringLiteral("shell_ltc_output_refused.png"))));

    // The device still cannot be opened, but with LTC off there is nothing to report.
    timeCode->setSendLTC(false);
    EXPECT_FALSE(state->isVisible());
    // The clock is a local variable and the timecode controller outlives it, so the controller is
    // taken off the clock and its transport set to null before the clock goes.
    clock.removeListener(timeCode);
    timeCode->attach(nullptr);
}

// The device the sound plays on is kept from LTC: either would silence the other.
TEST_F(LtcOutputState, TheSoundsDeviceIsKeptFromLtc)
{
    KX::FakeAudioBackend::Device speakers;
    speakers.name = "Speakers";
    KX::FakeAudioBackend::Device line;
    line.name = "Line";
    audioDevices = {speakers, line};
    // Sound and LTC are both set to Speakers, while Line stays free for the change of device
    // further down.
    settings->setValue(QStringLiteral("audio/audioOutDevice"), QStringLiteral("Speakers [Fake]"));
    settings->setValue(QStringLiteral("timeCode/sendLTC"), true);
    settings->setValue(QStringLiteral("timeCode/ltcOutDevice"), QStringLiteral("Speakers [Fake]"));
    start();
    QLabel* state = stateLabel();
    ASSERT_NE(state, nullptr);
    controller->timeLineEditor()->show();
    KXTest::FakeTimeSource time(1000000);
    KX::TransportClock clock(&time);
    KX::TimeCodeController* timeCode = controller->timeCodeController();
    clock.addListener(timeCode);
    EXPECT_TRUE(state->isVisible());
    EXPECT_TRUE(state->text().contains(QStringLiteral("\"Speakers [Fake]\" plays the sound"))) << state->text().toStdString();
    // The new device takes effect at once: the label goes although LTC stays on.
    timeCode->setLtcOutDevice("Line [Fake]");
    EXPECT_FALSE(state->isVisible());
    clock.removeListener(timeCode);
    timeCode->attach(nullptr);
}

} // namespace

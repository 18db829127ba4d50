/*
 * Follows the timecode status text from a controller through TimeCodeControllerStatus and
 * Transport into a label. The controller runs on a loopback MIDI backend and a fake time source,
 * so no device is needed. Its text changes once it is registered as a listener of the clock, and
 * the transport copies it to the label when updateTcLabel runs.
 */
#include "app/timeline/transport/timecodecontrollerstatus.h"

#include "app/timeline/transport/clickablelabel.h"
#include "app/timeline/transport/transport.h"
#include "engine/io/midi/loopback/midibackend_loopback.h"
#include "engine/io/midi/mididevices.h"
#include "engine/io/timecode/timecodecontroller.h"
#include "engine/output/playback/transportclock.h"
#include "tests/app/timeline/support/guienvironment.h"
#include "tests/support/faketimesource.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The status line of the real controller reaches the timecode label: empty before the
// controller listens to a clock, "TC* " and the code once it does and no code has arrived.
TEST(TimeCodeControllerStatus, LabelShowsTheControllersStatus)
{
    // The order of these declarations matters: later objects are given pointers to earlier ones,
    // and destruction runs in reverse. The settings live in a temporary file, apart from the
    // user's own.
    QTemporaryDir dir;
    QSettings settings(dir.filePath("timecode.ini"), QSettings::IniFormat);
    KX::MidiDevices midi(std::make_unique<KX::LoopbackMidiBackend>(), &settings);
    KX::TimeCodeController controller(nullptr, &settings, &midi);
    TimeLine::TimeCodeControllerStatus status(&controller);
    KXTest::FakeTimeSource time(1000000);
    KX::TransportClock clock(&time);
    TimeLine::Transport transport(&clock, nullptr, &status);
    TimeLine::ClickableLabel positionLabel, timeCodeLabel;
    transport.setLabels(&positionLabel, &timeCodeLabel);
    QObject::connect(&controller, &KX::TimeCodeController::tcChanged, &transport,
                     &TimeLine::Transport::updateTcLabel);

    transport.updateTcLabel();
    EXPECT_TRUE(timeCodeLabel.text().isEmpty());

    clock.addListener(&controller);
    transport.updateTcLabel();
    EXPECT_TRUE(timeCodeLabel.text().startsWith(QStringLiteral("TC* ")))
        << timeCodeLabel.text().toStdString();
    EXPECT_EQ(timeCodeLabel.text().toStdString(), controller.statusText());
    clock.removeListener(&controller);

    // Without a controller the adapter must answer with an empty text instead of following the
    // null pointer.
    TimeLine::TimeCodeControllerStatus none(nullptr);
    EXPECT_TRUE(none.statusText().empty());
}

} // namespace

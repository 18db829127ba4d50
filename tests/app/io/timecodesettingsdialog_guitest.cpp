/*
 * Drives the timecode settings dialog against a real TimeCodeController and compares the two. A
 * test usually puts settings into the controller first, builds the dialog on it, then finds
 * widgets by object name, operates them and reads the controller back. Edits go live as they are
 * made, so accept() has only to leave them while reject() must undo them. The fixture replaces the
 * process-wide MIDI device list, and two tests also hook the controller to a local clock; both
 * must be undone in a fixed order, because the parties hold plain pointers to each other.
 */
#include "app/io/timecodesettingsdialog.h"

#include "tests/app/timeline/support/guienvironment.h"

#include "engine/io/midi/loopback/midibackend_loopback.h"
#include "engine/io/midi/mididevices.h"
#include "engine/io/timecode/timecodecontroller.h"
#include "engine/io/timecoderate.h"
#include "engine/output/playback/transportclock.h"
#include "tests/support/faketimesource.h"
#include "tests/support/scopedaudiodevices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimeEdit>

#include <memory>

using KX::TimeCodeController;
using TimeLine::TimeCodeSettingsDialog;

namespace {

// A controller over loopback MIDI ports and its own settings file; the port list is the
// process's for the test's life.
class TimeCodeSettingsTest : public ::testing::Test
{
  protected:
    // The previous instance is read in the initializer list, before setInstance() replaces it in
    // the body. The controller comes last because it takes pointers to both the settings and the
    // new device list.
    TimeCodeSettingsTest()
        : settings(dir.filePath(QStringLiteral("timecode.ini")), QSettings::IniFormat),
          previousMidi(KX::MidiDevices::instance())
    {
        auto backend = std::make_unique<KX::LoopbackMidiBackend>();
        backend->setInputPorts({"MTC In", "Other In"});
        backend->setOutputPorts({"MTC Out"});
        midi = std::make_unique<KX::MidiDevices>(std::move(backend));
        // Lists the loopback ports before the controller and the dialog look for them.
        midi->updateDevices();
        KX::MidiDevices::setInstance(midi.get());
        controller = std::make_unique<TimeCodeController>(nullptr, &settings, midi.get());
    }
    ~TimeCodeSettingsTest() override
    {
        // The controller goes first, as it was given a pointer to the device list. The old
        // instance is put back before the list is freed, so the global pointer does not dangle in
        // between.
        controller.reset();
        KX::MidiDevices::setInstance(previousMidi);
        midi.reset();
    }

    template <class T> T* widget(const QDialog& dialog, const char* name)
    {
        // A wrong name or a wrong widget type both give null. EXPECT is used because ASSERT cannot
        // stand in a function that returns a value; the name in the message tells which lookup
        // failed.
        T* w = dialog.findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Declared before the settings so that it is destroyed after them: QSettings may still write
    // its file when it goes, and the directory must exist until then.
    QTemporaryDir dir;
    QSettings settings;
    KX::MidiDevices* previousMidi;
    std::unique_ptr<KX::MidiDevices> midi;
    std::unique_ptr<TimeCodeController> controller;
};

TEST_F(TimeCodeSettingsTest, ShowsTheControllersSettings)
{
    controller->setSource(TimeCodeController::SourceLtc);
    controller->rate().setMode(KX::TimeCodeRate::Fps30);
    controller->setMtcInDevice("Gone In");
    TimeCodeSettingsDialog dialog(nullptr, controller.get());
    EXPECT_TRUE(widget<QRadioButton>(dialog, "radioButtonLTCRx")->isChecked());
    EXPECT_EQ(widget<QComboBox>(dialog, "comboBoxTimeCodeType")->currentData().toInt(), KX::TimeCodeRate::Fps30);
    // A stored port that is not there now stays visible and chosen.
    auto* mtcIn = widget<QComboBox>(dialog, "comboBoxMTCInDevice");
    // The two loopback inputs and the stored "Gone In" make 3.
    EXPECT_EQ(mtcIn->count(), 3);
    EXPECT_EQ(mtcIn->currentText(), QStringLiteral("Gone In"));
}

TEST_F(TimeCodeSettingsTest, ChangesReachTheControllerAtOnce)
{
    controller->setSource(TimeCodeController::SourceNone);
    TimeCodeSettingsDialog dialog(nullptr, controller.get());

    // Row 1 is the second loopback input, "Other In". Choosing an input port also makes MTC the
    // source, here from none, and the radio button has to follow.
    widget<QComboBox>(dialog, "comboBoxMTCInDevice")->setCurrentIndex(1);
    EXPECT_EQ(controller->source(), TimeCodeController::SourceMtc);
    EXPECT_EQ(controller->mtcInDevice(), "Other In");
    EXPECT_TRUE(widget<QRadioButton>(dialog, "radioButtonMTCRx")->isChecked());

    // The mode is used directly as a row number, which holds only while the box lists the modes in
    // enum order from 0.
    widget<QComboBox>(dialog, "comboBoxTimeCodeType")->setCurrentIndex(KX::TimeCodeRate::Fps25);
    EXPECT_EQ(controller->rate().mode(), KX::TimeCodeRate::Fps25);

    // Offsets are in microseconds: 1 h is 3600 s, times 1000000 gives 3600000000.
    widget<QTimeEdit>(dialog, "timeEditTimeCodeOffset")->setTime(QTime(1, 0));
    EXPECT_EQ(controller->rate().offset(), 3600000000);

    widget<QCheckBox>(dialog, "checkBoxArtNetTx")->setChecked(true);
    EXPECT_TRUE(controller->sendArtNetTC());

    // OK keeps what was changed.
    dialog.accept();
    EXPECT_EQ(controller->source(), TimeCodeController::SourceMtc);
    EXPECT_EQ(controller->rate().offset(), 3600000000);
}

// Every control changed, then Cancel: the controller is as it was before the dialog opened.
TEST_F(TimeCodeSettingsTest, CancelPutsBackEverySettingTheDialogChanged)
{
    // Each starting value differs from what the dialog sets below, for example an offset of 2 h
    // (7200000000) against 1 h, so a setting that Cancel forgets shows up as a failure.
    controller->setSource(TimeCodeController::SourceArtNet);
    controller->rate().setMode(KX::TimeCodeRate::Fps30);
    controller->rate().setOffset(7200000000);
    controller->setMtcInDevice("MTC In");
    controller->setSendLTC(true);
    TimeCodeSettingsDialog dialog(nullptr, controller.get());

    widget<QComboBox>(dialog, "comboBoxMTCInDevice")->setCurrentIndex(1);
    widget<QCheckBox>(dialog, "checkBoxMTCTx")->setChecked(true);
    widget<QComboBox>(dialog, "comboBoxTimeCodeType")->setCurrentIndex(KX::TimeCodeRate::Fps25);
    widget<QTimeEdit>(dialog, "timeEditTimeCodeOffset")->setTime(QTime(1, 0));
    widget<QCheckBox>(dialog, "checkBoxArtNetTx")->setChecked(true);
    widget<QCheckBox>(dialog, "checkBoxLTCTx")->setChecked(false);
    // Done after the port choice, which itself can switch the source to MTC. click() also emits
    // clicked(), as a user's press does; setChecked() would not.
    widget<QRadioButton>(dialog, "radioButtonNoneRx")->click();
    // Without proof that the dialog really changed the controller, the checks after reject() would
    // pass on a dialog that does nothing.
    ASSERT_EQ(controller->source(), TimeCodeController::SourceNone);
    ASSERT_TRUE(controller->sendMTC());

    dialog.reject();
    EXPECT_EQ(controller->source(), TimeCodeController::SourceArtNet);
    EXPECT_EQ(controller->rate().mode(), KX::TimeCodeRate::Fps30);
    EXPECT_EQ(controller->rate().offset(), 7200000000);
    EXPECT_EQ(controller->mtcInDevice(), "MTC In");
    // The test never chose an output port, so the name has to be empty again even though MTC
    // sending was switched on meanwhile.
    EXPECT_EQ(controller->mtcOutDevice(), "");
    EXPECT_FALSE(controller->sendMTC());
    EXPECT_TRUE(controller->sendLTC());
    EXPECT_FALSE(controller->sendArtNetTC());
}

// Cancel puts the transport back as the source: the status reads the transport's code at once,
// not 00:00:00:00 until the transport moves.
TEST_F(TimeCodeSettingsTest, CancelBackToTheTransportShowsItsCodeAtOnce)
{
    KXTest::FakeTimeSource time(1000000);
    KX::TransportClock clock(&time);
    controller->setSource(TimeCodeController::SourceNone);
    clock.addListener(controller.get());
    // Unhooks the controller when the test body ends, also when an ASSERT returns early. Declared
    // after the clock, it is destroyed before it; the controller belongs to the fixture and
    // outlives the clock, so it may not keep hold of it.
    struct Detach
    {
        KX::TransportClock& clock;
        TimeCodeController* controller;
        ~Detach()
        {
            clock.removeListener(controller);
            controller->attach(nullptr);
        }
    } detach{clock, controller.get()};
    const int64_t position = 5000000;
    clock.setPosition(&position);
    // The expected code comes from the controller's own rate, so the test does not depend on a
    // default frame rate or offset.
    const std::string code = controller->rate().timeToTimeCode(position).toString();
    // The first four characters of the status are a prefix in front of the code and are left out
    // of the comparison.
    EXPECT_EQ(controller->statusText().substr(4), code);
    {
        TimeCodeSettingsDialog dialog(nullptr, controller.get());
        widget<QRadioButton>(dialog, "radioButtonMTCRx")->click();
        ASSERT_EQ(controller->source(), TimeCodeController::SourceMtc);
        int refreshed = 0;
        // Connected only after the click, so the count covers what reject() causes. The clock
        // stands still throughout, so no transport movement can account for a refresh.
        QObject::connect(controller.get(), &TimeCodeController::tcChanged, &dialog, [&refreshed] { ++refreshed; });
        dialog.reject();
        EXPECT_EQ(controller->source(), TimeCodeController::SourceNone);
        EXPECT_GE(refreshed, 1);
        EXPECT_EQ(controller->statusText().substr(4), code);
    }
}

TEST_F(TimeCodeSettingsTest, TheFormHoldsFiveSourcesThreeOutputsAndTheDeviceLists)
{
    TimeCodeSettingsDialog dialog(nullptr, controller.get());
    // Read before show(), while no window system can have resized the dialog.
    EXPECT_EQ(dialog.size(), QSize(470, 303));
    EXPECT_EQ(dialog.findChildren<QRadioButton*>().size(), 5);
    EXPECT_EQ(dialog.findChildren<QCheckBox*>().size(), 3);
    // The time base and the four device lists.
    EXPECT_EQ(dialog.findChildren<QComboBox*>().size(), 5);
    // One row for each mode, which the tests that use a mode as a row number rely on.
    EXPECT_EQ(widget<QComboBox>(dialog, "comboBoxTimeCodeType")->count(), KX::TimeCodeRate::modeCount);
    dialog.show();
    EXPECT_TRUE(KXTimelineGuiTest::saveScreenshot(dialog.grab().toImage(), QStringLiteral("timecodesettingsdialog")));
}

// The audio boxes show the device a stored "default" or an unset choice stands for, and nothing
// where the system has no default device: never a device that is not the one used.
TEST_F(TimeCodeSettingsTest, TheAudioBoxesShowTheDefaultDeviceThatIsUsed)
{
    KXTest::ScopedAudioDevices audio({KXTest::ScopedAudioDevices::output("A", 2), KXTest::ScopedAudioDevices::output("B", 2),
                                      KXTest::ScopedAudioDevices::input("In", 1), KXTest::ScopedAudioDevices::input("Mic", 1)});
    // The stored name goes into both LTC device settings; output and input are the texts the two
    // boxes must then show. In the last case "A [Fake]" is an output only, yet the input box still
    // shows it, since a stored name stays visible when no such input exists.
    const struct
    {
        const char* stored;
        bool withDefault;
        const char* output;
        const char* input;
    } cases[] = {
        {"", true, "B [Fake]", "Mic [Fake]"},
        {"default", true, "B [Fake]", "Mic [Fake]"},
        {"", false, "", ""},
        {"A [Fake]", true, "A [Fake]", "A [Fake]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("stored \"") + c.stored + (c.withDefault ? "\" with a default" : "\" without"));
        // Indexes count through the one list given above, outputs and inputs together: A 0, B 1,
        // In 2, Mic 3. So 1 makes B the default output and 3 makes Mic the default input, while -1
        // means there is none.
        audio.backend().setDefaultOutputDevice(c.withDefault ? 1 : -1);
        audio.backend().setDefaultInputDevice(c.withDefault ? 3 : -1);
        controller->setLtcOutDevice(c.stored);
        controller->setLtcInDevice(c.stored);
        TimeCodeSettingsDialog dialog(nullptr, controller.get());
        EXPECT_EQ(widget<QComboBox>(dialog, "comboBoxLTCOutDevice")->currentText().toStdString(), c.output);
        EXPECT_EQ(widget<QComboBox>(dialog, "comboBoxLTCInDevice")->currentText().toStdString(), c.input);
        // The box may read "B [Fake]" while the setting stays empty or "default"; writing the
        // resolved name back would pin the user to that device.
        EXPECT_EQ(controller->ltcOutDevice(), c.stored) << "showing changes nothing";
    }
    // The fake devices are local and go at the end of this body, before the fixture's destructor
    // runs, so the controller has to go now. The later reset() on an empty pointer does nothing.
    controller.reset();
}

// Ticking "Send LTC" on a device the generator cannot open says so in the dialog at once; a
// device that opens takes the message away.
TEST_F(TimeCodeSettingsTest, ADeviceThatCannotBeOpenedIsSaidWhereItIsChosen)
{
    KX::FakeAudioBackend::Device refusing = KXTest::ScopedAudioDevices::output("Busy", 2);
    // With neither sample format supported the device is still listed but cannot be opened.
    refusing.floatSupported = refusing.int16Supported = false;
    KXTest::ScopedAudioDevices audio({refusing, KXTest::ScopedAudioDevices::output("Free", 1)});
    KXTest::FakeTimeSource time(1000000);
    KX::TransportClock clock(&time);
    controller->setLtcOutDevice("Busy [Fake]");
    clock.addListener(controller.get());
    struct Detach
    {
        KX::TransportClock& clock;
        // A reference to the fixture's pointer, not a copy of the address, because the destructor
        // also has to destroy the controller.
        std::unique_ptr<TimeCodeController>& controller;
        ~Detach()
        {
            // Must precede the reset: it needs the address, and the clock would otherwise keep a
            // listener that no longer exists.
            clock.removeListener(controller.get());
            controller.reset(); // before the device list goes
        }
    } detach{clock, controller};
    {
        TimeCodeSettingsDialog dialog(nullptr, controller.get());
        dialog.show();
        // isVisible() is true only if the parents are visible too. Without show() and this page in
        // front, the label would count as hidden whatever its state, and the first check below
        // would prove nothing.
        widget<QTabWidget>(dialog, "tabWidgetInOut")->setCurrentIndex(1);
        auto* state = widget<QLabel>(dialog, "labelLtcOutputState");
        EXPECT_FALSE(state->isVisible());
        widget<QCheckBox>(dialog, "checkBoxLTCTx")->setChecked(true);
        EXPECT_TRUE(state->isVisible());
        EXPECT_TRUE(state->text().contains(QStringLiteral("\"Busy [Fake]\" cannot be opened"))) << state->text().toStdString();
        EXPECT_TRUE(TimeCodeSettingsDialog::ltcOutputText(*controller, true).contains(QStringLiteral("Busy [Fake]")));
        EXPECT_TRUE(KXTimelineGuiTest::saveScreenshot(dialog.grab().toImage(), QStringLiteral("timecodesettings_ltcrefused")));

        auto* box = widget<QComboBox>(dialog, "comboBoxLTCOutDevice");
        // Looked up by text, so the test does not depend on the order of the rows.
        box->setCurrentIndex(box->findText(QStringLiteral("Free [Fake]")));
        EXPECT_FALSE(state->isVisible());
        EXPECT_TRUE(TimeCodeSettingsDialog::ltcOutputText(*controller, true).isEmpty());

        // Set on the controller, not through the box: the open dialog has to follow changes made
        // elsewhere as well.
        controller->setLtcOutDevice("Gone [Fake]");
        EXPECT_TRUE(state->text().contains(QStringLiteral("\"Gone [Fake]\" is not there"))) << state->text().toStdString();
        controller->setLtcOutDevice("default");
        EXPECT_TRUE(state->text().contains(QStringLiteral("no default audio output device"))) << state->text().toStdString();
        // The default device is still missing here; the message goes because nothing is being
        // sent.
        widget<QCheckBox>(dialog, "checkBoxLTCTx")->setChecked(false);
        EXPECT_FALSE(state->isVisible());
    }
}

// Needs no fixture, since a null controller uses neither ports nor settings from it. The lookup is
// therefore done by hand, with an ASSERT before the pointer is used.
TEST(TimeCodeSettings, WithoutControllerEverythingIsDisabled)
{
    TimeCodeSettingsDialog dialog(nullptr, nullptr);
    auto* source = dialog.findChild<QRadioButton*>(QStringLiteral("radioButtonMTCRx"));
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->isEnabled());
    EXPECT_FALSE(dialog.findChild<QComboBox*>(QStringLiteral("comboBoxTimeCodeType"))->isEnabled());
}

} // namespace

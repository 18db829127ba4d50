/*
 * Checks how MidiDevices scans a backend's ports, keeps them by name across scans and opens them
 * after the system's ports have changed. Most tests set port lists or failures on a loopback
 * backend, call updateDevices() and then look at the registry; changes to the backend reach the
 * name lists only through such a scan. The RtMidi tests use the machine's real MIDI system, so
 * they assert nothing about which ports exist.
 */
#include "engine/io/midi/loopback/midibackend_loopback.h"
#include "engine/io/midi/midibackend_rtmidi.h"
#include "engine/io/midi/mididevices.h"
#include "engine/io/midi/midiinterface.h"

#include "tests/support/recordingmidilistener.h"
#include "tests/support/scopedcoreapplication.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

using KX::LoopbackMidiBackend;
using KX::MidiDevices;
using KX::MidiInterface;
using KX::RtMidiBackend;
using Names = std::vector<std::string>;

// RtMidi's JACK back end leaves its ring buffer behind when no JACK server answers.
extern "C" const char* __lsan_default_suppressions()
{
    // LeakSanitizer finds this function by its unmangled name, so it stays extern "C" and outside
    // the unnamed namespace. Only leaks with this function in their allocation stack are dropped;
    // others are still reported.
    return "leak:jack_ringbuffer_create\n";
}

namespace {

// Gives each test a registry over a loopback backend. The registry owns the backend and the
// loopback member only points to it, so that pointer must not be used once devices is reset.
class MidiDevicesTest : public testing::Test
{
  protected:
    MidiDevicesTest()
    {
        auto owned = std::make_unique<LoopbackMidiBackend>();
        // The pointer has to be taken before the move, which leaves owned empty.
        loopback = owned.get();
        devices.reset(new MidiDevices(std::move(owned)));
    }

    // Declared first so that the application object exists before the registry and outlives it.
    KXTest::ScopedCoreApplication application;
    LoopbackMidiBackend* loopback = nullptr;
    std::unique_ptr<MidiDevices> devices;
};

TEST_F(MidiDevicesTest, ListsBothDirectionsByNameInByteOrder)
{
    loopback->setInputPorts({"b in", "A in", "a in"});
    loopback->setOutputPorts({"Z out", "M out"});
    devices->updateDevices();
    // Capitals sort before small letters because 'A' is 0x41 and 'a' is 0x61.
    EXPECT_EQ(devices->inputNames(), (Names{"A in", "a in", "b in"}));
    EXPECT_EQ(devices->outputNames(), (Names{"M out", "Z out"}));
    ASSERT_NE(devices->inputPort("b in"), nullptr);
    EXPECT_EQ(devices->inputPort("b in")->portIndex(), 0);
    // The number is the port's place in the backend's list, not in the sorted names: "a in" sorts
    // second but was listed third.
    EXPECT_EQ(devices->inputPort("a in")->portIndex(), 2);
    EXPECT_TRUE(devices->inputPort("a in")->isInput());
    EXPECT_FALSE(devices->outputPort("Z out")->isInput());
    // Lookup takes the whole name, and each direction has its own names.
    EXPECT_EQ(devices->inputPort("b"), nullptr);
    EXPECT_EQ(devices->inputPort("Z out"), nullptr);
    EXPECT_EQ(devices->outputPort("b in"), nullptr);
}

TEST_F(MidiDevicesTest, ASecondScanKeepsKnownPortsWithTheirListenersAndNewNumbers)
{
    loopback->setInputPorts({"one", "two"});
    devices->updateDevices();
    MidiInterface* two = devices->inputPort("two");
    KXTest::RecordingMidiListener probe;
    two->addListener(&probe);

    loopback->setInputPorts({"two", "three"});
    devices->updateDevices();
    // Pointers handed out earlier stay valid over a scan, and the listener stays attached.
    EXPECT_EQ(devices->inputPort("two"), two);
    // "two" moved from 1 to 0 while the vanished "one" keeps 0, so a number alone does not
    // identify an entry.
    EXPECT_EQ(two->portIndex(), 0);
    EXPECT_EQ(two->listeners().size(), 1u);
    EXPECT_EQ(devices->inputNames(), (Names{"one", "three", "two"}));
    // A port that vanished keeps its entry and its old number.
    EXPECT_EQ(devices->inputPort("one")->portIndex(), 0);
    // The registry outlives the local probe, so the probe must be detached before it goes out of
    // scope.
    two->removeListener(&probe);
}

TEST_F(MidiDevicesTest, ADirectionThatCannotBeListedIsSkipped)
{
    loopback->setInputPorts({"in"});
    loopback->setOutputPorts({"out"});
    loopback->setListingFails(true, false);
    devices->updateDevices();
    EXPECT_TRUE(devices->inputNames().empty());
    EXPECT_EQ(devices->outputNames(), Names{"out"});

    loopback->setListingFails(false, true);
    devices->updateDevices();
    EXPECT_EQ(devices->inputNames(), Names{"in"});
}

TEST_F(MidiDevicesTest, AnInputNameThatCannotBeReadEndsTheScanBeforeTheOutputs)
{
    loopback->setInputPorts({"first", "second", "third"});
    loopback->setOutputPorts({"out"});
    // Index 1 is "second": "first" is already listed by then, "third" is not reached and the
    // outputs are not scanned.
    loopback->setNameFailsAt(true, 1);
    devices->updateDevices();
    EXPECT_EQ(devices->inputNames(), Names{"first"});
    EXPECT_TRUE(devices->outputNames().empty());
}

TEST_F(MidiDevicesTest, AnOutputNameThatCannotBeReadEndsTheOutputList)
{
    loopback->setOutputPorts({"first", "second"});
    loopback->setNameFailsAt(false, 1);
    devices->updateDevices();
    EXPECT_EQ(devices->outputNames(), Names{"first"});
}

TEST_F(MidiDevicesTest, OpeningAVanishedPortFails)
{
    loopback->setOutputPorts({"a", "b"});
    devices->updateDevices();
    loopback->setOutputPorts({"a"});
    devices->updateDevices();
    // The entry for "b" outlives the second scan, so the lookup still finds it and it is open()
    // that reports the loss.
    EXPECT_FALSE(devices->outputPort("b")->open());
    EXPECT_TRUE(devices->outputPort("a")->open());
}

TEST_F(MidiDevicesTest, APortThatMovedOpensByItsNameAndNeverAnotherPort)
{
    loopback->setInputPorts({"x", "y"});
    loopback->setOutputPorts({"a", "b"});
    devices->updateDevices();
    // The system's ports changed after the scan: "a" is gone, "b" moved to number 0.
    loopback->setOutputPorts({"b"});
    loopback->setInputPorts({"y", "z"});
    MidiInterface* b = devices->outputPort("b");
    ASSERT_TRUE(b->open());
    EXPECT_TRUE(loopback->isOutputOpen("b"));
    // "a" still carries number 0, which now belongs to "b". Opening by number would reach the
    // wrong port.
    EXPECT_FALSE(devices->outputPort("a")->open());
    KXTest::RecordingMidiListener probe;
    // Adding a listener opens the input. "y" was scanned as number 1, now held by "z", so the name
    // has to decide here too.
    devices->inputPort("y")->addListener(&probe);
    EXPECT_TRUE(loopback->isInputOpen("y"));
    EXPECT_FALSE(loopback->isInputOpen("z"));
    devices->inputPort("y")->removeListener(&probe);
}

TEST_F(MidiDevicesTest, TheInstanceIsClearedWhenItsRegistryGoes)
{
    MidiDevices::setInstance(devices.get());
    EXPECT_EQ(MidiDevices::instance(), devices.get());
    devices.reset();
    EXPECT_EQ(MidiDevices::instance(), nullptr);
}

// The library's ports as this machine has them: a machine without a MIDI system (no sequencer,
// no JACK server) must give empty lists, not a failure.
TEST(MidiDevicesRtMidi, TheScanSurvivesAMachineWithoutMidi)
{
    for (const char* api : {"", "alsa", "jack"}) {
        MidiDevices devices(std::unique_ptr<KX::MidiBackend>(new RtMidiBackend(api)));
        devices.updateDevices();
        // The loop body may never run; any name that is listed must also be found.
        for (const std::string& name : devices.inputNames())
            EXPECT_NE(devices.inputPort(name), nullptr) << api;
        for (const std::string& name : devices.outputNames())
            EXPECT_NE(devices.outputPort(name), nullptr) << api;
    }
}

TEST(MidiDevicesRtMidi, TheApiComesFromTheVariableBeforeTheSetting)
{
    const QByteArray saved = qgetenv(RtMidiBackend::ApiVariable);
    // qgetenv returns an empty array both for an unset and for an empty variable, so this flag is
    // needed to restore the right state.
    const bool hadVariable = qEnvironmentVariableIsSet(RtMidiBackend::ApiVariable);
    QTemporaryDir dir;
    // A file in the temporary directory keeps the user's own settings out of the test.
    QSettings settings(dir.filePath("midi.ini"), QSettings::IniFormat);

    qunsetenv(RtMidiBackend::ApiVariable);
    EXPECT_EQ(RtMidiBackend::configuredApi(&settings), "");
    settings.setValue(RtMidiBackend::ApiKey, "alsa");
    EXPECT_EQ(RtMidiBackend::configuredApi(&settings), "alsa");
    qputenv(RtMidiBackend::ApiVariable, "jack");
    // The setting still says "alsa" here, so the variable is shown to win.
    EXPECT_EQ(RtMidiBackend::configuredApi(&settings), "jack");
    EXPECT_EQ(RtMidiBackend("jack").apiName(), "jack");
    // An unknown name gives the same API as no name at all.
    EXPECT_EQ(RtMidiBackend("no such api").apiName(), RtMidiBackend().apiName());

    // The environment belongs to the whole process, so later tests would otherwise see "jack".
    if (hadVariable)
        qputenv(RtMidiBackend::ApiVariable, saved);
    else
        qunsetenv(RtMidiBackend::ApiVariable);
}

} // namespace

/*
 * Checks how the device list names, finds and keeps audio devices, using a fake back end in place
 * of real hardware. The tests fill a fake with devices, move it into an AudioDevices and, where
 * look-ups matter, call updateDevices() before asking for names or devices. Indices such as those
 * given to setDefaultOutputDevice() follow the order of the addDevice() calls, from 0. The last
 * test covers the static instance pointer, which outlives any single list.
 */
#include "engine/io/audio/devices/fake/audiobackend_fake.h"
#include "engine/io/audio/devices/audiodevice.h"
#include "engine/io/audio/devices/audiodevices.h"

#include <gtest/gtest.h>

using KX::AudioDevices;
using KX::FakeAudioBackend;

namespace {

// A channel count of 0 keeps the device out of that direction's list, so in and out decide where
// it is expected to appear.
FakeAudioBackend::Device device(const std::string& name, const std::string& host, int in, int out,
                                double rate = 48000)
{
    FakeAudioBackend::Device d;
    d.name = name;
    d.hostApiName = host;
    d.maxInputChannels = in;
    d.maxOutputChannels = out;
    d.defaultSampleRate = rate;
    return d;
}

using Strings = std::vector<std::string>;

} // namespace

TEST(AudioDevices, NamesCarryTheHostApiAndAreSorted)
{
    std::unique_ptr<FakeAudioBackend> backend(new FakeAudioBackend);
    backend->addDevice(device("pulse", "ALSA", 32, 32, 44100));
    backend->addDevice(device("Mic", "ALSA", 1, 0));
    backend->addDevice(device("default", "ALSA", 2, 2));
    backend->addDevice(device("HDMI", "JACK Audio Connection Kit", 0, 8));
    // With no channels either way, this one must show up in neither list.
    backend->addDevice(device("Nothing", "ALSA", 0, 0));
    AudioDevices list(std::move(backend));
    // Nothing is listed until the first updateDevices().
    EXPECT_TRUE(list.outputDeviceNames().empty());
    list.updateDevices();
    // The order is by character code, so capitals come first: "HDMI" precedes "default", and "Mic"
    // does too in the input list.
    EXPECT_EQ(list.outputDeviceNames(),
              (Strings{"HDMI [JACK Audio Connection Kit]", "default [ALSA]", "pulse [ALSA]"}));
    EXPECT_EQ(list.inputDeviceNames(), (Strings{"Mic [ALSA]", "default [ALSA]", "pulse [ALSA]"}));
    KX::AudioDevice* in = list.inputDevice("pulse [ALSA]");
    KX::AudioDevice* out = list.outputDevice("pulse [ALSA]");
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);
    // A device with channels both ways yields two separate objects, one for each direction.
    EXPECT_NE(in, out);
    EXPECT_TRUE(in->isInput());
    EXPECT_FALSE(out->isInput());
    EXPECT_EQ(out->name(), "pulse [ALSA]");
    EXPECT_EQ(out->defaultSampleRate(), 44100);
    // "Mic" exists but has no output channels; "pulse" lacks the host API suffix, and a bare name
    // does not match.
    EXPECT_EQ(list.outputDevice("Mic [ALSA]"), nullptr);
    EXPECT_EQ(list.outputDevice("pulse"), nullptr);
}

TEST(AudioDevices, DefaultNamesTheLibrarysDefaultDevice)
{
    std::unique_ptr<FakeAudioBackend> backend(new FakeAudioBackend);
    backend->addDevice(device("A", "X", 2, 2));
    backend->addDevice(device("B", "X", 2, 2));
    // Taken before the move, as backend is null afterwards; the pointer stays usable while list
    // lives.
    FakeAudioBackend* fake = backend.get();
    AudioDevices list(std::move(backend));
    list.updateDevices();
    EXPECT_EQ(list.outputDevice("default"), nullptr);
    EXPECT_EQ(list.inputDevice("default"), nullptr);
    // The defaults change after the scan and no rescan follows, so "default" has to be resolved at
    // each look-up. Index 1 is B, index 0 is A.
    fake->setDefaultOutputDevice(1);
    fake->setDefaultInputDevice(0);
    EXPECT_EQ(list.outputDevice("default"), list.outputDevice("B [X]"));
    EXPECT_EQ(list.inputDevice("default"), list.inputDevice("A [X]"));
}

// An unset choice (the empty name the settings store by default) is the default device too, so
// that it never silently names no device while one is there.
TEST(AudioDevices, AnUnsetChoiceStandsForTheDefaultDevice)
{
    std::unique_ptr<FakeAudioBackend> backend(new FakeAudioBackend);
    backend->addDevice(device("A", "X", 2, 2));
    backend->addDevice(device("B", "X", 0, 2));
    FakeAudioBackend* fake = backend.get();
    AudioDevices list(std::move(backend));
    list.updateDevices();
    // A defaultOutput of -1 means there is no default, and both "" and "default" then resolve to
    // the empty name. Any other name resolves to itself, even "Gone [X]", which no device bears.
    const struct
    {
        const char* name;
        int defaultOutput;
        const char* resolved;
    } cases[] = {
        {"", 1, "B [X]"}, {"default", 1, "B [X]"}, {"", -1, ""}, {"default", -1, ""},
        {"A [X]", 1, "A [X]"}, {"Gone [X]", 1, "Gone [X]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.name + "\", default " + std::to_string(c.defaultOutput));
        fake->setDefaultOutputDevice(c.defaultOutput);
        EXPECT_EQ(list.resolvedName(c.name, false), c.resolved);
        KX::AudioDevice* found = list.outputDevice(c.name);
        // A missing device counts as the empty string here. "Gone [X]" needs its own case because
        // its name resolves but its look-up finds nothing.
        EXPECT_EQ(found ? found->name() : std::string(), std::string(c.resolved) == "Gone [X]" ? "" : c.resolved);
    }
    fake->setDefaultInputDevice(0);
    EXPECT_EQ(list.inputDevice(""), list.inputDevice("A [X]"));
}

TEST(AudioDevices, RescanKeepsDevicesAndTakesNewNumbers)
{
    std::unique_ptr<FakeAudioBackend> backend(new FakeAudioBackend);
    backend->addDevice(device("A", "X", 0, 2));
    AudioDevices list(std::move(backend));
    list.updateDevices();
    KX::AudioDevice* a = list.outputDevice("A [X]");
    // A second scan of the same device must keep the object, so that pointers already handed out
    // stay good, and must not list it twice.
    list.updateDevices();
    EXPECT_EQ(list.outputDevice("A [X]"), a);
    EXPECT_EQ(a->deviceIndex(), 0);
    EXPECT_EQ(list.outputDeviceNames().size(), 1u);
}

TEST(AudioDevices, FailedLibraryListsNothing)
{
    std::unique_ptr<FakeAudioBackend> backend(new FakeAudioBackend);
    backend->addDevice(device("A", "X", 2, 2));
    // Set before the scan, so the device added above stays unlisted.
    backend->setInitializeFails(true);
    AudioDevices list(std::move(backend));
    list.updateDevices();
    EXPECT_TRUE(list.outputDeviceNames().empty());
    EXPECT_EQ(list.outputDevice("default"), nullptr);
}

TEST(AudioDevices, InstanceIsClearedWhenTheListGoes)
{
    // Saved and put back at the end, because the test replaces state shared by the whole process.
    AudioDevices* before = AudioDevices::instance();
    {
        AudioDevices list(std::unique_ptr<FakeAudioBackend>(new FakeAudioBackend));
        AudioDevices::setInstance(&list);
        EXPECT_EQ(AudioDevices::instance(), &list);
    }
    // No setInstance(nullptr) was called: the list's destruction at the end of the block clears
    // the pointer.
    EXPECT_EQ(AudioDevices::instance(), nullptr);
    AudioDevices::setInstance(before);
}

// "default" and an unset choice on the build's own back end: they name the device the library
// calls its default. A private sound server gives the library one where the machine has none;
// skips where there is still none.
#include "engine/io/audio/devices/audiobackend.h"
#include "engine/io/audio/devices/audiodevice.h"
#include "engine/io/audio/devices/audiodevices.h"

#include "tests/support/pulseserver.h"
#include "tests/support/scopedcoreapplication.h"

#include <gtest/gtest.h>

namespace {

TEST(AudioDevicesPortAudio, DefaultNamesTheLibrarysDefaultDevice)
{
    KXTest::ScopedCoreApplication application;
    KXTest::PulseServer pulse;
    KX::AudioDevices list;
    list.updateDevices();
    int checked = 0;
    for (const bool input : {false, true}) {
        SCOPED_TRACE(input ? "input" : "output");
        const int index = input ? list.backend()->defaultInputDevice() : list.backend()->defaultOutputDevice();
        if (index < 0)
            continue;
        KX::AudioDeviceInfo info;
        ASSERT_TRUE(list.backend()->deviceInfo(index, info));
        KX::AudioDevice* device = input ? list.inputDevice("default") : list.outputDevice("default");
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(device->deviceIndex(), index);
        EXPECT_EQ(device->name(), KX::AudioDevices::deviceName(info));
        EXPECT_EQ(list.resolvedName("default", input), device->name());
        EXPECT_EQ(input ? list.inputDevice("") : list.outputDevice(""), device);
        ++checked;
    }
    if (checked == 0)
        GTEST_SKIP() << "PortAudio reports no default input or output device on this machine (no sound card, and "
                     << (pulse.ok() ? "ALSA's pulse plug-in does not reach the test sound server"
                                    : "no test sound server: " + pulse.error())
                     << ")";
}

} // namespace

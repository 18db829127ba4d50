// The audio thread on a real sound server: a PulseAudio null sink reached through PortAudio,
// recorded from the sink's monitor. Skips where the server cannot start.
#include "engine/io/audio/devices/audiodevice.h"
#include "engine/io/audio/devices/audiodevices.h"
#include "engine/io/audio/playback/audiothread.h"

#include "tests/io/audio/playback/support/tonesource.h"
#include "tests/support/pulseserver.h"
#include "tests/support/scopedaudiodevices.h"
#include "tests/support/wavfile.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Amplitude of the frequency's component in the samples (Goertzel over whole periods).
double toneAmplitude(const std::vector<float>& x, size_t from, size_t count, double frequency, double rate)
{
    const double w = 2 * M_PI * frequency / rate;
    double s1 = 0, s2 = 0;
    for (size_t i = from; i < from + count; ++i) {
        const double s = x[i] + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    const double power = s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
    return 2 * std::sqrt(std::max(0.0, power)) / double(count);
}

} // namespace

TEST(AudioThreadPulse, TwoSourcesOfOneKilohertzAreRecordedAtTheirSum)
{
    KXTest::PulseServer pulse;
    if (!pulse.ok())
        GTEST_SKIP() << "no PulseAudio test server: " << pulse.error();
    QTemporaryDir dir;
    const std::string recording = dir.filePath("monitor.raw").toStdString();
    ASSERT_TRUE(pulse.startRecording(recording, 44100, 2));

    KX::AudioDevices* previous = KX::AudioDevices::instance();
    {
        KX::AudioDevices devices;
        devices.updateDevices();
        KX::AudioDevices::setInstance(&devices);
        if (!devices.outputDevice("default")) {
            KX::AudioDevices::setInstance(previous);
            GTEST_SKIP() << "PortAudio lists no default output (is libasound2-plugins installed?)";
        }
        KXTest::ToneSource a(1000, 0.25f), b(1000, 0.25f);
        KX::AudioThread thread;
        thread.setDeviceName("default");
        thread.setSources({&a, &b});
        // 1.5 s of blocks, paced by the server.
        EXPECT_TRUE(KXTest::ScopedAudioDevices::waitUntil([&] { return a.calls() >= 150; }, 20000));
        thread.setSources({});
        EXPECT_FALSE(thread.isPlaying());
        KX::AudioDevices::setInstance(previous);
    }
    // Let the recorder take the tail, then stop it.
    const qint64 size = QFileInfo(QString::fromStdString(recording)).size();
    KXTest::ScopedAudioDevices::waitUntil(
        [&] { return QFileInfo(QString::fromStdString(recording)).size() > size + 44100 * 8 / 5; }, 5000);
    pulse.stopRecording();

    KXTest::WavData wav;
    ASSERT_TRUE(KXTest::readRawFloat(recording, 44100, 2, wav));
    const std::vector<float> left = wav.channel(0), right = wav.channel(1);
    size_t first = 0;
    while (first < left.size() && std::fabs(left[first]) < 0.01f)
        ++first;
    ASSERT_LT(first + 44100, left.size()) << "less than a second of tone was recorded";
    // Half a second well inside the tone, 500 whole periods.
    const size_t from = first + 22050 / 2, count = 22050;
    ASSERT_LE(from + count, left.size());
    EXPECT_NEAR(toneAmplitude(left, from, count, 1000, 44100), 0.5, 0.03);
    EXPECT_NEAR(toneAmplitude(right, from, count, 1000, 44100), 0.5, 0.03);
    float peak = 0;
    for (size_t i = from; i < from + count; ++i)
        peak = std::max(peak, std::fabs(left[i]));
    EXPECT_NEAR(peak, 0.5f, 0.03f);
}

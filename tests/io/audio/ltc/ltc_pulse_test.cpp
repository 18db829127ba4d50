// LTC through a real sound server: a PulseAudio null sink reached through PortAudio, recorded
// from (and read back through) the sink's monitor; the independent libltc helper checks what
// went out. Skips where the server cannot start.
#include "engine/io/audio/devices/audiodevices.h"
#include "engine/io/audio/ltc/ltcinthread.h"
#include "engine/io/audio/ltc/ltcoutthread.h"

#include "tests/support/pulseserver.h"
#include "tests/support/scopedaudiodevices.h"
#include "tests/support/scopedcoreapplication.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <sstream>

namespace {

struct Frame
{
    std::string code;
    long long start;
};

std::vector<Frame> helperFrames(const QStringList& arguments)
{
    QProcess helper;
    helper.start(KX_LTC_HELPER, arguments);
    std::vector<Frame> frames;
    if (!helper.waitForFinished(60000) || helper.exitCode() != 0)
        return frames;
    std::istringstream lines(helper.readAllStandardOutput().toStdString());
    Frame f;
    long long end;
    while (lines >> f.code >> f.start >> end)
        frames.push_back(f);
    return frames;
}

std::vector<std::string> helperCodes(const QStringList& arguments)
{
    QProcess helper;
    helper.start(KX_LTC_HELPER, arguments);
    std::vector<std::string> codes;
    if (!helper.waitForFinished(60000) || helper.exitCode() != 0)
        return codes;
    std::istringstream lines(helper.readAllStandardOutput().toStdString());
    std::string code, start, end;
    while (lines >> code >> start >> end)
        codes.push_back(code);
    return codes;
}

std::string next(const std::string& code)
{
    SmpteTimeCode tc;
    unsigned h, m, s, f;
    std::sscanf(code.c_str(), "%u:%u:%u:%u", &h, &m, &s, &f);
    tc.hours = uint8_t(h);
    tc.minutes = uint8_t(m);
    tc.seconds = uint8_t(s);
    tc.frames = uint8_t(f);
    tc.addFrames(1, KX::TimeCodeRate());
    return tc.toString();
}

// The frame's number counted from midnight at 25 frames per second.
int frameNumber(const std::string& code)
{
    unsigned h = 0, m = 0, s = 0, f = 0;
    std::sscanf(code.c_str(), "%u:%u:%u:%u", &h, &m, &s, &f);
    return int(((h * 60 + m) * 60 + s) * 25 + f);
}

// Sets up PortAudio's device list over the test server for the test's life.
class PulseDevices
{
  public:
    PulseDevices() : m_previous(KX::AudioDevices::instance())
    {
        m_devices.updateDevices();
        KX::AudioDevices::setInstance(&m_devices);
    }
    ~PulseDevices() { KX::AudioDevices::setInstance(m_previous); }
    KX::AudioDevices& list() { return m_devices; }

  private:
    KX::AudioDevices* m_previous;
    KX::AudioDevices m_devices;
};

} // namespace

TEST(LTCPulse, GeneratedCodeIsCapturedAndDecodedByTheHelper)
{
    KXTest::ScopedCoreApplication app;
    KXTest::PulseServer pulse;
    if (!pulse.ok())
        GTEST_SKIP() << "no PulseAudio test server: " << pulse.error();
    QTemporaryDir dir;
    const std::string recording = dir.filePath("ltc.raw").toStdString();
    ASSERT_TRUE(pulse.startRecording(recording, 48000, 1));
    {
        PulseDevices devices;
        if (!devices.list().outputDevice("default"))
            GTEST_SKIP() << "PortAudio lists no default output (is libasound2-plugins installed?)";
        KX::LTCOutThread out;
        const int64_t time = 20000;
        out.locate(&time);
        ASSERT_TRUE(out.startSending("default"));
        // Two seconds of code, paced by the server.
        EXPECT_TRUE(KXTest::ScopedAudioDevices::waitUntil(
            [&] { return QFileInfo(QString::fromStdString(recording)).size() > 3 * 48000 * 4; }, 20000));
        out.stopSending();
        EXPECT_FALSE(out.isSending());
    }
    pulse.stopRecording();

    const std::vector<Frame> frames =
        helperFrames({"decode", QString::fromStdString(recording), "48000", "1"});
    ASSERT_GE(frames.size(), 25u);
    // The server plays in real time: on a loaded machine it may drop a period now and then, which
    // skips a code or two. The codes must still only run forward, nearly all of them one by one.
    size_t consecutive = 0;
    for (size_t i = 1; i < frames.size(); ++i) {
        const int step = frameNumber(frames[i].code) - frameNumber(frames[i - 1].code);
        ASSERT_GE(step, 1) << i << ": " << frames[i - 1].code << " then " << frames[i].code;
        ASSERT_LE(step, 4) << i << ": " << frames[i - 1].code << " then " << frames[i].code;
        if (frames[i].code == next(frames[i - 1].code))
            ++consecutive;
    }
    EXPECT_GE(consecutive * 10, (frames.size() - 1) * 9) << consecutive << " of " << frames.size() - 1;
    // The code starts at the located frame, 10:00:00:01, entered at its middle. A decoder finds
    // no frame in the first one after silence, and the server's start of a stream may cut up to
    // a frame more, so the first frame found is :02 or :03. (Where in the frame it starts is
    // shown exactly on the fake device.)
    EXPECT_TRUE(frames[0].code == "10:00:00:02" || frames[0].code == "10:00:00:03") << frames[0].code;
}

TEST(LTCPulse, ReaderDecodesTheHelpersCodesPlayedIntoTheServer)
{
    KXTest::ScopedCoreApplication app;
    KXTest::PulseServer pulse;
    if (!pulse.ok())
        GTEST_SKIP() << "no PulseAudio test server: " << pulse.error();
    QTemporaryDir dir;
    const std::string path = dir.filePath("codes.wav").toStdString();
    QProcess helper;
    helper.start(KX_LTC_HELPER, {"encode", QString::fromStdString(path), "48000", "23:59:58:00", "75"});
    ASSERT_TRUE(helper.waitForFinished(30000));
    ASSERT_EQ(helper.exitCode(), 0);
    const std::vector<std::string> expected = helperCodes({"decode", QString::fromStdString(path)});
    ASSERT_GE(expected.size(), 70u);

    PulseDevices devices;
    if (!devices.list().inputDevice("default"))
        GTEST_SKIP() << "PortAudio lists no default input (is libasound2-plugins installed?)";
    KX::LTCInThread in;
    std::mutex mutex;
    std::vector<std::string> codes;
    QObject::connect(
        &in, &KX::LTCInThread::tcReceived, &in,
        [&](SmpteTimeCode tc) {
            std::lock_guard<std::mutex> lock(mutex);
            codes.push_back(tc.toString());
        },
        Qt::DirectConnection);
    ASSERT_TRUE(in.startReading("default"));
    EXPECT_TRUE(pulse.playFile(path));
    KXTest::ScopedAudioDevices::waitUntil(
        [&] {
            std::lock_guard<std::mutex> lock(mutex);
            return !codes.empty() && codes.back() == expected.back();
        },
        5000);
    in.stopReading();

    std::lock_guard<std::mutex> lock(mutex);
    ASSERT_GE(codes.size(), 60u);
    // A run of the file's codes, across midnight, nothing else. Capture runs in real time, so on
    // a loaded machine a dropped period may skip a code or two; nearly all follow one by one.
    auto at = std::find(expected.begin(), expected.end(), codes[0]);
    ASSERT_NE(at, expected.end()) << codes[0];
    size_t consecutive = 0;
    for (size_t i = 1; i < codes.size(); ++i) {
        const auto found = std::find(at + 1, expected.end(), codes[i]);
        ASSERT_NE(found, expected.end()) << i << ": " << codes[i] << " after " << *at;
        ASSERT_LE(found - at, 4) << i << ": " << codes[i] << " after " << *at;
        if (found - at == 1)
            ++consecutive;
        at = found;
    }
    EXPECT_GE(consecutive * 10, (codes.size() - 1) * 9) << consecutive << " of " << codes.size() - 1;
    EXPECT_NE(std::find(codes.begin(), codes.end(), "00:00:00:00"), codes.end());
}

#include "engine/io/audio/ltc/ltcinthread.h"
#include "engine/io/audio/ltc/ltcoutthread.h"
#include "engine/io/timecoderate.h"

#include "tests/support/scopedaudiodevices.h"
#include "tests/support/scopedcoreapplication.h"
#include "tests/support/timecodetext.h"
#include "tests/support/wavfile.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <mutex>
#include <sstream>

using KX::LTCInThread;
using KX::LTCOutThread;
using KXTest::ScopedAudioDevices;

namespace {

struct DecodedFrame
{
    std::string code;
    long long start;
    long long end;
};

// Codes the independent helper finds in a WAV file.
std::vector<DecodedFrame> decodeWithHelper(const std::string& path, std::string* error = nullptr)
{
    QProcess helper;
    helper.start(KX_LTC_HELPER, {"decode", QString::fromStdString(path)});
    std::vector<DecodedFrame> frames;
    if (!helper.waitForFinished(60000) || helper.exitCode() != 0) {
        if (error)
            *error = helper.readAllStandardError().toStdString();
        return frames;
    }
    std::istringstream lines(helper.readAllStandardOutput().toStdString());
    DecodedFrame f;
    while (lines >> f.code >> f.start >> f.end)
        frames.push_back(f);
    return frames;
}

std::vector<DecodedFrame> decodeSamples(const std::vector<float>& samples, int rate)
{
    QTemporaryDir dir;
    KXTest::WavData wav;
    wav.sampleRate = rate;
    wav.channels = 1;
    wav.samples = samples;
    const std::string path = dir.filePath("captured.wav").toStdString();
    if (!KXTest::writeWav(path, wav, true))
        return {};
    return decodeWithHelper(path);
}

// The code n frames on at the rate, written as the rate writes it.
std::string codeAfter(const std::string& code, int n, const KX::TimeCodeRate& rate = KX::TimeCodeRate())
{
    SmpteTimeCode tc = KXTest::parseTimeCode(code);
    tc.addFrames(n, rate);
    tc.dropframe = rate.isDropFrame();
    return tc.toString();
}

// Each code one frame after the one before.
void expectConsecutive(const std::vector<DecodedFrame>& frames)
{
    for (size_t i = 1; i < frames.size(); ++i)
        ASSERT_EQ(frames[i].code, codeAfter(frames[i - 1].code, 1)) << "frame " << i;
}

constexpr uint32_t kPeriod = 480;      // 10 ms at 48 kHz
constexpr double kFrameSamples = 1920; // one frame at 25 fps and 48 kHz

// Index of the first sample that is not exact silence: where the generator's signal begins.
long long signalStart(const std::vector<float>& samples)
{
    for (size_t i = 0; i < samples.size(); ++i)
        if (samples[i] != 0.0f)
            return (long long)i;
    return -1;
}

// A decoder finds no frame in the first one after silence; this counts back from the first
// frame found to the code that the signal began with.
std::string firstCodeSent(const std::vector<DecodedFrame>& frames, long long start, double firstFrameLength)
{
    const double framesBefore = (double(frames[0].start - start) - firstFrameLength) / kFrameSamples + 1.0;
    const int whole = int(std::lround(framesBefore));
    EXPECT_NEAR(framesBefore, whole, 0.01);
    return codeAfter(frames[0].code, -whole);
}

} // namespace

TEST(LTCOutThread, LocatedHalfAFrameInSendsTheNextCodeFromItsMiddle)
{
    KXTest::ScopedCoreApplication app;
    ScopedAudioDevices audio({ScopedAudioDevices::output("Out", 2)});
    LTCOutThread out;
    const int64_t time = 20000; // half of frame 10:00:00:00 at 25 fps
    out.locate(&time);
    ASSERT_TRUE(out.startSending("Out [Fake]"));
    KX::AudioDevice* device = audio.list().outputDevice("Out [Fake]");
    // One channel, 10 ms periods at the device's rate.
    ASSERT_EQ(audio.backend().openedStreams().at(0).parameters.channels, 1);
    EXPECT_EQ(audio.backend().openedStreams().at(0).framesPerBuffer, kPeriod);
    EXPECT_EQ(audio.backend().openedStreams().at(0).sampleRate, 48000);

    bool fed = false;
    const std::vector<float> played = audio.playFed(0, device, 150, kPeriod, &fed);
    out.stopSending();
    ASSERT_TRUE(fed);

    const std::vector<DecodedFrame> frames = decodeSamples(played, 48000);
    ASSERT_GE(frames.size(), 30u);
    expectConsecutive(frames);
    // The located frame is 10:00:00:01, entered at its middle: its second half comes first, so
    // 10:00:00:02 begins 960 samples after the signal does.
    const long long start = signalStart(played);
    ASSERT_GE(start, 0);
    EXPECT_EQ(firstCodeSent(frames, start, kFrameSamples / 2), "10:00:00:01");
    const DecodedFrame& second = frames[0].code == "10:00:00:01" ? frames[1] : frames[0];
    EXPECT_EQ(second.code, "10:00:00:02");
    EXPECT_NEAR(double(second.start - start), 960.0, 2.0);
    EXPECT_NEAR(double(second.end - second.start), kFrameSamples, 2.0);
}

TEST(LTCOutThread, HoldSendsSilenceAndKeepsTheCode)
{
    KXTest::ScopedCoreApplication app;
    ScopedAudioDevices audio({ScopedAudioDevices::output("Out", 1)});
    LTCOutThread out;
    out.setHold(true);
    ASSERT_TRUE(out.startSending("Out [Fake]"));
    KX::AudioDevice* device = audio.list().outputDevice("Out [Fake]");
    bool fed = false;
    const std::vector<float> held = audio.playFed(0, device, 20, kPeriod, &fed);
    ASSERT_TRUE(fed);
    for (float x : held)
        ASSERT_EQ(x, 0.0f);
    out.setHold(false);
    const std::vector<float> played = audio.playFed(0, device, 100, kPeriod, &fed);
    out.stopSending();
    ASSERT_TRUE(fed);
    const std::vector<DecodedFrame> frames = decodeSamples(played, 48000);
    ASSERT_GE(frames.size(), 20u);
    expectConsecutive(frames);
    // Without a locate the encoder's initial code is sent first; the held loops did not count.
    EXPECT_EQ(firstCodeSent(frames, signalStart(played), kFrameSamples), "00:00:00:00");
}

TEST(LTCOutThread, StartFailuresAndTheRememberedDevice)
{
    KXTest::ScopedCoreApplication app;
    KX::FakeAudioBackend::Device broken = ScopedAudioDevices::output("Broken", 1);
    broken.openFails = true;
    ScopedAudioDevices audio({ScopedAudioDevices::output("Out", 1, 7000.4), broken});
    LTCOutThread out;
    EXPECT_FALSE(out.startSending("Nowhere [Fake]"));
    EXPECT_FALSE(out.startSending("Broken [Fake]"));
    EXPECT_EQ(out.deviceName(), "");
    EXPECT_FALSE(out.isSending());
    ASSERT_TRUE(out.startSending("Out [Fake]"));
    // Rates below 8000 Hz are raised to it.
    EXPECT_EQ(audio.backend().openedStreams().back().sampleRate, 8000);
    EXPECT_EQ(audio.backend().openedStreams().back().framesPerBuffer, 80u);
    EXPECT_TRUE(out.startSending("Out [Fake]"));
    EXPECT_EQ(audio.backend().openStreamCount(), 1);
    out.stopSending();
    EXPECT_EQ(audio.backend().openStreamCount(), 0);
    EXPECT_EQ(out.deviceName(), "Out [Fake]");
    // A stop with nobody playing the device: the blocked write gives up.
    ASSERT_TRUE(out.startSending("Out [Fake]"));
    out.stopSending();
    EXPECT_FALSE(out.isSending());
}

TEST(LTCOutThread, UsesTheControllersRate)
{
    KXTest::ScopedCoreApplication app;
    ScopedAudioDevices audio({ScopedAudioDevices::output("Out", 1)});
    KX::TimeCodeRate rate;
    rate.setOffset(3600000000); // 1 hour
    LTCOutThread out(nullptr, &rate);
    const int64_t time = 0;
    out.locate(&time);
    ASSERT_TRUE(out.startSending("Out [Fake]"));
    bool fed = false;
    const std::vector<float> played =
        audio.playFed(0, audio.list().outputDevice("Out [Fake]"), 40, kPeriod, &fed);
    out.stopSending();
    ASSERT_TRUE(fed);
    const std::vector<DecodedFrame> frames = decodeSamples(played, 48000);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(firstCodeSent(frames, signalStart(played), kFrameSamples), "01:00:00:01");
}

TEST(LTCInThread, DecodesAWavOfKnownCodes)
{
    KXTest::ScopedCoreApplication app;
    QTemporaryDir dir;
    const std::string path = dir.filePath("codes.wav").toStdString();
    QProcess helper;
    helper.start(KX_LTC_HELPER, {"encode", QString::fromStdString(path), "48000", "01:02:03:04", "50"});
    ASSERT_TRUE(helper.waitForFinished(30000));
    ASSERT_EQ(helper.exitCode(), 0) << helper.readAllStandardError().toStdString();
    KXTest::WavData wav;
    std::string error;
    ASSERT_TRUE(KXTest::readWav(path, wav, &error)) << error;
    ASSERT_EQ(wav.sampleRate, 48000);

    ScopedAudioDevices audio({ScopedAudioDevices::input("In", 2)});
    audio.backend().feedInputFloats(0, wav.samples);
    LTCInThread in;
    std::mutex mutex;
    std::vector<std::string> codes;
    QObject::connect(
        &in, &LTCInThread::tcReceived, &in,
        [&](SmpteTimeCode tc) {
            std::lock_guard<std::mutex> lock(mutex);
            codes.push_back(tc.toString());
            // Only the time is taken from the frame.
            EXPECT_EQ(tc.userBits, 0u);
            EXPECT_EQ(tc.rateBits, 0u);
        },
        Qt::DirectConnection);
    ASSERT_TRUE(in.startReading("In [Fake]"));
    EXPECT_EQ(in.deviceName(), "In [Fake]");
    // Already reading: nothing is opened again.
    EXPECT_TRUE(in.startReading("In [Fake]"));
    ASSERT_EQ(audio.backend().openedStreams().size(), 1u);
    EXPECT_EQ(audio.backend().openedStreams()[0].parameters.channels, 1);
    EXPECT_EQ(audio.backend().openedStreams()[0].sampleRate, 48000);
    EXPECT_EQ(audio.backend().openedStreams()[0].framesPerBuffer, kPeriod);

    KX::AudioDevice* device = audio.list().inputDevice("In [Fake]");
    // Deliver the file a period at a time, never faster than the reader takes it.
    while (audio.backend().pendingInput(0) > 0) {
        ASSERT_TRUE(ScopedAudioDevices::waitUntil([&] { return device->queuedFrames() == 0; }));
        audio.backend().runPeriods(1);
    }
    ASSERT_TRUE(ScopedAudioDevices::waitUntil([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return !codes.empty() && codes.back() == "01:02:05:03";
    }));
    in.stopReading();
    EXPECT_FALSE(in.isReading());
    EXPECT_EQ(in.deviceName(), "");
    EXPECT_EQ(audio.backend().openStreamCount(), 0);
    // Exactly what the independent decoder finds in the file.
    std::vector<std::string> expected;
    for (const DecodedFrame& f : decodeWithHelper(path))
        expected.push_back(f.code);
    ASSERT_GE(expected.size(), 49u);
    EXPECT_EQ(expected.back(), "01:02:05:03");
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(codes, expected);
}

TEST(LTCInThread, StartFailuresLeaveItIdle)
{
    KXTest::ScopedCoreApplication app;
    KX::FakeAudioBackend::Device only44 = ScopedAudioDevices::input("In", 1, 44100);
    only44.sampleRates = {44100};
    ScopedAudioDevices audio({only44, ScopedAudioDevices::output("Out", 1)});
    LTCInThread in;
    EXPECT_FALSE(in.startReading("Nowhere"));
    EXPECT_FALSE(in.startReading("Out [Fake]"));
    EXPECT_FALSE(in.startReading("default"));
    // The reader asks for 48000 Hz exactly.
    EXPECT_FALSE(in.startReading("In [Fake]"));
    EXPECT_FALSE(in.isReading());
    EXPECT_EQ(in.deviceName(), "");
}

TEST(LTCInThread, StopsWhileNoInputComes)
{
    KXTest::ScopedCoreApplication app;
    ScopedAudioDevices audio({ScopedAudioDevices::input("In", 1)});
    LTCInThread in;
    ASSERT_TRUE(in.startReading("In [Fake]"));
    in.stopReading();
    EXPECT_FALSE(in.isReading());
    // And again, after a restart.
    ASSERT_TRUE(in.startReading("In [Fake]"));
}

// The same known codes at other levels and with the polarity turned round, as different gear
// and cabling deliver them: the reader finds what the independent decoder finds in that signal.
struct LevelCase
{
    const char* what;
    float gain; // negative: inverted
};

const LevelCase levelCases[] = {
    {"inverted", -1.0f},
    {"20 dB lower", 0.1f},
    {"34 dB lower", 0.02f},
    {"inverted, 26 dB lower", -0.05f},
    {"clipped at full scale", 4.0f},
};

class LTCInLevels : public testing::TestWithParam<LevelCase>
{
};

TEST_P(LTCInLevels, DecodeAsTheFileAsMade)
{
    const LevelCase& c = GetParam();
    KXTest::ScopedCoreApplication app;
    QTemporaryDir dir;
    const std::string path = dir.filePath("codes.wav").toStdString();
    QProcess helper;
    helper.start(KX_LTC_HELPER, {"encode", QString::fromStdString(path), "48000", "23:59:58:20", "40"});
    ASSERT_TRUE(helper.waitForFinished(30000));
    ASSERT_EQ(helper.exitCode(), 0) << helper.readAllStandardError().toStdString();
    KXTest::WavData wav;
    std::string error;
    ASSERT_TRUE(KXTest::readWav(path, wav, &error)) << error;
    for (float& s : wav.samples)
        s = std::max(-1.0f, std::min(1.0f, s * c.gain));
    // What the independent decoder finds in the changed signal: every code but, inverted, the
    // first after the silence.
    const std::string changed = dir.filePath("changed.wav").toStdString();
    ASSERT_TRUE(KXTest::writeWav(changed, wav, true));
    std::vector<std::string> expected;
    for (const DecodedFrame& f : decodeWithHelper(changed))
        expected.push_back(f.code);
    ASSERT_GE(expected.size(), 39u - (c.gain < 0 ? 1 : 0)) << c.what;
    EXPECT_EQ(expected.back(), "00:00:00:09") << c.what;
    ScopedAudioDevices audio({ScopedAudioDevices::input("In", 1)});
    audio.backend().feedInputFloats(0, wav.samples);
    LTCInThread in;
    std::mutex mutex;
    std::vector<std::string> codes;
    QObject::connect(
        &in, &LTCInThread::tcReceived, &in,
        [&](SmpteTimeCode tc) {
            std::lock_guard<std::mutex> lock(mutex);
            codes.push_back(tc.toString());
        },
        Qt::DirectConnection);
    ASSERT_TRUE(in.startReading("In [Fake]"));
    KX::AudioDevice* device = audio.list().inputDevice("In [Fake]");
    while (audio.backend().pendingInput(0) > 0) {
        ASSERT_TRUE(ScopedAudioDevices::waitUntil([&] { return device->queuedFrames() == 0; }));
        audio.backend().runPeriods(1);
    }
    ScopedAudioDevices::waitUntil([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return codes.size() >= expected.size();
    });
    in.stopReading();
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ(codes, expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Signals, LTCInLevels, testing::ValuesIn(levelCases));

// The encoder counts and times its frames at the rate it sends: frame numbers wrap at the rate's
// nominal count, drop-frame numbering skips at the minute, and a frame lasts 1/fps seconds.
struct RateCase
{
    const char* what;
    int mode;
    const char* locatedIn; // the code the locate lands in; the next one is sent first
    double frameSamples;   // at 48 kHz
};

const RateCase rateCases[] = {
    {"24 fps", KX::TimeCodeRate::Fps24, "10:00:00:22", 2000.0},
    {"25 fps", KX::TimeCodeRate::Fps25, "10:00:00:23", 1920.0},
    {"29.97 fps", KX::TimeCodeRate::Fps29_97, "10:00:59:27", 1601.6},
    {"29.97 fps drop-frame", KX::TimeCodeRate::Fps29_97DropFrame, "10:00:59;27", 1601.6},
    {"30 fps", KX::TimeCodeRate::Fps30, "10:00:00:27", 1600.0},
};

class LTCOutRates : public testing::TestWithParam<RateCase>
{
};

TEST_P(LTCOutRates, SendTheControllersRate)
{
    const RateCase& c = GetParam();
    KXTest::ScopedCoreApplication app;
    ScopedAudioDevices audio({ScopedAudioDevices::output("Out", 1)});
    KX::TimeCodeRate rate;
    rate.setMode(c.mode);
    LTCOutThread out(nullptr, &rate);
    const int64_t time = rate.timeCodeToTime(KXTest::parseTimeCode(c.locatedIn)) + 1000; // 1 ms into that frame
    out.locate(&time);
    ASSERT_TRUE(out.startSending("Out [Fake]"));
    bool fed = false;
    const std::vector<float> played =
        audio.playFed(0, audio.list().outputDevice("Out [Fake]"), 150, kPeriod, &fed);
    out.stopSending();
    ASSERT_TRUE(fed);
    const std::vector<DecodedFrame> frames = decodeSamples(played, 48000);
    ASSERT_GE(frames.size(), 30u) << c.what;
    // The decoder may miss or misread the first frame after silence (it starts from a 25 fps bit
    // length): the frames after it are checked.
    const std::string second = codeAfter(c.locatedIn, 2, rate);
    EXPECT_TRUE(frames[1].code == second || frames[1].code == codeAfter(second, 1, rate))
        << c.what << ": " << frames[1].code;
    for (size_t i = 2; i < frames.size(); ++i) {
        ASSERT_EQ(frames[i].code, codeAfter(frames[i - 1].code, 1, rate)) << c.what << ", frame " << i;
        EXPECT_NEAR(double(frames[i].start - frames[i - 1].start), c.frameSamples, 2.0) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, LTCOutRates, testing::ValuesIn(rateCases));

// At 44.1 kHz (another device rate) the frames are 1764 samples long, the signal swings about
// -18 dBFS either side of the middle, and the independent decoder reads it.
TEST(LTCOutThread, SendsAtTheDevicesRateAndLevel)
{
    KXTest::ScopedCoreApplication app;
    ScopedAudioDevices audio({ScopedAudioDevices::output("Out", 1, 44100)});
    LTCOutThread out;
    const int64_t time = 0;
    out.locate(&time);
    ASSERT_TRUE(out.startSending("Out [Fake]"));
    KX::AudioDevice* device = audio.list().outputDevice("Out [Fake]");
    bool fed = false;
    const std::vector<float> played = audio.playFed(0, device, 120, 441, &fed);
    out.stopSending();
    ASSERT_TRUE(fed);
    float low = 0.0f, high = 0.0f;
    for (float x : played) {
        low = std::min(low, x);
        high = std::max(high, x);
    }
    const double level = std::pow(10.0, -18.0 / 20.0);
    EXPECT_NEAR(high, level, 0.02);
    EXPECT_NEAR(low, -level, 0.02);
    const std::vector<DecodedFrame> frames = decodeSamples(played, 44100);
    ASSERT_GE(frames.size(), 25u);
    expectConsecutive(frames);
    EXPECT_NEAR(double(frames[1].start - frames[0].start), 1764.0, 2.0);
    // The located code comes first (the decoder may miss the first frame after silence).
    EXPECT_TRUE(frames[0].code == "10:00:00:01" || frames[0].code == "10:00:00:02") << frames[0].code;
    if (frames[0].code == "10:00:00:01")
        EXPECT_NEAR(double(frames[0].start - signalStart(played)), 0.0, 2.0);
}

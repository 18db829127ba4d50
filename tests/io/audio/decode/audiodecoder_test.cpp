/*
 * Runs KX::AudioDecoder in two ways: over real media through Qt's decoder back end, and over
 * scripted blocks without any back end. The fixture tests create media with ffmpeg, decode it from
 * memory or from a device, and check the resulting buffer, the progress signal and the messages on
 * stderr. The block tests set an AudioBlockSource and call bufferReady() themselves, so they can
 * count what each call takes. Tests of the first sort are skipped where ffmpeg or the back end
 * cannot be used.
 */
#include "engine/io/audio/decode/audiodecoder.h"

#include "engine/io/audio/audiobuffer.h"
#include "engine/io/audio/decode/audioblocksource.h"
#include "tests/io/audio/decode/support/testmedia.h"
#include "tests/support/scopedcoreapplication.h"

#include <QAudioDecoder>
#include <QAudioFormat>
#include <QByteArray>
#include <QElapsedTimer>
#include <QIODevice>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <vector>

// GStreamer keeps a few process-wide allocations (its registry, thread pools) until exit; they
// are not ours to free. Only this program, which runs Qt's GStreamer decoder, ignores them.
extern "C" const char* __lsan_default_suppressions()
{
    // One pattern a line, matched against the modules in a leak's call stack. LeakSanitizer finds
    // this function by its plain name, hence the C linkage.
    return "leak:libglib-2.0.so\nleak:libgobject-2.0.so\nleak:libgstreamer-1.0.so\n";
}

namespace {

using KX::AudioBuffer;
using KXTest::TestMedia;

class AudioDecoderTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        std::string why;
        if (!media.usable(why))
            GTEST_SKIP() << why;
        // A skip in SetUp() keeps the test body from running, so the tests may count on a working
        // back end. The probe itself needs the application object, which exists by now as a member
        // of the fixture.
        QAudioDecoder probe;
        if (!probe.isAvailable())
            GTEST_SKIP() << "Qt has no audio decoder back end here (libqt5multimedia5-plugins and the "
                            "GStreamer plug-ins of scripts/install-deps.sh)";
    }

    // Declared first, so it is constructed before media and destroyed after it.
    KXTest::ScopedCoreApplication application;
    TestMedia media;
};

TEST_F(AudioDecoderTest, MediaInMemoryDecodeTo44100)
{
    struct Case
    {
        const char* name;
        int rate;
        QStringList encoder;
    };
    const Case cases[] = {
        {"tone.flac", 48000, {}},
        {"tone.ogg", 48000, {"-c:a", "libvorbis"}},
        {"tone.mp3", 32000, {"-c:a", "libmp3lame"}},
        {"tone.mp4", 48000, {"-c:a", "aac"}},
        {"u8-22050.wav", 22050, {"-c:a", "pcm_u8"}},
        {"s24-48000.wav", 48000, {"-c:a", "pcm_s24le"}},
    };
    for (const Case& c : cases) {
        // One channel at rates other than 44100 wherever the case table says so: the result shows
        // both the conversion to 44100 Hz and the spread to two channels.
        const std::string file = media.make(c.name, c.rate, 1, 1.0, c.encoder);
        if (file.empty()) {
            ADD_FAILURE() << "ffmpeg could not make " << c.name;
            continue;
        }
        KX::AudioDecoder decoder;
        std::vector<uint> progress;
        // Progress arrives while decode() is still running, in thousandths, which is why no value
        // may pass 1000.
        QObject::connect(&decoder, &KX::AudioDecoder::pos, [&](uint p) { progress.push_back(p); });
        const std::unique_ptr<AudioBuffer> buffer = decoder.decode(TestMedia::readAll(file));
        ASSERT_TRUE(buffer) << c.name;
        EXPECT_EQ(buffer->sampleRate(), 44100) << c.name;
        EXPECT_EQ(buffer->channels(), 2u) << c.name;
        // One second, give or take the coders' padding.
        EXPECT_NEAR(double(buffer->frames()), 44100.0, 2500.0) << c.name;
        double left = 0.0, right = 0.0;
        for (uint32_t f = 0; f < buffer->frames(); ++f) {
            left = std::max(left, double(std::fabs(buffer->sample(f, 0))));
            right = std::max(right, double(std::fabs(buffer->sample(f, 1))));
        }
        EXPECT_GT(left, 0.05) << c.name;
        // A mono source placed on the left side alone would leave this peak at zero.
        EXPECT_GT(right, 0.05) << c.name;
        for (uint p : progress)
            EXPECT_LE(p, 1000u) << c.name;
    }
}

TEST_F(AudioDecoderTest, EmptyBytesGiveNothing)
{
    KX::AudioDecoder decoder;
    EXPECT_FALSE(decoder.decode(std::string()));
}

TEST_F(AudioDecoderTest, BytesThatAreNoMediaGiveNoFrames)
{
    KX::AudioDecoder decoder;
    // The message is part of the expected result, so stderr is captured around the decode alone.
    testing::internal::CaptureStderr();
    const std::unique_ptr<AudioBuffer> buffer =
        decoder.decode("These bytes are no media at all, only a few words of text.\n");
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(buffer);
    EXPECT_NE(printed.find("AudioDecoder: No audio decoded."), std::string::npos) << printed;
}

// A stream that hands over its first bytes and then waits for more that never come, as a
// stalled network share or a hostile container would.
class StallingDevice : public QIODevice
{
  public:
    StallingDevice(std::string bytes, size_t given) : m_bytes(std::move(bytes)), m_given(given) {}
    // A sequential device has no size and cannot seek, so the decoder cannot find out from it that
    // the bytes end early.
    bool isSequential() const override { return true; }
    bool atEnd() const override { return false; }
    // QIODevice may hold bytes in its own buffer, so the base class's count has to be added.
    qint64 bytesAvailable() const override { return qint64(m_given - m_at) + QIODevice::bytesAvailable(); }

  protected:
    // Once the given bytes are used up, n is 0 and so is the result, which means nothing for now;
    // -1 would report an end or an error and the decode would not stall. The copy stays in range
    // as long as given is no larger than the number of bytes held.
    qint64 readData(char* to, qint64 most) override
    {
        const size_t n = std::min(size_t(most), m_given - m_at);
        std::memcpy(to, m_bytes.data() + m_at, n);
        m_at += n;
        return qint64(n);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    std::string m_bytes;
    size_t m_given;
    size_t m_at = 0;
};

TEST_F(AudioDecoderTest, StalledDecodeEndsOneLimitAfterTheLastFrames)
{
    const std::string wav = media.make("stall.wav", 44100, 2, 4.0);
    ASSERT_FALSE(wav.empty());
    const std::string bytes = TestMedia::readAll(wav);
    // The header announces four seconds, but the device hands over half of the file's bytes.
    StallingDevice device(bytes, bytes.size() / 2);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));

    constexpr int kLimitMs = 1000;
    KX::AudioDecoder decoder;
    decoder.setStallLimit(kLimitMs);
    // Notes when frames last arrived, from inside the decode's own event loop.
    QElapsedTimer clock;
    int64_t frames = 0;
    // Stays at -1 if no frames were ever seen, which the assertion after the decode turns into a
    // failure.
    qint64 lastProgressMs = -1;
    QTimer poll;
    // The timer fires every 5 ms, so the noted time can lag a little behind the real arrival and
    // the measured wait can come out shorter than the limit. The lower bound of three quarters
    // leaves room for that.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (decoder.framesCollected() != frames) {
            frames = decoder.framesCollected();
            lastProgressMs = clock.elapsed();
        }
    });
    poll.start(5);
    // Started before decode(), because the timer's slot reads the clock from within it.
    clock.start();
    testing::internal::CaptureStderr();
    const std::unique_ptr<AudioBuffer> buffer = decoder.decode(device);
    const qint64 endMs = clock.elapsed();
    const std::string printed = testing::internal::GetCapturedStderr();
    poll.stop();

    EXPECT_NE(printed.find("AudioDecoder: Decoding stalled."), std::string::npos) << printed;
    ASSERT_TRUE(buffer);
    EXPECT_GT(buffer->frames(), 0u);
    // Half of the bytes cannot give the full four seconds of 176400 frames.
    EXPECT_LT(buffer->frames(), 4u * 44100u);
    ASSERT_GE(lastProgressMs, 0);
    // A watchdog that only compares counts at each tick would wait up to twice the limit.
    EXPECT_GE(endMs - lastProgressMs, kLimitMs * 3 / 4);
    EXPECT_LE(endMs - lastProgressMs, kLimitMs * 3 / 2) << "last frames at " << lastProgressMs << " ms, end at "
                                                       << endMs << " ms";
}

// Blocks handed over all at once, as a decoder that ran ahead would.
class ScriptedBlocks : public KX::AudioBlockSource
{
  public:
    std::deque<QAudioBuffer> queue;
    qint64 durationMs = 0;
    qint64 positionMs = 0;
    bool bufferAvailable() const override { return !queue.empty(); }
    QAudioBuffer read() override
    {
        // An invalid buffer stands for no block, as a decoder with nothing ready would return.
        if (queue.empty())
            return QAudioBuffer();
        QAudioBuffer b = queue.front();
        queue.pop_front();
        return b;
    }
    qint64 duration() const override { return durationMs; }
    qint64 position() const override { return positionMs; }
};

// Makes a silent block of 32-bit floats, four bytes for each sample. The default rate and channel
// count are the format the decoder collects.
QAudioBuffer block(int frames, int rate = 44100, int channels = 2)
{
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(channels);
    format.setSampleSize(32);
    format.setSampleType(QAudioFormat::Float);
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setCodec(QStringLiteral("audio/pcm"));
    return QAudioBuffer(QByteArray(frames * channels * 4, '\0'), format);
}

TEST(AudioDecoderBlocks, TakesAtMostTenBlocksACall)
{
    ScriptedBlocks source;
    for (int i = 0; i < 25; ++i)
        source.queue.push_back(block(100));
    source.durationMs = 2000;
    source.positionMs = 500;
    KX::AudioDecoder decoder;
    std::vector<uint> progress;
    QObject::connect(&decoder, &KX::AudioDecoder::pos, [&](uint p) { progress.push_back(p); });
    decoder.setBlockSource(&source);
    // With 25 blocks queued, the calls take 10, 10 and 5; a fourth finds the queue empty and
    // leaves the count at 25.
    const size_t expected[] = {10, 20, 25, 25};
    for (size_t taken : expected) {
        decoder.bufferReady();
        EXPECT_EQ(decoder.blocksCollected(), taken);
        EXPECT_EQ(decoder.framesCollected(), int64_t(taken) * 100);
    }
    // 500 of 2000 ms is 250 thousandths. Progress is sent once a call, including the fourth, which
    // took no block.
    EXPECT_EQ(progress, std::vector<uint>(4, 250u));
    // Without a source, bufferReady() sends no progress, so the count stays at four.
    decoder.setBlockSource(nullptr);
    decoder.bufferReady();
    EXPECT_EQ(progress.size(), 4u);
}

TEST(AudioDecoderBlocks, BlocksOfAnotherFormatAreNotTaken)
{
    ScriptedBlocks source;
    // Wrong rate, wrong channel count, an invalid block, and then one that fits. A refused block
    // must not end the call, or the last one would stay in the queue.
    source.queue = {block(100, 48000), block(100, 44100, 1), QAudioBuffer(), block(7)};
    KX::AudioDecoder decoder;
    decoder.setBlockSource(&source);
    decoder.bufferReady();
    EXPECT_EQ(decoder.blocksCollected(), 1u);
    EXPECT_EQ(decoder.framesCollected(), 7);
}

} // namespace

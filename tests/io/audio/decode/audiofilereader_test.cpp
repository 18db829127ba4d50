#include "engine/io/audio/decode/audiofilereader.h"

#include "engine/io/audio/audiobuffer.h"
#include "engine/io/audio/decode/audiodecoder.h"
#include "engine/io/audio/mixbytime.h"
#include "tests/io/audio/decode/support/testmedia.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include <cmath>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using KX::AudioBuffer;
using KX::AudioFileReader;
using KXTest::TestMedia;

class AudioFileReaderTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        std::string why;
        if (!media.usable(why))
            GTEST_SKIP() << why;
    }

    TestMedia media;
};

double peak(const AudioBuffer& b, uint32_t channel)
{
    double p = 0.0;
    for (uint32_t f = 0; f < b.frames(); ++f)
        p = std::max(p, double(std::fabs(b.sample(f, channel))));
    return p;
}

TEST_F(AudioFileReaderTest, MonoWavOpensAsStereoAtItsOwnRate)
{
    const std::string wav = media.make("mono.wav", 48000, 1, 1.0);
    ASSERT_FALSE(wav.empty());
    const std::unique_ptr<AudioBuffer> buffer = KX::AudioDecoder::open(wav);
    ASSERT_TRUE(buffer);
    EXPECT_EQ(buffer->sampleRate(), 48000);
    EXPECT_EQ(buffer->channels(), 2u);
    EXPECT_EQ(buffer->frames(), 48000u);
    for (uint32_t f = 0; f < buffer->frames(); ++f)
        ASSERT_EQ(buffer->sample(f, 0), buffer->sample(f, 1)) << f;
    // Both sides at the file's own level, not lowered by an upmix (ffmpeg's sine is 1/8 scale).
    EXPECT_NEAR(peak(*buffer, 0), 0.125, 0.01);
}

TEST_F(AudioFileReaderTest, OneSecondAt48kFillsOneSecondOf44kBlocks)
{
    const std::string wav = media.make("second.wav", 48000, 1, 1.0);
    ASSERT_FALSE(wav.empty());
    const std::unique_ptr<AudioBuffer> buffer = AudioFileReader::open(wav);
    ASSERT_TRUE(buffer);
    int64_t sounding = 0, last = -1;
    for (int64_t start = 0; start < 2 * 44100; start += 441) {
        AudioBuffer block(44100, 441, 2);
        KX::mixByTime(*buffer, start, 0, 441, block);
        for (uint32_t f = 0; f < 441; ++f)
            if (block.sample(f, 0) != 0.0f || block.sample(f, 1) != 0.0f) {
                ++sounding;
                last = start + f;
            }
    }
    // A sine has a few exact zeros; the sound must end where one second ends.
    EXPECT_NEAR(double(sounding), 44100.0, 20.0);
    EXPECT_GE(last, 44100 - 2);
    EXPECT_LT(last, 44100);
}

TEST_F(AudioFileReaderTest, FormatsDecodeAtTheirOwnRate)
{
    struct Case
    {
        const char* name;
        int rate;
        int channels;
        QStringList encoder;
        // Lossy coders may pad the end by a frame or so.
        int64_t tolerance;
    };
    const Case cases[] = {
        {"stereo.wav", 44100, 2, {}, 0},
        {"tone.aiff", 22050, 1, {}, 0},
        {"tone.flac", 96000, 2, {}, 0},
        {"tone.ogg", 44100, 2, {"-c:a", "libvorbis"}, 64},
        {"tone.mp3", 32000, 1, {"-c:a", "libmp3lame"}, 1152},
        {"tone.m4a", 48000, 2, {"-c:a", "aac"}, 1024},
        {"video.mp4", 44100, 2, {"-c:a", "aac"}, 1024},
        {"video.mov", 48000, 1, {"-c:a", "aac"}, 1024},
    };
    for (const Case& c : cases) {
        const std::string file = media.make(c.name, c.rate, c.channels, 0.5, c.encoder);
        if (file.empty()) {
            ADD_FAILURE() << "ffmpeg could not make " << c.name;
            continue;
        }
        const std::unique_ptr<AudioBuffer> buffer = AudioFileReader::open(file);
        ASSERT_TRUE(buffer) << c.name;
        EXPECT_EQ(buffer->sampleRate(), c.rate) << c.name;
        EXPECT_EQ(buffer->channels(), 2u) << c.name;
        EXPECT_NEAR(double(buffer->frames()), c.rate / 2.0, double(c.tolerance)) << c.name;
        EXPECT_GT(peak(*buffer, 0), 0.05) << c.name;
        EXPECT_GT(peak(*buffer, 1), 0.05) << c.name;
    }
}

TEST_F(AudioFileReaderTest, MissingFilePrintsAndGivesNoBuffer)
{
    testing::internal::CaptureStderr();
    const std::unique_ptr<AudioBuffer> buffer = AudioFileReader::open(media.path("missing.wav"));
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(buffer);
    EXPECT_EQ(printed, "AudioFileReader::open()\nAudioFileReader: Error opening file.\n");
}

TEST_F(AudioFileReaderTest, StoredPathsNameOnlyFiles)
{
    const std::string a = media.make("a.wav", 44100, 1, 0.1);
    const std::string b = media.make("b.wav", 44100, 1, 0.1);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    // Each of these would read the files above, or reach out, if it were taken as a protocol.
    const std::string paths[] = {
        "concat:" + a + "|" + b,
        "subfile,,start,0,end,0,,:" + a,
        "file:" + a,
        "http://127.0.0.1:9/a.wav",
        "pipe:0",
        "cache:" + a,
    };
    for (const std::string& path : paths) {
        testing::internal::CaptureStderr();
        const std::unique_ptr<AudioBuffer> buffer = AudioFileReader::open(path);
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(buffer) << path;
    }
    EXPECT_TRUE(AudioFileReader::open(a));
}

TEST_F(AudioFileReaderTest, BytesThatAreNoMediaGiveNoFrames)
{
    const std::string path = media.path("text.wav");
    std::ofstream(path) << "These bytes are no media at all, only a few words of text.\n";
    testing::internal::CaptureStderr();
    const std::unique_ptr<AudioBuffer> buffer = AudioFileReader::open(path);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(buffer);
    EXPECT_EQ(printed.rfind("AudioFileReader::open()\n", 0), 0u) << printed;
    EXPECT_GT(printed.size(), std::string("AudioFileReader::open()\n").size());
}

TEST_F(AudioFileReaderTest, LyingLengthDoesNotSizeTheBuffer)
{
    const std::string wav = media.make("short.wav", 8000, 1, 0.25);
    ASSERT_FALSE(wav.empty());
    std::string bytes = TestMedia::readAll(wav);
    const size_t data = bytes.find("data");
    ASSERT_NE(data, std::string::npos);
    // Announce close to 4 GiB of samples in a file of a few kilobytes.
    const uint32_t claimed = 0xFFFFFF00u;
    std::memcpy(&bytes[data + 4], &claimed, 4);
    std::memcpy(&bytes[4], &claimed, 4);
    const std::string liar = media.path("liar.wav");
    std::ofstream(liar, std::ios::binary) << bytes;

    testing::internal::CaptureStderr();
    const std::unique_ptr<AudioBuffer> buffer = AudioFileReader::open(liar);
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(buffer);
    EXPECT_EQ(buffer->sampleRate(), 8000);
    EXPECT_GE(buffer->frames(), 2000u);
    EXPECT_LE(buffer->frames(), bytes.size());
}

TEST_F(AudioFileReaderTest, MemoryBytesReadLikeTheFile)
{
    const std::string flac = media.make("memory.flac", 44100, 2, 0.3);
    ASSERT_FALSE(flac.empty());
    const std::string bytes = TestMedia::readAll(flac);
    const std::unique_ptr<AudioBuffer> fromFile = AudioFileReader::open(flac);
    AudioFileReader reader;
    ASSERT_TRUE(reader.openMemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    const std::unique_ptr<AudioBuffer> fromMemory = reader.readBuffer();
    ASSERT_TRUE(fromFile);
    ASSERT_TRUE(fromMemory);
    ASSERT_EQ(fromMemory->frames(), fromFile->frames());
    EXPECT_EQ(std::memcmp(fromMemory->samples(), fromFile->samples(), size_t(fromFile->frames()) * 8), 0);
}

TEST_F(AudioFileReaderTest, SeekIsFrameExact)
{
    const std::string wav = media.make("seek.wav", 44100, 2, 0.2);
    ASSERT_FALSE(wav.empty());
    const std::unique_ptr<AudioBuffer> whole = AudioFileReader::open(wav);
    ASSERT_TRUE(whole);
    AudioFileReader reader;
    ASSERT_TRUE(reader.openFile(wav));
    double rate = 0;
    uint32_t channels = 0;
    ASSERT_TRUE(reader.fileFormat(rate, channels));
    ASSERT_TRUE(reader.setClientFormat());
    float frame[2];
    for (int64_t at : {int64_t(1000), int64_t(3), int64_t(5000)}) {
        ASSERT_TRUE(reader.seek(at)) << at;
        ASSERT_EQ(reader.read(frame, 1), 1u) << at;
        EXPECT_EQ(frame[0], whole->sample(uint32_t(at), 0)) << at;
    }
    EXPECT_FALSE(reader.seek(int64_t(whole->frames()) + 10));
}

} // namespace

namespace {

// The samples ffmpeg's own command decodes from a file, as 32-bit floats in the file's channels.
std::vector<float> ffmpegDecode(const std::string& file)
{
    QProcess ffmpeg;
    ffmpeg.start(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")),
                 {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                  QStringLiteral("-i"), QString::fromStdString(file), QStringLiteral("-f"),
                  QStringLiteral("f32le"), QStringLiteral("-c:a"), QStringLiteral("pcm_f32le"),
                  QStringLiteral("-")});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return {};
    const QByteArray bytes = ffmpeg.readAllStandardOutput();
    std::vector<float> samples(size_t(bytes.size()) / sizeof(float));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(float));
    return samples;
}

// PCM of other widths than the usual 16 bits: every sample as ffmpeg's own command decodes it
// (a mono file on both sides), at the file's own rate and length.
TEST_F(AudioFileReaderTest, EightAndTwentyFourBitPcmKeepTheirSamples)
{
    struct Case
    {
        const char* name;
        int rate;
        int channels;
        QStringList encoder;
    };
    const Case cases[] = {
        {"u8-22050-mono.wav", 22050, 1, {"-c:a", "pcm_u8"}},
        {"s8-22050-mono.aiff", 22050, 1, {"-c:a", "pcm_s8"}},
        {"s24-48000-stereo.wav", 48000, 2, {"-c:a", "pcm_s24le"}},
        {"s24-96000-mono.wav", 96000, 1, {"-c:a", "pcm_s24le"}},
    };
    for (const Case& c : cases) {
        const std::string file = media.make(c.name, c.rate, c.channels, 0.5, c.encoder);
        if (file.empty()) {
            ADD_FAILURE() << "ffmpeg could not make " << c.name;
            continue;
        }
        const std::vector<float> reference = ffmpegDecode(file);
        ASSERT_EQ(reference.size(), size_t(c.rate / 2 * c.channels)) << c.name;
        const std::unique_ptr<AudioBuffer> buffer = KX::AudioDecoder::open(file);
        ASSERT_TRUE(buffer) << c.name;
        EXPECT_EQ(buffer->sampleRate(), c.rate) << c.name;
        ASSERT_EQ(buffer->channels(), 2u) << c.name;
        ASSERT_EQ(buffer->frames(), uint32_t(c.rate / 2)) << c.name;
        double worst = 0.0;
        for (uint32_t f = 0; f < buffer->frames(); ++f)
            for (uint32_t ch = 0; ch < 2; ++ch) {
                const float expected = reference[size_t(f) * c.channels + (c.channels == 1 ? 0 : ch)];
                worst = std::max(worst, double(std::fabs(buffer->sample(f, ch) - expected)));
            }
        EXPECT_LE(worst, 1e-6) << c.name;
        EXPECT_GT(peak(*buffer, 0), 0.05) << c.name;
    }
}

} // namespace

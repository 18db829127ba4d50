/*
 * Checks that AudioFileReader turns media into stereo float buffers at the file's own rate, and
 * what it does with paths and files it has to refuse. The fixture tests have ffmpeg make a file,
 * open it through the reader or AudioDecoder::open, and compare rate, length and samples, in some
 * cases with what the ffmpeg command itself decodes. The last test builds WAV files by hand whose
 * length fields claim far more than they hold, and watches the memory of the process. It needs no
 * ffmpeg command, so it stands outside the fixture.
 */
#include "engine/io/audio/decode/audiofilereader.h"

#include "engine/io/audio/audiobuffer.h"
#include "engine/io/audio/decode/audiodecoder.h"
#include "engine/io/audio/mixbytime.h"
#include "tests/io/audio/decode/support/testmedia.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

extern "C" {
#include <libavutil/mem.h>
}

#include <sys/resource.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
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
        // Without usable media tools, the tests of this fixture are skipped rather than failed.
        if (!media.usable(why))
            GTEST_SKIP() << why;
    }

    TestMedia media;
};

// Largest absolute sample of one channel; a buffer without frames gives 0, so the checks for sound
// fail on it as well.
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
    // One second at 48000 Hz, exactly: PCM has no coder padding and nothing is resampled on this
    // path.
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
    // 200 blocks of 441 frames, 10 ms each, cover two seconds. The second half shows that nothing
    // sounds after the file's end.
    for (int64_t start = 0; start < 2 * 44100; start += 441) {
        AudioBuffer block(44100, 441, 2);
        KX::mixByTime(*buffer, start, 0, 441, block);
        // A frame counts as sounding when either side is not zero.
        for (uint32_t f = 0; f < 441; ++f)
            if (block.sample(f, 0) != 0.0f || block.sample(f, 1) != 0.0f) {
                ++sounding;
                last = start + f;
            }
    }
    // A sine has a few exact zeros; the sound must end where one second ends.
    EXPECT_NEAR(double(sounding), 44100.0, 20.0);
    // The last frame of the second is 44099; one frame less is allowed because the sine may end on
    // a zero.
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
        // FFmpeg's Vorbis decoder ends 128 frames before the container's length (as its own
        // command does); the buffer ends with the last decoded frame.
        {"tone.ogg", 44100, 2, {"-c:a", "libvorbis"}, 128},
        {"tone.mp3", 32000, 1, {"-c:a", "libmp3lame"}, 1152},
        {"tone.m4a", 48000, 2, {"-c:a", "aac"}, 1024},
        {"video.mp4", 44100, 2, {"-c:a", "aac"}, 1024},
        {"video.mov", 48000, 1, {"-c:a", "aac"}, 1024},
    };
    for (const Case& c : cases) {
        // Half a second, so rate / 2 frames are expected: 96000 Hz gives 48000.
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

// What a file dialog offers is what the reader decodes: a file of every suffix in the list,
// made by ffmpeg's own muxer for that suffix, gives sound.
TEST_F(AudioFileReaderTest, EveryReadableKindDecodes)
{
    // Suffixes whose muxer would otherwise pick a codec other than the kind's usual one.
    const std::map<std::string, QStringList> encoders = {{"ogg", {"-c:a", "libvorbis"}}};
    // Gathers the suffixes over all kinds, for the check against duplicates and for the list of
    // common ones at the end.
    std::set<std::string> seen;
    for (const AudioFileReader::FileKind& kind : AudioFileReader::readableKinds()) {
        ASSERT_NE(kind.name, nullptr);
        // The patterns of a kind are separated by blanks, and >> yields them one at a time.
        std::istringstream patterns(kind.patterns);
        std::string pattern;
        int count = 0;
        while (patterns >> pattern) {
            // The assertions below do not name the file; this adds the kind and the pattern to
            // each failure.
            SCOPED_TRACE(std::string(kind.name) + " " + pattern);
            ++count;
            // rfind with position 0 is a test for the prefix, which substr(2) then drops: "*.wav"
            // gives "wav".
            ASSERT_EQ(pattern.rfind("*.", 0), 0u);
            const std::string suffix = pattern.substr(2);
            EXPECT_TRUE(seen.insert(suffix).second) << "listed twice";
            const auto encoder = encoders.find(suffix);
            const std::string file = media.make("kind." + suffix, 48000, 2, 0.5,
                                                encoder == encoders.end() ? QStringList() : encoder->second);
            if (file.empty()) {
                ADD_FAILURE() << "ffmpeg could not make a ." << suffix << " file";
                continue;
            }
            const std::unique_ptr<AudioBuffer> buffer = AudioFileReader::open(file);
            ASSERT_TRUE(buffer);
            // Half a second at 48000 Hz is 24000 frames; the slack covers coders that pad or cut
            // by whole packets.
            EXPECT_NEAR(double(buffer->frames()), 24000.0, 2048.0);
            EXPECT_GT(peak(*buffer, 0), 0.05);
        }
        // A kind without patterns would skip the inner loop and pass unnoticed.
        EXPECT_GE(count, 1) << kind.name;
    }
    // The kinds music is mostly kept in.
    for (const char* common : {"wav", "mp3", "m4a", "flac", "ogg"})
        EXPECT_EQ(seen.count(common), 1u) << common;
}

TEST_F(AudioFileReaderTest, MissingFilePrintsAndGivesNoBuffer)
{
    testing::internal::CaptureStderr();
    const std::unique_ptr<AudioBuffer> buffer = AudioFileReader::open(media.path("missing.wav"));
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(buffer);
    // The whole output is compared, so an extra line would fail here too.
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
        // The messages are captured to keep them out of the test log; their wording is not
        // checked.
        testing::internal::CaptureStderr();
        const std::unique_ptr<AudioBuffer> buffer = AudioFileReader::open(path);
        testing::internal::GetCapturedStderr();
        EXPECT_FALSE(buffer) << path;
    }
    // The plain path still opens, so the refusals above come from the form of the path and not
    // from the file.
    EXPECT_TRUE(AudioFileReader::open(a));
}

TEST_F(AudioFileReaderTest, BytesThatAreNoMediaGiveNoFrames)
{
    const std::string path = media.path("text.wav");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // reader opens it.
    std::ofstream(path) << "These bytes are no media at all, only a few words of text.\n";
    testing::internal::CaptureStderr();
    const std::unique_ptr<AudioBuffer> buffer = AudioFileReader::open(path);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(buffer);
    EXPECT_EQ(printed.rfind("AudioFileReader::open()\n", 0), 0u) << printed;
    // Some reason has to follow the first line; its wording is left open.
    EXPECT_GT(printed.size(), std::string("AudioFileReader::open()\n").size());
}

TEST_F(AudioFileReaderTest, LyingLengthDoesNotSizeTheBuffer)
{
    const std::string wav = media.make("short.wav", 8000, 1, 0.25);
    ASSERT_FALSE(wav.empty());
    std::string bytes = TestMedia::readAll(wav);
    // The tag of the sample chunk; its 32-bit length follows four bytes later.
    const size_t data = bytes.find("data");
    ASSERT_NE(data, std::string::npos);
    // Announce close to 4 GiB of samples in a file of a few kilobytes.
    const uint32_t claimed = 0xFFFFFF00u;
    // Copied in the machine's byte order, which matches RIFF on a little-endian host. The second
    // copy changes the length of the whole file at offset 4 to the same value, so the two claims
    // agree.
    std::memcpy(&bytes[data + 4], &claimed, 4);
    std::memcpy(&bytes[4], &claimed, 4);
    const std::string liar = media.path("liar.wav");
    std::ofstream(liar, std::ios::binary) << bytes;

    testing::internal::CaptureStderr();
    const std::unique_ptr<AudioBuffer> buffer = AudioFileReader::open(liar);
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(buffer);
    EXPECT_EQ(buffer->sampleRate(), 8000);
    // The real samples, 0.25 x 8000 = 2000 frames, must all arrive. The claimed length also covers
    // whatever follows them in the file, so a few more may come, but not more frames than the file
    // has bytes.
    EXPECT_GE(buffer->frames(), 2000u);
    EXPECT_LE(buffer->frames(), bytes.size());
}

TEST_F(AudioFileReaderTest, MemoryBytesReadLikeTheFile)
{
    const std::string flac = media.make("memory.flac", 44100, 2, 0.3);
    ASSERT_FALSE(flac.empty());
    // Declared before the reader, so the bytes are still there for as long as it exists.
    const std::string bytes = TestMedia::readAll(flac);
    const std::unique_ptr<AudioBuffer> fromFile = AudioFileReader::open(flac);
    AudioFileReader reader;
    ASSERT_TRUE(reader.openMemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    const std::unique_ptr<AudioBuffer> fromMemory = reader.readBuffer();
    ASSERT_TRUE(fromFile);
    ASSERT_TRUE(fromMemory);
    // Equal lengths have to hold before memcmp, which would otherwise read past the shorter
    // buffer. Its 8 bytes a frame are two floats.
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
    // The client format is set before the first read, so a frame arrives as two floats and fits
    // the array below.
    ASSERT_TRUE(reader.setClientFormat());
    float frame[2];
    // Forward, back and forward again, all within the 8820 frames of the file. The step back to 3
    // shows that a seek does not depend on the position before it.
    for (int64_t at : {int64_t(1000), int64_t(3), int64_t(5000)}) {
        ASSERT_TRUE(reader.seek(at)) << at;
        ASSERT_EQ(reader.read(frame, 1), 1u) << at;
        EXPECT_EQ(frame[0], whole->sample(uint32_t(at), 0)) << at;
    }
    // Ten frames past the end: the seek itself reports the failure, before any read.
    EXPECT_FALSE(reader.seek(int64_t(whole->frames()) + 10));
}

} // namespace

namespace {

// The samples ffmpeg's own command decodes from a file, as 32-bit floats in the file's channels.
std::vector<float> ffmpegDecode(const std::string& file)
{
    // Runs the command with raw little-endian floats on its standard output, which has no header
    // to skip. A timeout of 60 seconds or an error code gives an empty vector, and the callers
    // assert on its size before they use it.
    QProcess ffmpeg;
    ffmpeg.start(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")),
                 {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                  QStringLiteral("-i"), QString::fromStdString(file), QStringLiteral("-f"),
                  QStringLiteral("f32le"), QStringLiteral("-c:a"), QStringLiteral("pcm_f32le"),
                  QStringLiteral("-")});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return {};
    const QByteArray bytes = ffmpeg.readAllStandardOutput();
    // The division drops an incomplete sample at the end, and copying bytes avoids any demand on
    // the alignment of the QByteArray.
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
        // Counts samples, not frames: 24000 frames of the stereo file make 48000. The check also
        // keeps the indexing below in range, and fails at once when the command gave nothing.
        ASSERT_EQ(reference.size(), size_t(c.rate / 2 * c.channels)) << c.name;
        const std::unique_ptr<AudioBuffer> buffer = KX::AudioDecoder::open(file);
        ASSERT_TRUE(buffer) << c.name;
        EXPECT_EQ(buffer->sampleRate(), c.rate) << c.name;
        ASSERT_EQ(buffer->channels(), 2u) << c.name;
        ASSERT_EQ(buffer->frames(), uint32_t(c.rate / 2)) << c.name;
        double worst = 0.0;
        for (uint32_t f = 0; f < buffer->frames(); ++f)
            for (uint32_t ch = 0; ch < 2; ++ch) {
                // A mono file has one sample for each frame, which both sides must match; in a
                // stereo file, frame 10 right is sample 10 x 2 + 1 = 21.
                const float expected = reference[size_t(f) * c.channels + (c.channels == 1 ? 0 : ch)];
                worst = std::max(worst, double(std::fabs(buffer->sample(f, ch) - expected)));
            }
        // One step of 24-bit PCM is 1 / 8388608, about 1.2e-7, so the limit is roughly eight such
        // steps.
        EXPECT_LE(worst, 1e-6) << c.name;
        // Two silent decodes would agree with each other, so the sound itself is checked as well.
        EXPECT_GT(peak(*buffer, 0), 0.05) << c.name;
    }
}

} // namespace

namespace {

// MP3 and Opus containers count the coder's padding in their length (an MP3's encoder delay and
// last frame, Opus's pre-skip) while the decoder drops it: the buffer holds what ffmpeg's own
// command decodes, with sound up to its last frame rather than a tail of zeros.
TEST_F(AudioFileReaderTest, PaddedCodersEndWithTheirLastDecodedFrame)
{
    struct Case
    {
        const char* name;
        int channels;
        QStringList encoder;
    };
    const Case cases[] = {
        {"padded-mono.mp3", 1, {"-c:a", "libmp3lame"}},
        {"padded-stereo.mp3", 2, {"-c:a", "libmp3lame"}},
        {"padded-mono.opus", 1, {"-c:a", "libopus"}},
        {"padded-stereo.opus", 2, {"-c:a", "libopus"}},
    };
    for (const Case& c : cases) {
        const std::string file = media.make(c.name, 48000, c.channels, 1.0, c.encoder);
        if (file.empty()) {
            ADD_FAILURE() << "ffmpeg could not make " << c.name;
            continue;
        }
        const std::vector<float> reference = ffmpegDecode(file);
        ASSERT_FALSE(reference.empty()) << c.name;
        testing::internal::CaptureStderr();
        const std::unique_ptr<AudioBuffer> buffer = AudioFileReader::open(file);
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(buffer) << c.name;
        EXPECT_EQ(buffer->sampleRate(), 48000) << c.name;
        // The reference is interleaved, so its size is divided by the file's own channels, not by
        // the two of the buffer.
        EXPECT_EQ(buffer->frames(), reference.size() / size_t(c.channels)) << c.name;
        // Both could still share the same padding; one second at 48000 Hz sets the length on its
        // own.
        EXPECT_EQ(buffer->frames(), 48000u) << c.name;
        double tail = 0.0;
        // The frame count is unsigned, so a buffer of fewer than 64 frames starts at 0 instead of
        // wrapping around.
        for (uint32_t f = buffer->frames() >= 64 ? buffer->frames() - 64 : 0; f < buffer->frames(); ++f)
            tail = std::max(tail, double(std::fabs(buffer->sample(f, 0))));
        EXPECT_GT(tail, 0.05) << c.name << ": the last 64 frames are silent";
    }
}

} // namespace

namespace {

// Low byte first, as RIFF stores its numbers, whatever the host's order: 0x50000000 becomes 00 00
// 00 50.
void put32(std::string& to, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        to.push_back(char((v >> (8 * i)) & 0xFF));
}

// The tag must have at least four characters, of which four are taken. The length leaves out the
// eight header bytes, as RIFF wants. No padding byte is added, so the payload has to be even; the
// ones used here have 16, 32 and 1500 bytes.
std::string chunk(const char* tag, const std::string& payload)
{
    std::string c(tag, 4);
    put32(c, uint32_t(payload.size()));
    return c + payload;
}

// A RIFF/WAVE file of `body` whose LIST/INFO entry `entry` claims `claimed` bytes, of which
// only `present` follow.
std::string wavWithHugeInfoEntry(const std::string& body, const char* entry, uint32_t claimed,
                                 const std::string& present)
{
    std::string w("RIFF");
    // Close to 4 GiB, so that the claimed entry lies within the claimed file and is not refused
    // for leaving it.
    put32(w, 0xFFFFFFF0u);
    w += "WAVE" + body + "LIST";
    // The list holds "INFO", the entry's tag and its length, 12 bytes, before the claimed ones; 16
    // makes it large enough to contain the entry.
    put32(w, claimed + 16);
    w += std::string("INFO") + std::string(entry, 4);
    put32(w, claimed);
    return w + present;
}

std::string pcmFormat()
{
    std::string f;
    // The explicit length is needed because the bytes contain zeros, at which a plain literal
    // would end.
    f += std::string("\x01\x00\x01\x00", 4); // PCM, mono
    put32(f, 8000);
    // Bytes a second: 8000 frames of 2 bytes.
    put32(f, 16000);
    f += std::string("\x02\x00\x10\x00", 4); // 2 bytes a frame, 16 bits
    return chunk("fmt ", f);
}

// The highest resident size the process has reached, in KiB on Linux. It does not fall when memory
// is freed, so even a short-lived block shows up, provided its pages were touched.
long peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Hostile WAV files whose one LIST/INFO entry claims gigabytes: FFmpeg zeroes a block of the
// claimed size before the short read refuses it, unless its allocations are capped. Both roads
// (a file by path, bytes in memory) must refuse them without the process growing by that much.
TEST(AudioFileReaderHostile, HugeInfoEntriesAreRefusedWithoutTheirAllocation)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        // Upper bound for the frames of a buffer, if there is one: the samples really in the file,
        // such as 32 bytes / 2 = 16.
        uint32_t maxFrames;
    };
    std::string tone;
    // 750 samples of 16 bits are 1500 bytes, which keeps the file below the 2000 bytes asserted in
    // the loop.
    for (int i = 0; i < 750; ++i) {
        const int16_t v = int16_t(8000 * std::sin(2 * M_PI * 440 * i / 8000.0));
        tone.push_back(char(v & 0xFF));
        tone.push_back(char((v >> 8) & 0xFF));
    }
    const Case cases[] = {
        {"no format, 1.3 GB entry", wavWithHugeInfoEntry("", "INAM", 0x50000000u, "x"), 0},
        {"16 samples, 1.6 GB entry",
         wavWithHugeInfoEntry(pcmFormat() + chunk("data", std::string(32, '\0')), "IART", 0x60000000u, "yyy"), 16},
        {"short tone, 2.1 GB entry",
         wavWithHugeInfoEntry(pcmFormat() + chunk("data", tone), "ICMT", 0x7D000000u, "comment"), 750},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Taken before the first file is opened, so that memory the process needed earlier does not
    // count.
    const long before = peakResidentKiB();
    for (const Case& c : cases) {
        // With files this small, a large growth can come from the claimed sizes alone.
        ASSERT_LT(c.bytes.size(), 2000u) << c.name;
        testing::internal::CaptureStderr();
        AudioFileReader reader;
        std::unique_ptr<AudioBuffer> fromMemory;
        // The reader may refuse the bytes right away; fromMemory then stays empty, which is
        // accepted below.
        if (reader.openMemory(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size()))
            fromMemory = reader.readBuffer();
        const std::string path = folder.filePath(QStringLiteral("hostile.wav")).toStdString();
        // The same path serves every case, so truncating keeps an earlier, longer file from
        // leaving its tail behind.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        const std::unique_ptr<AudioBuffer> fromFile = AudioFileReader::open(path);
        testing::internal::GetCapturedStderr();
        // Having no buffer is a valid outcome on either road; a buffer that does come back must
        // not hold more than the real samples.
        for (const AudioBuffer* b : {fromMemory.get(), fromFile.get()})
            if (b)
                EXPECT_LE(b->frames(), c.maxFrames) << c.name;
        // The cap the reader set still holds for every later FFmpeg allocation.
        void* beyond = av_malloc(AudioFileReader::kMaxAllocationBytes + 1);
        EXPECT_EQ(beyond, nullptr) << c.name;
        // Does nothing for null, and frees the block if the cap did not hold.
        av_free(beyond);
    }
    // The smallest claim, 0x50000000, is 1280 MiB, so 200 MiB leaves room for the libraries'
    // ordinary needs and still catches a single zeroed block.
    EXPECT_LT(peakResidentKiB() - before, 200L * 1024) << "the process grew by the claimed sizes";
}

} // namespace

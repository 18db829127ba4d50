#include "engine/io/audio/decode/audiodecoder.h"

#include "engine/io/audio/audiobuffer.h"
#include "tests/io/audio/decode/support/testmedia.h"
#include "tests/support/scopedcoreapplication.h"

#include <QAudioDecoder>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// GStreamer keeps a few process-wide allocations (its registry, thread pools) until exit; they
// are not ours to free. Only this program, which runs Qt's GStreamer decoder, ignores them.
extern "C" const char* __lsan_default_suppressions()
{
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
        QAudioDecoder probe;
        if (!probe.isAvailable())
            GTEST_SKIP() << "Qt has no audio decoder back end here (libqt5multimedia5-plugins and the "
                            "GStreamer plug-ins of scripts/install-deps.sh)";
    }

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
    };
    for (const Case& c : cases) {
        const std::string file = media.make(c.name, c.rate, 1, 1.0, c.encoder);
        if (file.empty()) {
            ADD_FAILURE() << "ffmpeg could not make " << c.name;
            continue;
        }
        KX::AudioDecoder decoder;
        std::vector<uint> progress;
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
    testing::internal::CaptureStderr();
    const std::unique_ptr<AudioBuffer> buffer =
        decoder.decode("These bytes are no media at all, only a few words of text.\n");
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(buffer);
    EXPECT_NE(printed.find("AudioDecoder: No audio decoded."), std::string::npos) << printed;
}

} // namespace

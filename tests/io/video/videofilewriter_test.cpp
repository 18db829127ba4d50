// The movie writer against FFmpeg's own reader: ffprobe reads the file's streams back and
// libavcodec decodes its pictures and sound.

#include "engine/io/audio/audiobuffer.h"
#include "engine/io/video/videofilewriter.h"
#include "tests/io/video/support/moviereader.h"

extern "C" {
#include <libavutil/avutil.h>
}

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using KXTest::decodeMovie;
using KXTest::findProgram;

constexpr int W = 1920;
constexpr int H = 1080;
// Samples per picture: 44100 / 25 = 1764, so one block lasts exactly as long as one frame at 25
// frames a second.
constexpr int kBlock = 1764;
constexpr double kPi = 3.14159265358979323846;

// Gives each frame a recognisable colour: frame 10 is (370 % 256, 255 - 50, 50) = (114, 205, 50).
// Blue moves by 37 or, on wrapping, by 219 between neighbours, far more than the tolerance of the
// comparison, so a dropped or swapped frame shows. Green and red stay within a byte up to frame
// 51.
std::array<uint8_t, 3> colourOf(int frame) // blue, green, red
{
    return {uint8_t((frame * 37) % 256), uint8_t(255 - frame * 5), uint8_t(frame * 5)};
}

// One flat colour over the whole picture, so the reader may sample whichever pixel it likes and
// chroma subsampling has no edges to smear. Rows are packed, which is why callers pass W * 4 as
// the stride.
std::vector<uint8_t> picture(int frame)
{
    std::vector<uint8_t> bytes(size_t(W) * H * 4);
    const auto c = colourOf(frame);
    for (size_t p = 0; p < bytes.size(); p += 4) {
        bytes[p] = c[0];
        bytes[p + 1] = c[1];
        bytes[p + 2] = c[2];
        bytes[p + 3] = 255;
    }
    return bytes;
}

// `position` is the absolute index of the block's first sample, so the wave runs on across blocks.
// At 440 Hz a block holds 17.6 cycles; restarting each block at zero would put a jump at each
// border.
void sine(KX::AudioBuffer& block, int64_t position, double hz)
{
    for (uint32_t i = 0; i < block.frames(); ++i) {
        const float v = float(0.5 * std::sin(2.0 * kPi * hz * double(position + i) / 44100.0));
        // Samples are interleaved, left then right, so the block must have two channels.
        block.samples()[2 * i] = v;
        block.samples()[2 * i + 1] = v;
    }
}

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as "", so a
// comparison with expected content fails rather than throws.
std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names in the folder of `path`, sorted: what a writer left beside the file.
std::vector<std::string> entriesBeside(const std::string& path)
{
    std::vector<std::string> names;
    // The iterator leaves out just "." and "..", so hidden temporaries are listed too, which the
    // tests rely on.
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(path).parent_path()))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting lets the tests compare against a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// Gives each test an empty folder of its own and a helper that feeds a writer pictures and sound
// in step. The tests compare the folder's full listing, so nothing else may be put there.
class VideoFileWriterTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The process id keeps test processes running side by side apart. Tests within one process
        // run in turn and share the name, which works because TearDown removes the folder.
        folder = fs::temp_directory_path() / ("kx-videowriter-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Frames [0, frames) in their colours with a sine in the sound, one audio block per frame.
    bool writeMovie(KX::VideoFileWriter& writer, int frames, double hz)
    {
        KX::AudioBuffer block(44100, kBlock, 2);
        // Picture i and the block starting at sample i * 1764 cover the same moment: frame 10 goes
        // with sample 17640, both at 0.4 s. The first refused append ends the loop, leaving
        // errorString() for the caller to print.
        for (int i = 0; i < frames; ++i) {
            const std::vector<uint8_t> bytes = picture(i);
            if (!writer.appendImage(bytes.data(), W, H, W * 4, i))
                return false;
            sine(block, int64_t(i) * kBlock, hz);
            if (!writer.appendAudio(block, int64_t(i) * kBlock))
                return false;
        }
        return true;
    }

    fs::path folder;
};

// Checks the finished file from both sides: ffprobe for the stream formats, the decoder for
// colours and tone. 50 frames bring 50 * 1764 = 88200 samples, enough for the 55125 that the tone
// check needs.
TEST_F(VideoFileWriterTest, TwoSecondsReadBackAsHighProfileH264WithStereoAacAndTheirContent)
{
    const std::string ffprobe = findProgram("ffprobe");
    if (ffprobe.empty())
        GTEST_SKIP() << "ffprobe is not installed (scripts/install-deps.sh installs ffmpeg)";
    const std::string file = (folder / "movie.mp4").string();
    KX::VideoFileWriter writer;
    ASSERT_TRUE(writer.open(file)) << writer.errorString();
    ASSERT_TRUE(writeMovie(writer, 50, 1000.0)) << writer.errorString();
    ASSERT_TRUE(writer.finish()) << writer.errorString();
    // After finish() the movie must be the sole entry, so the temporary it grew in has to be gone.
    EXPECT_EQ(entriesBeside(file), std::vector<std::string>{"movie.mp4"});

    EXPECT_EQ(KXTest::movieSummary(ffprobe, file),
              "h264 High 1920x1080 25/1 frames=50 has_b_frames=0; aac 44100 Hz 2 ch");

    const KXTest::DecodedMovie decoded = decodeMovie(file);
    // An assert rather than an expect, because the loop below indexes 50 entries.
    ASSERT_EQ(decoded.centres.size(), 50u);
    for (int i = 0; i < 50; ++i) {
        const auto expected = colourOf(i);
        // Converting to YUV, compressing and converting back shifts colours a little, hence a
        // tolerance of 6 per channel instead of equality.
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(decoded.centres[size_t(i)][size_t(c)], expected[size_t(c)], 6)
                << "frame " << i << " channel " << c;
        EXPECT_NE(decoded.pictureTypes[size_t(i)], AV_PICTURE_TYPE_B) << "frame " << i;
    }
    EXPECT_GT(KXTest::toneDominance(decoded.left, 1000.0), 100.0);
}

// Three writers target the same existing file in turn: one discarded, one destroyed unfinished,
// one finished. The old content must survive the first two and be replaced by the third.
TEST_F(VideoFileWriterTest, AnOldFileStaysUntilFinishAndADiscardedMovieLeavesNothing)
{
    const std::string file = (folder / "old.mp4").string();
    {
        // The unnamed stream closes at the end of the statement, so the text is on disk before a
        // writer opens the path.
        std::ofstream(file, std::ios::binary) << "old movie";
    }
    {
        KX::VideoFileWriter writer;
        ASSERT_TRUE(writer.open(file)) << writer.errorString();
        ASSERT_TRUE(writeMovie(writer, 3, 440.0)) << writer.errorString();
        // Three frames are already appended here, so this shows that writing does not touch the
        // target before finish().
        EXPECT_EQ(readAll(file), "old movie");
        // The movie grows in a hidden temporary beside the file, never in a name of the user's.
        const std::string temporary = writer.temporaryPath();
        EXPECT_EQ(fs::path(temporary).parent_path(), fs::path(file).parent_path());
        // rfind with start position 0 can match nowhere but at the beginning, which makes this a
        // starts-with test.
        EXPECT_EQ(fs::path(temporary).filename().string().rfind(".old.mp4.", 0), 0u) << temporary;
        EXPECT_TRUE(fs::exists(temporary));
        writer.discard();
        EXPECT_EQ(readAll(file), "old movie");
        EXPECT_EQ(entriesBeside(file), std::vector<std::string>{"old.mp4"});
        // A discarded writer must refuse further frames, even one whose number would have been
        // next.
        EXPECT_FALSE(writer.appendImage(picture(3).data(), W, H, W * 4, 3));
    }
    {
        // The writer's end without finish() is a discard too.
        KX::VideoFileWriter writer;
        ASSERT_TRUE(writer.open(file)) << writer.errorString();
        ASSERT_TRUE(writeMovie(writer, 2, 440.0));
    }
    EXPECT_EQ(readAll(file), "old movie");
    EXPECT_EQ(entriesBeside(file), std::vector<std::string>{"old.mp4"});

    KX::VideoFileWriter writer;
    ASSERT_TRUE(writer.open(file)) << writer.errorString();
    ASSERT_TRUE(writeMovie(writer, 3, 440.0));
    ASSERT_TRUE(writer.finish()) << writer.errorString();
    // An MP4 starts with a box whose first four bytes are its size and the next four its type,
    // "ftyp". The old text would give "movi" here, so this also proves the replacement.
    EXPECT_EQ(readAll(file).substr(4, 4), "ftyp");
    // Needs the linked libraries but not the ffprobe program, so this test runs without a skip.
    EXPECT_EQ(decodeMovie(file).centres.size(), 3u);
}

// The leftover differs from the user's hidden names in the 16 hex digits between movie name and
// ".tmp", and in its age. The test expects it to be cleared away while the three others keep both
// name and content.
TEST_F(VideoFileWriterTest, AUsersFilesBesideTheMovieAreNeverTouchedAndAKilledExportsLeftoverGoes)
{
    const std::string file = (folder / "show.mp4").string();
    // Names a user may well have: the movie's name with a suffix, hidden or not.
    for (const char* name : {"show.mp4.part", ".show.mp4.tmp", ".show.mp4.notes.tmp"})
        std::ofstream((folder / name).string()) << "mine";
    // What an export killed an hour ago left.
    const fs::path leftover = folder / ".show.mp4.0123456789abcdef.tmp";
    std::ofstream(leftover.string()) << "half a movie";
    // The file was written a moment ago, so its time is set back an hour to make it look
    // abandoned.
    fs::last_write_time(leftover, fs::file_time_type::clock::now() - std::chrono::hours(1));

    KX::VideoFileWriter writer;
    ASSERT_TRUE(writer.open(file)) << writer.errorString();
    ASSERT_TRUE(writeMovie(writer, 2, 440.0));
    ASSERT_TRUE(writer.finish()) << writer.errorString();
    // In the sorted listing '.' comes before 's', so hidden names lead, and "show.mp4" precedes
    // the longer name that begins with it.
    EXPECT_EQ(entriesBeside(file),
              (std::vector<std::string>{".show.mp4.notes.tmp", ".show.mp4.tmp", "show.mp4", "show.mp4.part"}));
    for (const char* name : {"show.mp4.part", ".show.mp4.tmp", ".show.mp4.notes.tmp"})
        EXPECT_EQ(readAll((folder / name).string()), "mine") << name;
}

// Covers refusals at each stage: a path that cannot be opened, images the writer must reject, and
// sound with the wrong channel count.
TEST_F(VideoFileWriterTest, AnUnwritableTargetFailsAtOpenAndBadAppendsAreRefused)
{
    // Under a plain file no folder can be made, whoever runs the test.
    const fs::path plain = folder / "plain";
    std::ofstream(plain.string()) << "x";
    KX::VideoFileWriter unwritable;
    EXPECT_FALSE(unwritable.open((plain / "movie.mp4").string()));
    EXPECT_FALSE(unwritable.errorString().empty());
    EXPECT_FALSE(unwritable.isOpen());
    // finish() after a failed open must report failure too, so a caller that checks just the last
    // step still notices.
    EXPECT_FALSE(unwritable.finish());

    const std::string file = (folder / "bad.mp4").string();
    // `what` also names the output file, so each case writes to a movie of its own.
    struct Case
    {
        const char* what;
        int width, height, frame;
    } cases[] = {{"smaller image", W / 2, H, 0}, {"frame number not rising", W, H, 0}};
    KX::VideoFileWriter writer;
    ASSERT_TRUE(writer.open(file)) << writer.errorString();
    const std::vector<uint8_t> bytes = picture(0);
    ASSERT_TRUE(writer.appendImage(bytes.data(), W, H, W * 4, 0));
    for (const Case& c : cases) {
        KX::VideoFileWriter::Settings settings;
        // Each case needs a fresh writer, because a refused image spoils the movie: finish() is
        // expected to fail afterwards and no file may appear under the final name.
        KX::VideoFileWriter one;
        ASSERT_TRUE(one.open((folder / (std::string(c.what) + ".mp4")).string(), settings));
        ASSERT_TRUE(one.appendImage(bytes.data(), W, H, W * 4, 0));
        EXPECT_FALSE(
            one.appendImage(bytes.data(), c.width, c.height, c.width * 4, c.frame == 0 ? 0 : c.frame))
            << c.what;
        EXPECT_FALSE(one.errorString().empty()) << c.what;
        EXPECT_FALSE(one.finish()) << c.what;
        EXPECT_FALSE(fs::exists(folder / (std::string(c.what) + ".mp4"))) << c.what;
    }
    // `writer` is still open and has taken one good image, so the refusal comes from the single
    // channel and not from a closed writer.
    KX::AudioBuffer mono(44100, kBlock, 1);
    EXPECT_FALSE(writer.appendAudio(mono, 0));
}

} // namespace

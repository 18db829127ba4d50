// The video export's frame loop with a picture source that paints each frame in its own colour
// and an act whose sound track is a sine: the movie is read back by ffprobe and libavcodec.

#include "tests/app/timeline/support/guienvironment.h"
#include "tests/io/video/support/moviereader.h"
#include "tests/support/recordingprompt.h"

#include "app/timeline/export/videoexport.h"
#include "app/timeline/export/videoframesource.h"
#include "engine/model/projectionbusses.h"
#include "engine/model/projectionregion.h"
#include "engine/model/projectors.h"
#include "engine/model/typeids.h"
#include "engine/output/projector/projector.h"
#include "engine/io/audio/audiobuffer.h"
#include "engine/io/video/videofilewriter.h"
#include "engine/model/mediaobject.h"
#include "engine/model/show.h"
#include "engine/model/timeline/act.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using Answer = QMessageBox::StandardButton;

constexpr double kPi = 3.14159265358979323846;

QColor colourOf(int frame)
{
    // The channels stay within 0 to 255 up to frame 51. Frame 7 gives red 35, green 220 and blue
    // 259 % 256 = 3. Red and green move by 5 a frame, less than the tolerance of 6 used below, so
    // it is the jump in blue that tells neighbouring frames apart.
    return QColor(frame * 5, 255 - frame * 5, (frame * 37) % 256);
}

// Frame i of the movie in colourOf(i), from the position it is asked for.
class ColourSource : public TimeLine::VideoFrameSource
{
  public:
    bool init(KX::Act* act, const QSize& size, QString& error) override
    {
        // A failing init leaves `start` and `size` as they were and hands its reason back through
        // `error`, which the export is expected to show to the user.
        if (failInit) {
            error = QStringLiteral("no context");
            return false;
        }
        start = act->startTime;
        this->size = size;
        return true;
    }
    QImage render(KX::Act*, int64_t position, int64_t elapsed) override
    {
        ++renders;
        // `position` is on the show's time line and `elapsed` counts from the act's start. They
        // have the same value here, as the fixture's act starts at 0.
        EXPECT_EQ(position - start, elapsed);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // Microseconds to frame number at 25 frames a second, multiplied before dividing to keep
        // the integer exact: 80000 * 25 / 1000000 = 2.
        image.fill(colourOf(int(elapsed * 25 / 1000000)));
        return image;
    }

    bool failInit = false;
    int renders = 0;
    int64_t start = 0;
    QSize size;
};

// The hidden temporaries of an export to `path` left in its folder.
int temporariesBeside(const QString& path)
{
    // For "kept.mp4" the pattern is ".kept.mp4.*.tmp". The leading dot makes such files hidden, so
    // without QDir::Hidden the count would be 0 whatever was left behind. The name goes into a
    // wildcard filter, so it must not contain wildcard characters itself.
    const QFileInfo target(path);
    return QDir(target.absolutePath())
        .entryList({QLatin1Char('.') + target.fileName() + QStringLiteral(".*.tmp")},
                   QDir::Files | QDir::Hidden)
        .size();
}

class VideoExportTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        show.setName("Sine Show");
        act = new KX::Act;
        show.appendChild(act);
        act->startTime = 0;
        act->endTime = 2000000;
        // Three seconds of sound for an act of two, so the sound track outlasts the pictures.
        // Samples are interleaved: frame i fills 2 * i on the left and 2 * i + 1 on the right with
        // the same value.
        auto tone = std::make_shared<KX::AudioBuffer>(44100, 44100 * 3, 2);
        for (uint32_t i = 0; i < tone->frames(); ++i)
            tone->samples()[2 * i] = tone->samples()[2 * i + 1] =
                float(0.5 * std::sin(2.0 * kPi * 1000.0 * i / 44100.0));
        media.setMediaData(tone);
        act->setMediaObject(&media);
    }
    // Unlinks the medium while act and medium both still exist, before the members are destroyed.
    void TearDown() override { act->setMediaObject(nullptr); }

    // An export with the colour source; `source` stays readable afterwards.
    bool run(const QString& path, std::function<void(int)> frameWritten = {})
    {
        auto colours = std::make_unique<ColourSource>();
        colours->failInit = failInit;
        // The pointer has to be taken before the move, which leaves `colours` null. Each run
        // installs a new source, so read the counters of one run before starting the next.
        source = colours.get();
        exporter.setFrameSource(std::move(colours));
        // Set on every run, also when empty, so that a callback from an earlier run can't cancel
        // this one.
        exporter.setFrameWritten(std::move(frameWritten));
        return exporter.exportVideo(path, act, nullptr);
    }
    QString file(const char* name) const { return dir.filePath(QLatin1String(name)); }

    QTemporaryDir dir;
    KX::MediaObject media;
    KX::Show show;
    KX::Act* act = nullptr;
    KXTest::RecordingPrompt prompt;
    // Built with `prompt`, so it must stay declared after it.
    TimeLine::VideoExport exporter{prompt};
    ColourSource* source = nullptr;
    bool failInit = false;
};

TEST(VideoExportProjectors, AMovieShowsSomethingOnlyWhereAProjectorMapsABusOfTheShow)
{
    KX::Show show;
    auto* act = new KX::Act;
    show.appendChild(act);
    // The busses are added just when the show doesn't bring its own, so that "Main" exists once.
    if (!show.firstChildOfType(KX::TypeId::ProjectionBusses))
        show.appendChild(new KX::ProjectionBusses); // holds "Main"
    struct Case
    {
        std::vector<const char*> regions; // of the one projector; none: no projector at all
        bool shows;
    };
    // The last case puts the matching region second: one match is enough, and it needn't be the
    // first region.
    const Case cases[] = {
        {{}, false}, {{"Test Frames"}, false}, {{"Other"}, false}, {{"Main"}, true}, {{"Test Frames", "Main"}, true},
    };
    for (const Case& c : cases) {
        // A new setup for each case, so that regions of earlier cases don't count.
        KX::Projectors setup;
        if (!c.regions.empty()) {
            auto* projector = new KX::Projector;
            setup.appendChild(projector);
            for (const char* name : c.regions) {
                auto* region = new KX::ProjectionRegion;
                region->setName(name);
                projector->mappings()->appendChild(region);
            }
        }
        EXPECT_EQ(TimeLine::VideoExport::projectorShowsAct(act, &setup), c.shows)
            << (c.regions.empty() ? "no projector" : c.regions.back());
    }
    KX::Projectors empty;
    EXPECT_FALSE(TimeLine::VideoExport::projectorShowsAct(nullptr, &empty));
}

TEST(VideoExportFrames, TheFrameCountIsTheWholeAudioBlocksOfTheLength)
{
    const struct
    {
        int64_t length;
        // A frame lasts 40000 microseconds and a started one is dropped: 59999000 / 40000 =
        // 1499.975 gives 1499. Negative lengths give 0, and 4200000000 is beyond a signed 32-bit
        // integer.
        int64_t frames;
    } cases[] = {{60000000, 1500}, {59999000, 1499},       {39999, 0},   {0, 0},
                 {-5000000, 0},    {4200000000LL, 105000}, {2000000, 50}};
    for (const auto& c : cases)
        EXPECT_EQ(TimeLine::VideoExport::frameCount(c.length), c.frames) << c.length;
}

TEST_F(VideoExportTest, TwoSecondsGiveFiftyFramesInTheirColoursAndTheSineOfTheSoundTrack)
{
    const std::string ffprobe = KXTest::findProgram("ffprobe");
    if (ffprobe.empty())
        GTEST_SKIP() << "ffprobe is not installed (scripts/install-deps.sh installs ffmpeg)";
    const QString path = file("two seconds.mp4");
    ASSERT_TRUE(run(path));
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_EQ(source->size, QSize(1920, 1080));
    // An invalid size again once the export is over, although the source was asked for 1920x1080.
    EXPECT_EQ(exporter.frameSize(), QSize(-1, -1));
    EXPECT_EQ(temporariesBeside(path), 0);

    const std::string movie = path.toStdString();
    EXPECT_EQ(KXTest::movieSummary(ffprobe, movie),
              "h264 High 1920x1080 25/1 frames=50 has_b_frames=0; aac 44100 Hz 2 ch");

    const KXTest::DecodedMovie decoded = KXTest::decodeMovie(movie);
    // Fatal, because the loop below indexes all 50 entries.
    ASSERT_EQ(decoded.centres.size(), 50u);
    for (int i = 0; i < 50; ++i) {
        const QColor c = colourOf(i);
        // The decoded centres are in the order blue, green, red. The tolerance allows for the
        // losses of colour conversion and compression.
        EXPECT_NEAR(decoded.centres[size_t(i)][0], c.blue(), 6) << "frame " << i;
        EXPECT_NEAR(decoded.centres[size_t(i)][1], c.green(), 6) << "frame " << i;
        EXPECT_NEAR(decoded.centres[size_t(i)][2], c.red(), 6) << "frame " << i;
    }
    EXPECT_GT(KXTest::toneDominance(decoded.left, 1000.0), 100.0);
}

TEST_F(VideoExportTest, CancelKeepsTheFramesWrittenOrNothingAsTheUserAnswers)
{
    const struct
    {
        Answer answer;
        bool kept;
    } cases[] = {{QMessageBox::Yes, true}, {QMessageBox::No, false}};
    for (const auto& c : cases) {
        const QString path = file(c.kept ? "kept.mp4" : "dropped.mp4");
        {
            // An older movie is already at the target, which shows whether a dropped export leaves
            // it alone. The block closes the file, and so flushes it, before the export starts.
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old movie");
        }
        prompt.messages.clear();
        prompt.answers.push_back(c.answer);
        // The callback gets the number of frames written so far. Cancelling at 7 must stop the
        // loop before an eighth render, and the export returns true for either answer.
        ASSERT_TRUE(run(path, [this](int written) {
            if (written == 7)
                exporter.progressDialog()->cancel();
        }));
        EXPECT_EQ(source->renders, 7);
        ASSERT_EQ(prompt.messages.size(), 1u);
        EXPECT_EQ(prompt.messages[0].kind, QStringLiteral("question"));
        EXPECT_TRUE(prompt.messages[0].text.contains(QStringLiteral("7 of 50")))
            << prompt.messages[0].text.toStdString();
        EXPECT_EQ(temporariesBeside(path), 0);
        QFile result(path);
        ASSERT_TRUE(result.open(QIODevice::ReadOnly));
        const QByteArray bytes = result.readAll();
        if (c.kept) {
            // An MP4 file starts with a four-byte box size followed by the box type, so "ftyp"
            // stands at offset 4.
            EXPECT_EQ(bytes.mid(4, 4), QByteArray("ftyp"));
            EXPECT_EQ(KXTest::decodeMovie(path.toStdString()).centres.size(), 7u);
        } else {
            EXPECT_EQ(bytes, QByteArray("old movie"));
        }
    }
}

TEST_F(VideoExportTest, AnUnwritableTargetOrNoPictureIsReportedBeforeAnythingIsRendered)
{
    // A plain file used as a folder makes the target impossible to create, whatever rights the
    // user running the test has.
    QFile plain(file("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_FALSE(run(file("plain") + QStringLiteral("/movie.mp4")));
    EXPECT_EQ(source->renders, 0);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].kind, QStringLiteral("critical"));
    EXPECT_EQ(prompt.messages[0].title, QStringLiteral("Video Export"));
    EXPECT_TRUE(prompt.messages[0].text.contains(QStringLiteral("movie.mp4")));

    prompt.messages.clear();
    // Taken over by the next run, whose source then refuses in init. Its error text has to reach
    // the message.
    failInit = true;
    const QString path = file("no picture.mp4");
    EXPECT_FALSE(run(path));
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_TRUE(prompt.messages[0].text.contains(QStringLiteral("no context")));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(temporariesBeside(path), 0);

    // No act: nothing at all.
    prompt.messages.clear();
    EXPECT_FALSE(exporter.exportVideo(path, nullptr, nullptr));
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(VideoExportTest, TheSaveDialogStartsInTheMediaFolderWithTheCompositionOrShowName)
{
    QSettings settings(file("settings.ini"), QSettings::IniFormat);
    settings.setValue(QStringLiteral("TimeLineEditor/MediaDir"), dir.path());
    // The composition's file name wins, without its folder and suffix. With no composition the
    // show's name from SetUp is used.
    const struct
    {
        QString composition;
        QString startName;
    } cases[] = {{QStringLiteral("/somewhere/My Show.kxc"), QStringLiteral("My Show.mp4")},
                 {QString(), QStringLiteral("Sine Show.mp4")}};
    for (const auto& c : cases) {
        prompt.dialogs.clear();
        // Queued as the user's choice and used up by one dialog. The later calls queue nothing,
        // which counts as cancelling.
        prompt.names.push_back(file("out/chosen.mp4"));
        EXPECT_EQ(TimeLine::VideoExport::askPath(prompt, settings, nullptr, c.composition, act),
                  QFileInfo(file("out/chosen.mp4")).absoluteFilePath());
        ASSERT_EQ(prompt.dialogs.size(), 1u);
        EXPECT_EQ(prompt.dialogs[0].title, QStringLiteral("Export Video File"));
        EXPECT_EQ(prompt.dialogs[0].filter, QStringLiteral("H.264 / AAC Video (*.mp4)"));
        EXPECT_EQ(prompt.dialogs[0].path, dir.path() + QLatin1Char('/') + c.startName);
        EXPECT_EQ(settings.value(QStringLiteral("TimeLineEditor/MediaDir")).toString(), file("out"));
        // An accepted choice moves the stored folder to "out", so it is put back for the next
        // case.
        settings.setValue(QStringLiteral("TimeLineEditor/MediaDir"), dir.path());
    }
    // No folder used yet: the home folder.
    settings.remove(QStringLiteral("TimeLineEditor/MediaDir"));
    EXPECT_TRUE(TimeLine::VideoExport::askPath(prompt, settings, nullptr, QString(), act).isEmpty());
    EXPECT_EQ(prompt.dialogs.back().path, QDir::homePath() + QStringLiteral("/Sine Show.mp4"));
    settings.setValue(QStringLiteral("TimeLineEditor/MediaDir"), dir.path());
    // Cancelled: nothing chosen, the folder kept.
    EXPECT_TRUE(TimeLine::VideoExport::askPath(prompt, settings, nullptr, QString(), act).isEmpty());
    EXPECT_EQ(settings.value(QStringLiteral("TimeLineEditor/MediaDir")).toString(), dir.path());
}

} // namespace

namespace {

TEST_F(VideoExportTest, AnActShorterThanOneFrameGivesAMovieWithoutPictures)
{
    // 39000 microseconds are less than the 40000 of one frame, so the frame count is 0. That is no
    // error: the export succeeds and still writes a readable movie file.
    act->endTime = 39000;
    const QString path = file("short.mp4");
    ASSERT_TRUE(run(path));
    EXPECT_TRUE(prompt.messages.empty()) << prompt.messages[0].text.toStdString();
    EXPECT_EQ(source->renders, 0);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(KXTest::decodeMovie(path.toStdString()).centres.empty());
}

} // namespace

// Loading media audio: ffmpeg (Debian's command) makes a 10-minute 48 kHz stereo MP3, and the
// timeline editor's media loader decodes it as a composition load does, with its progress dialog
// on the offscreen platform. Prints the decode's speed against real time (aim: at least 50 times)
// and how often the dialog moved while it ran (aim: more than once).
//
// Usage: medialoading_bench [seconds] (default 600). The file goes to a temporary folder.
#include "app/showtree/showfilemodel.h"
#include "app/showtree/userprompt.h"
#include "app/timeline/composition/medialoader.h"
#include "engine/io/audio/audiobuffer.h"
#include "engine/model/mediaobject.h"
#include "engine/model/show.h"
#include "engine/model/typeids.h"
#include "engine/model/showfile.h"
#include "tests/model/timeline/support/timelinefixtures.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Boxes answered by nobody: the bench counts on none coming up.
class SilentPrompt : public UserPrompt
{
  public:
    int boxes = 0;
    void information(QWidget*, const QString&, const QString&) override { ++boxes; }
    void critical(QWidget*, const QString&, const QString&) override { ++boxes; }
    bool warningYesNo(QWidget*, const QString&, const QString&) override { return ++boxes, false; }
    QMessageBox::StandardButton question(QWidget*, const QString&, const QString&, QMessageBox::StandardButtons,
                                         QMessageBox::StandardButton d) override
    {
        ++boxes;
        return d;
    }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return QString(); }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override { return QString(); }
    QStringList openFileNames(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QColor chooseColor(const QColor&) override { return QColor(); }
    int runDialog(QDialog&) override { return QDialog::Rejected; }
    bool openUrl(const QUrl&) override { return true; }
    void setWaitCursor(bool) override {}
};

class Host : public TimeLine::MediaLoaderHost
{
  public:
    void holdTransport() override {}
    KX::Act* shownAct() const override { return nullptr; }
    void actLengthChanged() override {}
    void soundTrackChanged() override {}
    void setMediaBusy(bool) override {}
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 600.0;
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    QTemporaryDir dir;
    if (ffmpeg.isEmpty() || !dir.isValid()) {
        std::printf("medialoading_bench: ffmpeg or a temporary folder is missing; nothing measured\n");
        return 0;
    }
    const QString mp3 = dir.filePath(QStringLiteral("long.mp3"));
    QProcess make;
    make.start(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                        QStringLiteral("-i"),
                        QStringLiteral("sine=frequency=440:sample_rate=48000:duration=%1").arg(seconds),
                        QStringLiteral("-ac"), QStringLiteral("2"), QStringLiteral("-c:a"), QStringLiteral("libmp3lame"),
                        QStringLiteral("-b:a"), QStringLiteral("192k"), mp3});
    if (!make.waitForFinished(600000) || make.exitCode() != 0) {
        std::printf("medialoading_bench: ffmpeg could not make the MP3; nothing measured\n");
        return 0;
    }

    KXTimelineTest::registerAllTypes();
    // The tree goes before its model, as in the program.
    auto root = std::make_unique<KX::ShowFile>();
    ShowFileModel model(root.get());
    SilentPrompt prompt;
    QSettings settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    Host host;
    TimeLine::MediaLoader loader(model, prompt, nullptr, settings, host);

    auto show = std::make_unique<KX::Show>();
    auto* media = new KX::MediaObject;
    media->path = mp3.toStdString();
    media->kind = KX::MediaObject::Audio;
    show->firstChildOfType(KX::TypeId::MediaFolder)->appendChild(media);
    QElapsedTimer timer;
    timer.start();
    // As a composition load does: its progress dialog over the show's media.
    loader.decodeShowMedia(show.get(), QString());
    const double elapsed = double(timer.nsecsElapsed()) / 1e9;
    const auto audio = media->mediaData();
    const double length = audio ? double(audio->frames()) / double(audio->sampleRate()) : 0.0;
    std::printf("decoded %.1f s of %d Hz audio in %.3f s; %d boxes\n", length, audio ? audio->sampleRate() : 0,
                elapsed, prompt.boxes);
    std::printf("media decode speed: %.1f x real time; aim 50 x: ratio %.3f\n", elapsed > 0 ? length / elapsed : 0.0,
                elapsed > 0 ? (length / elapsed) / 50.0 : 0.0);
    std::printf("progress dialog moved %d times while decoding; aim more than 1: %s\n", loader.progressSteps(),
                loader.progressSteps() > 1 ? "met" : "missed");
    std::fflush(stdout);
    show.reset();
    root.reset();
    return 0;
}

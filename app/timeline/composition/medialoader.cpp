/*
 * Picks media files, adds them to the composition's tree and decodes their sound into memory
 * buffers held by the media objects. Both import paths and the walk over a loaded show end in
 * decodeMediaAudio, whose decoder reports back through decodePos to the dialog m_mediaDecoder
 * points at. A caller that wants progress must set that pointer and m_mediaDecodeCount before
 * decoding and clear the pointer while the dialog still exists. Events run during the work, so the
 * host is marked busy around the decoding, and pointers such as the shown act are fetched again
 * afterwards.
 */
#include "app/timeline/composition/medialoader.h"

#include "app/pictures/boundedpicture.h"
#include "app/showtree/showfilemodel.h"
#include "app/showtree/userprompt.h"
#include "engine/io/audio/audiobuffer.h"
#include "engine/io/audio/decode/audiodecoder.h"
#include "engine/io/audio/decode/audiofilereader.h"
#include "engine/io/tctime.h"
#include "engine/model/mediaobject.h"
#include "engine/model/show.h"
#include "engine/model/timeline/act.h"
#include "engine/model/typeids.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMediaPlayer>
#include <QProgressDialog>
#include <QSettings>
#include <QStringList>
#include <QThread>
#include <QUrl>

#include <algorithm>

namespace TimeLine {

namespace T = KX::TypeId;

namespace {

// The sound track dialog and the media dialog each remember their own folder. Changing the
// spelling of a key loses the folder already stored under it.
const char* const AudioDirKey = "timelineeditor/AudioDir";
const char* const MediaDirKey = "TimeLineEditor/MediaDir";

// Events of everything but the user: the transport stays stopped and the window open.
void processEventsBriefly()
{
    // Takes at most about 20 ms per call, so a decode that reports often still gets on. User input
    // is not dropped by the flag but stays queued until events are processed without it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
}

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// An object's fields written under its write lock, then one change.
template <class F> void edit(KX::MediaObject& media, F&& change)
{
    {
        // The lock ends with the inner scope, before changed() is called, so code that reacts to
        // the change does not run under this write lock and can lock the object itself.
        KX::ShowFileItem::WriteLocker lock(&media);
        change(media);
    }
    media.changed();
}

// A video whose container opens and holds no audio stream: it needs no decoding.
bool isSilentVideo(const KX::MediaObject& media, const std::string& path)
{
    // A non-empty path wins over the embedded bytes. A container that cannot be opened gives
    // false, not true, so that the caller goes on to decode it and reports the failure.
    if (media.kind != KX::MediaObject::Video)
        return false;
    KX::AudioFileReader reader;
    const std::string& bytes = media.embeddedData;
    const bool opened = !path.empty() ? reader.openFile(path)
                                      : !bytes.empty() && reader.openMemory(
                                                              reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return opened && !reader.hasAudioStream();
}

} // namespace

// --- Probe -----------------------------------------------------------------------------------

MediaProbe::Result MediaFileProbe::probe(const QString& absolutePath)
{
    Result result;
    {
        // The inner scope closes the file and destroys the reader before the player below opens
        // the same path.
        KX::AudioFileReader reader;
        double rate = 0.0;
        uint32_t channels = 0;
        int64_t frames = 0;
        // A rate below 1 is refused here, which also keeps the division below from blowing up.
        // 96000 frames at 48000 per second give 2000 ms. When the length cannot be read the file
        // still counts as playable, with durationMs left at 0 for unknown.
        if (reader.openFile(utf8(absolutePath)) && reader.fileFormat(rate, channels) && rate >= 1.0) {
            result.playable = true;
            if (reader.lengthInFrames(frames) && frames > 0)
                result.durationMs = int64_t(double(frames) * 1000.0 / rate);
            reader.close();
            return result;
        }
    }
    // No sound the reader knows: the toolkit's player decides (a silent video).
    QMediaPlayer player;
    player.setMedia(QUrl::fromLocalFile(absolutePath));
    QElapsedTimer timer;
    timer.start();
    auto status = player.mediaStatus();
    // The player loads asynchronously and changes its status through events, so the loop has to
    // process them. An invalid file leaves the loop at once; one still loading at the timeout
    // leaves it with a status that is not accepted below and so counts as not playable.
    while ((status == QMediaPlayer::LoadingMedia || status == QMediaPlayer::NoMedia ||
            status == QMediaPlayer::UnknownMediaStatus) &&
           timer.elapsed() < m_timeoutMs) {
        processEventsBriefly();
        QThread::msleep(5);
        status = player.mediaStatus();
    }
    result.playable = status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia ||
                      status == QMediaPlayer::BufferingMedia;
    if (result.playable)
        result.durationMs = std::max<qint64>(player.duration(), 0);
    return result;
}

// --- Loader ----------------------------------------------------------------------------------

// Marks the host busy for one operation.
class MediaLoader::Busy
{
  public:
    // Set in the constructor and cleared in the destructor, so early returns and exceptions clear
    // the flag too. Copying is deleted because the copy's destructor would clear it while the
    // operation still runs.
    explicit Busy(MediaLoaderHost& host) : m_host(host) { m_host.setMediaBusy(true); }
    ~Busy() { m_host.setMediaBusy(false); }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

  private:
    MediaLoaderHost& m_host;
};

MediaLoader::MediaLoader(ShowFileModel& model, UserPrompt& prompt, QWidget* dialogParent, QSettings& settings,
                         MediaLoaderHost& host)
    : m_model(model), m_prompt(prompt), m_dialogParent(dialogParent), m_settings(settings), m_host(host),
      m_probe(std::make_unique<MediaFileProbe>())
{
}

MediaLoader::~MediaLoader() = default;

// Defined here because turning the QPointer into a plain pointer needs the complete
// QProgressDialog, which the header only declares.
QProgressDialog* MediaLoader::mediaDecoder() const
{
    return m_mediaDecoder;
}

void MediaLoader::setProbe(std::unique_ptr<MediaProbe> probe)
{
    // A null probe is ignored, so m_probe is never null and mediaLoad can use it unchecked.
    if (probe)
        m_probe = std::move(probe);
}

std::unique_ptr<QProgressDialog> MediaLoader::progress(int maximum)
{
    // The null button text leaves the dialog without a Cancel button.
    auto dialog = std::make_unique<QProgressDialog>(tr("Decoding Media..."), QString(), 0, maximum, m_dialogParent);
    dialog->setObjectName(QStringLiteral("mediaDecoder"));
    // setValue() on a modal dialog processes events itself, user input included. Being
    // application-modal is what keeps clicks and keys from the other windows during a decode.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setMinimumDuration(0);
    // With auto-reset on, reaching the maximum would reset the dialog, and the value read
    // afterwards for m_progressEnds would not be the one reached. Closing is left to the
    // destruction of the returned pointer.
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setValue(0);
    dialog->show();
    m_lastProgress = 0;
    m_progressSteps = 0;
    return dialog;
}

void MediaLoader::decodePos(uint pos)
{
    // Decoding also works with no dialog, as when decodeMediaAudio is called directly; the
    // progress is then dropped.
    if (!m_mediaDecoder)
        return;
    // Each media object takes up 1000 steps. For the third one m_mediaDecodeCount is 2000, so a
    // position of 500 shows as 2500; the cap keeps a position above 1000 from running into the
    // next object's range.
    const int value = int(std::min<uint>(pos, 1000u)) + m_mediaDecodeCount;
    if (value != m_mediaDecoder->value()) {
        m_mediaDecoder->setValue(value);
        ++m_progressSteps;
    }
    m_lastProgress = std::max(m_lastProgress, value);
    processEventsBriefly();
}

bool MediaLoader::decodeMediaAudio(KX::MediaObject* media, const QString& basePath)
{
    // True here means nothing is left to do, not that audio exists: it also covers null, other
    // kinds and objects decoded earlier.
    if (!media || media->mediaData() || (media->kind != KX::MediaObject::Audio && media->kind != KX::MediaObject::Video))
        return true;
    // At its stored path, else under the composition's folder by its file name.
    const std::string found = media->path.empty() ? std::string() : media->mediaFilePath(utf8(basePath));
    // When the lookup finds no file, the warning names the stored path.
    const QString shownPath = QString::fromStdString(found.empty() ? media->path : found);
    // A video without sound needs none: it stays without audio, and no warning.
    if ((media->path.empty() || !found.empty()) && isSilentVideo(*media, found))
        return true;
    KX::AudioDecoder decoder;
    // The decoder is also the connection's context object, so the connection to this loader ends
    // with the local decoder.
    QObject::connect(&decoder, &KX::AudioDecoder::pos, &decoder, [this](uint pos) { decodePos(pos); });
    // Stays null when a stored path leads to no file: embedded data is used only if the path is
    // empty. That case and a buffer of zero frames both end in the warning.
    std::unique_ptr<KX::AudioBuffer> audio;
    if (!found.empty())
        audio = decoder.openFile(found);
    else if (media->path.empty() && !media->embeddedData.empty())
        audio = decoder.decode(media->embeddedData);
    if (!audio || audio->frames() == 0) {
        m_prompt.critical(m_dialogParent, tr("Error loading media"),
                         tr("Audio from media file \"%1\" could not be loaded.").arg(shownPath));
        return false;
    }
    media->setMediaData(std::shared_ptr<const KX::AudioBuffer>(std::move(audio)));
    return true;
}

void MediaLoader::decodeShowMedia(KX::Show* show, const QString& basePath)
{
    if (!show)
        return;
    Busy busy(m_host);
    m_host.holdTransport();
    if (KX::ShowFileItem* folder = show->firstChildOfType(T::MediaFolder)) {
        // Three objects give a range of 3000. Images and other skipped children use up their 1000
        // steps as well, so the dialog still ends at its maximum.
        const int n = int(folder->childCount());
        std::unique_ptr<QProgressDialog> dialog = progress(std::max(n, 0) * 1000);
        m_mediaDecoder = dialog.get();
        for (int i = 0; i < n; ++i) {
            m_mediaDecodeCount = i * 1000;
            auto* media = dynamic_cast<KX::MediaObject*>(folder->child(unsigned(i)));
            // The result is not needed: a failed object has already brought up its warning, and
            // the loop goes on with the next one.
            if (media && (media->kind == KX::MediaObject::Audio || media->kind == KX::MediaObject::Video))
                decodeMediaAudio(media, basePath);
            dialog->setValue((i + 1) * 1000);
            m_lastProgress = (i + 1) * 1000;
            if (dialog->wasCanceled())
                break;
        }
        // Cleared before the dialog is destroyed at the end of this block, so a later decodePos
        // call does nothing.
        m_mediaDecoder = nullptr;
        m_mediaDecodeCount = 0;
        m_progressEnds.push_back(dialog->value());
    }
    // Patterns are shows with media of their own, so the walk recurses with the same base folder.
    // Each show that has a media folder gets its own dialog and its own entry in m_progressEnds.
    if (KX::ShowFileItem* patterns = show->firstChildOfType(T::Patterns))
        for (KX::ShowFileItem* child : patterns->children())
            if (auto* pattern = dynamic_cast<KX::Show*>(child))
                decodeShowMedia(pattern, basePath);
}

QString MediaLoader::audioFileFilter()
{
    // Kinds named A with "*.a" and B with "*.b *.c" give "Audio Files (*.a *.b *.c);;A (*.a);;B
    // (*.b *.c);;All Files (*)". The kind names are translated in the reader's context, not this
    // class's.
    QStringList all, kinds;
    for (const KX::AudioFileReader::FileKind& kind : KX::AudioFileReader::readableKinds()) {
        const QString patterns = QLatin1String(kind.patterns);
        all << patterns;
        kinds << QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("KX::AudioFileReader", kind.name), patterns);
    }
    return QStringList{tr("Audio Files (%1)").arg(all.join(QLatin1Char(' '))), kinds.join(QStringLiteral(";;")),
                       tr("All Files (*)")}
        .join(QStringLiteral(";;"));
}

void MediaLoader::audioFileOpen(KX::ShowFileItem* mediaFolder)
{
    m_host.holdTransport();
    if (!mediaFolder)
        return;
    const QString file = m_prompt.openFileName(
        m_dialogParent, tr("Load Audio File"), m_settings.value(QLatin1String(AudioDirKey)).toString(),
        audioFileFilter());
    if (file.isEmpty())
        return;
    const QFileInfo info(file);
    m_settings.setValue(QLatin1String(AudioDirKey), info.absolutePath());
    KX::Act* act = m_host.shownAct();

    auto* created = new KX::MediaObject;
    // canonicalFilePath() is empty when the file does not exist; the absolute path then stands in.
    created->path = utf8(info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath());
    created->setName(utf8(info.completeBaseName()));
    created->kind = KX::MediaObject::Audio;
    // Taken before the insertion, the child count is the index of the new last child: with three
    // children the object goes to row 3 and is fetched from there again.
    const int row = int(mediaFolder->childCount());
    if (!m_model.insertItem(mediaFolder, row, created, tr("Load Audio File")))
        return;
    auto* media = dynamic_cast<KX::MediaObject*>(mediaFolder->child(unsigned(row)));
    if (!media)
        return;

    // The scope ends the busy mark and removes the modal progress dialog before the duration
    // question comes up.
    bool decoded = false;
    {
        Busy busy(m_host);
        std::unique_ptr<QProgressDialog> dialog = progress(1000);
        m_mediaDecoder = dialog.get();
        m_mediaDecodeCount = 0;
        decoded = decodeMediaAudio(media, QString());
        m_mediaDecoder = nullptr;
        dialog->setValue(1000);
        m_progressEnds.push_back(dialog->value());
    }
    // The act may have gone while events were processed.
    act = m_host.shownAct();
    // A failed decode leaves the inserted object in the folder but does not make it the sound
    // track.
    if (!act || !decoded)
        return;
    act->setMediaObject(media);
    const std::shared_ptr<const KX::AudioBuffer> audio = media->mediaData();
    const int64_t duration = audio ? KX::AudioBuffer::timeOfFrame(audio->frames(), audio->sampleRate()) : 0;
    edit(*media, [duration](KX::MediaObject& m) { m.duration = duration; });
    const QString shown = QString::fromStdString(KX::TCTime::toString(duration)).trimmed();
    const QMessageBox::StandardButton answer = m_prompt.question(
        m_dialogParent, tr("Set Composition Duration"),
        tr("Set Composition duration to duration of Audio File (%1) ? ").arg(shown),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        {
            // With a start of 5 s, 60 s of audio puts the end at 60 s, while 3 s of audio, which
            // would end before the start, puts it at 8 s.
            KX::ShowFileItem::WriteLocker lock(act);
            // Never before the act's start.
            act->endTime = duration >= act->startTime ? duration : act->startTime + duration;
        }
        act->changed();
        m_host.actLengthChanged();
    }
    // Called whatever the answer was, because the act has a new sound track either way.
    m_host.soundTrackChanged();
}

void MediaLoader::offerExtend(int64_t mediaLength)
{
    KX::Act* act = m_host.shownAct();
    // Lengths are compared, not end times. An act from 5 s to 65 s is 60 s long, so media of 90 s
    // brings up the question and a Yes moves the end to 95 s. Images pass 0 and so do not ask for
    // a normal act.
    if (!act || mediaLength <= act->endTime - act->startTime)
        return;
    const QMessageBox::StandardButton answer = m_prompt.question(
        m_dialogParent, tr("Extend Show Duration?"),
        tr("This media file is longer then the current show duration. Extend show length to media duration ?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    {
        KX::ShowFileItem::WriteLocker lock(act);
        act->endTime = act->startTime + mediaLength;
    }
    act->changed();
    m_host.actLengthChanged();
}

void MediaLoader::mediaLoad(KX::ShowFileItem* mediaFolder)
{
    m_host.holdTransport();
    if (!mediaFolder)
        return;
    const QStringList files = m_prompt.openFileNames(m_dialogParent, tr("Load Media File"),
                                                     m_settings.value(QLatin1String(MediaDirKey)).toString(),
                                                     tr("Media Files (*.*)"));
    if (files.isEmpty())
        return;
    Busy busy(m_host);
    m_prompt.setWaitCursor(true);
    // Boxes come up without the wait cursor.
    auto ask = [this](const QString& title, const QString& text, QMessageBox::StandardButtons buttons) {
        m_prompt.setWaitCursor(false);
        const QMessageBox::StandardButton answer =
            m_prompt.question(m_dialogParent, title, text, buttons, QMessageBox::No);
        m_prompt.setWaitCursor(true);
        return answer;
    };
    auto fail = [this](const QString& text) {
        m_prompt.setWaitCursor(false);
        m_prompt.critical(m_dialogParent, tr("Load Media File Error"), text);
        m_prompt.setWaitCursor(true);
    };
    // Both answers hold for the remaining images of this call. Audio and video files do not use
    // them and are asked about one by one.
    bool yesToAll = false;
    bool noToAll = false;
    for (const QString& name : files) {
        const QFileInfo info(name);
        if (!info.exists()) {
            fail(tr("File not found!"));
            continue;
        }
        m_settings.setValue(QLatin1String(MediaDirKey), info.absolutePath());
        const qint64 size = info.size();
        // Owned here until the insertion releases it, so leaving the loop body early frees the
        // object.
        auto media = std::make_unique<KX::MediaObject>();
        media->path = utf8(info.absoluteFilePath());
        media->setName(utf8(info.completeBaseName()));
        bool embed = false;
        int64_t mediaLength = 0;

        // The thumbnail is decoded straight at its size, and only after the header's size was
        // checked: a huge picture would otherwise be decoded whole for 64 x 64 pixels.
        QImageReader reader(info.absoluteFilePath());
        QImage image;
        if (reader.canRead()) {
            if (!pictureSizeAllowed(reader.size())) {
                fail(tr("The picture \"%1\" is larger than %2 x %2 pixels.").arg(info.fileName()).arg(kMaxPictureSide));
                continue;
            }
            QFile picture(info.absoluteFilePath());
            if (picture.open(QIODevice::ReadOnly))
                image = readBoundedPicture(&picture, QSize(ThumbnailSide, ThumbnailSide), reader.format());
        }
        // A file the image reader recognises but cannot decode leaves the image null and is tried
        // as audio or video instead.
        if (!image.isNull()) {
            media->kind = KX::MediaObject::Image;
            media->duration = 0;
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            media->thumbnail = png.toStdString();
            // The limit itself still counts as small enough. A larger image is linked by its path
            // without a question.
            if (size <= ImageEmbedLimit) {
                if (yesToAll) {
                    embed = true;
                } else if (!noToAll) {
                    const QMessageBox::StandardButtons buttons =
                        files.size() == 1 ? QMessageBox::Yes | QMessageBox::No
                                          : QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No |
                                                QMessageBox::NoToAll;
                    const QMessageBox::StandardButton answer =
                        ask(tr("Embed Media File?"),
                            tr("Embed media file \"%1\" into the show file?").arg(info.fileName()), buttons);
                    yesToAll = answer == QMessageBox::YesToAll;
                    noToAll = answer == QMessageBox::NoToAll;
                    embed = answer == QMessageBox::Yes || yesToAll;
                }
            }
        } else {
            const MediaProbe::Result probed = m_probe->probe(info.absoluteFilePath());
            if (!probed.playable) {
                fail(tr("Media can not be played!"));
                break;
            }
            const QString suffix = info.suffix().toLower();
            media->kind = (suffix == QLatin1String("mp3") || suffix == QLatin1String("wav") ||
                           suffix == QLatin1String("aac"))
                              ? KX::MediaObject::Audio
                              : KX::MediaObject::Video;
            // The probe gives milliseconds and the object stores thousandths of them: 2500 ms
            // become 2500000. An unknown length leaves the object's duration as it was, and
            // mediaLength becomes 0, so no extension is offered.
            if (probed.durationMs > 0)
                media->duration = probed.durationMs * 1000;
            mediaLength = std::max<int64_t>(probed.durationMs, 0) * 1000;
            if (size <= MediaEmbedLimit)
                embed = ask(tr("Embed Media File?"), tr("Embed this Media File into show?"),
                            QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
        }
        if (embed) {
            QFile file(info.absoluteFilePath());
            // The path is cleared only once the file is open; otherwise the object stays linked.
            // An empty path is what makes decodeMediaAudio turn to the embedded bytes, so both
            // must change together.
            if (file.open(QIODevice::ReadOnly)) {
                media->embeddedData = file.readAll().toStdString();
                media->path.clear();
            }
        }
        // Decoded before the insertion, so the object enters the tree with its audio. If decoding
        // fails the user is warned and the object is added all the same. The base folder can be
        // empty because the stored path is absolute.
        if (media->kind != KX::MediaObject::Image) {
            m_prompt.setWaitCursor(false);
            std::unique_ptr<QProgressDialog> dialog = progress(1000);
            m_mediaDecoder = dialog.get();
            m_mediaDecodeCount = 0;
            decodeMediaAudio(media.get(), QString());
            m_mediaDecoder = nullptr;
            dialog->setValue(1000);
            m_progressEnds.push_back(dialog->value());
            m_prompt.setWaitCursor(true);
        }
        m_prompt.setWaitCursor(false);
        offerExtend(mediaLength);
        m_prompt.setWaitCursor(true);
        m_model.insertItem(mediaFolder, int(mediaFolder->childCount()), media.release(), tr("Import Media"));
    }
    m_prompt.setWaitCursor(false);
}

} // namespace TimeLine

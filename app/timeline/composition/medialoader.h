#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QProgressDialog;
class QSettings;
class QWidget;
class ShowFileModel;
class UserPrompt;

namespace KX {
class Act;
class MediaObject;
class Show;
class ShowFileItem;
} // namespace KX

namespace TimeLine {

// Tells a media file that can be played from one that cannot, and its length.
class MediaProbe
{
  public:
    struct Result
    {
        bool playable = false;
        int64_t durationMs = 0; // 0 when not known
    };
    virtual ~MediaProbe() = default;
    virtual Result probe(const QString& absolutePath) = 0;
};

// The program's probe: the engine's audio file reader for anything with sound, the toolkit's
// media player for the rest (silent video), which is given up on when it stays loading longer
// than the timeout. Events are processed meanwhile, user input excepted.
class MediaFileProbe : public MediaProbe
{
  public:
    explicit MediaFileProbe(int timeoutMs = 10000) : m_timeoutMs(timeoutMs) {}
    Result probe(const QString& absolutePath) override;

  private:
    int m_timeoutMs;
};

// What the media operations need of the timeline editor window. Main thread.
class MediaLoaderHost
{
  public:
    virtual ~MediaLoaderHost() = default;
    // Triggers the window's Stop action.
    virtual void holdTransport() = 0;
    // The act at the items view's root; null when none.
    virtual KX::Act* shownAct() const = 0;
    // The act's end changed: the clock takes it as its length and the view fits the act.
    virtual void actLengthChanged() = 0;
    // The sound track changed: the spectrogram is drawn again.
    virtual void soundTrackChanged() = 0;
    // While set, an operation is processing events: the window must not be closed.
    virtual void setMediaBusy(bool busy) = 0;
};

// Brings audio and media into the open composition and decodes media audio into memory with a
// progress dialog: the sound track from an audio file, media files into the "Footage" folder
// (embedded when small and the user agrees, one undo step each), and the audio of a composition's
// or a pattern's media after loading (files looked for under the composition's folder when they
// are not at their stored path). Decoded audio is never stored.
//
// Main thread. Every operation processes events while it works: its progress dialog is
// application-modal, the transport is stopped first and the host is told it is busy.
class MediaLoader
{
    Q_DECLARE_TR_FUNCTIONS(TimeLine::TimeLineEditor)

  public:
    static constexpr int64_t ImageEmbedLimit = 0x9FFFFF;
    // The side of the square a media thumbnail fits in.
    static constexpr int ThumbnailSide = 64;
    static constexpr int64_t MediaEmbedLimit = 0xFFFFF;

    // Nothing is owned but the probe; the others outlive the loader.
    MediaLoader(ShowFileModel& model, UserPrompt& prompt, QWidget* dialogParent, QSettings& settings,
                MediaLoaderHost& host);
    ~MediaLoader();

    void setProbe(std::unique_ptr<MediaProbe> probe);

    // Decodes the object's audio unless it has some, is neither audio nor video, or is a video
    // without sound; false, with a warning, when nothing could be decoded.
    bool decodeMediaAudio(KX::MediaObject* media, const QString& basePath);
    // Every media object of the show, then those of each of its patterns.
    void decodeShowMedia(KX::Show* show, const QString& basePath);
    // Asks for an audio file, adds it to the folder and makes it the act's sound track.
    void audioFileOpen(KX::ShowFileItem* mediaFolder);
    // The audio file dialog's filter: every kind the file reader decodes in one entry, each kind
    // on its own, and all files.
    static QString audioFileFilter();
    // Asks for media files and adds each to the folder.
    void mediaLoad(KX::ShowFileItem* mediaFolder);

    // The progress dialog of the decode in progress; null when none runs.
    QProgressDialog* mediaDecoder() const;
    // The highest value the last progress dialog showed (tests and benchmarks).
    int lastProgress() const { return m_lastProgress; }
    int progressSteps() const { return m_progressSteps; }
    // The value each progress dialog reached at its end, oldest first (tests).
    const std::vector<int>& progressEnds() const { return m_progressEnds; }

    // The decoder's progress in thousandths, shown after the media decoded before.
    void decodePos(uint pos);

  private:
    class Busy;
    // The progress dialog of one operation, application-modal and shown.
    std::unique_ptr<QProgressDialog> progress(int maximum);
    // The media length the act is extended to when the user agrees.
    void offerExtend(int64_t mediaLength);

    ShowFileModel& m_model;
    UserPrompt& m_prompt;
    QWidget* m_dialogParent;
    QSettings& m_settings;
    MediaLoaderHost& m_host;
    std::unique_ptr<MediaProbe> m_probe;
    QPointer<QProgressDialog> m_mediaDecoder;
    int m_mediaDecodeCount = 0;
    int m_lastProgress = 0;
    int m_progressSteps = 0;
    std::vector<int> m_progressEnds;
};

} // namespace TimeLine

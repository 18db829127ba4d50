#pragma once

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QSettings;
class QWidget;
class UserPrompt;

namespace KX {
class Act;
class Projectors;
}

namespace TimeLine {

class VideoFrameSource;

// Exports an act as an MP4 movie: the stage preview rendered frame by frame at 1920 x 1080 and
// 25 frames per second with the act's mixed audio as stereo AAC at 44100 Hz. The progress dialog
// is application-modal and events are processed between frames, so its Cancel works; whoever
// starts an export holds the transport meanwhile. A cancelled export keeps the frames written
// or nothing, as the user answers; failures are reported through the prompt and leave an old
// file at the path as it was. Main thread; one export per object.
class VideoExport : public QObject
{
    Q_OBJECT

  public:
    static constexpr int kFrameRate = 25;
    static constexpr int kSampleRate = 44100;
    // The audio of one video frame.
    static constexpr int kBlockFrames = kSampleRate / kFrameRate;

    explicit VideoExport(UserPrompt& prompt);
    ~VideoExport() override;

    // Replaces the picture source (tests); the default draws the stage preview.
    void setFrameSource(std::unique_ptr<VideoFrameSource> source);
    // Called after each video frame written, with the number written so far (tests).
    void setFrameWritten(std::function<void(int)> callback) { m_frameWritten = std::move(callback); }

    // Whole audio blocks of one video frame in an act of that length in microseconds.
    static int64_t frameCount(int64_t length);
    // The save dialog of an export: starts in the last media folder with the composition's base
    // name (else the show's name) and ".mp4", and remembers the chosen folder. "" when cancelled.
    static QString askPath(UserPrompt& prompt, QSettings& settings, QWidget* parent,
                           const QString& compositionFile, const KX::Act* act);

    // Whether the movie would show anything: a projector of `setup` (null: the setup of the act's
    // document, which the stage draws) maps a bus of the act's show.
    static bool projectorShowsAct(const KX::Act* act, const KX::Projectors* setup = nullptr);

    // False without an act or when the movie could not be made (reported); true otherwise, also
    // after a cancel.
    bool exportVideo(const QString& path, KX::Act* act, QWidget* parent);

    // (-1, -1) outside an export.
    QSize frameSize() const { return m_frameSize; }
    int frameRate() const { return m_frameRate; }
    QProgressDialog* progressDialog() const { return m_progress; }

  private:
    UserPrompt& m_prompt;
    std::unique_ptr<VideoFrameSource> m_source;
    std::function<void(int)> m_frameWritten;
    QPointer<QProgressDialog> m_progress;
    QSize m_frameSize{-1, -1};
    int m_frameRate = 0;
};

} // namespace TimeLine

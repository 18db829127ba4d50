/*
 * Turns an act into an MP4 by stepping through it one video frame at a time. Each step takes a
 * picture from the frame source and mixes the matching block of audio, and both go to the writer
 * under the same frame index, which keeps them in sync. The writer is opened before the source is
 * prepared, and the file is completed by finish or dropped by discard. The static helpers stand
 * apart from a running export: they count frames, ask for the target path and tell whether a
 * projector shows the act.
 */
#include "app/timeline/export/videoexport.h"

#include "app/showtree/userprompt.h"
#include "app/timeline/export/previewframesource.h"
#include "engine/io/audio/audiobuffer.h"
#include "engine/io/video/videofilewriter.h"
#include "engine/model/timeline/act.h"
#include "engine/model/timeline/linklookup.h"
#include "engine/model/projectionbus.h"
#include "engine/model/projectors.h"
#include "engine/model/typeids.h"
#include "engine/output/projector/projectorlookups.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProgressDialog>
#include <QSettings>

#include <algorithm>
#include <cstdint>

namespace TimeLine {

namespace {

const char* const MediaDirKey = "TimeLineEditor/MediaDir";

} // namespace

VideoExport::VideoExport(UserPrompt& prompt)
    : m_prompt(prompt), m_source(std::make_unique<PreviewFrameSource>())
{
}

VideoExport::~VideoExport() = default;

void VideoExport::setFrameSource(std::unique_ptr<VideoFrameSource> source)
{
    // A null source is accepted here, but the next export then fails with the rendering message.
    m_source = std::move(source);
}

int64_t VideoExport::frameCount(int64_t length)
{
    // Integer steps that each round down, so a trailing part of a frame is dropped. 40000 µs give
    // 40 ms, 1764 samples and 1 frame; 39000 µs give 1719 samples and 0 frames.
    const int64_t milliseconds = length / 1000;
    if (milliseconds <= 0)
        return 0;
    return ((milliseconds * 441 / 10) * kFrameRate) / kSampleRate;
}

QString VideoExport::askPath(UserPrompt& prompt, QSettings& settings, QWidget* parent,
                             const QString& compositionFile, const KX::Act* act)
{
    QString name = QFileInfo(compositionFile).completeBaseName();
    if (compositionFile.isEmpty() && act && act->parent())
        name = QString::fromStdString(act->parent()->name());
    QString folder = settings.value(QLatin1String(MediaDirKey)).toString();
    // Never used a folder yet: the home folder rather than the file system's root.
    if (folder.isEmpty())
        folder = QDir::homePath();
    const QString start = folder + QLatin1Char('/') + name + QLatin1String(".mp4");
    const QString chosen =
        prompt.saveFileName(parent, tr("Export Video File"), start, tr("H.264 / AAC Video (*.mp4)"));
    if (chosen.isEmpty())
        return QString();
    const QFileInfo info(chosen);
    // Stored only after a choice, so a cancelled dialog leaves the remembered folder alone.
    settings.setValue(QLatin1String(MediaDirKey), info.absolutePath());
    return info.absoluteFilePath();
}

bool VideoExport::projectorShowsAct(const KX::Act* act, const KX::Projectors* setup)
{
    if (!act)
        return false;
    // The same fallback as in PreviewFrameSource::init, so the answer fits what the default source
    // draws.
    if (KX::ShowFileItem* root = !setup ? act->root() : nullptr)
        setup = dynamic_cast<const KX::Projectors*>(root->firstChildOfType(KX::TypeId::Projectors));
    const KX::ShowFileItem* busses = KX::lookupFolder(act, KX::TypeId::Show, KX::TypeId::ProjectionBusses);
    if (!setup || !busses)
        return false;
    // One bus with a projector is enough; children of other types are skipped before the cast.
    for (const KX::ShowFileItem* bus : busses->children()) {
        if (bus->typeId() == int(KX::TypeId::ProjectionBus) &&
            !KX::ProjectorLookups::projectorsForBus(*setup, static_cast<const KX::ProjectionBus*>(bus)).empty())
            return true;
    }
    return false;
}

bool VideoExport::exportVideo(const QString& path, KX::Act* act, QWidget* parent)
{
    if (!act)
        return false;
    m_frameRate = kFrameRate;
    m_frameSize = QSize(1920, 1080);
    // Restores the idle values on every way out, including the early error returns.
    struct Reset
    {
        VideoExport& e;
        ~Reset()
        {
            e.m_frameSize = QSize(-1, -1);
            e.m_frameRate = 0;
        }
    } reset{*this};
    const int64_t frames = frameCount(act->endTime - act->startTime);
    const QString title = tr("Video Export");
    // Returns false so that a failing step can report and leave in one statement.
    auto report = [&](const QString& text) {
        m_prompt.critical(parent, title, text);
        return false;
    };

    // The writer first: an unwritable target is known before anything is rendered.
    KX::VideoFileWriter writer;
    KX::VideoFileWriter::Settings settings;
    settings.width = m_frameSize.width();
    settings.height = m_frameSize.height();
    settings.frameRate = m_frameRate;
    settings.sampleRate = kSampleRate;
    const QString file = QDir::toNativeSeparators(path);
    // Reads the writer's error when called, so one lambda serves opening, appending and finishing.
    auto writeFailed = [&] {
        return report(tr("The video could not be written to \"%1\".\n%2")
                          .arg(file, QString::fromStdString(writer.errorString())));
    };
    if (!writer.open(path.toStdString(), settings))
        return writeFailed();
    QString error;
    if (!m_source || !m_source->init(act, m_frameSize, error))
        return report(tr("The stage could not be rendered for the video.\n%1").arg(error));

    // The dialog counts in int, so a larger frame count is clamped for display; the loop still
    // runs to the full count.
    QProgressDialog progress(tr("Rendering Video..."), tr("Cancel"), 0,
                             int(std::min<int64_t>(frames, INT32_MAX)), parent);
    progress.setObjectName(QStringLiteral("videoExportProgress"));
    progress.setWindowTitle(title);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    // With auto close and auto reset on, reaching the maximum would reset and hide the dialog;
    // here it stays until the explicit hide.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setValue(0);
    progress.show();
    // The dialog lives on this stack frame; the QPointer turns null by itself when it is
    // destroyed.
    m_progress = &progress;

    KX::AudioBuffer block(kSampleRate, kBlockFrames, 2);
    // Audio counts from time 0 of the act, the pictures from its start: both start together.
    const int64_t firstSample = KX::AudioBuffer::frameAt(act->startTime, kSampleRate);
    bool cancelled = false;
    for (int64_t i = 0; i < frames; ++i) {
        // On a modal dialog setValue also processes events, so a click on Cancel can show up in
        // the check that follows.
        progress.setValue(int(i));
        if (progress.wasCanceled()) {
            cancelled = true;
            break;
        }
        // Computed from the index, not summed up, so rounding cannot accumulate: frame 3 lies at
        // 120000 µs. The source gets this both as act time, with the start added, and as elapsed
        // movie time.
        const int64_t t = i * 1000000 / m_frameRate;
        QImage image = m_source->render(act, act->startTime + t, t);
        if (image.isNull())
            return report(tr("The stage could not be rendered for the video."));
        if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_RGB32 &&
            image.format() != QImage::Format_ARGB32)
            image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Those formats hold each pixel as blue, green, red, alpha bytes on this byte order.
        if (!writer.appendImage(image.constBits(), image.width(), image.height(), int(image.bytesPerLine()),
                                i))
            return writeFailed();
        // The block is reused for every frame, so the previous frame's samples are cleared before
        // mixing.
        block.clear();
        // Mixing reads at act time, hence firstSample, while the writer counts from the movie's
        // start. Frame 25 begins at sample 44100 of the movie, exactly one second in.
        act->mixAudio(firstSample + i * kBlockFrames, block);
        if (!writer.appendAudio(block, i * kBlockFrames))
            return writeFailed();
        if (m_frameWritten)
            m_frameWritten(int(i + 1));
        QCoreApplication::processEvents();
    }
    if (!cancelled)
        progress.setValue(int(std::min<int64_t>(frames, INT32_MAX)));
    progress.hide();
    if (cancelled) {
        const QMessageBox::StandardButton keep =
            m_prompt.question(parent, title,
                              tr("The export was cancelled after %1 of %2 frames. Keep a video of the frames "
                                 "written?")
                                  .arg(writer.videoFramesWritten())
                                  .arg(frames),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        // Discarding returns true as well, since a cancel is not a failure. Keeping the frames
        // falls through to finish, as a complete export does.
        if (keep != QMessageBox::Yes) {
            writer.discard();
            return true;
        }
    }
    if (!writer.finish())
        return writeFailed();
    return true;
}

} // namespace TimeLine

#pragma once

#include "app/timeline/timeaxis.h"

#include <QImage>
#include <QObject>

#include <cstdint>
#include <memory>

namespace KX {
class Act;
class ShowFileItemModel;
} // namespace KX

namespace TimeLine {

// One range of spectrogram columns the items view asks for, with everything the renderer needs
// to compute it taken when the view asked: the renderer never reads the view, whose zoom, scroll
// position and root change on the main thread meanwhile.
struct SpectrogramRequest
{
    // Absolute content columns, both inclusive.
    int first = 0;
    int last = -1;
    // The view's visible window when it asked: columns [visibleStart, visibleStart + visibleWidth).
    int visibleStart = 0;
    int visibleWidth = 0;
    // The whole strip was cleared: older requests are of no use any more.
    bool fullRefresh = false;
    // The time of each column.
    TimeAxis axis;
    // The act whose audio is mixed, read under the model's read lock and only while `actPresent`
    // reads true there (the model clears it inside the write lock that removes the act).
    const KX::Act* act = nullptr;
    KX::ShowFileItemModel* model = nullptr;
    std::shared_ptr<const bool> actPresent;
    // The rate the spectra are taken at: the act's main audio's own rate, so no tone is shifted.
    int32_t sampleRate = 44100;
};

// What renders slices of the composition's audio spectrogram for the items view: each request
// covers content columns of the view's time axis, and each finished slice comes back through
// renderedImage (queued to the main thread) with its first content column, one row per analysis
// bin (240), highest frequency on top. Requests may arrive faster than slices are made; a
// renderer drops those that have left the view.
class SpectrogramRenderer : public QObject
{
    Q_OBJECT

  public:
    explicit SpectrogramRenderer(QObject* parent = nullptr) : QObject(parent) {}

    // Main thread.
    virtual void requestImage(const SpectrogramRequest& request) = 0;

  signals:
    void renderedImage(QImage image, int position);
};

} // namespace TimeLine

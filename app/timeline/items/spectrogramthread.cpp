/*
 * Renders spectrogram ranges on a worker thread that starts with the first request. requestImage
 * appends to a queue under the mutex and wakes the worker; run prunes the queue with coalesce,
 * takes the oldest survivor, lets render compute it with the mutex released, and emits the image
 * with its first column. Stopping is flagged twice: m_stop under the mutex for the waiting loop,
 * m_stopping as an atomic for the column loop.
 */
#include "app/timeline/items/spectrogramthread.h"

#include "app/timeline/items/spectrogramcolumn.h"
#include "engine/model/modelreadlocker.h"
#include "engine/model/timeline/act.h"

#include <QMutexLocker>

#include <algorithm>

namespace TimeLine {

SpectrogramThread::SpectrogramThread(QObject* parent) : SpectrogramRenderer(parent), m_worker(*this) {}

SpectrogramThread::~SpectrogramThread()
{
    {
        QMutexLocker lock(&m_mutex);
        m_stop = true;
        m_stopping = true;
        m_wake.wakeOne();
    }
    // The worker runs this object's code on its members, so it must have ended before they are
    // destroyed.
    m_worker.wait();
}

void SpectrogramThread::requestImage(const SpectrogramRequest& request)
{
    QMutexLocker lock(&m_mutex);
    m_requests.push_back(request);
    if (m_worker.isRunning())
        m_wake.wakeOne();
    else if (!m_stop)
        m_worker.start(QThread::LowPriority);
}

std::vector<SpectrogramRequest> SpectrogramThread::coalesce(std::vector<SpectrogramRequest> queue)
{
    if (queue.empty())
        return queue;
    const SpectrogramRequest& newest = queue.back();
    const int64_t windowStart = newest.visibleStart;
    const int64_t windowEnd = windowStart + std::max(newest.visibleWidth, 0);
    std::vector<SpectrogramRequest> kept;
    for (auto it = queue.rbegin(); it != queue.rend(); ++it) {
        // With a window of columns 100 to 199, a request for 50 to 120 is kept as 100 to 120 and
        // one for 200 to 250 is dropped.
        if (it->first < windowEnd && it->last >= windowStart) {
            kept.push_back(std::move(*it));
            // Columns beyond the window would be cut off when the image is laid in.
            SpectrogramRequest& k = kept.back();
            k.first = int(std::max<int64_t>(k.first, windowStart));
            k.last = int(std::min<int64_t>(k.last, windowEnd - 1));
            if (k.fullRefresh)
                break;
        }
    }
    std::reverse(kept.begin(), kept.end());
    return kept;
}

void SpectrogramThread::run()
{
    for (;;) {
        SpectrogramRequest job;
        {
            QMutexLocker lock(&m_mutex);
            while (!m_stop && m_requests.empty())
                m_wake.wait(&m_mutex);
            if (m_stop)
                return;
            m_requests = coalesce(std::move(m_requests));
            if (m_requests.empty())
                continue;
            // The others stay queued and go through coalesce again next time, against whatever is
            // the newest view by then.
            job = std::move(m_requests.front());
            m_requests.erase(m_requests.begin());
        }
        QImage image;
        if (!render(job, image))
            return;
        if (!image.isNull())
            emit renderedImage(image, job.first);
    }
}

bool SpectrogramThread::render(const SpectrogramRequest& request, QImage& image)
{
    if (request.last < request.first)
        return true;
    if (!m_column || m_column->sampleRate() != request.sampleRate)
        m_column = std::make_unique<SpectrogramColumn>(request.sampleRate);
    const int bins = m_column->bins();
    const int64_t width = int64_t(request.last) - request.first + 1;
    // The cap of 1048576 columns also keeps the width within an int.
    image = QImage(int(std::min<int64_t>(width, 1 << 20)), bins, QImage::Format_ARGB32);
    if (image.isNull())
        return true;
    // Columns without an act stay black rather than whatever the memory held.
    image.fill(0xFF000000u);
    for (int c = 0; c < image.width(); ++c) {
        if (m_stopping.load())
            return false;
        if (!request.act || !request.model || !request.actPresent)
            continue;
        {
            // The flag and the act are read under one lock, so the act cannot be removed between
            // the check and the mix.
            KX::ModelReadLocker lock(request.model, request.act);
            // Removed since the request was made: the act may be gone.
            if (!*request.actPresent) {
                image = QImage();
                return true;
            }
            m_column->mix(*request.act, request.axis.pixelToTime(request.first + c));
        }
        // Outside the lock: editing waits for one mix at most.
        m_column->analyse();
        ++m_columnsComputed;
        const float* levels = m_column->levels();
        // Bin 0, the lowest, lands in the bottom row.
        for (int k = 0; k < bins; ++k)
            image.setPixel(c, bins - 1 - k, SpectrogramColumn::grey(levels[k]));
    }
    return !m_stopping.load();
}

} // namespace TimeLine

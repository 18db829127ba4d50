#pragma once

#include "app/timeline/items/spectrogramrenderer.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <memory>
#include <vector>

namespace TimeLine {

class SpectrogramColumn;

// The items view's spectrogram renderer: a low-priority thread of its own computes the requested
// column ranges one at a time, newest view first, and hands each finished range back through
// renderedImage. Requests that have scrolled out of the newest visible window are dropped before
// any work, and a full refresh cuts off everything older than it.
//
// The request queue and the stop flag are guarded by the mutex; the worker waits while the queue
// is empty and stop is not set, so the destructor (main thread) ends it at once, also in the
// middle of a range (after the current column, without an image). The worker reads the show
// tree only under its read lock, one column at a time.
class SpectrogramThread : public SpectrogramRenderer
{
    Q_OBJECT

  public:
    explicit SpectrogramThread(QObject* parent = nullptr);
    ~SpectrogramThread() override;

    void requestImage(const SpectrogramRequest& request) override;

    // The requests of a queue (oldest first) that are still worth computing: walking from the
    // newest, those that meet the newest request's visible window, cut to that window, up to and
    // including the newest full refresh. Oldest first.
    static std::vector<SpectrogramRequest> coalesce(std::vector<SpectrogramRequest> queue);

    // Columns computed so far, for tests and benchmarks; any thread.
    uint64_t columnsComputed() const { return m_columnsComputed.load(); }

  private:
    class Worker : public QThread
    {
      public:
        explicit Worker(SpectrogramThread& owner) : m_owner(owner) {}

      protected:
        void run() override { m_owner.run(); }

      private:
        SpectrogramThread& m_owner;
    };

    void run();
    // The image of a request; false when stop was set meanwhile. Worker thread.
    bool render(const SpectrogramRequest& request, QImage& image);

    QMutex m_mutex;
    QWaitCondition m_wake;
    std::vector<SpectrogramRequest> m_requests; // oldest first; guarded by m_mutex
    bool m_stop = false;                         // guarded by m_mutex
    std::atomic<bool> m_stopping{false};        // read per column without the mutex
    std::atomic<uint64_t> m_columnsComputed{0};
    // Worker thread only; rebuilt when a request asks for another rate.
    std::unique_ptr<SpectrogramColumn> m_column;
    Worker m_worker;
};

} // namespace TimeLine

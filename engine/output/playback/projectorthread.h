#pragma once

#include "engine/output/devices/devicesample.h"
#include "engine/output/render/beamstate.h"
#include "engine/output/render/outputpoint.h"

#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace KX {

class Frame;
class LaserDevice;
class OutputSource;
class Projector;
class ProjectorManager;
class ShowFileItemModel;
class TimeSource;

// Feeds one projector: each pass renders its sources into output points, converts them into
// device samples and writes them to the laser device found by the projector's device name.
// Without a device, or with output switched off, it paces at the frame's scan time, so sources
// see the same timing either way.
//
// A pass holds the projector tree's read lock while it reads the projector, renders and
// converts (so the projector and its lasers cannot go mid-pass), never while it sleeps. The
// user-interface thread joins the thread only outside the tree's write lock.
class ProjectorThread
{
public:
    ProjectorThread(ProjectorManager* manager, TimeSource* time);
    ~ProjectorThread();
    ProjectorThread(const ProjectorThread&) = delete;
    ProjectorThread& operator=(const ProjectorThread&) = delete;

    void setProjector(Projector* projector);
    Projector* projector() const;
    // Starts the thread when the list becomes non-empty, stops and joins it when it empties.
    void setSources(const std::vector<OutputSource*>& sources);
    void addSource(OutputSource* source);
    void removeSource(OutputSource* source);
    void startIfIdle();
    void stopAndWait();
    // Asks the run loop to end without waiting, for a caller that holds the projector tree's
    // write lock (which a pass may be waiting for): the thread touches neither its projector nor
    // its sources again and never starts again. It is joined later by stopAndWait or the
    // destructor.
    void retire();
    // The next run loop begins its first pass only once these have ended, so that a thread
    // still ending never closes a device this one has opened.
    void runAfter(std::vector<std::shared_future<void>> ended);
    // Ready once the run loop started last has ended; invalid before the first start.
    std::shared_future<void> runEnded() const { return m_runEnded; }
    bool hasEnded() const;
    // A copy of the visible objects of the last pass, owned by the caller.
    std::unique_ptr<Frame> lastFrame() const;
    bool hasSources() const;
    bool isStarted() const { return m_started; }
    // Passes completed so far.
    uint64_t passes() const { return m_passes; }

private:
    void run();
    void pass();
    void sleepUs(int64_t us);

    ProjectorManager* m_manager;
    TimeSource* m_time;
    Projector* m_projector = nullptr;
    ShowFileItemModel* m_model = nullptr;  // the projector tree's observer, kept for the lock
    std::unique_ptr<Frame> m_outputFrame;
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_inRun{false};
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_retired{false};
    std::atomic<uint64_t> m_passes{0};
    std::vector<OutputSource*> m_sources;
    // Locks 6 and 7 of the playback lock order (frameplayer.h): a pass holds both while its
    // sources render, and the sources take their own locks inside.
    mutable std::recursive_mutex m_sourceMutex;
    mutable std::recursive_mutex m_renderMutex;
    std::thread m_thread;
    // Set up by startIfIdle before the thread starts; the promise is then the run loop's.
    std::promise<void> m_runEndPromise;
    std::shared_future<void> m_runEnded;
    std::vector<std::shared_future<void>> m_predecessors;

    // Run-loop state, touched by the thread only.
    std::vector<OutputPoint> m_points;
    std::vector<DeviceSample> m_samples;
    LaserDevice* m_device = nullptr;
    bool m_deviceOpen = false;
    int64_t m_droppedScanTime = 0;
    BeamState m_beam;  // where the last frame left the beam
};

}  // namespace KX

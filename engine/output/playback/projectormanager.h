#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace KX {

class AudioOutputThread;
class DeviceRegistry;
class Frame;
class OutputSource;
class Projector;
class ProjectorThread;
class ShowFileItem;
class TimeSource;

namespace Lighting {
class Preset;
}

// Connects output sources to the projectors of the projector setup and keeps one projector
// thread running for every projector that has something to show, plus the audio thread while a
// source has audio. Reports through the running callback whether any projector thread exists.
//
// Operations may be called from any thread (a player's start and stop reach them from the
// thread that plays). Under the projector tree's write lock only the model notifications
// (projectorsInserted, projectorsAboutToBeRemoved, projectorMappingsChanged) and rerouteAll may
// come: they take neither the mutex nor a thread's lock and join nothing, but hand the routing
// over to the tree, which runs it on the editing thread once the write lock is released (so the
// manager must outlive the edit); a removal only tells the projectors' threads to end, before the
// projectors go. The routing handed over joins only threads that have ended; the others are
// joined by the next source operation. currentFrame, threadOf and threadCount take only the
// thread table's mutex and may be asked under the write lock. addSource and removeSource are
// never called under it: a source is let go at once, since it may be destroyed right after. A
// player's start and stop under it change only the player (a stopped one renders nothing) and
// hand the manager's part over with runAfterWrite.
//
// The mutex is lock 2 of the playback lock order (frameplayer.h): it serialises the operations
// and guards the sources, the folder and the audio thread. Routing reads the tree under its read
// lock (lock 4), and changes the threads only while it holds it, so that no notification can
// come between; threads that lose their projector or their last source are told to end there
// and joined only after the read lock is released (their pass may be waiting for it behind an
// edit). The thread table has a mutex of its own (lock 5), held only to read or change it.
class ProjectorManager
{
public:
    // The time source and registry must outlive the manager; null takes the steady clock and
    // the process's registry.
    explicit ProjectorManager(TimeSource* time = nullptr, DeviceRegistry* registry = nullptr);
    ~ProjectorManager();
    ProjectorManager(const ProjectorManager&) = delete;
    ProjectorManager& operator=(const ProjectorManager&) = delete;

    void setProjectors(ShowFileItem* folder);
    void setAudioDeviceName(const std::string& name);
    // Makes the audio thread when a source has audio; without one no audio is played.
    void setAudioThreadFactory(std::function<std::unique_ptr<AudioOutputThread>()> factory);
    // Told true when the first projector thread appears and false when the last one goes, on
    // the thread of the operation, after the mutex is released.
    void setRunningCallback(std::function<void(bool)> callback);

    void addSource(OutputSource* source);
    void removeSource(OutputSource* source);
    void rerouteAll();
    // Runs the job once the tree's write lock that the caller may hold is released, else now.
    void runAfterWrite(std::function<void()> job);
    void projectorsInserted(int first, int last);
    void projectorsAboutToBeRemoved(int first, int last);
    void projectorMappingsChanged(Projector* projector);
    bool hasSources() const;
    // A copy of the last frame of the projector's thread, or null without a thread.
    std::unique_ptr<Frame> currentFrame(Projector* projector);
    std::unique_ptr<Lighting::Preset> mergedPreset();

    // Read by every projector thread without the mutex.
    bool outputEnabled() const { return m_outputEnabled.load(); }
    void setOutputEnabled(bool on) { m_outputEnabled.store(on); }
    double masterLevel() const { return m_masterLevel.load(); }
    void setMasterLevel(double level) { m_masterLevel.store(level); }

    DeviceRegistry* deviceRegistry() const;
    // For tests and the preview: the number of projector threads and the thread of a projector.
    size_t threadCount() const;
    ProjectorThread* threadOf(Projector* projector) const;

private:
    using ThreadList = std::vector<std::unique_ptr<ProjectorThread>>;
    // How routing ends the thread of a projector left without sources: joined by the operation
    // (Now), or by a later one once it has ended (Deferred).
    enum class Join { Now, Deferred };
    // Routes every projector and reaps the retired threads; the mutex is held. The threads to be
    // joined go to `ending`, which the caller empties after the tree's read lock is released.
    void routeAllLocked(Join join, ThreadList& ending);
    void routeLocked(Projector* projector, Join join, ThreadList& ending);
    void updateAudioLocked();
    void reroute(Join join);
    // Routes every projector once the write lock is released; one routing for all of an edit.
    void rerouteAfterWrite();
    void emitChange(bool hadThreads);

    mutable std::mutex m_mutex;
    TimeSource* m_time;
    DeviceRegistry* m_registry;
    // Read without the mutex by the notifications, which the write lock orders after the change.
    std::atomic<ShowFileItem*> m_projectors{nullptr};
    std::vector<OutputSource*> m_sources;
    std::unique_ptr<AudioOutputThread> m_audioThread;
    std::function<std::unique_ptr<AudioOutputThread>()> m_audioFactory;
    std::string m_audioDeviceName;
    // A routing handed over to the tree and not run yet.
    std::atomic<bool> m_reroutePending{false};

    // Lock 5 of the order: the thread table and the running callback.
    mutable std::mutex m_threadsMutex;
    ThreadList m_threads;
    std::unordered_map<Projector*, ProjectorThread*> m_threadByProjector;
    // Told to end and not joined yet.
    ThreadList m_retired;
    std::function<void(bool)> m_runningCallback;
    std::atomic<size_t> m_threadCount{0};
    std::atomic<bool> m_outputEnabled{true};
    std::atomic<double> m_masterLevel{1.0};
};

}  // namespace KX

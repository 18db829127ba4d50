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
// thread that plays). The mutex guards the folder, the sources and the threads; it is lock 2 of
// the playback lock order (frameplayer.h): a player's lock is never held when it is taken, and
// under it the manager takes a thread's source or render mutex and a player's read lock (its
// targets, its preset). Threads are joined under it (a pass never takes it), never inside a model
// notification (projectorsInserted, projectorsAboutToBeRemoved, projectorMappingsChanged),
// which comes under the tree's write lock that a pass may be waiting for: a thread that loses
// its projector or its last source there is only told to end, and joined by the next source
// operation or by a later notification once it has ended.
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
    // How routing ends the thread of a projector left without sources.
    enum class Join { Now, Deferred };
    void routeAllLocked();
    void routeLocked(Projector* projector, Join join);
    void retireLocked(ProjectorThread* thread);
    void updateAudioLocked();
    // Joins the retired threads; with Deferred only those that have already ended.
    void reapAbandonedLocked(Join join);
    void emitChange(bool hadThreads);

    mutable std::mutex m_mutex;
    TimeSource* m_time;
    DeviceRegistry* m_registry;
    ShowFileItem* m_projectors = nullptr;
    std::vector<OutputSource*> m_sources;
    std::vector<std::unique_ptr<ProjectorThread>> m_threads;
    std::unordered_map<Projector*, ProjectorThread*> m_threadByProjector;
    std::vector<std::unique_ptr<ProjectorThread>> m_abandoned;
    std::atomic<bool> m_outputEnabled{true};
    std::atomic<double> m_masterLevel{1.0};
    std::unique_ptr<AudioOutputThread> m_audioThread;
    std::function<std::unique_ptr<AudioOutputThread>()> m_audioFactory;
    std::string m_audioDeviceName;
    std::function<void(bool)> m_runningCallback;
    std::atomic<size_t> m_threadCount{0};
};

}  // namespace KX

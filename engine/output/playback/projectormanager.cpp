/*
 * Matches output sources to projectors by name and owns the resulting projector threads and the
 * audio thread. A source operation changes the source list under the main mutex, routes every
 * projector under the tree's read lock, joins the dropped threads once that lock is released,
 * updates the audio thread and last reports a change between no threads and some. Model
 * notifications skip the main mutex: they at most retire threads in the table and queue a routing
 * for after the edit. A dropped thread moves from the table to a list of threads to join or to the
 * retired list, so its object lives on until it is joined.
 */
#include "engine/output/playback/projectormanager.h"

#include "engine/geometry/frames/frame.h"
#include "engine/lighting/preset.h"
#include "engine/model/modelreadlocker.h"
#include "engine/model/showfileitemmodel.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/timesource.h"
#include "engine/output/playback/audiooutputthread.h"
#include "engine/output/playback/outputsource.h"
#include "engine/output/playback/projectorthread.h"
#include "engine/output/projector/projector.h"

#include <algorithm>

namespace KX {

ProjectorManager::ProjectorManager(TimeSource* time, DeviceRegistry* registry)
    : m_time(time ? time : TimeSource::steady()), m_registry(registry)
{
}

ProjectorManager::~ProjectorManager()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The table is emptied under its own mutex, but the threads are destroyed after it is
    // released, so a join never holds up a lookup in the table. Retired threads go the same way,
    // because nothing later would join them.
    ThreadList ending;
    {
        std::lock_guard<std::mutex> threads(m_threadsMutex);
        m_threadByProjector.clear();
        ending.swap(m_threads);
        for (auto& thread : m_retired)
            ending.push_back(std::move(thread));
        m_retired.clear();
    }
    ending.clear();
    if (m_audioThread) {
        m_audioThread->setSources({});
        m_audioThread.reset();
    }
}

DeviceRegistry* ProjectorManager::deviceRegistry() const
{
    return m_registry ? m_registry : DeviceRegistry::instance();
}

// Only swaps the folder; projectors are routed by the next source operation or reroute.
void ProjectorManager::setProjectors(ShowFileItem* folder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_projectors = folder;
}

void ProjectorManager::setAudioDeviceName(const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_audioDeviceName = name;
}

void ProjectorManager::setAudioThreadFactory(std::function<std::unique_ptr<AudioOutputThread>()> factory)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_audioFactory = std::move(factory);
}

// Guarded by the table's mutex and not the main one, because a removal notification reads the
// callback too and may not take the main mutex.
void ProjectorManager::setRunningCallback(std::function<void(bool)> callback)
{
    std::lock_guard<std::mutex> lock(m_threadsMutex);
    m_runningCallback = std::move(callback);
}

// Compares the state before and after an operation: going from 0 to 2 threads reports true, from 2
// to 1 nothing, from 1 to 0 false. The callback is copied and called with the table's mutex free,
// so it may ask for threadOf or threadCount.
void ProjectorManager::emitChange(bool hadThreads)
{
    const bool has = m_threadCount.load() > 0;
    std::function<void(bool)> callback;
    {
        std::lock_guard<std::mutex> lock(m_threadsMutex);
        callback = m_runningCallback;
    }
    if (callback && has != hadThreads)
        callback(has);
}

void ProjectorManager::addSource(OutputSource* source)
{
    const bool had = m_threadCount.load() > 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ThreadList ending;
        {
            ModelReadLocker tree(m_projectors.load());
            m_sources.push_back(source);
            routeAllLocked(Join::Now, ending);
        }
        ending.clear();
        // Comes after the read lock's scope because the audio thread's mutex precedes the tree's
        // lock in the lock order.
        updateAudioLocked();
    }
    emitChange(had);
}

void ProjectorManager::removeSource(OutputSource* source)
{
    const bool had = m_threadCount.load() > 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ThreadList ending;
        {
            ModelReadLocker tree(m_projectors.load());
            auto it = std::find(m_sources.begin(), m_sources.end(), source);
            // Removes one entry, so a source added twice stays until its second removal. An
            // unknown source changes nothing in the list, but the routing still runs and reaps
            // retired threads.
            if (it != m_sources.end())
                m_sources.erase(it);
            // Threads that other sources still feed get a list without this one; those left with
            // none are retired into the list joined below.
            routeAllLocked(Join::Now, ending);
        }
        // Joined before the source may go.
        ending.clear();
        updateAudioLocked();
    }
    emitChange(had);
}

void ProjectorManager::rerouteAll()
{
    // A player's targets may change inside an edit (a bus renamed or removed). Handed over, the
    // routing joins only threads that have ended, as the notifications' does.
    const auto calling = std::make_shared<bool>(true);
    // Run inside this call, the job still sees true and joins at once; run later, it sees false.
    // The flag is shared because a job that was handed over outlives this function.
    runAfterWrite([this, calling] { reroute(*calling ? Join::Now : Join::Deferred); });
    *calling = false;
}

// Leaves the audio thread alone; only adding or removing a source updates it.
void ProjectorManager::reroute(Join join)
{
    const bool had = m_threadCount.load() > 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ThreadList ending;
        {
            ModelReadLocker tree(m_projectors.load());
            routeAllLocked(join, ending);
        }
        ending.clear();
    }
    emitChange(had);
}

void ProjectorManager::runAfterWrite(std::function<void()> job)
{
    ShowFileItem* folder = m_projectors.load();
    // Without a folder or a model there is no write lock to wait for, so the job runs at once on
    // the calling thread.
    if (ShowFileItemModel* model = folder ? folder->itemModel() : nullptr)
        model->runAfterWrite(std::move(job));
    else
        job();
}

void ProjectorManager::rerouteAfterWrite()
{
    // One routing covers every change of one edit.
    if (m_reroutePending.exchange(true))
        return;
    runAfterWrite([this] {
        // Cleared before the routing, not after, so a change that comes while it runs queues
        // another one instead of being lost. Three insertions in one edit queue a single job.
        m_reroutePending = false;
        reroute(Join::Deferred);
    });
}

void ProjectorManager::projectorsInserted(int, int)
{
    // The range is not needed, since the routing visits every projector and keeps the threads that
    // still have sources.
    rerouteAfterWrite();
}

// Called from the tree's removal notification, under its write lock, before the projectors go:
// their threads are told to end and leave them alone, and joined by a later operation.
void ProjectorManager::projectorsAboutToBeRemoved(int first, int last)
{
    ShowFileItem* folder = m_projectors.load();
    if (!folder)
        return;
    const bool had = m_threadCount.load() > 0;
    {
        std::lock_guard<std::mutex> lock(m_threadsMutex);
        // The range is clamped to the children present: first = -1 starts at 0, and a last beyond
        // the end stops at the final child. A child that is no projector casts to null, which is
        // never a key of the table.
        for (int i = std::max(first, 0); i <= last && unsigned(i) < folder->childCount(); ++i) {
            auto found = m_threadByProjector.find(dynamic_cast<Projector*>(folder->child(unsigned(i))));
            if (found == m_threadByProjector.end())
                continue;
            ProjectorThread* thread = found->second;
            thread->retire();
            m_threadByProjector.erase(found);
            for (auto it = m_threads.begin(); it != m_threads.end(); ++it)
                if (it->get() == thread) {
                    // Moved before the erase, so that erasing the slot does not destroy the
                    // thread, and with it join, under the write lock.
                    m_retired.push_back(std::move(*it));
                    m_threads.erase(it);
                    break;
                }
        }
        m_threadCount = m_threads.size();
    }
    emitChange(had);
    rerouteAfterWrite();
}

void ProjectorManager::projectorMappingsChanged(Projector* projector)
{
    ShowFileItem* folder = m_projectors.load();
    if (projector && folder && projector->parent() == folder)
        rerouteAfterWrite();
}

bool ProjectorManager::hasSources() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_sources.empty();
}

std::unique_ptr<Frame> ProjectorManager::currentFrame(Projector* projector)
{
    // The thread cannot go while it is in the table and the table's mutex is held.
    std::lock_guard<std::mutex> lock(m_threadsMutex);
    auto found = m_threadByProjector.find(projector);
    return found == m_threadByProjector.end() ? nullptr : found->second->lastFrame();
}

std::unique_ptr<Lighting::Preset> ProjectorManager::mergedPreset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The sources read their content under the same read lock, nested, inside their own lock.
    ModelReadLocker tree(m_projectors.load());
    auto merged = std::make_unique<Lighting::Preset>();
    // Merged in the order the sources were added. Sources without a preset are skipped, so with
    // none the result is an empty preset, not null.
    for (OutputSource* source : m_sources)
        if (std::unique_ptr<Lighting::Preset> p = source->currentPreset())
            merged->merge(*p);
    return merged;
}

size_t ProjectorManager::threadCount() const
{
    // Retired threads are not counted, even while they are still running.
    return m_threadCount.load();
}

// The pointer is used after the mutex is released, so the caller must make sure that no operation
// drops the thread meanwhile.
ProjectorThread* ProjectorManager::threadOf(Projector* projector) const
{
    std::lock_guard<std::mutex> lock(m_threadsMutex);
    auto found = m_threadByProjector.find(projector);
    return found == m_threadByProjector.end() ? nullptr : found->second;
}

void ProjectorManager::routeAllLocked(Join join, ThreadList& ending)
{
    if (ShowFileItem* folder = m_projectors.load())
        for (ShowFileItem* child : std::vector<ShowFileItem*>(folder->children()))
            routeLocked(dynamic_cast<Projector*>(child), join, ending);
    std::lock_guard<std::mutex> lock(m_threadsMutex);
    for (auto it = m_retired.begin(); it != m_retired.end();) {
        // With two retired threads of which one has ended, Deferred takes that one and leaves the
        // other for a later routing; Now takes both.
        if (join == Join::Now || (*it)->hasEnded()) {
            ending.push_back(std::move(*it));
            it = m_retired.erase(it);
        } else {
            ++it;
        }
    }
}

void ProjectorManager::routeLocked(Projector* projector, Join join, ThreadList& ending)
{
    if (!projector)
        return;
    std::vector<OutputSource*> selected;
    const ShowFileItem* folder = projector->mappings();
    if (folder) {
        for (OutputSource* source : m_sources) {
            Projector* only = source->projector();
            if (only && only != projector)
                continue;
            // One matching name is enough, and the break keeps a source with two mapped names from
            // being selected twice. A projector without mappings selects nothing and so loses its
            // thread.
            for (const std::string& name : source->targetNames())
                if (folder->findChild(name)) {
                    selected.push_back(source);
                    break;
                }
        }
    }
    // No notification comes while the tree is read-locked, so the table changes only here.
    ProjectorThread* thread = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_threadsMutex);
        auto found = m_threadByProjector.find(projector);
        if (found != m_threadByProjector.end()) {
            thread = found->second;
        } else if (!selected.empty()) {
            m_threads.push_back(std::make_unique<ProjectorThread>(this, m_time));
            thread = m_threads.back().get();
            thread->setProjector(projector);
            // A retired thread may still hold the device this one is bound to.
            std::vector<std::shared_future<void>> still;
            // Both lists matter: one holds threads retired by earlier operations, the other those
            // this routing has just dropped for projectors visited before.
            for (const ThreadList* list : {&m_retired, &ending})
                for (const auto& retired : *list)
                    if (!retired->hasEnded())
                        still.push_back(retired->runEnded());
            thread->runAfter(std::move(still));
            m_threadByProjector[projector] = thread;
        }
        if (thread && selected.empty()) {
            // Told to end now; joined once the read lock is released, or later.
            thread->retire();
            m_threadByProjector.erase(projector);
            for (auto it = m_threads.begin(); it != m_threads.end(); ++it)
                if (it->get() == thread) {
                    (join == Join::Now ? ending : m_retired).push_back(std::move(*it));
                    m_threads.erase(it);
                    break;
                }
            thread = nullptr;
        }
        m_threadCount = m_threads.size();
    }
    // Called with the table's mutex released. The thread stays valid because the main mutex and
    // the tree's read lock are still held, which keeps other routings and removals out.
    if (thread)
        thread->setSources(selected);
}

void ProjectorManager::updateAudioLocked()
{
    std::vector<OutputSource*> withAudio;
    for (OutputSource* source : m_sources)
        if (source->hasAudio())
            withAudio.push_back(source);
    if (withAudio.empty()) {
        if (m_audioThread) {
            m_audioThread->setSources({});
            m_audioThread.reset();
        }
        return;
    }
    // The device name is applied only when the thread is made, so a name set later takes effect
    // with the next audio thread. Without a factory, or when it returns null, the sources play
    // without audio.
    if (!m_audioThread && m_audioFactory) {
        m_audioThread = m_audioFactory();
        if (m_audioThread)
            m_audioThread->setDeviceName(m_audioDeviceName);
    }
    if (m_audioThread)
        m_audioThread->setSources(withAudio);
}

}  // namespace KX

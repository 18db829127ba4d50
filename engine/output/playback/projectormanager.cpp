#include "engine/output/playback/projectormanager.h"

#include "engine/geometry/frames/frame.h"
#include "engine/lighting/preset.h"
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
    m_threadByProjector.clear();
    m_threads.clear();
    m_abandoned.clear();
    if (m_audioThread) {
        m_audioThread->setSources({});
        m_audioThread.reset();
    }
}

DeviceRegistry* ProjectorManager::deviceRegistry() const
{
    return m_registry ? m_registry : DeviceRegistry::instance();
}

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

void ProjectorManager::setRunningCallback(std::function<void(bool)> callback)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_runningCallback = std::move(callback);
}

void ProjectorManager::emitChange(bool hadThreads)
{
    const bool has = m_threadCount.load() > 0;
    std::function<void(bool)> callback;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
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
        reapAbandonedLocked(Join::Now);
        m_sources.push_back(source);
        routeAllLocked();
        updateAudioLocked();
    }
    emitChange(had);
}

void ProjectorManager::removeSource(OutputSource* source)
{
    const bool had = m_threadCount.load() > 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        reapAbandonedLocked(Join::Now);
        auto it = std::find(m_sources.begin(), m_sources.end(), source);
        if (it != m_sources.end())
            m_sources.erase(it);
        routeAllLocked();
        updateAudioLocked();
    }
    emitChange(had);
}

void ProjectorManager::rerouteAll()
{
    const bool had = m_threadCount.load() > 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        reapAbandonedLocked(Join::Now);
        routeAllLocked();
    }
    emitChange(had);
}

void ProjectorManager::projectorsInserted(int first, int last)
{
    const bool had = m_threadCount.load() > 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        reapAbandonedLocked(Join::Deferred);
        if (m_projectors)
            for (int i = std::max(first, 0); i <= last && unsigned(i) < m_projectors->childCount(); ++i)
                routeLocked(dynamic_cast<Projector*>(m_projectors->child(unsigned(i))), Join::Deferred);
    }
    emitChange(had);
}

// Called from the tree's removal notification, under its write lock: the threads are told to
// end and leave the projector alone, and joined by a later operation.
void ProjectorManager::projectorsAboutToBeRemoved(int first, int last)
{
    const bool had = m_threadCount.load() > 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        reapAbandonedLocked(Join::Deferred);
        if (m_projectors) {
            for (int i = std::max(first, 0); i <= last && unsigned(i) < m_projectors->childCount(); ++i) {
                auto* projector = dynamic_cast<Projector*>(m_projectors->child(unsigned(i)));
                auto found = m_threadByProjector.find(projector);
                if (found != m_threadByProjector.end())
                    retireLocked(found->second);
            }
        }
        m_threadCount = m_threads.size();
    }
    emitChange(had);
}

void ProjectorManager::projectorMappingsChanged(Projector* projector)
{
    if (!projector)
        return;
    const bool had = m_threadCount.load() > 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_projectors || projector->parent() != m_projectors)
            return;
        reapAbandonedLocked(Join::Deferred);
        routeLocked(projector, Join::Deferred);
    }
    emitChange(had);
}

bool ProjectorManager::hasSources() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_sources.empty();
}

std::unique_ptr<Frame> ProjectorManager::currentFrame(Projector* projector)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_threadByProjector.find(projector);
    return found == m_threadByProjector.end() ? nullptr : found->second->lastFrame();
}

std::unique_ptr<Lighting::Preset> ProjectorManager::mergedPreset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto merged = std::make_unique<Lighting::Preset>();
    for (OutputSource* source : m_sources)
        if (std::unique_ptr<Lighting::Preset> p = source->currentPreset())
            merged->merge(*p);
    return merged;
}

size_t ProjectorManager::threadCount() const
{
    return m_threadCount.load();
}

ProjectorThread* ProjectorManager::threadOf(Projector* projector) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_threadByProjector.find(projector);
    return found == m_threadByProjector.end() ? nullptr : found->second;
}

void ProjectorManager::routeAllLocked()
{
    if (m_projectors)
        for (ShowFileItem* child : std::vector<ShowFileItem*>(m_projectors->children()))
            routeLocked(dynamic_cast<Projector*>(child), Join::Now);
}

void ProjectorManager::routeLocked(Projector* projector, Join join)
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
            for (const std::string& name : source->targetNames())
                if (folder->findChild(name)) {
                    selected.push_back(source);
                    break;
                }
        }
    }
    auto found = m_threadByProjector.find(projector);
    if (!selected.empty()) {
        ProjectorThread* thread;
        if (found == m_threadByProjector.end()) {
            m_threads.push_back(std::make_unique<ProjectorThread>(this, m_time));
            thread = m_threads.back().get();
            thread->setProjector(projector);
            // A retired thread may still hold the device this one is bound to.
            std::vector<std::shared_future<void>> ending;
            for (const auto& retired : m_abandoned)
                if (!retired->hasEnded())
                    ending.push_back(retired->runEnded());
            thread->runAfter(std::move(ending));
            m_threadByProjector[projector] = thread;
        } else {
            thread = found->second;
        }
        thread->setSources(selected);
    } else if (found != m_threadByProjector.end()) {
        ProjectorThread* thread = found->second;
        if (join == Join::Deferred) {
            retireLocked(thread);
        } else {
            thread->setSources({});
            m_threadByProjector.erase(found);
            for (auto it = m_threads.begin(); it != m_threads.end(); ++it)
                if (it->get() == thread) {
                    m_threads.erase(it);
                    break;
                }
        }
    }
    m_threadCount = m_threads.size();
}

void ProjectorManager::retireLocked(ProjectorThread* thread)
{
    thread->retire();
    for (auto it = m_threadByProjector.begin(); it != m_threadByProjector.end(); ++it)
        if (it->second == thread) {
            m_threadByProjector.erase(it);
            break;
        }
    for (auto it = m_threads.begin(); it != m_threads.end(); ++it)
        if (it->get() == thread) {
            m_abandoned.push_back(std::move(*it));
            m_threads.erase(it);
            break;
        }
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
    if (!m_audioThread && m_audioFactory) {
        m_audioThread = m_audioFactory();
        if (m_audioThread)
            m_audioThread->setDeviceName(m_audioDeviceName);
    }
    if (m_audioThread)
        m_audioThread->setSources(withAudio);
}

void ProjectorManager::reapAbandonedLocked(Join join)
{
    if (join == Join::Now) {
        m_abandoned.clear();
        return;
    }
    m_abandoned.erase(std::remove_if(m_abandoned.begin(), m_abandoned.end(),
                                     [](const std::unique_ptr<ProjectorThread>& t) { return t->hasEnded(); }),
                      m_abandoned.end());
}

}  // namespace KX

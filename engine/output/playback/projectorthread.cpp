#include "engine/output/playback/projectorthread.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/kernel/matrix4.h"
#include "engine/model/modelreadlocker.h"
#include "engine/model/showfileitemmodel.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/laserdevice.h"
#include "engine/output/devices/timesource.h"
#include "engine/output/playback/outputsource.h"
#include "engine/output/playback/projectormanager.h"
#include "engine/output/projector/attenuation.h"
#include "engine/output/projector/colorsettings.h"
#include "engine/output/projector/projector.h"
#include "engine/output/projector/scannersettings.h"
#include "engine/output/render/rendercontext.h"
#include "engine/output/render/rendersettings.h"

#include <algorithm>
#include <chrono>

namespace KX {

namespace {

// A device that answers "drop the frame" must not make a top-priority thread spin.
constexpr int64_t MinimumSleep = 1000;
// Bounds on a busy device's own estimate of when it can take the next frame: a short floor so
// that a device answering "busy, ready now" cannot make the thread spin, and a ceiling so that a
// wrong answer cannot stall it.
constexpr int64_t ShortestBusyWait = 100;
constexpr int64_t LongestBusyWait = 1000000;

OutputPoint defaultPoint()
{
    return OutputPoint(0.0, 0.0, 0.0, 0xff000000u, 0);
}

}  // namespace

ProjectorThread::ProjectorThread(ProjectorManager* manager, TimeSource* time)
    : m_manager(manager), m_time(time ? time : TimeSource::steady()), m_outputFrame(std::make_unique<Frame>())
{
}

ProjectorThread::~ProjectorThread()
{
    stopAndWait();
}

void ProjectorThread::setProjector(Projector* projector)
{
    std::lock_guard<std::recursive_mutex> lock(m_sourceMutex);
    m_projector = projector;
    m_model = projector ? projector->itemModel() : nullptr;
}

Projector* ProjectorThread::projector() const
{
    std::lock_guard<std::recursive_mutex> lock(m_sourceMutex);
    return m_projector;
}

void ProjectorThread::setSources(const std::vector<OutputSource*>& sources)
{
    bool stop = false;
    {
        std::lock_guard<std::recursive_mutex> lock(m_sourceMutex);
        const bool wasEmpty = m_sources.empty();
        m_sources = sources;
        if (wasEmpty && !m_sources.empty())
            startIfIdle();
        stop = !wasEmpty && m_sources.empty() && m_started;
    }
    if (stop)
        stopAndWait();
}

void ProjectorThread::addSource(OutputSource* source)
{
    std::vector<OutputSource*> list;
    {
        std::lock_guard<std::recursive_mutex> lock(m_sourceMutex);
        list = m_sources;
    }
    list.push_back(source);
    setSources(list);
}

void ProjectorThread::removeSource(OutputSource* source)
{
    std::vector<OutputSource*> list;
    {
        std::lock_guard<std::recursive_mutex> lock(m_sourceMutex);
        list = m_sources;
    }
    auto it = std::find(list.begin(), list.end(), source);
    if (it != list.end())
        list.erase(it);
    setSources(list);
}

void ProjectorThread::startIfIdle()
{
    if (m_started || m_retired)
        return;
    if (m_thread.joinable())
        m_thread.join();
    m_stopRequested = false;
    m_started = true;
    m_runEndPromise = std::promise<void>();
    m_runEnded = m_runEndPromise.get_future().share();
    m_thread = std::thread([this] { run(); });
}

void ProjectorThread::stopAndWait()
{
    if (!m_started && !m_thread.joinable())
        return;
    m_stopRequested = true;
    if (m_thread.joinable())
        m_thread.join();
    m_started = false;
    m_stopRequested = false;
}

void ProjectorThread::retire()
{
    m_retired = true;
    m_stopRequested = true;
}

void ProjectorThread::runAfter(std::vector<std::shared_future<void>> ended)
{
    m_predecessors = std::move(ended);
}

bool ProjectorThread::hasEnded() const
{
    return !m_runEnded.valid() || m_runEnded.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::unique_ptr<Frame> ProjectorThread::lastFrame() const
{
    std::lock_guard<std::recursive_mutex> lock(m_renderMutex);
    return std::unique_ptr<Frame>(static_cast<Frame*>(m_outputFrame->clone()));
}

bool ProjectorThread::hasSources() const
{
    std::lock_guard<std::recursive_mutex> lock(m_sourceMutex);
    return !m_sources.empty();
}

void ProjectorThread::sleepUs(int64_t us)
{
    m_time->sleepFor(us);
}

void ProjectorThread::run()
{
    m_inRun = true;
    for (const std::shared_future<void>& ended : m_predecessors)
        ended.wait();
    m_predecessors.clear();
    m_device = nullptr;
    m_deviceOpen = false;
    m_droppedScanTime = 0;
    m_beam.last = m_beam.second = m_beam.third = defaultPoint();
    while (!m_stopRequested) {
        pass();
        ++m_passes;
    }
    if (m_device && m_deviceOpen) {
        m_device->stop();
        m_device->close();
    }
    m_deviceOpen = false;
    m_device = nullptr;
    {
        std::lock_guard<std::recursive_mutex> lock(m_renderMutex);
        m_outputFrame->clearChildren();
    }
    m_inRun = false;
    m_runEndPromise.set_value();
}

void ProjectorThread::pass()
{
    // The projector's tree stays read-locked through rendering and conversion, so that neither
    // the projector nor a laser the conversion walks can be deleted mid-pass.
    ModelReadLocker treeLock(m_model, m_projector);
    if (m_retired) {
        m_stopRequested = true;
        return;
    }
    std::unique_lock<std::recursive_mutex> sourceLock(m_sourceMutex);
    Projector* projector = m_projector;
    if (!projector) {
        sourceLock.unlock();
        treeLock.unlock();
        sleepUs(MinimumSleep);
        return;
    }
    DeviceRegistry* registry = m_manager ? m_manager->deviceRegistry() : nullptr;
    LaserDevice* device = registry ? registry->findLaserDevice(projector->deviceName()) : nullptr;
    const Attenuation* attenuation = projector->attenuation();
    const ScannerSettings* scanner = projector->scannerSettings();
    ColorSettings* color = projector->colorSettings();
    if (device != m_device && m_device && m_deviceOpen) {
        m_device->stop();
        m_device->close();
        m_deviceOpen = false;
    }
    const int64_t now = m_time->now();
    RenderSettings settings;
    settings.singleSource = m_sources.size() < 2;
    settings.pointsPerSecond = uint32_t(std::max<int32_t>(1, scanner ? scanner->pointsPerSecond() : 30000));
    settings.projector = projector;
    settings.returnToCenter = scanner ? scanner->returnToCenter() : RenderSettings().returnToCenter;
    // The beam goes on from where the previous frame left it.
    RenderContext context;
    context.beam = m_beam;
    context.outputFrame = m_outputFrame.get();
    {
        std::lock_guard<std::recursive_mutex> renderLock(m_renderMutex);
        m_outputFrame->clearChildren();
        for (OutputSource* source : m_sources)
            source->renderFrame(&settings, context, &now, m_points);
    }
    m_beam = context.beam;
    if (m_points.empty())
        m_points.push_back(defaultPoint());
    const bool enabled = (!m_manager || m_manager->outputEnabled()) && projector->outputEnabled();
    sourceLock.unlock();
    m_device = device;
    if (device && enabled && !m_deviceOpen) {
        // Used only once it reports success; otherwise tried again on a later pass.
        if (device->open() > 0) {
            device->start(1);
            m_deviceOpen = true;
        }
    } else if (device && !enabled && m_deviceOpen) {
        device->stop();
        device->close();
        m_deviceOpen = false;
    }
    const int64_t scanTime = int64_t(uint64_t(m_points.size()) * 1000000u / settings.pointsPerSecond);
    if (!device || !enabled || !m_deviceOpen || !scanner || !color) {
        treeLock.unlock();
        m_points.clear();
        sleepUs(scanTime);
        return;
    }
    m_samples.clear();
    color->convertToSamples(attenuation, settings.pointsPerSecond, m_points, m_samples, scanner->outputMatrix());
    treeLock.unlock();
    const int s = device->status(0);
    if (s < 0) {
        // Waiting a whole frame's scan time lets the device run dry whenever a frame outlasts its
        // buffer: wait only until it says it can take the next frame, and render that one afresh.
        // A device that cannot tell is given the scan time of the frame dropped before.
        const int64_t ready = device->timeUntilReady();
        if (ready >= 0) {
            sleepUs(std::clamp(ready, ShortestBusyWait, LongestBusyWait));
        } else {
            sleepUs(m_droppedScanTime);
            m_droppedScanTime = scanTime;
        }
    } else if (s > 0) {
        device->write(m_samples.data(), m_samples.size(), settings.pointsPerSecond, 0);
    } else {
        sleepUs(MinimumSleep);
    }
    m_points.clear();
}

}  // namespace KX

#include "engine/lighting/output/fixturemanager.h"

#include "engine/lighting/preset.h"
#include "engine/model/showfileitem.h"
#include "engine/model/typeids.h"
#include "engine/model/universe.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/dmxdevice.h"
#include "engine/output/playback/projectormanager.h"

#include <algorithm>
#include <cmath>

namespace KX {

FixtureManager::FixtureManager(ProjectorManager* projectors, DeviceRegistry* registry)
    : m_projectors(projectors), m_registry(registry), m_outputPreset(std::make_unique<Lighting::Preset>())
{
    if (!m_registry && m_projectors)
        m_registry = m_projectors->deviceRegistry();
    if (!m_registry)
        m_registry = DeviceRegistry::instance();
    m_timer.setInterval(TickIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &FixtureManager::outputTimerTimeout);
}

FixtureManager::~FixtureManager()
{
    m_timer.stop();
    for (auto& entry : m_devices)
        if (stillRegistered(entry.first, entry.second.device))
            entry.second.device->close();
    m_devices.clear();
}

void FixtureManager::setLightingSetup(ShowFileItem* setup)
{
    m_setup = setup;
    outputTimerTimeout();
    if (m_setup)
        m_timer.start();
    else
        m_timer.stop();
}

void FixtureManager::setHighlightedFixtures(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    m_highlighted = std::move(names);
}

void FixtureManager::clear()
{
    m_outputPreset->clear();
    m_highlighted.clear();
}

const std::vector<uint8_t>* FixtureManager::bufferForUniverse(const ShowFileItem* universe) const
{
    if (!m_setup || !universe)
        return nullptr;
    const ShowFileItem* folder = m_setup->firstChildOfType(TypeId::VirtualUniverses);
    if (!folder || universe->parent() != folder || universe->index() >= m_buffers.size())
        return nullptr;
    return &m_buffers[universe->index()];
}

std::vector<std::string> FixtureManager::openDeviceNames() const
{
    std::vector<std::string> names;
    for (const auto& entry : m_devices)
        names.push_back(entry.first);
    return names;
}

double FixtureManager::currentMaster() const
{
    const double level = m_projectors ? m_projectors->masterLevel() : 1.0;
    if (!(level > 0.0))
        return 0.0; // also NaN
    return std::min(level, 1.0);
}

bool FixtureManager::stillRegistered(const std::string& name, DmxDevice* device) const
{
    // A port that left the registry may be gone already: it is never touched again.
    return m_registry && m_registry->findDmxDevice(name) == device;
}

DmxDevice* FixtureManager::deviceFor(const std::string& name)
{
    DmxDevice* registered = m_registry ? m_registry->findDmxDevice(name) : nullptr;
    auto it = m_devices.find(name);
    if (it != m_devices.end()) {
        if (it->second.device == registered) {
            it->second.used = true;
            return registered;
        }
        // The port under this name went away or was replaced: the old one is not touched again.
        m_devices.erase(it);
    }
    if (!registered)
        return nullptr; // looked up again next tick
    registered->open();
    m_devices[name] = {registered, true};
    return registered;
}

void FixtureManager::outputTimerTimeout()
{
    m_master = currentMaster();
    if (m_setup) {
        std::unique_ptr<Lighting::Preset> combined =
            m_projectors ? m_projectors->mergedPreset() : std::make_unique<Lighting::Preset>();
        m_outputPreset->scaleAttribute("Dimmer", 0.0);
        if (combined) {
            const std::unique_ptr<Lighting::Preset> expanded =
                Lighting::Preset::expandGroups(*combined, m_setup->firstChildOfType(TypeId::FixtureGroups));
            if (expanded)
                m_outputPreset->merge(*expanded);
        }

        const ShowFileItem* universes = m_setup->firstChildOfType(TypeId::VirtualUniverses);
        const ShowFileItem* fixtures = m_setup->firstChildOfType(TypeId::Fixtures);
        m_buffers.resize(universes ? universes->childCount() : 0);
        for (size_t i = 0; i < m_buffers.size(); ++i) {
            std::vector<uint8_t>& buffer = m_buffers[i];
            buffer.assign(512, 0);
            const auto* universe = dynamic_cast<const Lighting::Universe*>(universes->child(unsigned(i)));
            if (!universe)
                continue;
            universe->renderDmx(fixtures, *m_outputPreset, m_highlighted, buffer.data(), m_master);
            for (const std::string& name : universe->outputs()) {
                DmxDevice* device = deviceFor(name);
                if (!device)
                    continue;
                device->writeChannels(0, 512, buffer.data());
                device->send();
            }
        }
    }

    for (auto it = m_devices.begin(); it != m_devices.end();) {
        if (!it->second.used) {
            if (stillRegistered(it->first, it->second.device))
                it->second.device->close();
            it = m_devices.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
    emit universeUpdate();
}

} // namespace KX

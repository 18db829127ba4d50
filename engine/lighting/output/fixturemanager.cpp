/*
 * Turns the presets of the playback sources into DMX bytes and sends them to the ports. The tick,
 * outputTimerTimeout, does all rendering: it fixes the master level, updates the output preset,
 * renders one buffer per child of the universes folder, sends it, and then closes ports nobody
 * used. The setters mostly just store state that the next tick picks up; setLightingSetup also
 * runs a tick itself. Ports are held as raw pointers owned elsewhere, so they are compared with
 * the registry before use.
 */
#include "engine/lighting/output/fixturemanager.h"

#include "engine/lighting/preset.h"
#include "engine/model/showfileitem.h"
#include "engine/model/typeids.h"
#include "engine/model/dmxpatchentry.h"
#include "engine/model/namedlink.h"
#include "engine/model/universe.h"
#include "engine/output/devices/deviceregistry.h"
#include "engine/output/devices/dmxdevice.h"
#include "engine/output/playback/projectormanager.h"

#include <algorithm>
#include <cmath>

namespace KX {

namespace {

// The lighting model's standard attribute kind of a fog machine's output.
const char* const FogAttribute = "Fog";

} // namespace

FixtureManager::FixtureManager(ProjectorManager* projectors, DeviceRegistry* registry)
    : m_projectors(projectors), m_registry(registry), m_outputPreset(std::make_unique<Lighting::Preset>())
{
    // The order of fallbacks matters: an explicit registry wins, then the projector manager's,
    // then the process-wide one. The timer is set up here but starts only with a setup.
    if (!m_registry && m_projectors)
        m_registry = m_projectors->deviceRegistry();
    if (!m_registry)
        m_registry = DeviceRegistry::instance();
    m_timer.setInterval(TickIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &FixtureManager::outputTimerTimeout);
}

// Defined here, where Lighting::Preset is a complete type, because the unique_ptr member needs
// that to delete it.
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
    // Runs after m_setup is replaced, so the tick already sees the new value. With null it marks
    // no port as used, and its final sweep closes them all.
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

// Buffers, open ports, blackout and fog stay as they are; the ports see the emptied preset with
// the next tick.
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
    // A universe added since the last tick has an index beyond the buffers and gets null until the
    // next one. The returned pointer should not be kept across ticks, since a resize there may
    // move or drop the buffer.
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

// With a projector manager the level lives there and m_ownLevel plays no part; storeLevel makes
// the same choice, so reads and writes stay paired.
double FixtureManager::storedLevel() const
{
    return m_projectors ? m_projectors->masterLevel() : m_ownLevel;
}

void FixtureManager::storeLevel(double level)
{
    if (m_projectors)
        m_projectors->setMasterLevel(level);
    else
        m_ownLevel = level;
}

void FixtureManager::setBlackout(bool on)
{
    // Without this return a second "on" would remember the 0 stored by the first, and the real
    // level would be lost.
    if (on == m_blackout)
        return;
    if (on) {
        // Must be read before 0 is stored. From a level of 0.7, this keeps 0.7, stores 0, and
        // switching off writes 0.7 back.
        m_levelBeforeBlackout = storedLevel();
        m_blackout = true;
        storeLevel(0.0);
    } else {
        m_blackout = false;
        storeLevel(m_levelBeforeBlackout);
    }
}

void FixtureManager::setMasterLevel(double level)
{
    // Dropping the flag first means a later setBlackout(false) returns early and cannot overwrite
    // the level chosen here.
    m_blackout = false;
    storeLevel(level);
}

void FixtureManager::setFog(bool on)
{
    m_fog = on;
}

std::unique_ptr<Lighting::Preset> FixtureManager::foggedPreset(const ShowFileItem* universes,
                                                               const ShowFileItem* fixtures) const
{
    auto fogged = std::make_unique<Lighting::Preset>();
    // Works on a copy so that the forced fog values never enter the output preset, which carries
    // its values from tick to tick.
    fogged->copyValues(*m_outputPreset);
    if (!universes || !fixtures)
        return fogged;
    for (const ShowFileItem* universe : universes->children())
        for (const ShowFileItem* child : universe->children()) {
            const auto* entry = dynamic_cast<const Lighting::DmxPatchEntry*>(child);
            const ShowFileItem* fixture = entry ? NamedLink::find<const ShowFileItem>(fixtures, entry->fixtureName()) : nullptr;
            // A fixture takes part only if it has a child of this name that really is an
            // attribute; others are left out.
            const ShowFileItem* fog = fixture ? fixture->findChild(FogAttribute) : nullptr;
            if (fog && fog->typeId() == int(TypeId::Attribute))
                fogged->setFixtureValue(fixture->name(), FogAttribute, 1.0);
        }
    return fogged;
}

double FixtureManager::currentMaster() const
{
    // The flag decides here, so the output stays dark even if someone changes the projector
    // manager's level during a blackout.
    if (m_blackout)
        return 0.0;
    const double level = storedLevel();
    if (!(level > 0.0))
        return 0.0; // also NaN
    return std::min(level, 1.0);
}

// Compares addresses without dereferencing the stored pointer, which may dangle; a missing or
// replaced port under the name gives false.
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
            // Marks the port as needed in this tick; the sweep at the end of the tick closes the
            // unmarked ones.
            it->second.used = true;
            return registered;
        }
        // The port under this name went away or was replaced: the old one is not touched again.
        m_devices.erase(it);
    }
    if (!registered)
        return nullptr; // looked up again next tick
    // Reached for a new name and also for a replaced port, so a replacement is opened within the
    // same tick.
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
        // Has to come before the merge: afterwards it would wipe out the dimmer values the sources
        // have just set.
        m_outputPreset->scaleAttribute("Dimmer", 0.0);
        if (combined) {
            const std::unique_ptr<Lighting::Preset> expanded =
                Lighting::Preset::expandGroups(*combined, m_setup->firstChildOfType(TypeId::FixtureGroups));
            if (expanded)
                m_outputPreset->merge(*expanded);
        }

        const ShowFileItem* universes = m_setup->firstChildOfType(TypeId::VirtualUniverses);
        const ShowFileItem* fixtures = m_setup->firstChildOfType(TypeId::Fixtures);
        // Without a universes folder the size becomes 0, so the loop below never dereferences the
        // null pointer.
        m_buffers.resize(universes ? universes->childCount() : 0);
        const std::unique_ptr<Lighting::Preset> fogged = m_fog ? foggedPreset(universes, fixtures) : nullptr;
        const Lighting::Preset& rendered = fogged ? *fogged : *m_outputPreset;
        for (size_t i = 0; i < m_buffers.size(); ++i) {
            std::vector<uint8_t>& buffer = m_buffers[i];
            // Clearing each time keeps bytes of a moved or removed fixture from lingering.
            // Children that are not universes still get a zeroed buffer, which keeps buffer and
            // child indexes equal.
            buffer.assign(512, 0);
            const auto* universe = dynamic_cast<const Lighting::Universe*>(universes->child(unsigned(i)));
            if (!universe)
                continue;
            universe->renderDmx(fixtures, rendered, m_highlighted, buffer.data(), m_master);
            for (const std::string& name : universe->outputs()) {
                DmxDevice* device = deviceFor(name);
                if (!device)
                    continue;
                device->writeChannels(0, 512, buffer.data());
                device->send();
            }
        }
    }

    // Mark and sweep: an unused port is closed if it is still registered and then forgotten, while
    // a used one has its mark reset for the next tick. Taking the iterator from erase keeps the
    // walk valid.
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

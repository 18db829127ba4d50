/*
 * Keeps a directory of output devices by name, in which laser devices are owned and DMX ports are
 * borrowed pointers. Entering a laser device also enters its ports, and a device that loses its
 * name to another moves to m_replaced, so pointers handed out earlier stay valid. One recursive
 * mutex guards the maps and lists, but listeners are called after it is released.
 */
#include "engine/output/devices/deviceregistry.h"

#include "engine/output/devices/dmxdevice.h"
#include "engine/output/devices/laserdevice.h"

#include <atomic>

namespace KX {

namespace {

// Atomic, so one thread may read the pointer while another sets it; it does not own the registry.
std::atomic<DeviceRegistry*> processRegistry{nullptr};

}  // namespace

DeviceRegistry::DeviceRegistry() = default;

DeviceRegistry::~DeviceRegistry()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // The port pointers go first, because the ports may belong to the laser devices deleted next.
    // A device destructor that unregisters its port on this thread can lock again and finds an
    // empty map.
    m_dmxDevices.clear();
    m_laserDevices.clear();
    m_replaced.clear();
    m_listeners.clear();
}

DeviceRegistry* DeviceRegistry::instance()
{
    return processRegistry.load();
}

void DeviceRegistry::setInstance(DeviceRegistry* registry)
{
    processRegistry.store(registry);
}

void DeviceRegistry::addLaserDevice(LaserDevice* device)
{
    if (!device)
        return;
    std::unique_ptr<LaserDevice> owned(device);
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // A device entered again after it was replaced must not be owned twice.
    for (auto it = m_replaced.begin(); it != m_replaced.end(); ++it) {
        if (it->get() == device) {
            it->release();
            m_replaced.erase(it);
            break;
        }
    }
    // A new name yields an empty slot. Example: A and then B are entered under one name, so A
    // moves to m_replaced; entering A again takes it out of there and moves B in.
    std::unique_ptr<LaserDevice>& slot = m_laserDevices[device->name()];
    if (slot.get() == device) {
        // The slot owns this device already, so `owned` must let go or it would delete it on
        // return.
        owned.release();
        return;
    }
    // Assigning over a filled slot would delete the earlier device while callers may still hold
    // its pointer.
    if (slot)
        m_replaced.push_back(std::move(slot));
    slot = std::move(owned);
    for (DmxDevice* port : device->dmxPorts())
        registerDmxDevice(port);
}

void DeviceRegistry::registerDmxDevice(DmxDevice* port)
{
    if (!port)
        return;
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // A port of the same name is displaced without being deleted, as ports are not owned here.
    m_dmxDevices[port->name()] = port;
}

void DeviceRegistry::unregisterDmxDevice(DmxDevice* port)
{
    if (!port)
        return;
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_dmxDevices.erase(port->name());
}

DmxDevice* DeviceRegistry::findDmxDevice(const std::string& name) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    auto it = m_dmxDevices.find(name);
    return it == m_dmxDevices.end() ? nullptr : it->second;
}

std::vector<LaserDevice*> DeviceRegistry::localLaserDevices() const
{
    std::vector<LaserDevice*> list;
    // Works on a copy of the list, so isLocal runs without the mutex held by this method.
    for (LaserDevice* device : laserDevices())
        if (device->isLocal())
            list.push_back(device);
    return list;
}

std::vector<DmxDevice*> DeviceRegistry::dmxDevicesOfKind(uint8_t kind) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    std::vector<DmxDevice*> list;
    for (const auto& entry : m_dmxDevices)
        if (entry.second->isAvailable() == kind)
            list.push_back(entry.second);
    return list;
}

void DeviceRegistry::refreshDevices()
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        for (const auto& entry : m_laserDevices)
            entry.second->refresh();
    }
    // The pointers are copied so that a listener may add another during the loop; the new one is
    // first told at the next refresh.
    std::vector<DeviceRegistryListener*> listeners;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        for (const auto& l : m_listeners)
            listeners.push_back(l.get());
    }
    for (DeviceRegistryListener* l : listeners)
        l->devicesChanged(*this);
}

void DeviceRegistry::addListener(DeviceRegistryListener* listener)
{
    if (!listener)
        return;
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_listeners.emplace_back(listener);
}

LaserDevice* DeviceRegistry::findLaserDevice(const std::string& name) const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    auto it = m_laserDevices.find(name);
    return it == m_laserDevices.end() ? nullptr : it->second.get();
}

std::vector<LaserDevice*> DeviceRegistry::laserDevices() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    std::vector<LaserDevice*> list;
    list.reserve(m_laserDevices.size());
    for (const auto& entry : m_laserDevices)
        list.push_back(entry.second.get());
    return list;
}

}  // namespace KX

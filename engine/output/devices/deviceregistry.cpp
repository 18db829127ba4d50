#include "engine/output/devices/deviceregistry.h"

#include "engine/output/devices/laserdevice.h"

#include <atomic>

namespace KX {

namespace {

std::atomic<DeviceRegistry*> processRegistry{nullptr};

}  // namespace

DeviceRegistry::DeviceRegistry() = default;

DeviceRegistry::~DeviceRegistry()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_laserDevices.clear();
    m_replaced.clear();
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
    std::unique_ptr<LaserDevice>& slot = m_laserDevices[device->name()];
    if (slot.get() == device) {
        owned.release();
        return;
    }
    if (slot)
        m_replaced.push_back(std::move(slot));
    slot = std::move(owned);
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

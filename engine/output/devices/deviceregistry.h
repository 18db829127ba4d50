#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace KX {

class DeviceRegistry;
class DmxDevice;
class LaserDevice;

// Told after every refresh of the registry; owned and deleted by the registry.
class DeviceRegistryListener
{
public:
    virtual ~DeviceRegistryListener() = default;
    virtual void devicesChanged(DeviceRegistry& registry) = 0;
};

// The process-wide directory of output devices by name: laser output devices (owned) and DMX
// ports (owned by whoever made them).
//
// Every operation holds the recursive mutex for its map access only (recursive so a device may
// call back from refresh). No laser device is deleted before the registry itself is, so a
// pointer returned by a lookup stays valid.
class DeviceRegistry
{
public:
    DeviceRegistry();
    ~DeviceRegistry();
    DeviceRegistry(const DeviceRegistry&) = delete;
    DeviceRegistry& operator=(const DeviceRegistry&) = delete;

    // The process's registry, or null; set by whoever creates it and cleared before it goes.
    static DeviceRegistry* instance();
    static void setInstance(DeviceRegistry* registry);

    // Takes ownership and enters the device under its name, then its DMX ports under theirs. A
    // device of the same name that was there before is no longer found, but lives on until the
    // registry is destroyed.
    void addLaserDevice(LaserDevice* device);
    void registerDmxDevice(DmxDevice* port);
    void unregisterDmxDevice(DmxDevice* port);
    LaserDevice* findLaserDevice(const std::string& name) const;
    DmxDevice* findDmxDevice(const std::string& name) const;
    // In name order (byte-wise ascending); copies taken under the mutex.
    std::vector<LaserDevice*> laserDevices() const;
    std::vector<LaserDevice*> localLaserDevices() const;
    std::vector<DmxDevice*> dmxDevicesOfKind(uint8_t kind) const;

    // Refreshes every laser device in name order, then tells the listeners (outside the mutex).
    void refreshDevices();
    // Takes ownership.
    void addListener(DeviceRegistryListener* listener);

private:
    mutable std::recursive_mutex m_mutex;
    std::vector<std::unique_ptr<DeviceRegistryListener>> m_listeners;
    std::map<std::string, std::unique_ptr<LaserDevice>> m_laserDevices;
    std::vector<std::unique_ptr<LaserDevice>> m_replaced;
    std::map<std::string, DmxDevice*> m_dmxDevices;
};

}  // namespace KX

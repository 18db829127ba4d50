#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace KX {

class LaserDevice;

// The process-wide directory of laser output devices by name. This is the part projectors
// need: entering, finding and listing devices. Refreshing, listeners and the DMX port map come
// with the rest of the registry.
//
// Every operation holds the recursive mutex for its map access only. No device is deleted
// before the registry itself is, so a pointer returned by a lookup stays valid.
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

    // Takes ownership and enters the device under its name. A device of the same name that
    // was there before is no longer found, but lives on until the registry is destroyed.
    void addLaserDevice(LaserDevice* device);
    LaserDevice* findLaserDevice(const std::string& name) const;
    // In name order (byte-wise ascending); a copy taken under the mutex.
    std::vector<LaserDevice*> laserDevices() const;

private:
    mutable std::recursive_mutex m_mutex;
    std::map<std::string, std::unique_ptr<LaserDevice>> m_laserDevices;
    std::vector<std::unique_ptr<LaserDevice>> m_replaced;
};

}  // namespace KX

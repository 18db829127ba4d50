#pragma once

#include "engine/output/devices/projectorinforecord.h"

#include <string>
#include <vector>

namespace KX {

class DmxDevice;

// A laser output device, registered in the device registry under its name, which is the name
// projectors store. Only what the projector objects use is declared here; opening, status,
// sample output, labels and firmware come with the device registry.
class LaserDevice
{
public:
    explicit LaserDevice(std::string name);
    virtual ~LaserDevice();
    LaserDevice(const LaserDevice&) = delete;
    LaserDevice& operator=(const LaserDevice&) = delete;

    const std::string& name() const { return m_name; }

    // The device's information, copied by a projector bound to it.
    virtual ProjectorInfoRecord info() = 0;
    // The device's DMX ports, still owned by the device.
    virtual std::vector<DmxDevice*> dmxPorts() = 0;

protected:
    std::string m_name;
};

}  // namespace KX

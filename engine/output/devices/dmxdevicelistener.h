#pragma once

namespace KX {

class DmxDevice;

// Told after an input port has taken new channel data, on the thread that delivered it.
class DmxDeviceListener
{
  public:
    virtual ~DmxDeviceListener() = default;
    virtual void dmxReceived(DmxDevice* device) = 0;
};

} // namespace KX

#pragma once

#include <string>

namespace KX {

// One DMX universe port, registered in the device registry under its name. Only what the
// projectors use is declared here; the registry work brings the rest of the port interface.
class DmxDevice
{
public:
    explicit DmxDevice(std::string name);
    virtual ~DmxDevice();
    DmxDevice(const DmxDevice&) = delete;
    DmxDevice& operator=(const DmxDevice&) = delete;

    // The registry key.
    const std::string& name() const { return m_name; }

    // 1 output, 2 input.
    virtual int direction() = 0;
    virtual int channelCount() = 0;
    virtual std::string displayName() = 0;

protected:
    std::string m_name;
};

}  // namespace KX

#pragma once

#include <cstdint>
#include <string>

namespace KX {

class DmxDeviceListener;

// One DMX universe port, registered in the device registry under its name. The base answers as
// a closed port without channels; a port kind overrides what it supports.
class DmxDevice
{
public:
    explicit DmxDevice(std::string name);
    virtual ~DmxDevice();
    DmxDevice(const DmxDevice&) = delete;
    DmxDevice& operator=(const DmxDevice&) = delete;

    // The registry key.
    const std::string& name() const { return m_name; }

    // Counts users; 0 on success.
    virtual int open();
    // -1 when not open, else 0.
    virtual int close();
    virtual bool isOpen();
    // 1 output, 2 input.
    virtual int direction() = 0;
    virtual int channelCount() = 0;
    virtual void addListener(DmxDeviceListener* listener);
    virtual void removeListener(DmxDeviceListener* listener);
    // 0 beyond the last channel.
    virtual uint8_t readChannel(int index);
    // Copies what exists.
    virtual void readChannels(int first, int count, uint8_t* destination);
    // Ignored by input ports and beyond the last channel.
    virtual void writeChannel(int index, uint8_t value);
    virtual void writeChannels(int first, int count, const uint8_t* source);
    // Output ports transmit the universe.
    virtual void send();
    virtual std::string displayName() = 0;
    // The availability answer that dmxDevicesOfKind compares with the value it is asked for:
    // 0 here, 1 (true) for the ports the patch window lists.
    virtual uint8_t isAvailable();

protected:
    std::string m_name;
};

}  // namespace KX

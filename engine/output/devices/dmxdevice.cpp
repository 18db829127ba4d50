/*
 * Gives the default answers of a closed port: reads yield zeros, while writes, sends and listeners
 * are ignored. A port kind must still supply direction, channelCount and displayName.
 */
#include "engine/output/devices/dmxdevice.h"

#include <cstring>
#include <utility>

namespace KX {

DmxDevice::DmxDevice(std::string name) : m_name(std::move(name)) {}

DmxDevice::~DmxDevice() = default;

int DmxDevice::open()
{
    return 0;
}

int DmxDevice::close()
{
    return -1;
}

bool DmxDevice::isOpen()
{
    return false;
}

void DmxDevice::addListener(DmxDeviceListener*) {}

void DmxDevice::removeListener(DmxDeviceListener*) {}

uint8_t DmxDevice::readChannel(int)
{
    return 0;
}

void DmxDevice::readChannels(int, int count, uint8_t* destination)
{
    // A negative count must not reach memset, where it would become a huge size.
    if (destination && count > 0)
        std::memset(destination, 0, size_t(count));
}

void DmxDevice::writeChannel(int, uint8_t) {}

void DmxDevice::writeChannels(int, int, const uint8_t*) {}

void DmxDevice::send() {}

uint8_t DmxDevice::isAvailable()
{
    return 0;
}

}  // namespace KX

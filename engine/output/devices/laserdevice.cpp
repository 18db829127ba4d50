/*
 * Gives the answers of a device that cannot play: open returns 0, which counts as failure, and
 * status returns 0, which tells the caller to drop the frame. Label writes and firmware updates
 * fail with -1.
 */
#include "engine/output/devices/laserdevice.h"

#include <utility>

namespace KX {

LaserDevice::LaserDevice(std::string name) : m_name(std::move(name)) {}

LaserDevice::~LaserDevice() = default;

bool LaserDevice::isLocal()
{
    return false;
}

bool LaserDevice::isConnected()
{
    return false;
}

void LaserDevice::refresh() {}

int LaserDevice::open()
{
    return 0;
}

void LaserDevice::close() {}

void LaserDevice::start(int) {}

void LaserDevice::stop() {}

void LaserDevice::write(const DeviceSample*, uint64_t, uint32_t, int) {}

int LaserDevice::status(int)
{
    return 0;
}

int64_t LaserDevice::timeUntilReady()
{
    return -1;
}

void LaserDevice::readLabel(std::string& label)
{
    // Cleared so the caller does not mistake its old text for a label.
    label.clear();
}

int LaserDevice::writeLabel(const std::string&)
{
    return -1;
}

int LaserDevice::updateFirmware(const std::vector<uint8_t>&, ProgressCallback, void*)
{
    return -1;
}

}  // namespace KX

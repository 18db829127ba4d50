#include "engine/output/devices/laserdevice.h"

#include <utility>

namespace KX {

LaserDevice::LaserDevice(std::string name) : m_name(std::move(name)) {}

LaserDevice::~LaserDevice() = default;

}  // namespace KX

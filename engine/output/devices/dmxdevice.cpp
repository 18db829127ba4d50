#include "engine/output/devices/dmxdevice.h"

#include <utility>

namespace KX {

DmxDevice::DmxDevice(std::string name) : m_name(std::move(name)) {}

DmxDevice::~DmxDevice() = default;

}  // namespace KX

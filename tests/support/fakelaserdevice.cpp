/*
 * Hands out an information record and the ports it owns, counting the two kinds of query
 * separately.
 */
#include "tests/support/fakelaserdevice.h"

namespace KXTest {

FakeLaserDevice::FakeLaserDevice(const std::string& name, const KX::ProjectorInfoRecord& info)
    : KX::LaserDevice(name), record(info)
{
    record.deviceName = name;
}

FakeDmxDevice* FakeLaserDevice::addPort(const std::string& name, int direction, int channels,
                                        const std::string& displayName)
{
    m_ports.push_back(std::make_unique<FakeDmxDevice>(name, direction, channels, displayName));
    // The pointer stays valid as more ports are added, because a growing vector moves only the
    // unique_ptrs; it dies with the device.
    return m_ports.back().get();
}

KX::ProjectorInfoRecord FakeLaserDevice::info()
{
    ++infoCalls;
    return record;
}

std::vector<KX::DmxDevice*> FakeLaserDevice::dmxPorts()
{
    ++portCalls;
    std::vector<KX::DmxDevice*> list;
    for (const auto& p : m_ports)
        list.push_back(p.get());
    return list;
}

}  // namespace KXTest

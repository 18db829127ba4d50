#pragma once

#include "engine/output/devices/laserdevice.h"
#include "tests/support/fakedmxdevice.h"

#include <memory>
#include <string>
#include <vector>

namespace KXTest {

// A laser output device that reports a given information record and owns DMX ports made for
// it; counts the calls it receives.
class FakeLaserDevice : public KX::LaserDevice
{
public:
    // The record's deviceName is set to the device's name.
    FakeLaserDevice(const std::string& name, const KX::ProjectorInfoRecord& info = KX::ProjectorInfoRecord());

    // Adds a port the device owns and reports.
    FakeDmxDevice* addPort(const std::string& name, int direction, int channels,
                           const std::string& displayName = "");

    KX::ProjectorInfoRecord info() override;
    std::vector<KX::DmxDevice*> dmxPorts() override;

    KX::ProjectorInfoRecord record;
    int infoCalls = 0;
    int portCalls = 0;

private:
    std::vector<std::unique_ptr<FakeDmxDevice>> m_ports;
};

}  // namespace KXTest

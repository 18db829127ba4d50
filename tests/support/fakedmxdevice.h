#pragma once

#include "engine/output/devices/dmxdevice.h"

#include <string>

namespace KXTest {

// A DMX port with fixed answers, for tests of whatever copies ports into universe entries.
class FakeDmxDevice : public KX::DmxDevice
{
public:
    // direction 1 output, 2 input; the display name defaults to the name.
    FakeDmxDevice(const std::string& name, int direction, int channels, const std::string& displayName = "");

    int direction() override;
    int channelCount() override;
    std::string displayName() override;

    int queries = 0;  // calls of the three operations

private:
    int m_direction;
    int m_channels;
    std::string m_displayName;
};

}  // namespace KXTest

/*
 * Answers each port query from values fixed at construction and adds it to one shared counter, so
 * a test can tell how often the port was asked.
 */
#include "tests/support/fakedmxdevice.h"

namespace KXTest {

FakeDmxDevice::FakeDmxDevice(const std::string& name, int direction, int channels,
                             const std::string& displayName)
    : KX::DmxDevice(name), m_direction(direction), m_channels(channels),
      m_displayName(displayName.empty() ? name : displayName)
{
}

int FakeDmxDevice::direction()
{
    ++queries;
    return m_direction;
}

int FakeDmxDevice::channelCount()
{
    ++queries;
    return m_channels;
}

std::string FakeDmxDevice::displayName()
{
    ++queries;
    return m_displayName;
}

}  // namespace KXTest

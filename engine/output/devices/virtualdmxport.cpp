/*
 * Keeps the channels of a DMX port in memory behind one mutex, so that writers and readers may be
 * on different threads. Opening counts users, but reading, writing and sending do not depend on
 * it. Only a port of direction 1 takes writes and counts sends; channels outside the range read as
 * 0 and are skipped when written.
 */
#include "engine/output/devices/virtualdmxport.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace KX {

// A direction other than 2 becomes 1, the one that accepts writes.
VirtualDmxPort::VirtualDmxPort(std::string name, int direction)
    : DmxDevice(std::move(name)), m_direction(direction == 2 ? 2 : 1), m_channels(Channels, 0)
{
}

int VirtualDmxPort::open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_users;
    return 0;
}

int VirtualDmxPort::close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A close without a matching open fails, so the user count never drops below zero.
    if (m_users == 0)
        return -1;
    --m_users;
    return 0;
}

bool VirtualDmxPort::isOpen()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_users > 0;
}

int VirtualDmxPort::direction()
{
    return m_direction;
}

int VirtualDmxPort::channelCount()
{
    return Channels;
}

uint8_t VirtualDmxPort::readChannel(int index)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return index >= 0 && index < Channels ? m_channels[size_t(index)] : 0;
}

void VirtualDmxPort::readChannels(int first, int count, uint8_t* destination)
{
    if (!destination || count <= 0)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int i = 0; i < count; ++i) {
        // The sum is made in 64 bits because first + i could overflow an int. Reading 4 channels
        // from 510 gives channels 510 and 511, then two zeros.
        const int64_t c = int64_t(first) + i;
        destination[i] = c >= 0 && c < Channels ? m_channels[size_t(c)] : 0;
    }
}

void VirtualDmxPort::writeChannel(int index, uint8_t value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_direction == 1 && index >= 0 && index < Channels)
        m_channels[size_t(index)] = value;
}

void VirtualDmxPort::writeChannels(int first, int count, const uint8_t* source)
{
    if (!source || count <= 0)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_direction != 1)
        return;
    for (int i = 0; i < count; ++i) {
        const int64_t c = int64_t(first) + i;
        // A skipped channel still uses up its source byte: with first = -1, source[1] goes to
        // channel 0.
        if (c >= 0 && c < Channels)
            m_channels[size_t(c)] = source[i];
    }
}

void VirtualDmxPort::send()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_direction == 1)
        ++m_sends;
}

std::string VirtualDmxPort::displayName()
{
    return m_name;
}

uint8_t VirtualDmxPort::isAvailable()
{
    return VirtualAvailability;
}

int VirtualDmxPort::sends() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sends;
}

}  // namespace KX

/*
 * Holds the channel values of one DMX port and passes them on in the port's direction. An output
 * is filled by writeChannel and writeChannels, and nothing leaves until send asks the node to
 * broadcast the buffer. An input is filled by receive, which the node calls for a matching packet
 * and which then tells the listeners.
 */
#include "engine/io/artnet/artnetport.h"

#include "engine/io/artnet/artnetnode.h"
#include "engine/io/artnet/codec/artnetopcode.h"
#include "engine/io/artnet/codec/artnetpacketbuilder.h"
#include "engine/output/devices/dmxdevicelistener.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace KX {
namespace ArtNet {

ArtNetPort::ArtNetPort(ArtNetNode* node, std::string name, int kind)
    : DmxDevice(std::move(name)), m_kind(kind), m_channels(MaxDmxChannels, 0), m_node(node)
{
}

ArtNetPort::~ArtNetPort() = default;

int ArtNetPort::open()
{
    // Opens are counted, so several users can share the port; the active flag is cleared at the
    // first open and the last close.
    if (m_openCount == 0)
        m_active = false;
    ++m_openCount;
    return 0;
}

int ArtNetPort::close()
{
    // A close without a matching open fails and leaves the count at 0.
    if (m_openCount == 0)
        return -1;
    if (--m_openCount == 0)
        m_active = false;
    return 0;
}

bool ArtNetPort::isOpen()
{
    return m_openCount > 0;
}

int ArtNetPort::direction()
{
    return m_kind;
}

int ArtNetPort::channelCount()
{
    return int(m_channels.size());
}

void ArtNetPort::addListener(DmxDeviceListener* listener)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_listeners.push_back(listener);
}

void ArtNetPort::removeListener(DmxDeviceListener* listener)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // Removes one entry only: a listener added twice is told twice and must be removed twice.
    const auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it != m_listeners.end())
        m_listeners.erase(it);
}

uint8_t ArtNetPort::readChannel(int index)
{
    return index >= 0 && size_t(index) < m_channels.size() ? m_channels[size_t(index)] : 0;
}

void ArtNetPort::readChannels(int first, int count, uint8_t* destination)
{
    if (!destination || first < 0 || count <= 0 || size_t(first) >= m_channels.size())
        return;
    // Cut at the end of the buffer: with 512 channels, first 510 and count 10 copy 2 bytes and
    // leave the rest of destination untouched.
    const size_t n = std::min(size_t(count), m_channels.size() - size_t(first));
    std::memcpy(destination, m_channels.data() + first, n);
}

void ArtNetPort::writeChannel(int index, uint8_t value)
{
    // Inputs refuse writes, so their values come from the network alone.
    if (m_kind != Output || index < 0 || size_t(index) >= m_channels.size())
        return;
    m_channels[size_t(index)] = value;
}

void ArtNetPort::writeChannels(int first, int count, const uint8_t* source)
{
    if (m_kind != Output || !source || first < 0 || count <= 0 || size_t(first) >= m_channels.size())
        return;
    const size_t n = std::min(size_t(count), m_channels.size() - size_t(first));
    std::memcpy(m_channels.data() + first, source, n);
}

void ArtNetPort::send()
{
    if (m_kind != Output)
        return;
    // Set even if the node then sends nothing; the poll reply reports it.
    m_active = true;
    if (m_node)
        m_node->sendDmx(unsigned(m_index));
}

std::string ArtNetPort::displayName()
{
    return m_name;
}

uint8_t ArtNetPort::isAvailable()
{
    return 1;
}

void ArtNetPort::receive(const uint8_t* data, size_t length)
{
    const size_t n = data ? std::min(length, MaxDmxChannels) : 0;
    // The buffer takes the size of the frame, so channelCount follows the last one received: 24
    // channels make it 24, and null data makes it 0.
    m_channels.assign(data, data + n);
    // The mutex is recursive so that a listener can call removeListener from within dmxReceived
    // without deadlock.
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    // A copy: a listener may remove itself while it is told.
    const std::vector<DmxDeviceListener*> listeners = m_listeners;
    for (DmxDeviceListener* listener : listeners)
        listener->dmxReceived(this);
}

uint8_t ArtNetPort::takeSequence()
{
    const uint8_t current = m_sequence;
    m_sequence = ArtNetPacketBuilder::nextSequence(current);
    return current;
}

} // namespace ArtNet
} // namespace KX

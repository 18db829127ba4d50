#include "tests/support/recordingdatagramsocket.h"

#include "tests/support/recordingdatagramnetwork.h"

#include <algorithm>

namespace KXTest {

RecordingDatagramSocket::RecordingDatagramSocket(RecordingDatagramNetwork& network) : m_network(network)
{
    ++m_network.m_made;
    m_network.m_live.push_back(this);
}

RecordingDatagramSocket::~RecordingDatagramSocket()
{
    auto& live = m_network.m_live;
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

bool RecordingDatagramSocket::bind(const QHostAddress& address, quint16 port)
{
    m_network.m_binds.push_back({address, port});
    if (m_network.failBinds)
        return false;
    // Port 0 stands for a free port, as with a real socket.
    m_port = port ? port : 49152;
    return true;
}

KX::OSC::DatagramSocket::Datagram RecordingDatagramSocket::receive()
{
    if (m_pending.empty())
        return {};
    Datagram datagram = std::move(m_pending.front());
    m_pending.pop_front();
    return datagram;
}

void RecordingDatagramSocket::signalReady()
{
    const std::function<void()> handler = m_handler;
    if (handler)
        handler();
}

} // namespace KXTest

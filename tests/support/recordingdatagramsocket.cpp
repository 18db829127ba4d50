/*
 * Holds incoming datagrams in a first-in, first-out queue per socket, and writes binds, sends and
 * its own lifetime straight into the network's lists.
 */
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

bool RecordingDatagramSocket::bind(const QHostAddress& address, quint16 port, PortSharing sharing)
{
    // Recorded before the failure check, so refused binds are listed too. Both lists grow
    // together, which keeps their indexes matched.
    m_network.m_binds.push_back({address, port});
    m_network.m_sharing.push_back(sharing);
    if (m_network.failBinds)
        return false;
    // Port 0 stands for a free port, as with a real socket.
    m_port = port ? port : 49152;
    return true;
}

KX::DatagramSocket::Datagram RecordingDatagramSocket::receive()
{
    // Taking the front of an empty deque is undefined, so an empty queue gives a default datagram.
    if (m_pending.empty())
        return {};
    Datagram datagram = std::move(m_pending.front());
    m_pending.pop_front();
    return datagram;
}

bool RecordingDatagramSocket::send(const QByteArray& data, const QHostAddress& address, quint16 port)
{
    // Unlike a refused bind, a refused send leaves no record.
    if (m_network.failSends)
        return false;
    m_network.m_sent.push_back({data, address, port});
    return true;
}

void RecordingDatagramSocket::signalReady()
{
    const std::function<void()> handler = m_handler;
    if (handler)
        handler();
}

} // namespace KXTest

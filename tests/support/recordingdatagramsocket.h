#pragma once

#include "engine/io/net/datagramsocket.h"

#include <deque>
#include <functional>

namespace KXTest {

class RecordingDatagramNetwork;

// A datagram socket that receives only what the test queues on it and tells its network what was
// done with it.
class RecordingDatagramSocket : public KX::DatagramSocket
{
  public:
    explicit RecordingDatagramSocket(RecordingDatagramNetwork& network);
    ~RecordingDatagramSocket() override;

    bool bind(const QHostAddress& address, quint16 port, PortSharing sharing) override;
    quint16 localPort() const override { return m_port; }
    bool hasPendingDatagrams() const override { return !m_pending.empty(); }
    Datagram receive() override;
    void setReadyHandler(std::function<void()> handler) override { m_handler = std::move(handler); }
    // Recorded in the network's sent list; fails while the network's failSends is set.
    bool send(const QByteArray& data, const QHostAddress& address, quint16 port) override;

    void queue(Datagram datagram) { m_pending.push_back(std::move(datagram)); }
    int pending() const { return static_cast<int>(m_pending.size()); }
    // Runs the ready handler on a copy, since the handler may destroy this socket.
    void signalReady();

  private:
    RecordingDatagramNetwork& m_network;
    std::deque<Datagram> m_pending;
    std::function<void()> m_handler;
    quint16 m_port = 0;
};

} // namespace KXTest

#pragma once

#include "engine/io/net/datagramsocket.h"

#include <QByteArray>
#include <QHostAddress>

#include <vector>

namespace KXTest {

class RecordingDatagramSocket;

// Makes recording datagram sockets for a node under test and keeps what they did: every bind,
// how many sockets were made and are still alive. The test hands datagrams to the newest live
// socket with deliver. Must outlive the sockets it makes.
class RecordingDatagramNetwork
{
  public:
    struct Bind
    {
        QHostAddress address;
        quint16 port;
        bool operator==(const Bind& other) const { return address == other.address && port == other.port; }
    };

    // One datagram a socket sent.
    struct Sent
    {
        QByteArray data;
        QHostAddress address;
        quint16 port;
    };

    KX::DatagramSocketMaker maker();

    // Queues a datagram on the newest live socket and runs its ready handler once, as the event
    // loop would. False when no socket is alive.
    bool deliver(const QByteArray& data, const QHostAddress& sender = QHostAddress::LocalHost,
                 quint16 senderPort = 0);
    // Queues without running the handler.
    bool queue(const QByteArray& data, const QHostAddress& sender = QHostAddress::LocalHost,
               quint16 senderPort = 0);

    RecordingDatagramSocket* current() const { return m_live.empty() ? nullptr : m_live.back(); }
    int made() const { return m_made; }
    int alive() const { return static_cast<int>(m_live.size()); }
    const std::vector<Bind>& binds() const { return m_binds; }
    // How each bind asked to share its port, in the order of binds().
    const std::vector<KX::DatagramSocket::PortSharing>& sharing() const { return m_sharing; }
    // Datagrams left unread on the newest live socket.
    int pending() const;

    const std::vector<Sent>& sent() const { return m_sent; }
    void clearSent() { m_sent.clear(); }

    // Makes later binds fail.
    bool failBinds = false;
    // Makes later sends fail.
    bool failSends = false;

  private:
    friend class RecordingDatagramSocket;

    std::vector<Bind> m_binds;
    std::vector<KX::DatagramSocket::PortSharing> m_sharing;
    std::vector<Sent> m_sent;
    std::vector<RecordingDatagramSocket*> m_live;
    int m_made = 0;
};

} // namespace KXTest

#pragma once

#include "engine/io/net/datagramsocket.h"

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <optional>

class QUdpSocket;

namespace KX {

// A DatagramSocket over QUdpSocket.
class UdpDatagramSocket : public DatagramSocket
{
  public:
    UdpDatagramSocket();
    // Closes the socket at once and deletes it later: destruction may come from inside its own
    // readyRead.
    ~UdpDatagramSocket() override;

    bool bind(const QHostAddress& address, quint16 port, PortSharing sharing) override;
    quint16 localPort() const override;
    bool hasPendingDatagrams() const override;
    Datagram receive() override;
    void setReadyHandler(std::function<void()> handler) override;
    bool send(const QByteArray& data, const QHostAddress& address, quint16 port) override;

  private:
    void clearStrayNotification(const std::function<void()>& handler);

    QUdpSocket* m_socket;
    // Gone with the socket, for a ready handler that destroyed it.
    std::shared_ptr<char> m_alive = std::make_shared<char>();
    uint64_t m_received = 0;
    // A datagram that clearStrayNotification read, handed out before the socket's own.
    std::optional<Datagram> m_held;
    QByteArray m_buffer;
};

} // namespace KX

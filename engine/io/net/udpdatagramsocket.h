#pragma once

#include "engine/io/net/datagramsocket.h"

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
    QUdpSocket* m_socket;
};

} // namespace KX

#include "engine/io/net/udpdatagramsocket.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

namespace KX {

UdpDatagramSocket::UdpDatagramSocket() : m_socket(new QUdpSocket()) {}

UdpDatagramSocket::~UdpDatagramSocket()
{
    QObject::disconnect(m_socket, nullptr, nullptr, nullptr);
    m_socket->close();
    m_socket->deleteLater();
}

bool UdpDatagramSocket::bind(const QHostAddress& address, quint16 port, PortSharing sharing)
{
    // Without ShareAddress and ReuseAddressHint the socket has no SO_REUSEADDR, so no other socket
    // can bind the port (on this address or the any-address) while this one holds it.
    const QAbstractSocket::BindMode mode = sharing == PortSharing::Shared
                                               ? QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint
                                               : QAbstractSocket::DontShareAddress;
    return m_socket->bind(address, port, mode);
}

quint16 UdpDatagramSocket::localPort() const
{
    return m_socket->localPort();
}

bool UdpDatagramSocket::hasPendingDatagrams() const
{
    return m_socket->hasPendingDatagrams();
}

DatagramSocket::Datagram UdpDatagramSocket::receive()
{
    const QNetworkDatagram datagram = m_socket->receiveDatagram();
    const int senderPort = datagram.senderPort();
    return {datagram.data(), datagram.senderAddress(), quint16(senderPort > 0 ? senderPort : 0)};
}

void UdpDatagramSocket::setReadyHandler(std::function<void()> handler)
{
    QObject::disconnect(m_socket, &QUdpSocket::readyRead, nullptr, nullptr);
    // The connection keeps its own copy of the handler alive while it runs.
    QObject::connect(m_socket, &QUdpSocket::readyRead, m_socket, std::move(handler));
}

bool UdpDatagramSocket::send(const QByteArray& data, const QHostAddress& address, quint16 port)
{
    return m_socket->writeDatagram(data, address, port) == data.size();
}

} // namespace KX

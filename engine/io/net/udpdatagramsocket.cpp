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
    return m_held || m_socket->hasPendingDatagrams();
}

DatagramSocket::Datagram UdpDatagramSocket::receive()
{
    ++m_received;
    if (m_held) {
        Datagram held = std::move(*m_held);
        m_held.reset();
        return held;
    }
    const QNetworkDatagram datagram = m_socket->receiveDatagram();
    const int senderPort = datagram.senderPort();
    return {datagram.data(), datagram.senderAddress(), quint16(senderPort > 0 ? senderPort : 0)};
}

void UdpDatagramSocket::setReadyHandler(std::function<void()> handler)
{
    QObject::disconnect(m_socket, &QUdpSocket::readyRead, nullptr, nullptr);
    // The connection keeps its own copy of the handler alive while it runs.
    std::weak_ptr<char> alive = m_alive;
    QObject::connect(m_socket, &QUdpSocket::readyRead, m_socket, [this, alive, handler = std::move(handler)] {
        const uint64_t before = m_received;
        handler();
        if (!alive.expired() && m_received == before)
            clearStrayNotification(handler);
    });
}

// A readyRead under which nothing is read leaves QUdpSocket waiting for a read before it tells of
// datagrams again, so it would stay silent for good. A handler that reads on a queued call meets
// that when its call empties the socket after the notifier has fired. Only a read ends the wait,
// also when a datagram came in after the handler looked: the datagram read here is kept and
// handed on.
void UdpDatagramSocket::clearStrayNotification(const std::function<void()>& handler)
{
    if (m_held)
        return;
    constexpr int LargestDatagram = 65536;
    m_buffer.resize(LargestDatagram);
    QHostAddress sender;
    quint16 senderPort = 0;
    const qint64 size = m_socket->readDatagram(m_buffer.data(), m_buffer.size(), &sender, &senderPort);
    if (size < 0)
        return;
    m_held = Datagram{QByteArray(m_buffer.constData(), int(size)), sender, senderPort};
    handler();
}

bool UdpDatagramSocket::send(const QByteArray& data, const QHostAddress& address, quint16 port)
{
    return m_socket->writeDatagram(data, address, port) == data.size();
}

} // namespace KX

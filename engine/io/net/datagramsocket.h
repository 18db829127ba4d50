#pragma once

#include <QByteArray>
#include <QHostAddress>

#include <functional>
#include <memory>

namespace KX {

// A UDP socket as the OSC and Art-Net nodes use it, so that a node can be driven by a recording
// socket in tests. Used on the thread that made it.
class DatagramSocket
{
  public:
    struct Datagram
    {
        QByteArray data;
        QHostAddress sender;
    };

    virtual ~DatagramSocket() = default;

    // Binds to address and port; other sockets may share the port. Port 0 takes a free port.
    virtual bool bind(const QHostAddress& address, quint16 port) = 0;
    // The bound port, 0 while unbound.
    virtual quint16 localPort() const = 0;
    virtual bool hasPendingDatagrams() const = 0;
    // The next pending datagram (empty data when none is pending).
    virtual Datagram receive() = 0;
    // Called from the event loop whenever datagrams have arrived. The handler may destroy the
    // socket.
    virtual void setReadyHandler(std::function<void()> handler) = 0;
    // Sends one datagram (broadcast addresses allowed); false when it could not be sent.
    virtual bool send(const QByteArray& data, const QHostAddress& address, quint16 port) = 0;
};

using DatagramSocketMaker = std::function<std::unique_ptr<DatagramSocket>()>;

// Hands at most `limit` pending datagrams to `handle`, so that a flood cannot starve the event
// loop; answers whether more are waiting. `current` gives the socket before every read, or null
// once a handler has dropped or replaced it.
template <class CurrentSocket, class Handle>
bool readPendingDatagrams(CurrentSocket current, int limit, Handle handle)
{
    for (int read = 0; read < limit; ++read) {
        DatagramSocket* socket = current();
        if (!socket || !socket->hasPendingDatagrams())
            return false;
        handle(socket->receive());
    }
    DatagramSocket* socket = current();
    return socket && socket->hasPendingDatagrams();
}

} // namespace KX

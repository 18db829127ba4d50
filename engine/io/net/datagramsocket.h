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
        quint16 senderPort = 0;
    };

    // Whether other sockets (of any local user) may bind the same port. A shared port lets
    // another program take the datagrams meant for us, so only the user turns it on.
    enum class PortSharing { Exclusive, Shared };

    virtual ~DatagramSocket() = default;

    // Binds to address and port. Port 0 takes a free port.
    virtual bool bind(const QHostAddress& address, quint16 port, PortSharing sharing) = 0;
    // The bound port, 0 while unbound.
    virtual quint16 localPort() const = 0;
    virtual bool hasPendingDatagrams() const = 0;
    // The next pending datagram (empty data when none is pending).
    virtual Datagram receive() = 0;
    // Called from the event loop when datagrams have arrived. The handler must read until none
    // is pending: the socket may not call it again for datagrams that were already waiting. The
    // handler may destroy the socket.
    virtual void setReadyHandler(std::function<void()> handler) = 0;
    // Sends one datagram (broadcast addresses allowed); false when it could not be sent.
    virtual bool send(const QByteArray& data, const QHostAddress& address, quint16 port) = 0;
};

using DatagramSocketMaker = std::function<std::unique_ptr<DatagramSocket>()>;

// Hands every pending datagram to `handle`, until none is pending. Nothing is left for a later
// call: a read queued behind the socket's back can empty it under a notification that then
// finds nothing, after which a toolkit socket stays silent for good. `current` gives the socket
// before every read, or null once a handler has dropped or replaced it.
template <class CurrentSocket, class Handle>
void readPendingDatagrams(CurrentSocket current, Handle handle)
{
    for (DatagramSocket* socket = current(); socket && socket->hasPendingDatagrams(); socket = current())
        handle(socket->receive());
}

} // namespace KX

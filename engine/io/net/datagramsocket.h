#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>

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
    // Called from the event loop when datagrams have arrived. The socket may not call it again
    // for datagrams that were already waiting: a handler that leaves some for later must see to
    // their reading itself (readPendingDatagrams and a queued call). The handler may destroy the
    // socket.
    virtual void setReadyHandler(std::function<void()> handler) = 0;
    // Sends one datagram (broadcast addresses allowed); false when it could not be sent.
    virtual bool send(const QByteArray& data, const QHostAddress& address, quint16 port) = 0;
};

using DatagramSocketMaker = std::function<std::unique_ptr<DatagramSocket>()>;

// The most datagrams one turn of the event loop reads: a flood with a slow handler must not hold
// the thread, so the rest wait for the next turn.
constexpr int DatagramsPerTurn = 64;

// Hands pending datagrams to `handle`, at most `limit` of them; true when the socket still has
// some then, which the caller reads on a queued call (the socket may not tell again). `current`
// gives the socket before every read, or null once a handler has dropped or replaced it.
template <class CurrentSocket, class Handle>
bool readPendingDatagrams(CurrentSocket current, Handle handle, int limit = DatagramsPerTurn)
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

// Runs `read` on a call queued to `context`, so that the event loop turns first; `queued` (the
// caller's own flag) keeps one such call waiting at most.
inline void readOnNextTurn(QObject* context, bool& queued, std::function<void()> read)
{
    if (queued)
        return;
    queued = true;
    QMetaObject::invokeMethod(
        context,
        [&queued, read = std::move(read)] {
            queued = false;
            read();
        },
        Qt::QueuedConnection);
}

} // namespace KX

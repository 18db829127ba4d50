/*
 * Passes test datagrams to the newest live socket, the back of m_live, a list that sockets join
 * when made and leave when destroyed.
 */
#include "tests/support/recordingdatagramnetwork.h"

#include "tests/support/recordingdatagramsocket.h"

namespace KXTest {

KX::DatagramSocketMaker RecordingDatagramNetwork::maker()
{
    // Captures this, so the maker must not be called once the network is gone.
    return [this] { return std::unique_ptr<KX::DatagramSocket>(new RecordingDatagramSocket(*this)); };
}

bool RecordingDatagramNetwork::queue(const QByteArray& data, const QHostAddress& sender, quint16 senderPort)
{
    RecordingDatagramSocket* socket = current();
    if (!socket)
        return false;
    socket->queue({data, sender, senderPort});
    return true;
}

bool RecordingDatagramNetwork::deliver(const QByteArray& data, const QHostAddress& sender, quint16 senderPort)
{
    if (!queue(data, sender, senderPort))
        return false;
    current()->signalReady();
    return true;
}

int RecordingDatagramNetwork::pending() const
{
    // The result is 0 both for an empty queue and for no live socket.
    RecordingDatagramSocket* socket = current();
    return socket ? socket->pending() : 0;
}

} // namespace KXTest

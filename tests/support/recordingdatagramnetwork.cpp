#include "tests/support/recordingdatagramnetwork.h"

#include "tests/support/recordingdatagramsocket.h"

namespace KXTest {

KX::DatagramSocketMaker RecordingDatagramNetwork::maker()
{
    return [this] { return std::unique_ptr<KX::DatagramSocket>(new RecordingDatagramSocket(*this)); };
}

bool RecordingDatagramNetwork::queue(const QByteArray& data, const QHostAddress& sender)
{
    RecordingDatagramSocket* socket = current();
    if (!socket)
        return false;
    socket->queue({data, sender});
    return true;
}

bool RecordingDatagramNetwork::deliver(const QByteArray& data, const QHostAddress& sender)
{
    if (!queue(data, sender))
        return false;
    current()->signalReady();
    return true;
}

int RecordingDatagramNetwork::pending() const
{
    RecordingDatagramSocket* socket = current();
    return socket ? socket->pending() : 0;
}

} // namespace KXTest

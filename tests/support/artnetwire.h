#pragma once

// A real Art-Net node whose ports are registered in a given device registry, broadcasting only to
// a plain UDP receiver on another loopback address, both on one free port: what the node puts on
// the wire is read back as datagrams. For tests of whatever writes to "ArtNET Output 1".

#include <QByteArray>
#include <QHostAddress>

#include <memory>
#include <string>

class QUdpSocket;

namespace KX {
class DeviceRegistry;
namespace ArtNet {
class ArtNetNode;
}
} // namespace KX

namespace KXTest {

class ArtNetWire
{
  public:
    explicit ArtNetWire(KX::DeviceRegistry& registry,
                        const QHostAddress& nodeAddress = QHostAddress(QStringLiteral("127.0.0.2")),
                        const QHostAddress& receiverAddress = QHostAddress(QStringLiteral("127.0.0.1")));
    ~ArtNetWire();

    // False when no port was free or the node could not bind; `error` says why.
    bool ready() const { return m_ready; }
    std::string error;
    quint16 port() const { return m_port; }
    KX::ArtNet::ArtNetNode* node() const { return m_node.get(); }

    // Drops what the receiver holds (datagrams of earlier ticks).
    void drain();
    // The DMX data of the next ArtDmx that arrives within the time, the events run meanwhile;
    // empty when none came.
    QByteArray nextDmx(int timeoutMs = 2000);

  private:
    std::unique_ptr<QUdpSocket> m_receiver;
    std::unique_ptr<KX::ArtNet::ArtNetNode> m_node;
    quint16 m_port = 0;
    bool m_ready = false;
};

} // namespace KXTest

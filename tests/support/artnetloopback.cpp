/*
 * Sets up a sending and a receiving Art-Net node in one process so that a channel written on one
 * side travels through real UDP sockets to the other. The constructor first finds a port free on
 * both addresses, then starts the receiver and after it the sender with the same settings. If no
 * port is found, neither node exists, and the accessors check for that.
 */
#include "tests/support/artnetloopback.h"

#include "engine/io/artnet/artnetnode.h"
#include "engine/io/artnet/artnetport.h"
#include "engine/output/devices/deviceregistry.h"

#include <QUdpSocket>

#include <vector>

namespace KXTest {

// Members are destroyed in reverse order: the sender goes first, and the registry it was given by
// pointer goes last. Keep senderRegistry above it.
struct ArtNetLoopback::Nodes
{
    KX::DeviceRegistry senderRegistry;
    std::unique_ptr<KX::ArtNet::ArtNetNode> receiver;
    std::unique_ptr<KX::ArtNet::ArtNetNode> sender;
};

ArtNetLoopback::ArtNetLoopback(KX::DeviceRegistry& registry) : m_nodes(new Nodes)
{
    const QHostAddress receiverAddress(QStringLiteral("127.0.0.1"));
    const QHostAddress senderAddress(QStringLiteral("127.0.0.2"));
    quint16 port = 0;
    // Binding to port 0 lets the system pick a port, which the second socket then tries on the
    // other address. Both sockets close at the end of each round, leaving the port free for the
    // nodes.
    for (int attempt = 0; attempt < 20 && port == 0; ++attempt) {
        QUdpSocket a, b;
        if (a.bind(receiverAddress, 0) && b.bind(senderAddress, a.localPort()))
            port = a.localPort();
    }
    if (port == 0) {
        error = "no free UDP port on 127.0.0.1 and 127.0.0.2";
        return;
    }
    KX::ArtNet::ArtNetSettings settings;
    settings.setEnabled(true);
    settings.setOutputEnabled(0, true);
    // The sender's first port sends the universe the receiver's first port takes.
    settings.setOutputUniverse(0, settings.inputUniverse(0));

    KX::ArtNet::ArtNetNode::Options receiving;
    receiving.bindAddress = receiverAddress;
    receiving.port = port;
    // The receiver gets the same settings as the sender, output 0 included, but this empty list
    // leaves it no broadcast target.
    receiving.broadcastTargets = [] { return std::vector<QHostAddress>(); };
    // Datagrams from the sender's address are not taken for the receiver's own.
    receiving.localAddresses = [receiverAddress] { return std::vector<QHostAddress>{receiverAddress}; };
    receiving.log = [](const std::string&) {};
    m_nodes->receiver.reset(new KX::ArtNet::ArtNetNode(&registry, receiving));
    m_nodes->receiver->setSettings(settings);
    m_nodes->receiver->setEnabled(true);

    // Starts as a copy, so the port and the silent log carry over; only the addresses are
    // replaced.
    KX::ArtNet::ArtNetNode::Options sending = receiving;
    sending.bindAddress = senderAddress;
    sending.broadcastTargets = [receiverAddress] { return std::vector<QHostAddress>{receiverAddress}; };
    sending.localAddresses = [senderAddress] { return std::vector<QHostAddress>{senderAddress}; };
    m_nodes->sender.reset(new KX::ArtNet::ArtNetNode(&m_nodes->senderRegistry, sending));
    m_nodes->sender->setSettings(settings);
    m_nodes->sender->setEnabled(true);
    // The probe sockets no longer hold the port, so check that both nodes really got it.
    m_ready = m_nodes->receiver->boundPort() == port && m_nodes->sender->boundPort() == port;
    if (!m_ready)
        error = "an Art-Net node could not bind port " + std::to_string(port);
}

ArtNetLoopback::~ArtNetLoopback() = default;

KX::DmxDevice* ArtNetLoopback::input() const
{
    // Null when the constructor found no port.
    return m_nodes->receiver ? m_nodes->receiver->input(0) : nullptr;
}

void ArtNetLoopback::send(int channel, uint8_t value)
{
    if (!m_nodes->sender)
        return;
    KX::ArtNet::ArtNetPort* out = m_nodes->sender->output(0);
    out->writeChannel(channel, value);
    out->send();
}

} // namespace KXTest

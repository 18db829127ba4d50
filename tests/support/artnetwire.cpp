/*
 * Runs one Art-Net node against a bare UDP socket and hands back the DMX bytes it receives. The
 * constructor settles on a common port, keeps the receiving socket bound and then starts the node.
 * Afterwards a test usually calls drain() to forget old datagrams, triggers output, and waits in
 * nextDmx().
 */
#include "tests/support/artnetwire.h"

#include "engine/io/artnet/artnetnode.h"
#include "engine/io/artnetsettings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <vector>

namespace KXTest {

namespace {

constexpr uint16_t OpDmx = 0x5000;
constexpr int DmxHeaderSize = 18;

} // namespace

ArtNetWire::ArtNetWire(KX::DeviceRegistry& registry, const QHostAddress& nodeAddress,
                       const QHostAddress& receiverAddress)
    : m_receiver(new QUdpSocket)
{
    for (int attempt = 0; attempt < 20 && m_port == 0; ++attempt) {
        QUdpSocket probe;
        if (!probe.bind(nodeAddress, 0))
            continue;
        // The probe only learns a port number and is closed so that the node can bind it later.
        // The receiver keeps its own binding from here on.
        const quint16 candidate = probe.localPort();
        probe.close();
        if (m_receiver->bind(receiverAddress, candidate))
            m_port = candidate;
    }
    if (m_port == 0) {
        error = "no free UDP port on " + nodeAddress.toString().toStdString() + " and " +
                receiverAddress.toString().toStdString();
        return;
    }
    KX::ArtNet::ArtNetNode::Options options;
    options.bindAddress = nodeAddress;
    options.port = m_port;
    // The lambdas copy the addresses: the parameters are references, and the default arguments are
    // temporaries that end with the constructor call.
    options.broadcastTargets = [receiverAddress] { return std::vector<QHostAddress>{receiverAddress}; };
    options.localAddresses = [nodeAddress] { return std::vector<QHostAddress>{nodeAddress}; };
    options.log = [](const std::string&) {};
    m_node.reset(new KX::ArtNet::ArtNetNode(&registry, options));
    KX::ArtNet::ArtNetSettings settings;
    settings.setEnabled(true);
    m_node->setSettings(settings);
    m_node->setEnabled(true);
    m_ready = m_node->boundPort() == m_port;
    if (!m_ready)
        error = "the Art-Net node could not bind port " + std::to_string(m_port);
}

// Defined here because the header only forward-declares the types its unique_ptr members delete.
ArtNetWire::~ArtNetWire() = default;

void ArtNetWire::drain()
{
    QCoreApplication::processEvents();
    while (m_receiver->hasPendingDatagrams())
        m_receiver->receiveDatagram();
}

QByteArray ArtNetWire::nextDmx(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // A timeout of 0 returns empty without reading anything. Datagrams that do not match are
    // consumed, while those behind a match stay queued for the next call.
    while (clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        while (m_receiver->hasPendingDatagrams()) {
            const QByteArray d = m_receiver->receiveDatagram().data();
            // Length 8 includes the terminating zero of the string. The size test comes first and
            // also makes the reads of bytes 8 and 9 below valid.
            const bool artNet = d.size() > DmxHeaderSize && d.startsWith(QByteArray("Art-Net", 8));
            // The opcode arrives low byte first: 0x00, 0x50 gives 0x5000.
            if (artNet && uint16_t(uint8_t(d[8]) | (uint8_t(d[9]) << 8)) == OpDmx)
                return d.mid(DmxHeaderSize);
        }
    }
    return QByteArray();
}

} // namespace KXTest

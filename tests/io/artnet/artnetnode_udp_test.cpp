// The node over a real UDP socket on loopback: the node on 127.0.0.1, a peer on 127.0.0.2 that is
// the node's only broadcast target, both on one free port.
#include "engine/io/artnet/artnetnode.h"
#include "engine/io/artnet/artnetport.h"
#include "engine/output/devices/deviceregistry.h"

#include "tests/io/artnet/support/artnettestpackets.h"
#include "tests/support/scopedcoreapplication.h"
#include "tests/support/udpburst.h"

#include <gtest/gtest.h>

#include <QNetworkDatagram>
#include <QUdpSocket>

#include <memory>
#include <vector>

using KX::ArtNet::ArtNetNode;
using KXTest::ScopedCoreApplication;

namespace {

const QHostAddress NodeAddress(QStringLiteral("127.0.0.1"));
const QHostAddress PeerAddress(QStringLiteral("127.0.0.2"));

class ArtNetNodeUdp : public testing::Test
{
  protected:
    void SetUp() override
    {
        // A port free on both addresses.
        for (int attempt = 0; attempt < 20 && port == 0; ++attempt) {
            QUdpSocket probe;
            if (!probe.bind(NodeAddress, 0))
                continue;
            const quint16 candidate = probe.localPort();
            if (peer.bind(PeerAddress, candidate))
                port = candidate;
        }
        ASSERT_NE(port, 0) << "no free UDP port on 127.0.0.1 and 127.0.0.2";
        ArtNetNode::Options options;
        options.bindAddress = NodeAddress;
        options.port = port;
        options.broadcastTargets = [this] { return targets; };
        node.reset(new ArtNetNode(&registry, options));
        KX::ArtNet::ArtNetSettings s;
        s.setEnabled(true);
        node->setSettings(s);
        node->setEnabled(true);
        ASSERT_EQ(node->boundPort(), port);
    }

    // The next datagram the peer receives with that OpCode (bounded wait).
    QByteArray nextAtPeer(uint16_t opCode)
    {
        QByteArray found;
        ScopedCoreApplication::processUntil([&] {
            while (peer.hasPendingDatagrams()) {
                const QNetworkDatagram d = peer.receiveDatagram();
                if (KXTest::opCodeOf(d.data()) == opCode) {
                    found = d.data();
                    return true;
                }
            }
            return false;
        });
        return found;
    }

    ScopedCoreApplication application;
    KX::DeviceRegistry registry;
    QUdpSocket peer;
    quint16 port = 0;
    std::vector<QHostAddress> targets{PeerAddress};
    std::unique_ptr<ArtNetNode> node;
};

// The bind another local user would try to take the node's datagrams with.
bool canTakeThePort(const QHostAddress& address, quint16 port)
{
    QUdpSocket intruder;
    return intruder.bind(address, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
}

} // namespace

TEST_F(ArtNetNodeUdp, AnswersAPollWithABroadcastReply)
{
    ASSERT_EQ(peer.writeDatagram(KXTest::artPoll(), NodeAddress, port), 14);
    const QByteArray reply = nextAtPeer(0x2100);
    ASSERT_EQ(reply.size(), 239);
    EXPECT_EQ(reply.mid(26, 9), QByteArray("Vantorel\0", 9));
}

TEST_F(ArtNetNodeUdp, SendsAndReceivesDmx)
{
    std::vector<uint8_t> values(512, 0);
    values[0] = 11;
    values[511] = 99;
    node->output(0)->writeChannels(0, 512, values.data());
    node->output(0)->send();
    const QByteArray dmx = nextAtPeer(0x5000);
    ASSERT_EQ(dmx.size(), 530);
    EXPECT_EQ(uint8_t(dmx[14]), 4);
    EXPECT_EQ(uint8_t(dmx[18]), 11);
    EXPECT_EQ(uint8_t(dmx[529]), 99);

    ASSERT_GT(peer.writeDatagram(KXTest::artDmx(0, 0x02, 6, 6, 0x42), NodeAddress, port), 0);
    ASSERT_TRUE(ScopedCoreApplication::processUntil([&] { return node->input(2)->channelCount() == 6; }));
    EXPECT_EQ(node->input(2)->readChannel(5), 0x42);
}

TEST_F(ArtNetNodeUdp, EmptyAndHugeDatagramsDoNotStopTheReader)
{
    ASSERT_EQ(peer.writeDatagram(QByteArray(), NodeAddress, port), 0);
    QByteArray huge = KXTest::artDmx(0, 0x01, 0xFFFF, 60000, 0x11);
    ASSERT_EQ(peer.writeDatagram(huge, NodeAddress, port), huge.size());
    ASSERT_TRUE(ScopedCoreApplication::processUntil([&] { return node->input(1)->channelCount() == 512; }));
    ASSERT_TRUE(
        ScopedCoreApplication::processUntil([&] { return node->input(1)->readChannel(511) == 0x11; }));
    ASSERT_GT(peer.writeDatagram(KXTest::artDmx(0, 0x01, 3, 3, 0x22), NodeAddress, port), 0);
    ASSERT_TRUE(ScopedCoreApplication::processUntil([&] { return node->input(1)->channelCount() == 3; }));
    EXPECT_EQ(node->input(1)->readChannel(2), 0x22);
}

TEST_F(ArtNetNodeUdp, KeepsListeningAfterABurstFromSeveralSenders)
{
    // DMX for a universe none of our input ports takes, so the burst costs only its reading.
    const QByteArray noise = KXTest::artDmx(0, 0x0F, 2, 2, 0x01);
    // The node went deaf in most bursts, not all: once deaf it stays so, and three bursts make
    // a miss unlikely.
    for (int burst = 0; burst < 3; ++burst)
        ASSERT_GT(KXTest::floodLoopback(port, noise, 3, 20000), 0);
    // The kernel drops what finds the node's queue still full, so the packet is sent again until
    // it lands; a deaf node never takes it.
    const QByteArray valid = KXTest::artDmx(0, 0x00, 4, 4, 0x5A);
    EXPECT_TRUE(KXTest::sendUntil([&] { peer.writeDatagram(valid, NodeAddress, port); },
                                  [&] { return node->input(0)->readChannel(3) == 0x5A; }))
        << "the node no longer reads after the burst";
}

TEST_F(ArtNetNodeUdp, NoOtherSocketCanBindItsPortUnlessSharingIsOn)
{
    EXPECT_FALSE(canTakeThePort(NodeAddress, port));
    EXPECT_FALSE(canTakeThePort(QHostAddress(QHostAddress::AnyIPv4), port));
    node->setEnabled(false);
    node->setSharePort(true);
    node->setEnabled(true);
    ASSERT_EQ(node->boundPort(), port);
    EXPECT_TRUE(canTakeThePort(NodeAddress, port));
}

TEST_F(ArtNetNodeUdp, DoesNotHearItsOwnTimeCode)
{
    // Our own address among the targets stands for a broadcast that comes back to us.
    targets = {PeerAddress, NodeAddress};
    node->setEnabled(false);
    node->setEnabled(true);
    int heard = 0;
    QObject::connect(node.get(), &ArtNetNode::timecode, [&](KX::SmpteTimeCode) { ++heard; });
    node->sendTimeCode(KX::SmpteTimeCode());
    ASSERT_FALSE(nextAtPeer(0x9700).isEmpty());
    // A peer's time code sent after ours arrives after it, so once it is heard ours has been read.
    ASSERT_GT(peer.writeDatagram(KXTest::artNetPacket(0x9700, 19), NodeAddress, port), 0);
    ASSERT_TRUE(ScopedCoreApplication::processUntil([&] { return heard > 0; }));
    EXPECT_EQ(heard, 1);
}

// Another program holds the Art-Net port before the node starts: the node must say so, take no
// input, and still send its DMX from a port of its own. Real UDP sockets on the loopback network;
// the "other program" is a socket bound to port 6454 without sharing, as a lighting daemon binds.
#include "engine/io/artnet/artnetnode.h"
#include "engine/io/artnet/artnetport.h"
#include "engine/output/devices/deviceregistry.h"

#include "tests/io/artnet/support/artnettestpackets.h"
#include "tests/support/scopedcoreapplication.h"

#include <gtest/gtest.h>

#include <QNetworkDatagram>
#include <QUdpSocket>

#include <memory>
#include <string>
#include <vector>

using KX::ArtNet::ArtNetNode;
using KXTest::ScopedCoreApplication;

namespace {

constexpr quint16 ArtNetPort = 6454;
const QHostAddress Loopback(QStringLiteral("127.0.0.1"));

struct Case
{
    const char* what;
    QHostAddress blockerAddress;
};

class ArtNetNodePortInUse : public testing::TestWithParam<Case>
{
  protected:
    std::unique_ptr<ArtNetNode> makeNode()
    {
        ArtNetNode::Options options;
        options.port = ArtNetPort;
        options.broadcastTargets = [] { return std::vector<QHostAddress>{Loopback}; };
        options.log = [this](const std::string& line) { log.push_back(line); };
        auto node = std::make_unique<ArtNetNode>(&registry, options);
        KX::ArtNet::ArtNetSettings s;
        s.setEnabled(true);
        node->setSettings(s);
        QObject::connect(node.get(), &ArtNetNode::portStateChanged, [this] { ++stateChanges; });
        return node;
    }

    // The next datagram the blocker receives with that OpCode (bounded wait).
    QNetworkDatagram nextAtBlocker(uint16_t opCode)
    {
        QNetworkDatagram found;
        ScopedCoreApplication::processUntil([&] {
            while (blocker.hasPendingDatagrams()) {
                const QNetworkDatagram d = blocker.receiveDatagram();
                if (KXTest::opCodeOf(d.data()) == opCode) {
                    found = d;
                    return true;
                }
            }
            return false;
        });
        return found;
    }

    ScopedCoreApplication application;
    KX::DeviceRegistry registry;
    QUdpSocket blocker;
    std::vector<std::string> log;
    int stateChanges = 0;
};

TEST_P(ArtNetNodePortInUse, SaysSoTakesNoInputAndStillSendsFromItsOwnPort)
{
    const Case& c = GetParam();
    if (!blocker.bind(c.blockerAddress, ArtNetPort, QUdpSocket::DontShareAddress))
        GTEST_SKIP() << "UDP port " << ArtNetPort << " on " << c.blockerAddress.toString().toStdString()
                     << " is already taken by something else on this machine; the case cannot be set up";

    std::unique_ptr<ArtNetNode> node = makeNode();
    EXPECT_FALSE(node->portInUse()) << "disabled: nothing to say";
    node->setEnabled(true);
    ASSERT_TRUE(node->hasSocket());
    EXPECT_TRUE(node->portInUse());
    EXPECT_EQ(node->artNetPort(), ArtNetPort);
    EXPECT_EQ(stateChanges, 1);
    const quint16 own = node->boundPort();
    EXPECT_NE(own, 0) << "the stand-in port is bound before the first send";
    EXPECT_NE(own, ArtNetPort);
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("in use by another program"), std::string::npos) << log.back();
    EXPECT_NE(log.back().find(std::to_string(own)), std::string::npos) << log.back();

    // Output still reaches the network, from the stand-in port.
    node->sendPollReply();
    const QNetworkDatagram reply = nextAtBlocker(0x2100);
    ASSERT_FALSE(reply.data().isEmpty()) << "no ArtPollReply reached port " << ArtNetPort;
    EXPECT_EQ(reply.senderPort(), own);

    // Once the other program lets go, switching the node off and on takes the port.
    blocker.close();
    node->setEnabled(false);
    EXPECT_FALSE(node->portInUse());
    EXPECT_EQ(stateChanges, 2);
    node->setEnabled(true);
    EXPECT_FALSE(node->portInUse());
    EXPECT_EQ(node->boundPort(), ArtNetPort);
    EXPECT_EQ(stateChanges, 3);
}

INSTANTIATE_TEST_SUITE_P(Blockers, ArtNetNodePortInUse,
                         testing::Values(Case{"on the loopback address", Loopback},
                                         Case{"on every address", QHostAddress(QHostAddress::AnyIPv4)}),
                         [](const testing::TestParamInfo<Case>& info) {
                             return info.index == 0 ? std::string("Loopback") : std::string("AnyAddress");
                         });

} // namespace

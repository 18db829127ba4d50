// Datagrams as other consoles and nodes put them on the wire, built byte by byte from the
// protocol's layout rather than with the test helpers: older protocol revisions, the longer polls
// of newer revisions, odd and oversized DMX lengths, and ids that are nearly right.
#include "engine/io/artnet/artnetnode.h"
#include "engine/io/artnet/artnetport.h"
#include "engine/output/devices/deviceregistry.h"

#include "tests/support/recordingdatagramnetwork.h"
#include "tests/support/scopedcoreapplication.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

using KX::ArtNet::ArtNetNode;
using KXTest::RecordingDatagramNetwork;
using KXTest::ScopedCoreApplication;

namespace {

const QHostAddress Target(QStringLiteral("127.0.0.2"));
const QHostAddress Console(QStringLiteral("127.0.0.7"));

QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(char(v));
    return b;
}

QByteArray id()
{
    return QByteArray("Art-Net\0", 8);
}

// An ArtDmx: ProtVer as given, Sequence and Physical as a console sets them, `present` data bytes.
QByteArray dmx(int protVerLo, int subUni, int net, int lengthHi, int lengthLo, int present)
{
    QByteArray p = id() + bytes({0x00, 0x50, 0x00, protVerLo, 0x9C, 0x02, subUni, net, lengthHi, lengthLo});
    for (int i = 0; i < present; ++i)
        p.append(char(0xA0 + i % 16));
    return p;
}

class ArtNetNodeForeign : public testing::Test
{
  protected:
    void SetUp() override
    {
        ArtNetNode::Options options;
        options.makeSocket = network.maker();
        options.broadcastTargets = [] { return std::vector<QHostAddress>{Target}; };
        options.log = [](const std::string&) {};
        node.reset(new ArtNetNode(&registry, options));
        KX::ArtNet::ArtNetSettings s;
        s.setEnabled(true);
        node->setSettings(s);
        node->setEnabled(true);
    }

    int replies() const
    {
        int n = 0;
        for (const auto& s : network.sent())
            n += s.data.size() == 239 && uint8_t(s.data[8]) == 0x00 && uint8_t(s.data[9]) == 0x21;
        return n;
    }

    ScopedCoreApplication application;
    KX::DeviceRegistry registry;
    RecordingDatagramNetwork network;
    std::unique_ptr<ArtNetNode> node;
};

} // namespace

TEST_F(ArtNetNodeForeign, PollsOfEveryRevisionAreAnswered)
{
    const QByteArray polls[] = {
        id() + bytes({0x00, 0x20}),                                   // header only
        id() + bytes({0x00, 0x20, 0x00, 0x0E, 0x02, 0x00}),           // revision 14, TalkToMe
        id() + bytes({0x00, 0x20, 0x00, 0x06, 0x00, 0x00}),           // an old revision
        id() + bytes({0x00, 0x20, 0x00, 0x0E, 0x06, 0x10, 0x00, 0x00, // revision 14 with the
                      0x00, 0x00, 0x00, 0x10, 0xFF, 0xFF}),           // later target fields
    };
    int expected = 0;
    for (const QByteArray& poll : polls) {
        ASSERT_TRUE(network.deliver(poll, Console));
        ++expected;
        ASSERT_TRUE(ScopedCoreApplication::processUntil([&] { return replies() == expected; }, 5000))
            << poll.toHex().toStdString();
    }
}

TEST_F(ArtNetNodeForeign, DmxLengthsAsSendersReallyUseThem)
{
    node->settings().setInputUniverse(0, 4);
    struct Case
    {
        const char* what;
        QByteArray packet;
        int channels;
    };
    const Case cases[] = {
        {"old revision", dmx(0x00, 0x04, 0x00, 0x00, 0x02, 2), 2},
        {"odd length", dmx(0x0E, 0x04, 0x00, 0x00, 0x03, 3), 3},
        {"length over 512 and as many bytes", dmx(0x0E, 0x04, 0x00, 0x02, 0x58, 600), 512},
        {"length 0xFFFF", dmx(0x0E, 0x04, 0x00, 0xFF, 0xFF, 40), 40},
        {"fewer claimed than sent", dmx(0x0E, 0x04, 0x00, 0x00, 0x06, 512), 6},
        {"length 0", dmx(0x0E, 0x04, 0x00, 0x00, 0x00, 8), 0},
        {"no data", dmx(0x0E, 0x04, 0x00, 0x02, 0x00, 0), 0},
    };
    for (const Case& c : cases) {
        node->input(0)->receive(nullptr, 0);
        ASSERT_TRUE(network.deliver(dmx(0x0E, 0x04, 0x00, 0x00, 0x01, 1), Console)); // one marker byte
        ASSERT_EQ(node->input(0)->channelCount(), 1);
        ASSERT_TRUE(network.deliver(c.packet, Console));
        EXPECT_EQ(node->input(0)->channelCount(), c.channels) << c.what;
        if (c.channels > 0) {
            EXPECT_EQ(node->input(0)->readChannel(0), 0xA0) << c.what;
            EXPECT_EQ(node->input(0)->readChannel(c.channels - 1), 0xA0 + (c.channels - 1) % 16) << c.what;
        }
        EXPECT_EQ(node->input(1)->channelCount(), 512) << c.what; // universe 1: untouched
    }
    EXPECT_TRUE(network.sent().empty());
}

TEST_F(ArtNetNodeForeign, NearlyRightIdsAndShortHeadersAreDropped)
{
    node->setAcceptRemoteConfiguration(true);
    const QByteArray good = dmx(0x0E, 0x00, 0x00, 0x00, 0x02, 2);
    QByteArray spaced = good;
    spaced[7] = ' ';
    QByteArray upper = good;
    upper.replace(0, 7, "ART-NET");
    const QByteArray datagrams[] = {
        spaced,
        upper,
        QByteArray("Art-Net", 7),                     // no terminator
        id() + bytes({0x00}),                         // OpCode cut short
        QByteArray("Art-Net\0", 8) + bytes({0x20}),   // nine bytes
        bytes({0x00, 0x20}) + id(),                   // the id late
        id() + bytes({0x20, 0x00}),                   // OpCode high byte first
        id() + bytes({0x00, 0x50, 0x00, 0x0E, 0x00}), // ArtDmx without its header
        id() + bytes({0x00, 0x60, 0x00, 0x0E}),       // ArtAddress without its fields
    };
    for (const QByteArray& d : datagrams)
        ASSERT_TRUE(network.deliver(d, Console));
    EXPECT_EQ(node->input(0)->channelCount(), 512);
    EXPECT_EQ(node->input(0)->readChannel(0), 0);
    EXPECT_TRUE(network.sent().empty());
}

TEST_F(ArtNetNodeForeign, ArtAddressOfANewerConsole)
{
    node->setAcceptRemoteConfiguration(true);
    // 107 bytes: NetSwitch 0x81, BindIndex 1, names, SwIn 0x7F (no change) and 0x83, SwOut 0x00
    // (bit 7 clear), SubSwitch 0x82, AcnPriority 100, Command 0x90 (clear buffer: not read).
    QByteArray p = id() + bytes({0x00, 0x60, 0x00, 0x0E, 0x81, 0x01});
    QByteArray shortName("Desk", 4);
    shortName.resize(18);
    QByteArray longName(64, 'x'); // full field, no terminator
    p += shortName + longName;
    p += bytes({0x7F, 0x83, 0x7F, 0x7F, 0x00, 0x00, 0x00, 0x00, 0x82, 100, 0x90});
    ASSERT_EQ(p.size(), 107);
    ASSERT_TRUE(network.deliver(p, Console));
    const KX::ArtNet::ArtNetSettings& s = node->settings();
    EXPECT_EQ(s.net(), 1);
    EXPECT_EQ(s.subNet(), 2);
    EXPECT_EQ(s.shortName(), "Desk");
    EXPECT_EQ(s.longName(), std::string(64, 'x'));
    EXPECT_EQ(s.outputUniverse(0), 4);
    EXPECT_EQ(s.outputUniverse(1), 3);
    EXPECT_EQ(s.inputUniverse(0), 0);
    EXPECT_EQ(replies(), 1);
}

/*
 * Drives the Art-Net node over a recording network instead of real sockets, so every case runs
 * without touching port 6454. Datagrams go in through the network and their effect is read from
 * the node's ports, its settings and the signals the fixture collects; what the node sends is read
 * back from the network's list. The fixture builds a node for each test, but that node stays
 * silent until it is enabled. Remote configuration must be accepted separately before ArtAddress
 * or ArtInput can change anything.
 */
#include "engine/io/artnet/artnetnode.h"
#include "engine/io/artnet/artnetport.h"
#include "engine/output/devices/deviceregistry.h"

#include "tests/io/artnet/support/artnettestpackets.h"
#include "tests/support/recordingdatagramnetwork.h"
#include "tests/support/recordingdatagramsocket.h"
#include "tests/support/scopedcoreapplication.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

using KX::ArtNet::ArtNetNode;
using KX::ArtNet::ArtNetPort;
using KX::ArtNet::ArtNetSettings;
using KXTest::AddressFields;
using KXTest::RecordingDatagramNetwork;
using KXTest::ScopedCoreApplication;

namespace {

const QHostAddress Target1(QStringLiteral("127.0.0.2"));
const QHostAddress Target2(QStringLiteral("127.0.0.3"));
// Differs from the targets and from Own, so a reply sent straight to the poller can be told from a
// broadcast, and a delivered datagram is not taken for the node's own echo.
const QHostAddress Peer(QStringLiteral("127.0.0.9"));
// The address the node's own broadcasts come back from.
const QHostAddress Own(QStringLiteral("127.0.0.5"));

class ArtNetNodeTest : public testing::Test
{
  protected:
    // Builds a node without a settings store. Tests that need a store or other options replace
    // this node themselves.
    void SetUp() override { makeNode(); }

    // Replaces the node but not the collected state: the network's records, the log lines, the
    // codes and the settings counter carry on from the previous node, so later expectations in the
    // same test must count both.
    void makeNode(QSettings* store = nullptr)
    {
        // The old node has to go first. The new one registers ports under the same eight names in
        // its constructor, and resetting the pointer with the new node alone would run the old
        // destructor after that.
        node.reset();
        ArtNetNode::Options options;
        options.makeSocket = network.maker();
        // A repeated address must still be sent to once.
        options.broadcastTargets = [] { return std::vector<QHostAddress>{Target1, Target2, Target1}; };
        options.localAddresses = [] { return std::vector<QHostAddress>{Own}; };
        options.log = [this](const std::string& line) { logged.push_back(line); };
        options.settings = store;
        node.reset(new ArtNetNode(&registry, options));
        QObject::connect(node.get(), &ArtNetNode::settingsChanged, [this] { ++settingsChanges; });
        QObject::connect(node.get(), &ArtNetNode::timecode,
                         [this](KX::SmpteTimeCode tc) { codes.push_back(tc); });
    }

    // Opens the node with fresh default settings, so universes, net and sub-net must be set after
    // this call or they are overwritten. Enabling in the settings is not enough to open the
    // socket; setEnabled() does that. Neither call raises settingsChanged, so the counter still
    // stands at 0 afterwards.
    void enable()
    {
        ArtNetSettings s;
        s.setEnabled(true);
        node->setSettings(s);
        node->setEnabled(true);
    }

    void enableAcceptingRemote()
    {
        enable();
        node->setAcceptRemoteConfiguration(true);
    }

    // A failed assertion here leaves only this helper; the test itself carries on.
    void deliver(const QByteArray& datagram) { ASSERT_TRUE(network.deliver(datagram, Peer)); }

    // The datagrams sent with that OpCode, one entry per target.
    std::vector<RecordingDatagramNetwork::Sent> sent(uint16_t opCode) const
    {
        // Keeps the order of sending. With two targets each packet takes two entries, Target1 at
        // the even index and Target2 at the odd one, so packet k, counted from 0, starts at entry
        // 2 * k.
        std::vector<RecordingDatagramNetwork::Sent> list;
        for (const auto& s : network.sent())
            if (KXTest::opCodeOf(s.data) == opCode)
                list.push_back(s);
        return list;
    }

    // Lets the coalesced reply go out (bounded).
    void settleReplies()
    {
        // Runs the event loop, because a held-back reply goes out only from there. A test that
        // expects an exact number of replies after several requests needs this first.
        ASSERT_TRUE(ScopedCoreApplication::processUntil([this] { return !node->replyPending(); }, 5000));
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // node goes while the registry it removes its ports from, the network and the application
    // still exist.
    ScopedCoreApplication application;
    KX::DeviceRegistry registry;
    RecordingDatagramNetwork network;
    std::unique_ptr<ArtNetNode> node;
    std::vector<std::string> logged;
    std::vector<KX::SmpteTimeCode> codes;
    int settingsChanges = 0;
};

} // namespace

TEST_F(ArtNetNodeTest, RegistersItsEightPortsAtOnceAndRemovesThemWhenDestroyed)
{
    const char* names[] = {"ArtNET Output 1", "ArtNET Output 2", "ArtNET Output 3", "ArtNET Output 4",
                           "ArtNET Input 1",  "ArtNET Input 2",  "ArtNET Input 3",  "ArtNET Input 4"};
    for (const char* name : names)
        ASSERT_NE(registry.findDmxDevice(name), nullptr) << name;
    // Names count from 1 and indices from 0, so "ArtNET Output 3" is output(2).
    EXPECT_EQ(registry.findDmxDevice("ArtNET Output 3"), node->output(2));
    EXPECT_EQ(registry.findDmxDevice("ArtNET Input 4"), node->input(3));
    EXPECT_EQ(node->output(1)->direction(), ArtNetPort::Output);
    EXPECT_EQ(node->input(1)->direction(), ArtNetPort::Input);
    EXPECT_EQ(node->output(3)->index(), 3);
    EXPECT_EQ(registry.dmxDevicesOfKind(1).size(), 8u);

    // A device registered later under one of the names is not the node's to remove.
    ArtNetPort stranger(nullptr, "ArtNET Input 2", ArtNetPort::Input);
    // From here the name leads to the stranger. The node must therefore compare the device itself
    // when it unregisters; going by name alone would remove a device it does not own.
    registry.registerDmxDevice(&stranger);
    node.reset();
    for (const char* name : names) {
        if (std::string(name) != "ArtNET Input 2") {
            EXPECT_EQ(registry.findDmxDevice(name), nullptr) << name;
        }
    }
    EXPECT_EQ(registry.findDmxDevice("ArtNET Input 2"), &stranger);
    // The stranger is a local and dies before the fixture's registry, which would otherwise keep a
    // pointer to it.
    registry.unregisterDmxDevice(&stranger);
}

TEST_F(ArtNetNodeTest, DisabledByDefaultAndSilent)
{
    EXPECT_FALSE(node->hasSocket());
    EXPECT_EQ(network.made(), 0);
    node->sendPollReply();
    node->output(0)->send();
    node->sendTimeCode(KX::SmpteTimeCode());
    EXPECT_TRUE(network.sent().empty());
    // The sequence is still at its first value: a send that is dropped must not use up a number.
    EXPECT_EQ(node->output(0)->sequence(), 1);
}

TEST_F(ArtNetNodeTest, EnablingBindsThePortAndTogglingKeepsEachAddressOnce)
{
    enable();
    ASSERT_EQ(network.binds().size(), 1u);
    EXPECT_EQ(network.binds()[0].address, QHostAddress(QHostAddress::AnyIPv4));
    EXPECT_EQ(network.binds()[0].port, 6454);
    node->setEnabled(true); // already open: nothing new
    EXPECT_EQ(network.made(), 1);
    node->setEnabled(false);
    EXPECT_FALSE(node->hasSocket());
    EXPECT_EQ(network.alive(), 0);
    node->setEnabled(true);
    // The target list is gathered on each opening. After two openings, each given Target1 twice,
    // there are still just two addresses, so nothing piles up and nobody is sent a packet twice.
    EXPECT_EQ(node->broadcastAddresses(), (std::vector<QHostAddress>{Target1, Target2}));

    node->sendPollReply();
    const auto replies = sent(0x2100);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].address, Target1);
    EXPECT_EQ(replies[1].address, Target2);
    EXPECT_EQ(replies[0].port, 6454);
    EXPECT_EQ(replies[0].data.size(), 239);
}

TEST_F(ArtNetNodeTest, PollsAreAnsweredByBroadcastAndCoalesced)
{
    enable();
    // The first poll is answered within the call, before the event loop runs. The 20 that follow
    // fall into the waiting interval and share one reply: 2 datagrams now, 2 more after settling,
    // 4 in all.
    deliver(KXTest::artPoll());
    EXPECT_EQ(sent(0x2100).size(), 2u); // once per target, not back to the poller
    for (const auto& s : network.sent())
        EXPECT_NE(s.address, Peer);
    for (int i = 0; i < 20; ++i)
        deliver(KXTest::artPoll());
    // A burst of polls gets one more reply at the end of the interval, not one each.
    EXPECT_LE(sent(0x2100).size(), 4u);
    settleReplies();
    EXPECT_EQ(sent(0x2100).size(), 4u);
}

TEST_F(ArtNetNodeTest, DroppedDatagramsChangeAndSendNothing)
{
    // Remote configuration is accepted on purpose. Otherwise the short ArtAddress and ArtInput
    // packets below would be refused for that reason, and their length check would go untested.
    enableAcceptingRemote();
    QByteArray badId = KXTest::artPoll();
    badId[7] = 'x';
    // Nine bytes end in the middle of the op code, and byte 7 is the null that closes the
    // "Art-Net" id. The reply and the RDM op codes are ones the node does not act on. The last
    // three are one byte short of a whole packet: 107 for ArtAddress, 20 for ArtInput and 19 for
    // ArtTimeCode.
    const QByteArray datagrams[] = {KXTest::artPoll().left(9),         badId,
                                    KXTest::artNetPacket(0x2100, 239), KXTest::artNetPacket(0x8300, 30),
                                    KXTest::artNetPacket(0x8000, 30),  KXTest::artNetPacket(0x8200, 30),
                                    KXTest::artNetPacket(0x6000, 106), KXTest::artNetPacket(0x7000, 19),
                                    KXTest::artNetPacket(0x9700, 18)};
    for (const QByteArray& d : datagrams)
        deliver(d);
    EXPECT_TRUE(network.sent().empty());
    EXPECT_EQ(settingsChanges, 0);
    EXPECT_TRUE(codes.empty());
}

TEST_F(ArtNetNodeTest, DmxReachesTheInputPortsOfItsUniverse)
{
    enable();
    // Default universes: inputs 0..3, outputs 4..7.
    deliver(KXTest::artDmx(0, 0x04, 512, 512));
    // Universe 4 belongs to an output by default, so no input takes the packet and all four keep
    // their initial 512 channels at zero.
    for (unsigned i = 0; i < 4; ++i)
        EXPECT_EQ(node->input(i)->channelCount(), 512) << i;
    EXPECT_EQ(node->input(0)->readChannel(0), 0);

    // Two inputs may listen to the same universe, and each gets its own copy of the data. The next
    // packet gives two different sizes, 512 and 100, and the smaller one decides the channel
    // count.
    node->settings().setInputUniverse(0, 4);
    node->settings().setInputUniverse(2, 4);
    deliver(KXTest::artDmx(0, 0x04, 512, 100));
    EXPECT_EQ(node->input(0)->channelCount(), 100);
    EXPECT_EQ(node->input(2)->channelCount(), 100);
    EXPECT_EQ(node->input(1)->channelCount(), 512);
    // The test data counts up from 1, so channel index 99 holds 100. Index 100 is past the
    // received data and reads as 0.
    EXPECT_EQ(node->input(0)->readChannel(99), 100);
    EXPECT_EQ(node->input(0)->readChannel(100), 0);

    struct Case
    {
        uint8_t net, subUni;
        bool reaches;
    };
    node->settings().setNet(5);
    node->settings().setSubNet(3);
    // The second byte carries the sub-net in its high half and the universe in its low half:
    // sub-net 3 and universe 4 make 0x34. The top bit of the net byte is ignored, so 0x85 still
    // means net 5. The other rows miss by net, sub-net or universe alone.
    const Case cases[] = {
        {5, 0x34, true}, {0x85, 0x34, true}, {4, 0x34, false}, {5, 0x24, false}, {5, 0x35, false}};
    for (const Case& c : cases) {
        deliver(KXTest::artDmx(0, 0, 0, 0)); // resets nothing: universe 0 has no port now
        deliver(KXTest::artDmx(c.net, c.subUni, 24, 24, 0x77));
        EXPECT_EQ(node->input(0)->channelCount() == 24 && node->input(0)->readChannel(0) == 0x77, c.reaches)
            << int(c.net) << " " << int(c.subUni);
        // Puts input 0 back to one channel of value 1, so that a row which must be refused cannot
        // pass or fail on what the row before it left behind.
        deliver(KXTest::artDmx(5, 0x34, 1, 1, 0x01));
    }
    EXPECT_TRUE(network.sent().empty());
}

TEST_F(ArtNetNodeTest, DmxIsNotTakenWhileDisabled)
{
    enable();
    node->settings().setInputUniverse(0, 9);
    // Calls the parser directly, because a disabled node has no socket to deliver through. This
    // shows that parsing itself refuses DMX, not just that nothing arrives.
    node->parsePacket(KXTest::artDmx(0, 0x09, 3, 3), Peer);
    EXPECT_EQ(node->input(0)->channelCount(), 3);
    node->setEnabled(false);
    node->parsePacket(KXTest::artDmx(0, 0x09, 5, 5), Peer);
    EXPECT_EQ(node->input(0)->channelCount(), 3);
}

TEST_F(ArtNetNodeTest, RemoteConfigurationIsRefusedUnlessAccepted)
{
    enable();
    AddressFields f;
    // Bit 7 marks a switch value as one to be applied, so these fields would set net 5 and sub-net
    // 15 if they were accepted. The ArtInput after it would disable all four outputs.
    f.netSwitch = 0x85;
    f.shortName = "Hijack";
    f.subSwitch = 0x9F;
    deliver(KXTest::artAddress(f));
    deliver(KXTest::artInput(4, 1, 1, 1, 1));
    EXPECT_EQ(node->settings().net(), 0);
    EXPECT_EQ(node->settings().shortName(), "Vantorel");
    EXPECT_TRUE(node->settings().isOutputEnabled(0));
    EXPECT_EQ(settingsChanges, 0);
    EXPECT_TRUE(network.sent().empty());
    EXPECT_TRUE(logged.empty());
}

TEST_F(ArtNetNodeTest, AcceptanceIsReadFromTheSettingsStore)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings store(dir.filePath("s.ini"), QSettings::IniFormat);
    makeNode(&store);
    EXPECT_FALSE(node->acceptsRemoteConfiguration());
    store.setValue(ArtNetNode::AcceptRemoteConfigurationKey, true);
    // The key is read when a node is built, so a changed store takes effect only with a new node.
    makeNode(&store);
    EXPECT_TRUE(node->acceptsRemoteConfiguration());
}

TEST_F(ArtNetNodeTest, AcceptedArtAddressAppliesLogsAndReplies)
{
    enableAcceptingRemote();
    AddressFields f;
    f.netSwitch = 0x85;
    f.shortName = "Desk\x01";
    // Fills the whole 64-byte field and leaves no room for a closing null; the name must be read
    // by the field's length.
    f.longName = std::string(64, 'L');
    // ArtAddress speaks from the network's side: an Art-Net input feeds DMX into the network,
    // which here is an output port. So swIn sets output universes and swOut sets input universes,
    // and 0x8A gives output 0 universe 10.
    f.swIn[0] = 0x8A;
    f.swIn[1] = 0x0B; // bit 7 clear: unchanged
    f.swOut[3] = 0x8C;
    f.subSwitch = 0x9F;
    deliver(KXTest::artAddress(f));
    const ArtNetSettings& s = node->settings();
    EXPECT_EQ(s.net(), 5);
    EXPECT_EQ(s.subNet(), 15);
    EXPECT_EQ(s.shortName(), "Desk\x01");
    EXPECT_EQ(s.longName(), std::string(64, 'L'));
    EXPECT_EQ(s.outputUniverse(0), 10);
    EXPECT_EQ(s.outputUniverse(1), 5);
    EXPECT_EQ(s.inputUniverse(3), 12);
    EXPECT_EQ(settingsChanges, 1);
    const auto replies = sent(0x2100);
    ASSERT_EQ(replies.size(), 2u);
    // Bytes 18 and 19 of the reply are net and sub-net, and 186 is the first swIn. The reply
    // already carries the new values, so it must be built after the change is applied.
    EXPECT_EQ(uint8_t(replies[0].data[18]), 5);
    EXPECT_EQ(uint8_t(replies[0].data[19]), 15);
    EXPECT_EQ(uint8_t(replies[0].data[186]), 0xFA); // sub-net 15, universe 10
    // One line for each value changed: net, short name, long name, output 0, input 3 and sub-net.
    // The switch with bit 7 clear adds none.
    ASSERT_EQ(logged.size(), 6u);
    for (const std::string& line : logged)
        EXPECT_NE(line.find("127.0.0.9"), std::string::npos) << line;
    EXPECT_NE(logged[1].find("\"Desk?\""), std::string::npos) << logged[1]; // no control bytes in the log
}

TEST_F(ArtNetNodeTest, ArtAddressWithNothingSetStillSignalsAndReplies)
{
    enableAcceptingRemote();
    deliver(KXTest::artAddress(AddressFields()));
    EXPECT_EQ(node->settings().shortName(), "Vantorel");
    EXPECT_EQ(node->settings().longName(), "Vantorel Software");
    EXPECT_EQ(node->settings().outputUniverse(0), 4);
    // An accepted command signals once even when no value changed, and the sender still gets its
    // reply.
    EXPECT_EQ(settingsChanges, 1);
    EXPECT_EQ(sent(0x2100).size(), 2u);
    EXPECT_TRUE(logged.empty());
}

TEST_F(ArtNetNodeTest, ArtInputEnablesAndDisablesOnlyTheAddressedOutputs)
{
    enableAcceptingRemote();
    struct Case
    {
        uint16_t numPorts;
        uint8_t inputs[4];
        bool enabled[4];
    };
    // Bit 0 of each byte disables the output, so 0xFE leaves it enabled. Only the first numPorts
    // bytes count: with 2, the third and fourth are ignored despite being 1. A count of 9 is held
    // to the four ports there are. Each row starts from the state the row before it left.
    const Case cases[] = {
        {0, {1, 1, 1, 1}, {true, true, true, true}},
        {2, {1, 0, 1, 1}, {false, true, true, true}},
        {9, {0, 1, 0xFE, 1}, {true, false, true, false}},
    };
    int changes = 0;
    for (const Case& c : cases) {
        deliver(KXTest::artInput(c.numPorts, c.inputs[0], c.inputs[1], c.inputs[2], c.inputs[3]));
        EXPECT_EQ(settingsChanges, ++changes);
        for (unsigned i = 0; i < 4; ++i)
            EXPECT_EQ(node->settings().isOutputEnabled(i), c.enabled[i]) << c.numPorts << " " << i;
        // Lets this command's reply out before the next command comes, or the two would share one.
        // Three replies to two targets give the 6 datagrams expected below.
        settleReplies();
    }
    EXPECT_EQ(sent(0x2100).size(), 6u);
}

TEST_F(ArtNetNodeTest, TimeCodeIsDecoded)
{
    enable();
    QByteArray p = KXTest::artNetPacket(0x9700, 19);
    // The packet holds frames, seconds, minutes, hours and type, in that order. Only the low two
    // bits of the type are the rate, and they are moved up to bits 5 and 6: 0x07 gives 3, and 3 <<
    // 5 is 0x60.
    p[14] = 12;
    p[15] = 34;
    p[16] = 56;
    p[17] = 7;
    p[18] = 0x07;
    deliver(p);
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0].hours, 7);
    EXPECT_EQ(codes[0].minutes, 56);
    EXPECT_EQ(codes[0].seconds, 34);
    EXPECT_EQ(codes[0].frames, 12);
    EXPECT_EQ(codes[0].rateBits, 0x60);
}

TEST_F(ArtNetNodeTest, SendTimeCodeBroadcastsArtTimeCode)
{
    enable();
    KX::SmpteTimeCode tc;
    tc.hours = 1;
    tc.minutes = 2;
    tc.seconds = 3;
    tc.frames = 4;
    tc.rateBits = 0x20;
    node->sendTimeCode(tc);
    const auto packets = sent(0x9700);
    ASSERT_EQ(packets.size(), 2u);
    // The length has to be given, since the text contains nulls that would end it early. The op
    // code goes low byte first and the version, 14, high byte first. The last byte is the rate
    // bits moved down again: 0x20 >> 5 is 1.
    const QByteArray expected("Art-Net\0\0\x97\0\x0e\0\0\x04\x03\x02\x01\x01", 19);
    EXPECT_EQ(packets[0].data, expected);
}

TEST_F(ArtNetNodeTest, OutputPortSendsItsBufferWithSequenceAndAddressing)
{
    enable();
    node->settings().setNet(2);
    node->settings().setSubNet(1);
    ArtNetPort* port = node->output(1);
    std::vector<uint8_t> values(512);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = uint8_t(255 - i);
    port->writeChannels(0, 512, values.data());
    port->send();
    EXPECT_TRUE(port->isActive());
    auto packets = sent(0x5000);
    ASSERT_EQ(packets.size(), 2u);
    const QByteArray& p = packets[0].data;
    // An 18-byte header and 512 channels. Byte 12 is the sequence, 13 the port index, 14 sub-net 1
    // with output 1's default universe 5, which makes 0x15, and 15 the net.
    ASSERT_EQ(p.size(), 530);
    EXPECT_EQ(uint8_t(p[12]), 1);
    EXPECT_EQ(uint8_t(p[13]), 1);
    EXPECT_EQ(uint8_t(p[14]), 0x15);
    EXPECT_EQ(uint8_t(p[15]), 2);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(values.data()), 512), p.mid(18));

    // The reply reports the port as sending.
    node->sendPollReply();
    EXPECT_EQ(uint8_t(sent(0x2100)[0].data[179]), 0x80);

    network.clearSent();
    // The loop variable is the packet's number, since packet 1 went out above. Packet n starts at
    // entry 2 * (n - 2), so the 255th is at 2 * 253. After 255 the sequence returns to 1 and skips
    // 0, which in Art-Net means that sequencing is off.
    for (int i = 2; i <= 256; ++i)
        port->send();
    packets = sent(0x5000);
    ASSERT_EQ(packets.size(), 2u * 255);
    EXPECT_EQ(uint8_t(packets[2 * 253].data[12]), 255); // the 255th packet
    EXPECT_EQ(uint8_t(packets[2 * 254].data[12]), 1);   // the 256th
}

TEST_F(ArtNetNodeTest, DisabledOutputSendsNothingAndKeepsItsSequence)
{
    enable();
    node->settings().setOutputEnabled(2, false);
    node->output(2)->send();
    // Neither an index beyond the four outputs nor an input port may put DMX on the network.
    node->sendDmx(7);
    node->input(0)->send();
    EXPECT_TRUE(sent(0x5000).empty());
    EXPECT_EQ(node->output(2)->sequence(), 1);
    node->sendPollReply();
    EXPECT_EQ(uint8_t(sent(0x2100)[0].data[180]), 0x88); // active, and reported disabled
}

TEST_F(ArtNetNodeTest, AFloodIsReadOverSeveralTurnsAndWholly)
{
    // One notification reads at most one turn's share, so that a slow handler cannot hold the
    // event loop; the rest is read on queued calls, one share a turn, since the socket does not
    // tell again of what was already waiting.
    enable();
    node->settings().setInputUniverse(0, 9);
    const int count = 1000;
    // Runs from 1 to 250 and starts over, so it is never the 0 of an empty buffer and two
    // neighbouring packets always differ. Channel 0 thus tells which packet was read last.
    const auto value = [](int i) { return uint8_t(i % 250 + 1); };
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(network.queue(KXTest::artDmx(0, 0x09, 1, 1, value(i))));
    // The only notification given; everything after the first share must come from the node's own
    // queued calls. The number of packets has to exceed one share for this to show.
    network.current()->signalReady();
    ASSERT_EQ(network.pending(), count - KX::DatagramsPerTurn);
    EXPECT_EQ(node->input(0)->readChannel(0), value(KX::DatagramsPerTurn - 1));
    int turns = 1;
    for (int before = network.pending(); before > 0 && turns < count; before = network.pending()) {
        QCoreApplication::processEvents();
        ++turns;
        const int read = before - network.pending();
        ASSERT_GT(read, 0) << "turn " << turns << " read nothing";
        ASSERT_LE(read, KX::DatagramsPerTurn) << "turn " << turns;
        // Of the packets queued, count minus pending have been read, so the last one read has that
        // number less one. This also proves they are handled in order.
        EXPECT_EQ(node->input(0)->readChannel(0), value(count - network.pending() - 1)) << "turn " << turns;
    }
    // Rounds the division up, so that a last, partly filled share counts as a turn. With a share
    // of 300, 1000 packets would take 1299 / 300 = 4 turns.
    EXPECT_EQ(turns, (count + KX::DatagramsPerTurn - 1) / KX::DatagramsPerTurn);
    EXPECT_EQ(network.pending(), 0);
    EXPECT_EQ(node->input(0)->readChannel(0), value(count - 1));
}

TEST_F(ArtNetNodeTest, ItsOwnBroadcastsAreNotInput)
{
    enable();
    node->settings().setInputUniverse(0, 4); // the universe output 1 sends on
    struct Case
    {
        QHostAddress sender;
        quint16 port;
        bool isInput;
    };
    // A datagram is the node's own only if both address and port match. The address alone would
    // shut out other programs on this host, and an IPv4 address written in IPv6 form must compare
    // equal to the plain one.
    const Case cases[] = {
        {Own, 6454, false},                            // our own socket
        {QHostAddress("::ffff:127.0.0.5"), 6454, false}, // the same, seen by a dual-stack socket
        {Own, 6455, true},                             // another program on this host
        {Peer, 6454, true},                            // another node
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sender.toString().toStdString() + ":" + std::to_string(c.port));
        codes.clear();
        // Empties the port before each row; otherwise the 2 channels of an accepted row would
        // still be there when a later one is refused.
        node->input(0)->receive(nullptr, 0);
        ASSERT_TRUE(network.deliver(KXTest::artNetPacket(0x9700, 19), c.sender, c.port));
        ASSERT_TRUE(network.deliver(KXTest::artDmx(0, 0x04, 2, 2, 0x44), c.sender, c.port));
        EXPECT_EQ(codes.size(), c.isInput ? 1u : 0u);
        EXPECT_EQ(node->input(0)->channelCount(), c.isInput ? 2 : 0);
    }
}

TEST_F(ArtNetNodeTest, ThePortIsSharedOnlyWhenTheUserAsks)
{
    enable();
    ASSERT_EQ(network.sharing().size(), 1u);
    EXPECT_EQ(network.sharing()[0], KX::DatagramSocket::PortSharing::Exclusive);
    EXPECT_TRUE(logged.empty());

    QTemporaryDir dir;
    QSettings store(dir.filePath("artnet.ini"), QSettings::IniFormat);
    store.setValue(ArtNetNode::SharePortKey, true);
    makeNode(&store);
    EXPECT_TRUE(node->sharesPort());
    enable();
    ASSERT_EQ(network.sharing().size(), 2u);
    // The network's list spans both nodes: entry 0 is the first node's exclusive bind and entry 1
    // the second's.
    EXPECT_EQ(network.sharing()[1], KX::DatagramSocket::PortSharing::Shared);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("shared"), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find(ArtNetNode::SharePortKey), std::string::npos) << logged[0];
}

TEST_F(ArtNetNodeTest, AFailedBindIsLogged)
{
    network.failBinds = true;
    enable();
    EXPECT_TRUE(node->hasSocket()); // still sends
    // The node tries to bind twice, first to the Art-Net port and then to any free one, but the
    // user gets a single line.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("could not bind"), std::string::npos) << logged[0];
}

TEST_F(ArtNetNodeTest, ATakenPortTurnsInputOffAndSaysSo)
{
    int changes = 0;
    QObject::connect(node.get(), &ArtNetNode::portStateChanged, [&] { ++changes; });
    network.failBinds = true;
    enable();
    EXPECT_TRUE(node->portInUse());
    EXPECT_EQ(changes, 1);
    // The second bind asks the system for any free port to send from.
    ASSERT_EQ(network.binds().size(), 2u);
    EXPECT_EQ(network.binds()[1].port, 0);
    // Nothing is taken as input, not even what reaches the stand-in port.
    deliver(KXTest::artDmx(0, 0x01, 2, 2, 0x33));
    EXPECT_EQ(node->input(1)->channels().at(0), 0);
    deliver(KXTest::artPoll());
    EXPECT_TRUE(network.sent().empty());
    // Output still goes out.
    node->output(0)->send();
    EXPECT_FALSE(network.sent().empty());

    node->setEnabled(false);
    EXPECT_FALSE(node->portInUse());
    EXPECT_EQ(changes, 2);
    network.failBinds = false;
    enable();
    EXPECT_FALSE(node->portInUse());
    // The signal also comes when the port is taken normally, although portInUse() is false before
    // and after. Listeners should read the state again rather than assume that it flipped.
    EXPECT_EQ(changes, 3);
    deliver(KXTest::artDmx(0, 0x01, 2, 2, 0x33));
    EXPECT_EQ(node->input(1)->channels().at(0), 0x33);
}

TEST_F(ArtNetNodeTest, DisablingFromAHandlerStopsReading)
{
    enable();
    // Runs after the fixture's own handler, which was connected first, so the first code is
    // recorded before the node is disabled. The socket then goes away in the middle of the read
    // loop, and the second queued datagram must not be handled.
    QObject::connect(node.get(), &ArtNetNode::timecode,
                     [this](KX::SmpteTimeCode) { node->setEnabled(false); });
    ASSERT_TRUE(network.queue(KXTest::artNetPacket(0x9700, 19)));
    ASSERT_TRUE(network.queue(KXTest::artNetPacket(0x9700, 19)));
    network.current()->signalReady();
    EXPECT_EQ(codes.size(), 1u);
    EXPECT_FALSE(node->hasSocket());
}

TEST_F(ArtNetNodeTest, WithoutBroadcastTargetsItReceivesButNeverSends)
{
    // Built by hand because makeNode() always supplies targets. The fixture's log and signal
    // handlers are not connected to this node, so only ports and sent datagrams can be checked.
    node.reset();
    ArtNetNode::Options options;
    options.makeSocket = network.maker();
    options.broadcastTargets = [] { return std::vector<QHostAddress>{}; };
    node.reset(new ArtNetNode(&registry, options));
    enable();
    deliver(KXTest::artDmx(0, 0x01, 2, 2, 0x33));
    EXPECT_EQ(node->input(1)->channelCount(), 2);
    deliver(KXTest::artPoll());
    node->output(0)->send();
    EXPECT_TRUE(network.sent().empty());
}

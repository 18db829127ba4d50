/*
 * Checks a DMX port object by itself, built with a null first argument, so the tests open no
 * socket. Output ports are driven through open, send, close and channel writes; input ports are
 * fed through receive, which sets the channel count and tells the registered listeners.
 */
#include "engine/io/artnet/artnetport.h"
#include "engine/output/devices/dmxdevicelistener.h"

#include <gtest/gtest.h>

#include <vector>

using KX::ArtNet::ArtNetPort;

namespace {

// Keeps the notifying devices in call order, repeats included, so a test sees both how often and
// by whom it was told.
struct RecordingListener : KX::DmxDeviceListener
{
    void dmxReceived(KX::DmxDevice* device) override { told.push_back(device); }
    std::vector<KX::DmxDevice*> told;
};

} // namespace

TEST(ArtNetPort, OpenAndCloseCountUsersAndClearActivity)
{
    ArtNetPort port(nullptr, "ArtNET Output 1", ArtNetPort::Output);
    EXPECT_EQ(port.close(), -1);
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.open(), 0);
    EXPECT_EQ(port.open(), 0);
    port.send();
    EXPECT_TRUE(port.isActive());
    // Two opens need two closes: this one leaves a user, so the port stays open and active until
    // the next.
    EXPECT_EQ(port.close(), 0);
    EXPECT_TRUE(port.isOpen());
    EXPECT_TRUE(port.isActive());
    EXPECT_EQ(port.close(), 0);
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(port.isActive());
}

TEST(ArtNetPort, WritesAreClippedToTheBuffer)
{
    struct Case
    {
        int first, count;
        int written;
    };
    // From 510 only channels 510 and 511 exist, so 2 of 5 values land; a negative start writes
    // nothing, not even the part that would fit.
    const Case cases[] = {{510, 5, 2}, {512, 1, 0}, {-1, 3, 0}, {0, 0, 0}, {0, 600, 512}};
    for (const Case& c : cases) {
        ArtNetPort port(nullptr, "o", ArtNetPort::Output);
        const std::vector<uint8_t> source(600, 0x5A);
        port.writeChannels(c.first, c.count, source.data());
        int written = 0;
        for (int i = 0; i < 512; ++i)
            written += port.readChannel(i) == 0x5A;
        EXPECT_EQ(written, c.written) << c.first << " " << c.count;
        EXPECT_EQ(port.channelCount(), 512);
    }
}

TEST(ArtNetPort, InputPortsIgnoreWritesAndSends)
{
    ArtNetPort port(nullptr, "i", ArtNetPort::Input);
    port.writeChannel(3, 255);
    const uint8_t bytes[2] = {1, 2};
    port.writeChannels(0, 2, bytes);
    port.send();
    EXPECT_EQ(port.readChannel(3), 0);
    EXPECT_EQ(port.readChannel(0), 0);
    EXPECT_FALSE(port.isActive());
}

TEST(ArtNetPort, ReceiveResizesAndTellsListeners)
{
    ArtNetPort port(nullptr, "i", ArtNetPort::Input);
    RecordingListener a, b;
    port.addListener(&a);
    port.addListener(&b);
    port.removeListener(&b);
    port.removeListener(&b); // not listed any more: nothing
    std::vector<uint8_t> data(24, 9);
    port.receive(data.data(), data.size());
    EXPECT_EQ(port.channelCount(), 24);
    EXPECT_EQ(port.readChannel(23), 9);
    EXPECT_EQ(port.readChannel(30), 0);
    uint8_t out[30] = {};
    // Channel 20 goes to out[0], so out[3] is channel 23, the last one received, and out[4] lies
    // past the end.
    port.readChannels(20, 10, out);
    EXPECT_EQ(out[3], 9);
    EXPECT_EQ(out[4], 0);
    ASSERT_EQ(a.told.size(), 1u);
    EXPECT_EQ(a.told[0], &port);
    EXPECT_TRUE(b.told.empty());
}

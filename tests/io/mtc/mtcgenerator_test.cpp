/*
 * Drives the quarter-frame generator against a loopback backend and reads back the bytes that
 * reached each output port. The generator is given the code, the rate and the piece number on
 * every call, so a test decides the order of the pieces itself. The remaining tests follow the
 * port's life: nothing goes out without one, a failed open leaves no name behind, and a new open
 * or the destructor closes the old port.
 */
#include "engine/io/midi/loopback/midibackend_loopback.h"
#include "engine/io/midi/mididevices.h"
#include "engine/io/midi/midiinterface.h"
#include "engine/io/mtc/mtcgenerator.h"
#include "engine/io/smptetimecode.h"
#include "engine/io/timecoderate.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using KX::LoopbackMidiBackend;
using KX::MidiDevices;
using KX::MTCGenerator;
using KX::TimeCodeRate;
using Bytes = std::vector<uint8_t>;

namespace {

class MTCGeneratorTest : public testing::Test
{
  protected:
    MTCGeneratorTest()
    {
        auto owned = std::make_unique<LoopbackMidiBackend>();
        loopback = owned.get();
        loopback->setOutputPorts({"MTC Out", "Other Out"});
        devices.reset(new MidiDevices(std::move(owned)));
        devices->updateDevices();
        code.hours = 10;
    }

    LoopbackMidiBackend* loopback = nullptr;
    std::unique_ptr<MidiDevices> devices;
    SmpteTimeCode code;
};

TEST_F(MTCGeneratorTest, SendsOnePiecePerCallWithTheControllersRate)
{
    MTCGenerator generator(devices.get());
    ASSERT_TRUE(generator.open("MTC Out", 127));
    EXPECT_EQ(generator.portName(), "MTC Out");
    EXPECT_EQ(generator.deviceNumber(), 127);
    TimeCodeRate rate;
    // If these bits were used, piece 7 would be 0x76; the default rate makes it 0x72.
    code.rateBits = 0x60; // not what goes out
    for (int piece = 0; piece < 8; ++piece)
        generator.sendQuarterFrame(code, rate, piece);
    rate.setMode(TimeCodeRate::Fps29_97DropFrame);
    generator.sendQuarterFrame(code, rate, 7);
    // Pieces outside 0 to 7 send nothing: eight calls in the loop and one after the rate change
    // make the nine messages expected, the last being 0x74 for drop-frame.
    generator.sendQuarterFrame(code, rate, 8);
    generator.sendQuarterFrame(code, rate, -1);
    const std::vector<Bytes> expected{{0xF1, 0x00}, {0xF1, 0x10}, {0xF1, 0x20}, {0xF1, 0x30}, {0xF1, 0x40},
                                      {0xF1, 0x50}, {0xF1, 0x6A}, {0xF1, 0x72}, {0xF1, 0x74}};
    EXPECT_EQ(loopback->sent("MTC Out"), expected);
}

TEST_F(MTCGeneratorTest, WithoutAPortNothingIsSent)
{
    MTCGenerator generator(devices.get());
    EXPECT_EQ(generator.portName(), "");
    // Sending is a harmless no-op both before any open and after a failed one.
    generator.sendQuarterFrame(code, TimeCodeRate(), 0);
    EXPECT_FALSE(generator.open("Missing", 127));
    generator.sendQuarterFrame(code, TimeCodeRate(), 0);
    EXPECT_TRUE(loopback->sent("MTC Out").empty());
}

TEST_F(MTCGeneratorTest, APortThatDoesNotOpenIsForgotten)
{
    // Unlike a missing port, this one is known to the registry and fails only when opened.
    loopback->setOpenFails("MTC Out", true);
    MTCGenerator generator(devices.get());
    EXPECT_FALSE(generator.open("MTC Out", 127));
    EXPECT_EQ(generator.portName(), "");
}

TEST_F(MTCGeneratorTest, OpeningAnotherPortClosesThePreviousOneAndDestructionTheLast)
{
    {
        MTCGenerator generator(devices.get());
        ASSERT_TRUE(generator.open("MTC Out", 127));
        // Device number 0 is kept as given, not taken for unset.
        ASSERT_TRUE(generator.open("Other Out", 0));
        EXPECT_EQ(generator.deviceNumber(), 0);
        EXPECT_FALSE(loopback->isOutputOpen("MTC Out"));
        EXPECT_TRUE(loopback->isOutputOpen("Other Out"));
    }
    EXPECT_FALSE(loopback->isOutputOpen("Other Out"));
}

} // namespace

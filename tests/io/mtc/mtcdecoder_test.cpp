/*
 * Feeds MIDI messages through a loopback backend into a decoder and checks both the codes it tells
 * and the ports it holds open. The fixture turns each mtcReceived signal into a line of text, with
 * the offset and then any jump or reverse mark, so that a test compares whole lists of strings.
 * The decoder has to be opened on a port before receive() can yield codes, and it is declared last
 * so that it is destroyed before the devices it listens to.
 */
#include "engine/io/midi/loopback/midibackend_loopback.h"
#include "engine/io/midi/mididevices.h"
#include "engine/io/midi/midiinterface.h"
#include "engine/io/mtc/mtcdecoder.h"

#include "tests/support/scopedcoreapplication.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using KX::LoopbackMidiBackend;
using KX::MidiDevices;
using KX::MTCDecoder;
using KXTest::ScopedCoreApplication;
using Bytes = std::vector<uint8_t>;
using Texts = std::vector<std::string>;

namespace {

class MTCDecoderTest : public testing::Test
{
  protected:
    MTCDecoderTest()
    {
        auto owned = std::make_unique<LoopbackMidiBackend>();
        loopback = owned.get();
        loopback->setInputPorts({"MTC In", "Other In"});
        devices.reset(new MidiDevices(std::move(owned)));
        devices->updateDevices();
        decoder.reset(new MTCDecoder(nullptr, devices.get()));
        QObject::connect(decoder.get(), &MTCDecoder::mtcReceived,
                         [this](SmpteTimeCode tc, char offset, bool jump, bool reverse) {
                             codes.push_back(tc.toString() + " " +
                                             std::to_string(int(static_cast<signed char>(offset))) +
                                             (jump ? " jump" : "") + (reverse ? " reverse" : ""));
                         });
    }

    // Sends the messages through the input, as its library would, and waits until the port has
    // parsed them.
    void receive(const std::vector<Bytes>& messages, size_t codesExpected)
    {
        for (const Bytes& m : messages)
            ASSERT_TRUE(loopback->deliver("MTC In", m));
        // Stops early once enough codes are in. With 0 expected the condition holds from the
        // start, and the processEvents() below gives unwanted codes their chance to arrive.
        ScopedCoreApplication::processUntil([&] { return codes.size() >= codesExpected; }, 5000);
        // Anything more would have been parsed by now too.
        QCoreApplication::processEvents();
    }

    ScopedCoreApplication application;
    LoopbackMidiBackend* loopback = nullptr;
    std::unique_ptr<MidiDevices> devices;
    std::unique_ptr<MTCDecoder> decoder;
    Texts codes;
};

TEST_F(MTCDecoderTest, IsAMidiListenerNamedAsTheProgramKnowsIt)
{
    EXPECT_STREQ(decoder->metaObject()->className(), "KX::MTCDecoder");
    EXPECT_GE(decoder->metaObject()->indexOfSignal("mtcReceived(SmpteTimeCode,char,bool,bool)"), 0);
    // The cast through the meta-object and the plain one must end at the same address.
    EXPECT_EQ(qobject_cast<KX::MidiListener*>(decoder.get()), static_cast<KX::MidiListener*>(decoder.get()));
    EXPECT_NE(decoder->qt_metacast("MidiListener"), nullptr);
    EXPECT_EQ(decoder->portName(), "");
}

TEST_F(MTCDecoderTest, DecodesQuarterFramesAndFullFramesFromItsPort)
{
    ASSERT_TRUE(decoder->open("MTC In"));
    EXPECT_EQ(decoder->portName(), "MTC In");
    EXPECT_TRUE(loopback->isInputOpen("MTC In"));
    // Pieces 0 to 7 spell 10:00:00:00: 0x6A carries the hour's low nibble 10, 0x72 its high bit 0
    // and rate code 1. The ninth message opens the next cycle, two frames after the one named,
    // hence the offset 2.
    receive({{0xF1, 0x00},
             {0xF1, 0x10},
             {0xF1, 0x20},
             {0xF1, 0x30},
             {0xF1, 0x40},
             {0xF1, 0x50},
             {0xF1, 0x6A},
             {0xF1, 0x72},
             {0xF1, 0x00}},
            1);
    receive({{0xF0, 0x7F, 0x7F}, {0x01, 0x01, 0x2A, 0x05, 0x06, 0x07, 0xF7}}, 2);
    EXPECT_EQ(codes, (Texts{"10:00:00:00 2", "10:05:06:07 0 jump"}));
}

TEST_F(MTCDecoderTest, OtherMessagesAreIgnored)
{
    ASSERT_TRUE(decoder->open("MTC In"));
    // A note, a quarter frame without its data byte, a timing clock, and a system exclusive
    // message that starts with 0x7E instead of 0x7F.
    receive({{0x90, 0x40, 0x7F}, {0xF1}, {0xF8}, {0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}}, 0);
    EXPECT_TRUE(codes.empty());
}

TEST_F(MTCDecoderTest, OpeningAnotherPortLeavesThePreviousOne)
{
    ASSERT_TRUE(decoder->open("MTC In"));
    ASSERT_TRUE(decoder->open("Other In"));
    EXPECT_FALSE(loopback->isInputOpen("MTC In"));
    EXPECT_TRUE(loopback->isInputOpen("Other In"));
    // A failed open still gives up the port held before.
    EXPECT_FALSE(decoder->open("Missing"));
    EXPECT_EQ(decoder->portName(), "");
    EXPECT_FALSE(loopback->isInputOpen("Other In"));
}

TEST_F(MTCDecoderTest, DestroyingTheDecoderClosesItsPort)
{
    ASSERT_TRUE(decoder->open("MTC In"));
    decoder.reset();
    EXPECT_FALSE(loopback->isInputOpen("MTC In"));
    // A listener left in the list would point to a destroyed decoder.
    EXPECT_TRUE(devices->inputPort("MTC In")->listeners().empty());
}

TEST_F(MTCDecoderTest, WithoutARegistryNothingOpens)
{
    MTCDecoder orphan;
    ASSERT_EQ(MidiDevices::instance(), nullptr);
    EXPECT_FALSE(orphan.open("MTC In"));
    // The registry is looked up when a port is opened, not when the decoder is built: the same
    // orphan succeeds now. It is taken back below because devices ends with this test.
    MidiDevices::setInstance(devices.get());
    EXPECT_TRUE(orphan.open("MTC In"));
    MidiDevices::setInstance(nullptr);
}

} // namespace

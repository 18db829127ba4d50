/*
 * Drives MIDI input and output ports over a loopback backend, so that opening, listening, sending
 * and closing can be checked without hardware. Bytes delivered on a separate thread reach the
 * listeners once the test's event loop runs: each message as a call with its first bytes packed
 * into one number, and a finished system-exclusive message as an extra call before it. The
 * expected strings are what the recording listener notes of those calls. An input opens with its
 * first listener and closes with its last, whereas an output is opened and closed by hand.
 */
#include "engine/io/midi/loopback/midibackend_loopback.h"
#include "engine/io/midi/mididevices.h"
#include "engine/io/midi/midiinterface.h"

#include "tests/support/recordingmidilistener.h"
#include "tests/support/scopedcoreapplication.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

using KX::LoopbackMidiBackend;
using KX::MidiDevices;
using KX::MidiInterface;
using KXTest::RecordingMidiListener;
using KXTest::ScopedCoreApplication;
using Bytes = std::vector<uint8_t>;
using Texts = std::vector<std::string>;

namespace {

class MidiInterfaceTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        // The raw pointer has to be taken before the move, which leaves owned null. Both ports are
        // added before updateDevices(), and the lookups by name come after it.
        auto owned = std::make_unique<LoopbackMidiBackend>();
        loopback = owned.get();
        loopback->addInputPort("In A");
        loopback->addOutputPort("Out A");
        devices.reset(new MidiDevices(std::move(owned)));
        devices->updateDevices();
        input = devices->inputPort("In A");
        output = devices->outputPort("Out A");
        ASSERT_NE(input, nullptr);
        ASSERT_NE(output, nullptr);
    }

    // Delivers each message from a thread of its own, as a MIDI library does, then runs the event
    // loop until the probe has been called `calls` times more.
    void receive(const std::vector<Bytes>& messages, RecordingMidiListener& probe, size_t calls)
    {
        // Counted before the thread starts, so that calls already on record do not satisfy the
        // wait: with 3 recorded and 2 more asked for, the loop runs on until there are 5 or its
        // limit is reached.
        const size_t expected = probe.calls.size() + calls;
        std::thread library([&] {
            for (const Bytes& m : messages)
                loopback->deliver("In A", m);
        });
        // Joined before the event loop runs, so all deliveries are over by then and the captured
        // references are no longer in use on the other thread.
        library.join();
        ScopedCoreApplication::processUntil([&] { return probe.calls.size() >= expected; }, 5000);
    }

    ScopedCoreApplication application;
    LoopbackMidiBackend* loopback = nullptr;
    std::unique_ptr<MidiDevices> devices;
    MidiInterface* input = nullptr;
    MidiInterface* output = nullptr;
};

TEST_F(MidiInterfaceTest, MetaObjectAndPortData)
{
    EXPECT_STREQ(input->metaObject()->className(), "KX::MidiInterface");
    EXPECT_GE(input->metaObject()->indexOfSignal("midiReceived(QByteArray)"), 0);
    EXPECT_GE(input->metaObject()->indexOfSlot("parseMidi(QByteArray)"), 0);
    EXPECT_EQ(input->name(), "In A");
    EXPECT_EQ(input->portIndex(), 0);
    EXPECT_TRUE(input->isInput());
    EXPECT_FALSE(output->isInput());
    EXPECT_FALSE(input->isOpen());
}

// Of the four packed bytes the first is the lowest: F0 7F 7F 01 gives 017F7FF0, printed without
// its leading zero, and 10 is the full length.
TEST_F(MidiInterfaceTest, AFullFrameReachesEveryListenerAsSysExAndAsAMessage)
{
    RecordingMidiListener first, second;
    input->addListener(&first);
    input->addListener(&second);
    receive({{0xF0, 0x7F, 0x7F, 0x01, 0x01, 0x20, 0x00, 0x00, 0x00, 0xF7}}, second, 2);
    const Texts expected{"sysex F0 7F 7F 01 01 20 00 00 00 F7", "msg 17F7FF0/10"};
    EXPECT_EQ(first.calls, expected);
    EXPECT_EQ(second.calls, expected);
}

// An empty delivery is passed on too, as value 0 with length 0. Packing stops after four bytes: B0
// 07 64 01 becomes 16407B0, while the length still says 5.
TEST_F(MidiInterfaceTest, MessagesArriveInOrderWithTheirFirstBytesPacked)
{
    RecordingMidiListener probe;
    input->addListener(&probe);
    receive({{0xF1, 0x25}, {0x90, 0x40, 0x7F}, {0xF8}, {}, {0xB0, 0x07, 0x64, 0x01, 0x02}}, probe, 5);
    const Texts expected{"msg 25F1/2", "msg 7F4090/3", "msg F8/1", "msg 0/0", "msg 16407B0/5"};
    EXPECT_EQ(probe.calls, expected);
}

TEST_F(MidiInterfaceTest, ASplitSysExIsToldWholeWhenItsLastPartArrives)
{
    RecordingMidiListener probe;
    input->addListener(&probe);
    receive({{0xF0, 0x7F, 0x7F}, {0x01, 0x01, 0x20, 0x00, 0x00, 0x00, 0xF7}}, probe, 3);
    const Texts expected{"msg 7F7FF0/3", "sysex F0 7F 7F 01 01 20 00 00 00 F7", "msg 200101/7"};
    EXPECT_EQ(probe.calls, expected);
}

TEST_F(MidiInterfaceTest, ANoteOnBetweenThePartsDropsTheUnfinishedSysEx)
{
    RecordingMidiListener probe;
    input->addListener(&probe);
    receive({{0xF0, 0x7F, 0x7F}, {0x90, 0x40, 0x7F}, {0x01, 0x01, 0x20, 0x00, 0x00, 0x00, 0xF7}}, probe, 3);
    const Texts expected{"msg 7F7FF0/3", "msg 7F4090/3", "msg 200101/7"};
    EXPECT_EQ(probe.calls, expected);
}

// The open count of 2 at the end comes from the two times that a is added to an idle port; adding
// b to the open port must not open it again.
TEST_F(MidiInterfaceTest, TheLastListenerLeavingClosesTheInputAndANewOneReopensIt)
{
    RecordingMidiListener a, b;
    input->addListener(&a);
    EXPECT_TRUE(input->isOpen());
    EXPECT_TRUE(loopback->isInputOpen("In A"));
    input->addListener(&b);
    input->removeListener(&a);
    EXPECT_TRUE(input->isOpen());
    input->removeListener(&b);
    EXPECT_FALSE(input->isOpen());
    EXPECT_FALSE(loopback->isInputOpen("In A"));
    EXPECT_FALSE(loopback->deliver("In A", {0xF1, 0x00}));
    input->addListener(&a);
    EXPECT_TRUE(input->isOpen());
    EXPECT_EQ(loopback->inputOpenCount("In A"), 2);
}

// The first listener takes the second off the list from within its own call, in the middle of the
// round for one message. A round that simply followed a copy of the list made beforehand would
// still call the second.
TEST_F(MidiInterfaceTest, AListenerRemovedWhileTheOthersAreToldIsNotCalled)
{
    RecordingMidiListener first, second;
    first.afterCall = [&] { input->removeListener(&second); };
    input->addListener(&first);
    input->addListener(&second);
    receive({{0xF1, 0x10}}, first, 1);
    EXPECT_EQ(first.calls, Texts{"msg 10F1/2"});
    EXPECT_TRUE(second.calls.empty());
}

// The input is opened by its listener before the send, so the refusal comes from its direction and
// not from being closed.
TEST_F(MidiInterfaceTest, OutputPortsIgnoreListenersAndInputPortsSendNothing)
{
    RecordingMidiListener probe;
    output->addListener(&probe);
    EXPECT_TRUE(output->listeners().empty());
    EXPECT_FALSE(output->isOpen());
    input->addListener(&probe);
    EXPECT_FALSE(input->send({0xF1, 0x00}));
}

// An empty message is refused even while the port is open, and a refused send leaves no trace: the
// loopback holds just the two accepted ones, in order.
TEST_F(MidiInterfaceTest, SendsOnlyWhileOpen)
{
    EXPECT_FALSE(output->send({0xF1, 0x00}));
    ASSERT_TRUE(output->open());
    EXPECT_FALSE(output->open()); // already open
    EXPECT_TRUE(output->send({0xF1, 0x10}));
    EXPECT_TRUE(output->send({0xF0, 0x7F, 0x7F, 0x01, 0x01, 0x20, 0x00, 0x00, 0x00, 0xF7}));
    EXPECT_FALSE(output->send({}));
    output->close();
    EXPECT_FALSE(output->send({0xF1, 0x20}));
    const std::vector<Bytes> expected{{0xF1, 0x10},
                                      {0xF0, 0x7F, 0x7F, 0x01, 0x01, 0x20, 0x00, 0x00, 0x00, 0xF7}};
    EXPECT_EQ(loopback->sent("Out A"), expected);
    EXPECT_FALSE(loopback->isOutputOpen("Out A"));
}

TEST_F(MidiInterfaceTest, APortThatDoesNotOpenStaysClosed)
{
    loopback->setOpenFails("In A", true);
    loopback->setOpenFails("Out A", true);
    RecordingMidiListener probe;
    input->addListener(&probe);
    EXPECT_FALSE(input->isOpen());
    EXPECT_FALSE(output->open());
    EXPECT_FALSE(output->isOpen());
    EXPECT_FALSE(output->send({0xF1, 0x00}));
}

TEST_F(MidiInterfaceTest, AFailedSendIsReported)
{
    ASSERT_TRUE(output->open());
    loopback->setOpenFails("Out A", true);
    EXPECT_FALSE(output->send({0xF1, 0x00}));
}

// Deliveries race with 50 rounds of closing and reopening. How many get through depends on timing,
// so the test only caps their number and checks that every recorded call is complete.
TEST_F(MidiInterfaceTest, ClosingAndReopeningWhileTheLibraryDeliversKeepsEveryMessageWhole)
{
    RecordingMidiListener probe;
    input->addListener(&probe);
    std::thread library([&] {
        for (int i = 0; i < 2000; ++i)
            loopback->deliver("In A", {0xF1, 0x25});
    });
    for (int i = 0; i < 50; ++i) {
        input->removeListener(&probe);
        input->addListener(&probe);
    }
    library.join();
    // The predicate stays false because there is no known count to wait for; the loop uses its
    // whole limit to hand over what is still queued.
    ScopedCoreApplication::processUntil([] { return false; }, 50);
    EXPECT_LE(probe.calls.size(), 2000u);
    for (const std::string& call : probe.calls)
        ASSERT_EQ(call, "msg 25F1/2");
}

} // namespace

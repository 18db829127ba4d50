// Streams of MIDI time code built here from the standard's rules alone (frame numbering, drop-frame
// labels, the order of the eight pieces forwards and backwards), not by the program's generator,
// and read by the decoder through a port as the library would deliver them.
#include "engine/io/midi/loopback/midibackend_loopback.h"
#include "engine/io/midi/mididevices.h"
#include "engine/io/mtc/mtcdecoder.h"
#include "engine/io/timecoderate.h"

#include "tests/support/scopedcoreapplication.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using KX::LoopbackMidiBackend;
using KX::MidiDevices;
using KX::MTCDecoder;
using KX::TimeCodeRate;
using KXTest::ScopedCoreApplication;
using Bytes = std::vector<uint8_t>;

namespace {

struct Label
{
    int h, m, s, f;
};

std::string text(const Label& l)
{
    char t[16];
    std::snprintf(t, sizeof t, "%02d:%02d:%02d:%02d", l.h, l.m, l.s, l.f);
    return t;
}

// A label is skipped in drop-frame counting: frames 0 and 1 of every minute but each tenth.
bool dropped(const Label& l, bool dropFrame)
{
    return dropFrame && l.s == 0 && l.f < 2 && l.m % 10 != 0;
}

// Steps once and then again while the result is a dropped label. In drop-frame counting
// 00:00:59:29 carries to 00:01:00:00, passes over it and 00:01:00:01, and returns 00:01:00:02.
Label next(Label l, int fps, bool dropFrame)
{
    do {
        if (++l.f == fps) {
            l.f = 0;
            if (++l.s == 60) {
                l.s = 0;
                if (++l.m == 60) {
                    l.m = 0;
                    l.h = (l.h + 1) % 24;
                }
            }
        }
    } while (dropped(l, dropFrame));
    return l;
}

// The mirror of next(): 00:01:00:02 goes back to 00:00:59:29 in drop-frame counting. Adding 23
// rather than subtracting 1 keeps the hour from going negative before the remainder is taken, so 0
// becomes 23.
Label previous(Label l, int fps, bool dropFrame)
{
    do {
        if (--l.f < 0) {
            l.f = fps - 1;
            if (--l.s < 0) {
                l.s = 59;
                if (--l.m < 0) {
                    l.m = 59;
                    l.h = (l.h + 23) % 24;
                }
            }
        }
    } while (dropped(l, dropFrame));
    return l;
}

// Builds the data byte of a quarter frame: the piece number in the high nibble, four bits of the
// label in the low one.
uint8_t piece(const Label& l, int rateCode, int p)
{
    int nibble = 0;
    switch (p) {
    case 0:
        nibble = l.f & 0x0F;
        break;
    case 1:
        nibble = l.f >> 4;
        break;
    case 2:
        nibble = l.s & 0x0F;
        break;
    case 3:
        nibble = l.s >> 4;
        break;
    case 4:
        nibble = l.m & 0x0F;
        break;
    case 5:
        nibble = l.m >> 4;
        break;
    case 6:
        nibble = l.h & 0x0F;
        break;
    default:
        // An hour below 24 uses only bit 0 here, so the rate code fits above it. Hour 23 (0x17)
        // with rate code 3 gives 1 | 6 = 7 and the byte 0x77.
        nibble = (l.h >> 4) | (rateCode << 1);
        break;
    }
    return uint8_t((p << 4) | nibble);
}

// One stream to play. fps counts the labels in a second, so it is 30 for drop-frame too. mode sets
// the rate used for checking, rateCode goes out in piece 7, and start is the first label played,
// in either direction.
struct StreamCase
{
    const char* what;
    int mode;
    int fps;
    bool dropFrame;
    int rateCode;
    Label start;
    bool backwards;
    int frames;
    // Timing clocks and active sensing between the quarter frames.
    bool realTime;
};

// Each stream is long enough to pass a carry or borrow. The first drop-frame case plays frames 10
// to 29 and must go on at 00:01:00:02; the next one must go on at 00:10:00:00.
const StreamCase streamCases[] = {
    {"24 fps over a minute", TimeCodeRate::Fps24, 24, false, 0, {1, 59, 58, 0}, false, 96, false},
    {"25 fps into hour 23", TimeCodeRate::Fps25, 25, false, 1, {22, 59, 59, 10}, false, 80, true},
    {"30 fps over the day", TimeCodeRate::Fps30, 30, false, 3, {23, 59, 58, 20}, false, 90, false},
    {"drop-frame over a minute",
     TimeCodeRate::Fps29_97DropFrame,
     30,
     true,
     2,
     {0, 0, 59, 10},
     false,
     90,
     true},
    {"drop-frame over a tenth minute",
     TimeCodeRate::Fps29_97DropFrame,
     30,
     true,
     2,
     {0, 9, 59, 20},
     false,
     60,
     false},
    {"24 fps backwards", TimeCodeRate::Fps24, 24, false, 0, {2, 0, 1, 3}, true, 80, true},
    {"25 fps backwards over the day", TimeCodeRate::Fps25, 25, false, 1, {0, 0, 1, 5}, true, 80, false},
    {"30 fps backwards", TimeCodeRate::Fps30, 30, false, 3, {17, 0, 0, 9}, true, 80, true},
    {"drop-frame backwards over a minute",
     TimeCodeRate::Fps29_97DropFrame,
     30,
     true,
     2,
     {0, 1, 0, 12},
     true,
     80,
     false},
};

class MtcPort : public testing::Test
{
  protected:
    // MidiDevices takes over the backend, so the raw pointer is valid only as long as devices is.
    // The ports are set first for updateDevices() to find them.
    MtcPort()
    {
        auto owned = std::make_unique<LoopbackMidiBackend>();
        loopback = owned.get();
        loopback->setInputPorts({"MTC In"});
        devices.reset(new MidiDevices(std::move(owned)));
        devices->updateDevices();
        decoder.reset(new MTCDecoder(nullptr, devices.get()));
    }

    // Posted events are delivered before this returns, so a code is told before the next message
    // goes in; the stream test needs that to pair codes with frames.
    void send(const Bytes& message)
    {
        ASSERT_TRUE(loopback->deliver("MTC In", message));
        QCoreApplication::sendPostedEvents();
    }

    ScopedCoreApplication application;
    LoopbackMidiBackend* loopback = nullptr;
    std::unique_ptr<MidiDevices> devices;
    std::unique_ptr<MTCDecoder> decoder;
};

class MTCDecoderStreams : public MtcPort, public testing::WithParamInterface<StreamCase>
{
};

// Every code the decoder tells, moved by its offset, is the frame running when it was told, in
// the stream's own labels; the direction and the rate code are the stream's.
TEST_P(MTCDecoderStreams, EveryCodeAndOffsetNameTheFrameRunningNow)
{
    const StreamCase& c = GetParam();
    std::vector<Label> labels{c.start};
    for (int i = 1; i < c.frames; ++i)
        labels.push_back(c.backwards ? previous(labels.back(), c.fps, c.dropFrame)
                                     : next(labels.back(), c.fps, c.dropFrame));

    struct Told
    {
        SmpteTimeCode tc;
        int offset;
        bool jump, reverse;
        int frame;
    };
    std::vector<Told> told;
    int running = 0;
    QObject::connect(decoder.get(), &MTCDecoder::mtcReceived,
                     [&](SmpteTimeCode tc, char offset, bool jump, bool reverse) {
                         // Where char is unsigned, a plain conversion would turn an offset of -1
                         // into 255.
                         told.push_back({tc, int(static_cast<signed char>(offset)), jump, reverse, running});
                     });
    ASSERT_TRUE(decoder->open("MTC In"));

    // Forwards, a cycle carries the code of its first frame: pieces 0-3 during it, 4-7 during the
    // next. Backwards the pieces come 7 to 0 and the cycle carries the code of its second frame.
    for (running = 0; running + 1 < c.frames; ++running) {
        const bool firstHalf = running % 2 == 0;
        // Frames 4 and 5 share a cycle: forwards both send labels[4], backwards both send
        // labels[5]. The loop ends one frame early so that labels[running + 1] exists.
        const Label& cycleCode = c.backwards ? labels[size_t(running + (firstHalf ? 1 : 0))]
                                             : labels[size_t(running - (firstHalf ? 0 : 1))];
        for (int q = 0; q < 4; ++q) {
            const int p = c.backwards ? (firstHalf ? 7 - q : 3 - q) : (firstHalf ? q : 4 + q);
            send({0xF1, piece(cycleCode, c.rateCode, p)});
            if (c.realTime) {
                send({0xF8});
                if (q == 2)
                    send({0xFE});
            }
        }
    }

    TimeCodeRate rate;
    rate.setMode(c.mode);
    // Keeps the loop below from passing on a nearly empty list: 96 frames must yield at least 90
    // codes.
    ASSERT_GE(told.size(), size_t(c.frames - 6)) << c.what;
    for (const Told& t : told) {
        // The index, in play order, of the frame the code names. Forwards, frame 12 with offset 2
        // leads to labels[10]; backwards, frame 12 with offset -1 leads to labels[11], since
        // earlier labels are played later.
        const int from = t.reverse ? t.frame + t.offset : t.frame - t.offset;
        ASSERT_GE(from, 0) << c.what;
        EXPECT_EQ(t.tc.toString(), text(labels[size_t(from)])) << c.what << " at frame " << t.frame;
        EXPECT_EQ(t.reverse, c.backwards) << c.what;
        EXPECT_FALSE(t.jump);
        EXPECT_EQ(t.tc.rateBits, uint8_t(c.rateCode << 5)) << c.what;
        // The expected value is picked from the offset itself, so only 2 or 3 pass forwards and 0
        // or -1 backwards; a forward offset of 1 is compared with 3 and fails.
        EXPECT_EQ(t.offset, c.backwards ? (t.offset == 0 ? 0 : -1) : (t.offset == 2 ? 2 : 3)) << c.what;
        // What the timecode controller makes of it with the same rate.
        SmpteTimeCode now = t.tc;
        now.addFrames(t.offset, rate);
        EXPECT_EQ(now.toString(), text(labels[size_t(t.frame)])) << c.what << " at frame " << t.frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, MTCDecoderStreams, testing::ValuesIn(streamCases));

struct SysExCase
{
    const char* what;
    std::vector<Bytes> deliveries;
};

// Without the real-time bytes each case is the same full frame. Its hour byte 0x2A holds the rate
// code above five hour bits: 0x2A & 0x1F = 10.
const SysExCase sysExCases[] = {
    {"timing clock and active sensing inside one delivery",
     {{0xF0, 0x7F, 0x7F, 0xF8, 0x01, 0x01, 0xFE, 0x2A, 0x05, 0x06, 0xF8, 0x07, 0xF7}}},
    {"real-time bytes delivered on their own between the parts",
     {{0xF0, 0x7F, 0x7F, 0x01}, {0xF8}, {0xFE}, {0x01, 0x2A, 0x05}, {0xF8}, {0x06, 0x07, 0xF7}}},
    {"a start and a stop inside the message",
     {{0xF0, 0x7F, 0xFA, 0x7F, 0x01, 0x01, 0x2A, 0xFC, 0x05, 0x06, 0x07, 0xF7}}},
};

TEST_F(MtcPort, RealTimeBytesInsideAFullFrameLeaveItWhole)
{
    for (const SysExCase& c : sysExCases) {
        std::vector<std::string> codes;
        // A new decoder for each case has no earlier code to continue from, so the same time is
        // told as a jump each time.
        MTCDecoder decoder(nullptr, devices.get());
        QObject::connect(&decoder, &MTCDecoder::mtcReceived, [&](SmpteTimeCode tc, char, bool jump, bool) {
            codes.push_back(tc.toString() + (jump ? " jump" : ""));
        });
        ASSERT_TRUE(decoder.open("MTC In"));
        for (const Bytes& d : c.deliveries)
            send(d);
        EXPECT_EQ(codes, std::vector<std::string>{"10:05:06:07 jump"}) << c.what;
    }
}

} // namespace

/*
 * Checks how a time code reader assembles codes from quarter frames and system-exclusive messages,
 * and that the pieces a writer makes are read back as the same code. A reader carries its pieces
 * and its last code from message to message, so every test sequence begins with a new one. feed()
 * routes each message to the reader and turns the emitted events into text, which the tables hold
 * as expected strings. In that text +2 is the frame offset and r20 the rate bits in hex.
 */
#include "engine/io/mtc/codec/mtcwriter.h"
#include "engine/io/mtc/codec/mtcreader.h"
#include "engine/io/smptetimecode.h"
#include "engine/io/timecoderate.h"

#include "tests/support/timecodetext.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using KX::MtcWriter;
using KX::MtcReader;
using KX::SmpteTimeCode;
using KX::TimeCodeRate;
using Bytes = std::vector<uint8_t>;
using KXTest::parseTimeCode;

namespace {

std::string describe(const MtcReader::Event& e)
{
    char text[64];
    std::snprintf(text, sizeof text, "%s %+d r%02X%s%s", e.code.toString().c_str(), int(e.offset),
                  unsigned(e.code.rateBits), e.jump ? " jump" : "", e.reverse ? " reverse" : "");
    return text;
}

// Feeds the messages (quarter frames as F1 xx, anything starting with F0 as system-exclusive) and
// returns each emitted event, joined by " | ".
std::string feed(MtcReader& reader, const std::vector<Bytes>& messages)
{
    std::string out;
    for (const Bytes& m : messages) {
        MtcReader::Event event;
        bool emitted = false;
        if (m.size() == 2 && m[0] == 0xF1)
            emitted = reader.quarterFrame(m[1], event);
        else
            emitted = reader.sysEx(m.data(), m.size(), event);
        if (emitted)
            out += (out.empty() ? "" : " | ") + describe(event);
    }
    return out;
}

// Each data byte has the piece number in its high four bits and the value in its low four: 6A is
// piece 6 with value A.
std::vector<Bytes> quarterFrames(std::initializer_list<uint8_t> data)
{
    std::vector<Bytes> messages;
    for (uint8_t d : data)
        messages.push_back({0xF1, d});
    return messages;
}

std::vector<Bytes> join(std::initializer_list<std::vector<Bytes>> parts)
{
    std::vector<Bytes> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// 10:00:00:00 at 25 fps, pieces 0..7.
const std::vector<Bytes> tenHours = quarterFrames({0x00, 0x10, 0x20, 0x30, 0x40, 0x50, 0x6A, 0x72});
// The hours byte 2A is 20, the rate bits, plus 0A for 10 hours; then come 5 minutes, 6 seconds and
// 7 frames. Like tenHours it must stand above the cases table, which copies it while it is being
// initialised.
const Bytes fullFrame{0xF0, 0x7F, 0x7F, 0x01, 0x01, 0x2A, 0x05, 0x06, 0x07, 0xF7};

struct Case
{
    const char* what;
    std::vector<Bytes> messages;
    const char* expected;
};

// A cycle of eight pieces spans two frames, so a code is two frames old at the next piece 0 and
// three at piece 4, half a cycle later. In the backward case the pieces run from 7 to 0: piece 4
// (45) gives the last code less one frame, and piece 0 (06) the newly assembled 10:05:06:06. A
// skipped piece also silences the +3 event of the cycle that follows it.
const Case cases[] = {
    {"a forward cycle emits at the next piece 0, and half a cycle on",
     join({tenHours, quarterFrames({0x00, 0x10, 0x20, 0x30, 0x40})}),
     "10:00:00:00 +2 r20 | 10:00:00:00 +3 r20"},
    {"one cycle alone emits nothing, not even half a cycle on before any code is known", tenHours, ""},
    {"a sequence started mid-cycle waits for a whole cycle",
     join({quarterFrames({0x30, 0x40, 0x50, 0x6A, 0x72}), tenHours, quarterFrames({0x00})}),
     "10:00:00:00 +2 r20"},
    {"a skipped piece clears the pieces; the next whole cycle emits again",
     join({tenHours, quarterFrames({0x00, 0x10, 0x20, 0x30, 0x50, 0x6A, 0x72}), tenHours,
           quarterFrames({0x01})}),
     "10:00:00:00 +2 r20 | 10:00:00:00 +2 r20"},
    {"backwards: the last code one frame back at piece 4, the assembled code at piece 0",
     join({{fullFrame}, quarterFrames({0x72, 0x6A, 0x50, 0x45, 0x30, 0x26, 0x10, 0x06})}),
     "10:05:06:07 +0 r20 jump | 10:05:06:07 -1 r20 reverse | 10:05:06:06 +0 r20 reverse"},
    {"a full-frame message locates", {fullFrame}, "10:05:06:07 +0 r20 jump"},
    {"a full frame with id 00 too",
     {{0xF0, 0x7F, 0x00, 0x01, 0x01, 0x2A, 0x05, 0x06, 0x07, 0xF7}},
     "10:05:06:07 +0 r20 jump"},
    {"not with id 01", {{0xF0, 0x7F, 0x01, 0x01, 0x01, 0x2A, 0x05, 0x06, 0x07, 0xF7}}, ""},
    {"not 11 bytes long", {{0xF0, 0x7F, 0x7F, 0x01, 0x01, 0x2A, 0x05, 0x06, 0x07, 0x00, 0xF7}}, ""},
    {"not shorter than 10 bytes", {{0xF0, 0x7F, 0x7F, 0x01, 0x01, 0x2A, 0x05, 0xF7}}, ""},
    {"not another sub-id", {{0xF0, 0x7F, 0x7F, 0x02, 0x01, 0x2A, 0x05, 0x06, 0x07, 0xF7}}, ""},
    {"not a non-real-time message", {{0xF0, 0x7E, 0x7F, 0x01, 0x01, 0x2A, 0x05, 0x06, 0x07, 0xF7}}, ""},
    {"the full frame's rate code reaches the code",
     {{0xF0, 0x7F, 0x7F, 0x01, 0x01, 0x77, 0x3B, 0x3B, 0x1D, 0xF7}},
     "23:59:59:29 +0 r60 jump"},
    {"quarter frames go on from a full frame",
     join({{fullFrame}, quarterFrames({0x08, 0x10, 0x26, 0x30, 0x45, 0x50, 0x6A, 0x72, 0x0A})}),
     "10:05:06:07 +0 r20 jump | 10:05:06:07 +3 r20 | 10:05:06:08 +2 r20"},
    {"a data byte with bit 7 set breaks the sequence",
     join({quarterFrames({0x00, 0x10, 0x20, 0x30, 0x40, 0x50, 0x6A, 0x72}), quarterFrames({0x80}), tenHours,
           quarterFrames({0x00})}),
     "10:00:00:00 +2 r20"},
    {"the rate code comes from piece 7",
     join({quarterFrames({0x00, 0x10, 0x20, 0x30, 0x40, 0x50, 0x61, 0x76}), quarterFrames({0x00})}),
     "01:00:00:00 +2 r60"},
};

class MtcReaderCases : public testing::TestWithParam<Case>
{
};

TEST_P(MtcReaderCases, EmitsTheCodes)
{
    MtcReader reader;
    EXPECT_EQ(feed(reader, GetParam().messages), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Sequences, MtcReaderCases, testing::ValuesIn(cases));

// The eight bytes 01 to 08 give one hex digit each, the first being the highest, hence 12345678;
// the 07 after them yields bgf 3. The time stays that of the full frame, and the event is no jump.
// The second message lacks that last byte, 14 bytes instead of 15, and is refused.
TEST(MtcReader, UserBitsKeepTheTimeOfTheLastCode)
{
    MtcReader reader;
    feed(reader, {fullFrame});
    MtcReader::Event event;
    const Bytes userBits{0xF0, 0x7F, 0x7F, 0x01, 0x02, 0x01, 0x02, 0x03,
                         0x04, 0x05, 0x06, 0x07, 0x08, 0x07, 0xF7};
    ASSERT_TRUE(reader.sysEx(userBits.data(), userBits.size(), event));
    EXPECT_EQ(event.code.userBits, 0x12345678u);
    EXPECT_EQ(event.code.bgf, 3);
    EXPECT_EQ(describe(event), "10:05:06:07 +0 r20");
    const Bytes wrongLength{0xF0, 0x7F, 0x7F, 0x01, 0x02, 0x01, 0x02,
                            0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0xF7};
    EXPECT_FALSE(reader.sysEx(wrongLength.data(), wrongLength.size(), event));
}

// Without a known time there is no event to emit, yet the bits are stored and can be read from
// code().
TEST(MtcReader, UserBitsBeforeAnyCodeTellNothing)
{
    MtcReader reader;
    MtcReader::Event event;
    const Bytes userBits{0xF0, 0x7F, 0x7F, 0x01, 0x02, 0x01, 0x02, 0x03,
                         0x04, 0x05, 0x06, 0x07, 0x08, 0x07, 0xF7};
    EXPECT_FALSE(reader.sysEx(userBits.data(), userBits.size(), event));
    EXPECT_EQ(reader.code().userBits, 0x12345678u);
}

// The length of 10 is that of a full frame, so it is the null pointer that has to be noticed
// before a byte is read.
TEST(MtcReader, NoBytesAreIgnored)
{
    MtcReader reader;
    MtcReader::Event event;
    EXPECT_FALSE(reader.sysEx(nullptr, 10, event));
}

struct PieceCase
{
    const char* code; // HH:MM:SS:FF
    int mode;
    Bytes pieces; // data bytes of pieces 0..7
};

// Piece 7 joins the top bit of the hours with the rate code shifted up by one. For 23 hours, 17 in
// hex, at rate bits 60 the rate code is 3, so piece 6 is 67 and piece 7 has the value 3 * 2 + 1,
// giving 77.
const PieceCase pieceCases[] = {
    {"10:00:00:00", TimeCodeRate::Fps25, {0x00, 0x10, 0x20, 0x30, 0x40, 0x50, 0x6A, 0x72}},
    {"10:00:00:00", TimeCodeRate::Fps29_97DropFrame, {0x00, 0x10, 0x20, 0x30, 0x40, 0x50, 0x6A, 0x74}},
    {"23:59:59:29", TimeCodeRate::Fps30, {0x0D, 0x11, 0x2B, 0x33, 0x4B, 0x53, 0x67, 0x77}},
    {"01:02:03:04", TimeCodeRate::Fps24, {0x04, 0x10, 0x23, 0x30, 0x42, 0x50, 0x61, 0x70}},
};

class MtcQuarterFrames : public testing::TestWithParam<PieceCase>
{
};

TEST_P(MtcQuarterFrames, CarryEachPieceWithTheRateInTheHours)
{
    const PieceCase& c = GetParam();
    TimeCodeRate rate;
    rate.setMode(c.mode);
    SmpteTimeCode code = parseTimeCode(c.code);
    code.rateBits = 0x00; // the code's own rate field is not what is sent
    for (int piece = 0; piece < 8; ++piece) {
        const auto message = MtcWriter::quarterFrame(code, rate.rateBits(), piece);
        EXPECT_EQ(message[0], 0xF1);
        EXPECT_EQ(message[1], c.pieces[size_t(piece)]) << c.code << " piece " << piece;
    }
}

TEST_P(MtcQuarterFrames, ReadBackAsTheSameCode)
{
    const PieceCase& c = GetParam();
    TimeCodeRate rate;
    rate.setMode(c.mode);
    const SmpteTimeCode code = parseTimeCode(c.code);
    MtcReader reader;
    std::vector<Bytes> messages;
    // Two cycles are needed because the first is told during the second, at its pieces 0 and 4.
    // The second is complete as well but has no piece 0 after it, so two events come out, not
    // four.
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (int piece = 0; piece < 8; ++piece) {
            const auto m = MtcWriter::quarterFrame(code, rate.rateBits(), piece);
            messages.push_back({m[0], m[1]});
        }
    }
    char expected[64];
    std::snprintf(expected, sizeof expected, "%s +2 r%02X | %s +3 r%02X", c.code, unsigned(rate.rateBits()),
                  c.code, unsigned(rate.rateBits()));
    EXPECT_EQ(feed(reader, messages), expected);
}

INSTANTIATE_TEST_SUITE_P(Codes, MtcQuarterFrames, testing::ValuesIn(pieceCases));

} // namespace

/*
 * Checks the messages that a writer makes from a transport's time code: single full frames, whole
 * cycles of quarter frames, and a locate in mid-cycle. next() is called once per piece and keeps
 * the cycle itself: at piece 0 it settles the code of the cycle and tells whether a full frame
 * goes first. The writer counts on by two frames a cycle and returns to the transport's code when
 * the two are too far apart. Some tests pass the bytes to a reader, so both sides have to agree.
 */
#include "engine/io/mtc/codec/mtcreader.h"
#include "engine/io/mtc/codec/mtcwriter.h"
#include "engine/io/smptetimecode.h"
#include "engine/io/timecoderate.h"

#include "tests/support/timecodetext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using KX::MtcReader;
using KX::MtcWriter;
using KX::SmpteTimeCode;
using KX::TimeCodeRate;
using Bytes = std::vector<uint8_t>;
using KXTest::parseTimeCode;

namespace {

struct FullFrameCase
{
    const char* code;
    int mode;
    uint8_t deviceId;
    Bytes expected;
};

// The rate bits are added to the hours: 10 hours is 0A, which makes 2A with 20 and 4A with 40. The
// device id is the third byte. It is 7F or 00 here because the test reads each message back, and
// the reader ignores a full frame with an id such as 01.
const FullFrameCase fullFrameCases[] = {
    {"10:05:06:07", TimeCodeRate::Fps25, 0x7F, {0xF0, 0x7F, 0x7F, 0x01, 0x01, 0x2A, 0x05, 0x06, 0x07, 0xF7}},
    {"10:05:06:07", TimeCodeRate::Fps29_97DropFrame, 0x7F,
     {0xF0, 0x7F, 0x7F, 0x01, 0x01, 0x4A, 0x05, 0x06, 0x07, 0xF7}},
    {"23:59:59:29", TimeCodeRate::Fps30, 0x00, {0xF0, 0x7F, 0x00, 0x01, 0x01, 0x77, 0x3B, 0x3B, 0x1D, 0xF7}},
    {"00:00:00:00", TimeCodeRate::Fps24, 0x7F, {0xF0, 0x7F, 0x7F, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0xF7}},
};

class MtcFullFrames : public testing::TestWithParam<FullFrameCase>
{
};

TEST_P(MtcFullFrames, CarryTheCodeWithTheRateInTheHoursAndReadBack)
{
    const FullFrameCase& c = GetParam();
    TimeCodeRate rate;
    rate.setMode(c.mode);
    SmpteTimeCode code = parseTimeCode(c.code);
    code.rateBits = 0x00; // the code's own rate field is not what is sent
    const MtcWriter::FullFrame bytes = MtcWriter::fullFrame(code, rate.rateBits(), c.deviceId);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), c.expected) << c.code;
    MtcReader reader;
    MtcReader::Event event;
    ASSERT_TRUE(reader.sysEx(bytes.data(), bytes.size(), event)) << c.code;
    EXPECT_EQ(event.code.toString(), c.code);
    EXPECT_EQ(event.code.rateBits, rate.rateBits());
    EXPECT_TRUE(event.jump);
}

INSTANTIATE_TEST_SUITE_P(Codes, MtcFullFrames, testing::ValuesIn(fullFrameCases));

// One cycle of the writer: the transport's code at its piece 0 and what goes out over it, the
// codes of cycles in order ("full " in front where a full frame went first).
std::string runCycles(MtcWriter& writer, const std::vector<const char*>& transportCodes, const TimeCodeRate& rate)
{
    std::string out;
    for (const char* now : transportCodes) {
        for (int piece = 0; piece < 8; ++piece) {
            const MtcWriter::Step step = writer.next(parseTimeCode(now), rate);
            // The writer has to be at piece 0 when this function starts. The piece number is in
            // the high four bits of the data byte, so a skipped or repeated piece shows here.
            EXPECT_EQ(step.quarter[1] >> 4, piece);
            EXPECT_EQ(step.sendFullFrame && piece != 0, false);
            if (piece == 0) {
                out += out.empty() ? "" : " ";
                out += (step.sendFullFrame ? "full " : "") + writer.cycleCode().toString();
            }
        }
    }
    return out;
}

struct CycleCase
{
    const char* what;
    int mode;
    std::vector<const char*> transport; // at each cycle's piece 0
    const char* expected;
};

// The count is compared with the transport at each piece 0. In the jitter case it runs 02, 04, 06,
// 08 against 01, 05, 05, 09, one frame off each time, and stays. In the drift case 02 meets 04 and
// later 08 meets 06; a distance of two brings a full frame with the transport's code.
const CycleCase cycleCases[] = {
    {"the first cycle starts behind a full frame, the next go on by two frames", TimeCodeRate::Fps25,
     {"10:00:00:00", "10:00:00:02", "10:00:00:04"}, "full 10:00:00:00 10:00:00:02 10:00:00:04"},
    {"a transport a frame behind or ahead is jitter: the count goes on", TimeCodeRate::Fps30,
     {"10:00:00:00", "10:00:00:01", "10:00:00:05", "10:00:00:05", "10:00:00:09"},
     "full 10:00:00:00 10:00:00:02 10:00:00:04 10:00:00:06 10:00:00:08"},
    {"two frames away is drift: a full frame puts the count right", TimeCodeRate::Fps25,
     {"10:00:00:00", "10:00:00:04", "10:00:00:06", "10:00:00:06"},
     "full 10:00:00:00 full 10:00:00:04 10:00:00:06 full 10:00:00:06"},
    {"drop-frame numbering skips at the minute", TimeCodeRate::Fps29_97DropFrame,
     {"10:00:59:28", "10:01:00:02", "10:01:00:04"}, "full 10:00:59:28 10:01:00:02 10:01:00:04"},
    {"the day wraps", TimeCodeRate::Fps25, {"23:59:59:23", "00:00:00:00"}, "full 23:59:59:23 00:00:00:00"},
};

class MtcWriterCycles : public testing::TestWithParam<CycleCase>
{
};

TEST_P(MtcWriterCycles, CarryConsecutiveCodes)
{
    const CycleCase& c = GetParam();
    TimeCodeRate rate;
    rate.setMode(c.mode);
    MtcWriter writer;
    EXPECT_EQ(runCycles(writer, c.transport, rate), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Transports, MtcWriterCycles, testing::ValuesIn(cycleCases));

TEST(MtcWriter, ALocateSendsItsFullFrameAndRestartsTheCycleAtTheNextPiece)
{
    TimeCodeRate rate;
    MtcWriter writer;
    runCycles(writer, {"10:00:00:00"}, rate);
    // Leaves the cycle at piece 3, so that a nextPiece() of 0 afterwards has to be the work of
    // locate().
    for (int piece = 0; piece < 3; ++piece)
        writer.next(parseTimeCode("10:00:00:02"), rate);
    const MtcWriter::FullFrame full = writer.locate(parseTimeCode("10:05:06:07"), rate);
    EXPECT_EQ(Bytes(full.begin(), full.end()), (Bytes{0xF0, 0x7F, 0x7F, 0x01, 0x01, 0x2A, 0x05, 0x06, 0x07, 0xF7}));
    EXPECT_EQ(writer.nextPiece(), 0);
    // The cycle starts at the transport's code then, without a second full frame.
    EXPECT_EQ(runCycles(writer, {"10:05:06:08", "10:05:06:10"}, rate), "10:05:06:08 10:05:06:10");
}

TEST(MtcWriter, AReceiverReadsConsecutiveFramesFromItsCycles)
{
    TimeCodeRate rate;
    rate.setMode(TimeCodeRate::Fps30);
    MtcWriter writer;
    MtcReader reader;
    std::vector<std::string> reads;
    for (int cycle = 0; cycle < 40; ++cycle) {
        // The transport jitters a frame either way of the count.
        SmpteTimeCode now = parseTimeCode("10:00:59:20");
        // One frame either way is within what the count tolerates, so no full frame should follow
        // that of the first cycle.
        const int jitter[] = {0, 1, 0, -1};
        now.addFrames(2 * cycle + jitter[cycle % 4], rate);
        for (int piece = 0; piece < 8; ++piece) {
            const MtcWriter::Step step = writer.next(now, rate);
            MtcReader::Event event;
            if (step.sendFullFrame && reader.sysEx(step.full.data(), step.full.size(), event))
                reads.push_back("jump");
            if (reader.quarterFrame(step.quarter[1], event) && event.offset == 2)
                reads.push_back(event.code.toString());
        }
    }
    // One jump and 39 codes: a cycle is read at the piece 0 of the next, so the fortieth stays
    // unread. A further full frame would raise the number. The +3 events at piece 4 are kept out
    // by the offset test above.
    ASSERT_EQ(reads.size(), 40u);
    EXPECT_EQ(reads[0], "jump");
    // Starts at 2 because reads[1] is the first code and has none before it to count on from.
    for (size_t i = 2; i < reads.size(); ++i) {
        SmpteTimeCode expected = parseTimeCode(reads[i - 1]);
        expected.addFrames(2, rate);
        EXPECT_EQ(reads[i], expected.toString());
    }
}

} // namespace

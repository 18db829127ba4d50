/*
 * Checks the text form and eight-byte storage of microsecond times, then the conversions between a
 * frame count within one day, an hours:minutes:seconds:frames code and a show time. A TimeCodeRate
 * supplies the frame rate, the drop-frame numbering and the offset, and the code is converted
 * through it. Show time plus offset gives a frame number, fromFrames turns that into a code, and
 * toFrames with timeCodeToTime leads back. Tables pin single values at the edges, while the
 * exhaustive and random loops check that the two directions agree.
 */
#include "engine/io/smptetimecode.h"
#include "engine/io/tctime.h"
#include "engine/io/timecoderate.h"

#include "tests/support/memorycontainer.h"

#include <QVariant>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>

using KX::SmpteTimeCode;
using KX::TCTime;
using KX::TimeCodeRate;

namespace {

// Sets the mode only, so the offset stays at its initial ten hours. Tests that expect show time 0
// to read about 10:00:00:00 depend on that.
TimeCodeRate rateOf(int mode)
{
    TimeCodeRate r;
    r.setMode(mode);
    return r;
}

// Leaves the flags, user bits and rate bits at their defaults, so a test comparing with a
// converted code must fill in rateBits first.
SmpteTimeCode code(int h, int m, int s, int f)
{
    SmpteTimeCode c;
    c.hours = static_cast<uint8_t>(h);
    c.minutes = static_cast<uint8_t>(m);
    c.seconds = static_cast<uint8_t>(s);
    c.frames = static_cast<uint8_t>(f);
    return c;
}

}  // namespace

TEST(TCTime, TextForms)
{
    // The text starts with a sign or a space, pads hours to two places and is cut at 13
    // characters, so long hours push out the smaller units. INT64_MIN has no positive counterpart
    // in int64_t, so its row also covers a magnitude that plain negation cannot produce.
    struct Case { int64_t us; const char* text; } cases[] = {
        {0, "  0:00:00.000"},
        {-1500000, "- 0:00:01.500"},
        {3723004000, "  1:02:03.004"},
        {-999, "- 0:00:00.000"},     // truncated toward zero, the sign kept
        {999999, "  0:00:00.999"},
        {86400000000, " 24:00:00.000"},  // hours are not wrapped
        {360000000000, " 100:00:00.00"}, // cut to 13 characters
        {INT64_MAX, " 2562047788:0"},
        {INT64_MIN, "-2562047788:0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TCTime::toString(c.us), c.text) << c.us;
        EXPECT_LE(TCTime::toString(c.us).size(), 13u);
    }
    EXPECT_EQ(TCTime(3723004000).toString(), "  1:02:03.004");
}

TEST(TCTime, NowIsWallClockMicroseconds)
{
    const int64_t a = TCTime::now();
    const int64_t b = TCTime::now();
    // Equal readings pass, since both calls can fall within the same microsecond.
    EXPECT_LE(a, b);
    EXPECT_GT(a, int64_t(1600000000) * 1000000);  // after 2020
}

TEST(TCTime, StoredAsLittleEndianInt64)
{
    // The third value has eight different bytes, so a wrong byte order shows up: the first stored
    // byte must be 08 and the last 01. INT64_MIN sets only the top bit, which must land in the
    // last byte as 0x80.
    const int64_t values[] = {0, -1, 0x0102030405060708, INT64_MIN};
    for (int64_t v : values) {
        const std::string bytes = KXTest::writeBody([&](KX::BlockFile& f) { TCTime(v).writeData(f); });
        const std::string data = KXTest::bodyBytes(bytes);
        // Stops here on a wrong length, because the loop below indexes eight bytes.
        ASSERT_EQ(data.size(), 8u);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(static_cast<uint8_t>(data[i]), static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
        auto f = KXTest::openBody(bytes);
        ASSERT_TRUE(f);
        // Starts from a number that is not in the table, so a read that stores nothing cannot
        // pass.
        int64_t back = 7;
        TCTime::readData(*f, back);
        EXPECT_EQ(back, v);
    }
    // Reading from a file that was never opened must leave the caller's variable as it was.
    KX::BlockFile closed;
    int64_t untouched = 42;
    TCTime::readData(closed, untouched);
    EXPECT_EQ(untouched, 42);
}

TEST(SmpteTimeCode, TextFormsAndDefaults)
{
    SmpteTimeCode c;
    EXPECT_EQ(c.toString(), "00:00:00:00");
    EXPECT_EQ(c.userBits, 0u);
    EXPECT_FALSE(c.valid);
    SmpteTimeCode d = code(10, 0, 0, 0);
    d.dropframe = true;
    // The separator before the frames follows the dropframe flag of the code itself; no rate is
    // involved in the text.
    EXPECT_EQ(d.toString(), "10:00:00;00");
    EXPECT_EQ(code(23, 59, 59, 29).toString(), "23:59:59:29");
    // Fields are printed without a range check, and values over 99 widen the text beyond its usual
    // 11 characters.
    EXPECT_EQ(code(255, 255, 255, 255).toString(), "255:255:255:255");
}

TEST(SmpteTimeCode, AccessorsAndMetaType)
{
    SmpteTimeCode c;
    c.setUserBits(0x12345678);
    EXPECT_EQ(c.getUserBits(), 0x12345678u);
    // Starts with the two lower bits set to show that switching bit 2 (mask 0x04) leaves its
    // neighbours alone: 0x03 becomes 0x07 and then 0x03 again.
    c.bgf = 0x03;
    EXPECT_FALSE(c.bgfBit2());
    c.setBgfBit2(true);
    EXPECT_EQ(c.bgf, 0x07);
    c.setBgfBit2(false);
    EXPECT_EQ(c.bgf, 0x03);
    const int id = SmpteTimeCode::registerMetaType();
    EXPECT_EQ(id, QMetaType::type("SmpteTimeCode"));
    // Registering again must be harmless and return the same id.
    EXPECT_EQ(SmpteTimeCode::registerMetaType(), id);
    const QMetaType::TypeFlags flags = QMetaType::typeFlags(id);
    // These flags make Qt run the constructor and destructor for stored values instead of treating
    // them as raw memory.
    EXPECT_TRUE(flags & QMetaType::NeedsConstruction);
    EXPECT_TRUE(flags & QMetaType::NeedsDestruction);
    QVariant v = QVariant::fromValue(code(1, 2, 3, 4));
    EXPECT_EQ(v.value<SmpteTimeCode>(), code(1, 2, 3, 4));
}

TEST(TimeCodeRate, ModeTable)
{
    // Numbers outside the table are kept by mode() but take the 25 fps parameters, and their text
    // is an empty string, not a null pointer. Modes 4 and 6 share the bits 0x60, so the rate bits
    // alone cannot tell 29.97 from 30 fps.
    struct Case { int mode; const char* text; int nominal; double fps; bool drop; int bits; } cases[] = {
        {0, "Automatic", 25, 25.0, false, 0x20},
        {1, "23.98fps *", 24, 24000.0 / 1001.0, false, 0x00},
        {2, "24fps", 24, 24.0, false, 0x00},
        {3, "25fps", 25, 25.0, false, 0x20},
        {4, "29.97fps *", 30, 30000.0 / 1001.0, false, 0x60},
        {5, "29.97fps drop-frame", 30, 30000.0 / 1001.0, true, 0x40},
        {6, "30fps", 30, 30.0, false, 0x60},
        {7, "30fps drop-frame *", 25, 25.0, false, 0x20},
        {-1, "", 25, 25.0, false, 0x20},
        {99, "", 25, 25.0, false, 0x20},
    };
    for (const Case& c : cases) {
        TimeCodeRate r = rateOf(5);  // from a different mode, so every parameter must be set
        r.setMode(c.mode);
        EXPECT_EQ(r.mode(), c.mode);
        EXPECT_STREQ(TimeCodeRate::modeText(c.mode), c.text);
        EXPECT_EQ(r.nominalFps(), c.nominal) << c.mode;
        EXPECT_DOUBLE_EQ(r.fps(), c.fps) << c.mode;
        EXPECT_EQ(r.isDropFrame(), c.drop) << c.mode;
        EXPECT_EQ(r.rateBits(), c.bits) << c.mode;
    }
    TimeCodeRate initial;
    EXPECT_EQ(initial.mode(), 3);
    EXPECT_EQ(initial.offset(), 36000000000);
    EXPECT_EQ(initial.fps(), 25.0);
    EXPECT_EQ(initial.nominalFps(), 25);
    EXPECT_FALSE(initial.isDropFrame());
}

TEST(TimeCodeRate, DropFrameNumbering)
{
    const TimeCodeRate df = rateOf(5);
    // Minute 0 of each ten has 1800 frames and the other nine have 1798, because two numbers are
    // skipped, not two pictures. That gives 1800 + 9 * 1798 = 17982 frames per ten minutes and 144
    // * 17982 = 2589408 per day.
    struct Case { uint32_t frames; SmpteTimeCode code; } cases[] = {
        {0, code(0, 0, 0, 0)},
        {1, code(0, 0, 0, 1)},
        {1799, code(0, 0, 59, 29)},
        {1800, code(0, 1, 0, 2)},  // 00 and 01 of minute 1 are skipped
        {1801, code(0, 1, 0, 3)},
        {3597, code(0, 1, 59, 29)},
        {3598, code(0, 2, 0, 2)},
        {17981, code(0, 9, 59, 29)},
        {17982, code(0, 10, 0, 0)},  // every tenth minute keeps its frames
        {17983, code(0, 10, 0, 1)},
        {19782, code(0, 11, 0, 2)},
        {1078920, code(10, 0, 0, 0)},
        {2589407, code(23, 59, 59, 29)},
        {2589408, code(0, 0, 0, 0)},  // one day wraps
    };
    for (const Case& c : cases) {
        SmpteTimeCode got;
        got.fromFrames(c.frames, df);
        SmpteTimeCode expect = c.code;
        expect.rateBits = 0x40;
        EXPECT_EQ(got, expect) << c.frames << " gave " << got.toString();
        // fromFrames does not set the flag even at a drop-frame rate, so the text keeps its colon;
        // the rate shows only in rateBits.
        EXPECT_FALSE(got.dropframe);
        EXPECT_EQ(got.toString().find(';'), std::string::npos);
        // The wrapped last row is left out, since its code counts back to 0 and not to 2589408.
        if (c.frames < 2589408) {
            EXPECT_EQ(got.toFrames(df), c.frames);
        }
    }
}

TEST(TimeCodeRate, EveryDropFrameCodeRoundTrips)
{
    const TimeCodeRate df = rateOf(5);
    // Counts the valid codes in ascending order, so it is also the frame number each code must
    // have. A skipped code must not advance it.
    uint32_t n = 0;
    for (int h = 0; h < 24; ++h)
        for (int m = 0; m < 60; ++m)
            for (int s = 0; s < 60; ++s)
                for (int f = 0; f < 30; ++f) {
                    if (s == 0 && f < 2 && m % 10 != 0)
                        continue;  // not a drop-frame code
                    SmpteTimeCode c = code(h, m, s, f);
                    // ASSERT ends the test at the first mismatch; one slip in the numbering would
                    // otherwise report nearly every later code.
                    ASSERT_EQ(c.toFrames(df), n) << c.toString();
                    SmpteTimeCode back;
                    back.fromFrames(n, df);
                    c.rateBits = 0x40;
                    ASSERT_TRUE(back == c) << back.toString() << " for " << c.toString();
                    ++n;
                }
    EXPECT_EQ(n, df.framesPerDay());
}

TEST(TimeCodeRate, FromFramesClearsEveryField)
{
    SmpteTimeCode c;
    // Every flag starts set, so any that fromFrames leaves untouched differs from the fresh code
    // below. Frame 25 at 25 fps is exactly one second.
    c.dropframe = c.colorFraming = c.reverse = c.valid = c.parity = true;
    c.userBits = 0xFFFFFFFF;
    c.bgf = 3;
    c.fromFrames(25, rateOf(3));
    SmpteTimeCode expect = code(0, 0, 1, 0);
    expect.rateBits = 0x20;
    EXPECT_EQ(c, expect);
}

TEST(TimeCodeRate, ShowTimeToCodeAtDefaultOffset)
{
    // The frame is the time since code zero, rounded down, and wraps at a day in both directions.
    // One microsecond before zero is therefore the last frame, 23:59:59:24. In mode 1 a frame
    // lasts 41708.33 microseconds, so 41708 is still frame 0 and 41709 is frame 1.
    struct Case { int mode; int64_t t; const char* text; } cases[] = {
        {3, 0, "10:00:00:00"},
        {3, 39999, "10:00:00:00"},
        {3, 40000, "10:00:00:01"},
        {3, -36000000000, "00:00:00:00"},
        {3, -36000000001, "23:59:59:24"},
        {3, 50400000000, "00:00:00:00"},  // 24 hours of timecode wrap
        {3, 50400040000, "00:00:00:01"},
        {5, 0, "10:00:00:01"},            // drop-frame runs behind real time
        {6, 0, "10:00:00:00"},
        {2, 41667, "10:00:00:01"},
        {1, -36000000000, "00:00:00:00"},
        {1, -36000000000 + 41708, "00:00:00:00"},
        {1, -36000000000 + 41709, "00:00:00:01"},
    };
    for (const Case& c : cases) {
        const SmpteTimeCode got = rateOf(c.mode).timeToTimeCode(c.t);
        EXPECT_EQ(got.toString(), c.text) << "mode " << c.mode << " t " << c.t;
        EXPECT_EQ(got.rateBits, rateOf(c.mode).rateBits());
    }
    // Near INT64_MAX the sum of time and offset no longer fits in int64_t, yet the result must
    // still be a frame within the day.
    for (int mode = 0; mode < TimeCodeRate::modeCount; ++mode)
        for (int64_t t : {INT64_MIN, INT64_MIN + 1, INT64_MAX - 1})
            EXPECT_LT(rateOf(mode).timeToFrames(t), rateOf(mode).framesPerDay());
}

TEST(TimeCodeRate, CodeToShowTime)
{
    // Here the offset is subtracted and the frame start is rounded up to a whole microsecond.
    // Frame 1 at 30 fps starts at 33333.33; returning 33333 would convert back to frame 0, while
    // 33334 lies inside frame 1. Code 00:00:01:01 at 25 fps is 26 frames of 40000, or 1040000.
    struct Case { int mode; int64_t offset; SmpteTimeCode code; int64_t t; } cases[] = {
        {3, TimeCodeRate::defaultOffset, code(10, 0, 0, 0), 0},
        {3, TimeCodeRate::defaultOffset, code(0, 0, 0, 0), -36000000000},  // no wrap
        {3, 0, code(0, 0, 1, 1), 1040000},
        {5, TimeCodeRate::defaultOffset, code(10, 0, 0, 0), -36000},
        {6, 0, code(0, 0, 0, 1), 33334},  // rounded up into the frame
        {4, 0, code(0, 0, 0, 1), 33367},  // 33366.67
        {1, 0, code(0, 0, 0, 1), 41709},  // 41708.33
    };
    for (const Case& c : cases) {
        TimeCodeRate r = rateOf(c.mode);
        r.setOffset(c.offset);
        EXPECT_EQ(r.timeCodeToTime(c.code), c.t) << c.mode << " " << c.code.toString();
    }
}

TEST(TimeCodeRate, EveryRateRoundTripsTimeCodeTime)
{
    // The fixed seed repeats the same times on each run, so a failure can be reproduced.
    std::mt19937_64 rng(11);
    for (int mode = 0; mode < TimeCodeRate::modeCount; ++mode) {
        SCOPED_TRACE(mode);
        const TimeCodeRate r = rateOf(mode);
        const double frameUs = 1e6 / r.fps();
        // Covers one day from code zero, so no time wraps and start can be compared with t
        // directly.
        std::uniform_int_distribution<int64_t> within(-r.offset(), TimeCodeRate::microsecondsPerDay - r.offset() - 1);
        for (int i = 0; i < 20000; ++i) {
            // The first hundred steps are about half a 29.97 fps frame (16683.33), so every second
            // one falls just short of a frame boundary: 2 * 16683 = 33366 against 33366.67.
            const int64_t t = i < 100 ? -r.offset() + i * 16683 : within(rng);
            const SmpteTimeCode c = r.timeToTimeCode(t);
            const int64_t start = r.timeCodeToTime(c);
            ASSERT_LE(start, t);
            ASSERT_LT(static_cast<double>(t - start), frameUs);
            ASSERT_EQ(r.timeToTimeCode(start), c) << t;
            // One microsecond earlier is the previous frame (at midnight the fractional rates'
            // real day ends before the day of codes does).
            if (c.toFrames(r) > 0) {
                ASSERT_EQ(r.timeToTimeCode(start - 1).toFrames(r), c.toFrames(r) - 1) << t;
            }
        }
    }
}

TEST(TimeCodeRate, FrameFraction)
{
    const TimeCodeRate r25 = rateOf(3);
    // The fraction is the position within the current frame, so 10000 of 40000 microseconds gives
    // 0.25. The time before code zero wraps first and yields 39999 / 40000, not a negative value.
    struct Case { int64_t t; double fraction; } cases[] = {
        {0, 0.0}, {10000, 0.25}, {39999, 0.999975}, {40000, 0.0}, {-36000000001, 0.999975},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(r25.frameFraction(c.t), c.fraction, 1e-12) << c.t;
    const TimeCodeRate r30 = rateOf(6);
    EXPECT_NEAR(r30.frameFraction(16667), 0.50001, 1e-12);
    for (int64_t t : {int64_t(0), int64_t(123456789), INT64_MAX, INT64_MIN}) {
        const double f = rateOf(4).frameFraction(t);
        EXPECT_GE(f, 0.0);
        // Must stay below 1 even at the int64_t limits, where rounding in floating point could
        // otherwise reach the next frame.
        EXPECT_LT(f, 1.0);
    }
}

TEST(SmpteTimeCode, AddFrames)
{
    // The two directions differ at the ends of the day: going forward wraps past midnight, going
    // back stops at zero. INT32_MAX at 25 fps leaves 443647 frames after whole days of 2160000,
    // which is 17745 seconds and 22 frames, or 04:55:45:22.
    struct Case { int mode; SmpteTimeCode from; int32_t k; const char* text; } cases[] = {
        {3, code(0, 0, 0, 2), -5, "00:00:00:00"},  // never negative
        {3, code(0, 0, 0, 24), 1, "00:00:01:00"},
        {3, code(23, 59, 59, 24), 1, "00:00:00:00"},
        {5, code(0, 0, 59, 29), 1, "00:01:00:02"},
        {5, code(0, 1, 0, 2), -1, "00:00:59:29"},
        {6, code(1, 0, 0, 0), -30, "00:59:59:00"},
        {3, code(0, 0, 0, 0), INT32_MAX, "04:55:45:22"},
        {3, code(23, 0, 0, 0), INT32_MIN, "00:00:00:00"},
    };
    for (const Case& c : cases) {
        SmpteTimeCode t = c.from;
        // addFrames must keep the user bits and the valid flag, although fromFrames clears them,
        // and still update rateBits to the rate given.
        t.userBits = 0xABCD;
        t.valid = true;
        t.addFrames(c.k, rateOf(c.mode));
        EXPECT_EQ(t.toString(), c.text) << c.from.toString() << " + " << c.k;
        EXPECT_EQ(t.userBits, 0xABCDu);
        EXPECT_TRUE(t.valid);
        EXPECT_EQ(t.rateBits, rateOf(c.mode).rateBits());
    }
}

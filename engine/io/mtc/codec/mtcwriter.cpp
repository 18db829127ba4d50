/*
 * Encodes time codes as MIDI time code bytes and holds the state that decides which code each
 * cycle carries. next() settles one code at piece 0 and cuts all eight pieces from it through
 * quarterFrame(), so a cycle doesn't mix digits of different times. locate() rewinds to piece 0
 * and leaves a flag that next() consumes when the following cycle starts.
 */
#include "engine/io/mtc/codec/mtcwriter.h"

#include "engine/io/timecoderate.h"

namespace KX {

namespace {

// One cycle of eight quarter frames spans two frames.
constexpr int32_t FramesPerCycle = 2;
// How far (in frames) the transport may lie from the code the cycles count before a full frame
// puts them right: the ticks that pace the pieces jitter by a few milliseconds around the frame
// edges.
constexpr int64_t DriftAllowed = 1;

} // namespace

MtcWriter::QuarterFrame MtcWriter::quarterFrame(const SmpteTimeCode& code, uint8_t rateBits, int piece)
{
    const int p = piece & 7;
    // The rate bits sit above the five-bit hour, so piece 7 carries them beside the hour's top
    // bit: hour 17 (0x11) with rateBits 0x60 makes 0x71, sent as F1 61 and F1 77.
    const uint8_t hours = static_cast<uint8_t>(code.hours | rateBits);
    uint8_t field = 0;
    switch (p / 2) {
    case 0:
        field = code.frames;
        break;
    case 1:
        field = code.seconds;
        break;
    case 2:
        field = code.minutes;
        break;
    default:
        field = hours;
        break;
    }
    const uint8_t nibble =
        (p & 1) ? static_cast<uint8_t>((field >> 4) & 0x0F) : static_cast<uint8_t>(field & 0x0F);
    return {0xF1, static_cast<uint8_t>((p << 4) | nibble)};
}

MtcWriter::FullFrame MtcWriter::fullFrame(const SmpteTimeCode& code, uint8_t rateBits, uint8_t deviceId)
{
    return {0xF0,
            0x7F,
            static_cast<uint8_t>(deviceId & 0x7F),
            0x01,
            0x01,
            static_cast<uint8_t>((code.hours & 0x1F) | (rateBits & 0x60)),
            static_cast<uint8_t>(code.minutes & 0x7F),
            static_cast<uint8_t>(code.seconds & 0x7F),
            static_cast<uint8_t>(code.frames & 0x7F),
            0xF7};
}

MtcWriter::Step MtcWriter::next(const SmpteTimeCode& now, const TimeCodeRate& rate, uint8_t deviceId)
{
    Step step;
    if (m_piece == 0) {
        // After a locate the full frame has already gone out, so only the very first cycle asks
        // for one here.
        if (!m_started || m_located) {
            step.sendFullFrame = !m_started;
            m_cycleCode = now;
        } else {
            SmpteTimeCode following = m_cycleCode;
            following.addFrames(FramesPerCycle, rate);
            const int64_t away = static_cast<int64_t>(now.toFrames(rate)) - following.toFrames(rate);
            // With the last cycle at frame 100, 102 is due: now at 101 to 103 keeps 102, while 104
            // restarts the cycle at 104.
            if (away < -DriftAllowed || away > DriftAllowed) {
                step.sendFullFrame = true;
                m_cycleCode = now;
            } else {
                m_cycleCode = following;
            }
        }
        m_started = true;
        m_located = false;
        if (step.sendFullFrame)
            step.full = fullFrame(m_cycleCode, rate.rateBits(), deviceId);
    }
    step.quarter = quarterFrame(m_cycleCode, rate.rateBits(), m_piece);
    m_piece = (m_piece + 1) & 7;
    return step;
}

MtcWriter::FullFrame MtcWriter::locate(const SmpteTimeCode& code, const TimeCodeRate& rate, uint8_t deviceId)
{
    // Abandons a half-sent cycle. m_cycleCode may stay stale, because m_located makes next()
    // overwrite it before use.
    m_piece = 0;
    m_started = true;
    m_located = true;
    return fullFrame(code, rate.rateBits(), deviceId);
}

} // namespace KX

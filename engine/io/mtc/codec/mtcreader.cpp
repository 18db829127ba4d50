/*
 * Rebuilds time codes from MIDI messages. quarterFrame stores nibbles in m_assembling, while
 * m_pieceMask records the pieces seen in unbroken order and m_lastPiece shows the direction; a
 * full mask at piece 0 copies the result to m_code and emits it. sysEx writes m_code directly, and
 * a full frame also restarts the assembly.
 */
#include "engine/io/mtc/codec/mtcreader.h"

namespace KX {

namespace {

void setLow(uint8_t& field, uint8_t nibble)
{
    field = static_cast<uint8_t>((field & 0xF0) | nibble);
}

void setHigh(uint8_t& field, uint8_t nibble)
{
    field = static_cast<uint8_t>((field & 0x0F) | (nibble << 4));
}

} // namespace

void MtcReader::report(int8_t offset, bool jump, bool reverse, Event& event) const
{
    event.code = m_code;
    event.offset = offset;
    event.jump = jump;
    event.reverse = reverse;
}

bool MtcReader::quarterFrame(uint8_t data, Event& event)
{
    const uint8_t piece = data >> 4;
    const uint8_t nibble = data & 0x0F;
    bool emitted = false;

    // Adding 7 modulo 8 is one step back: after piece 0, both 1 and 7 continue the sequence. A
    // repeated or skipped piece clears the mask.
    if (piece != (m_lastPiece + 1) % 8 && piece != (m_lastPiece + 7) % 8)
        m_pieceMask = 0; // the sequence broke

    switch (piece) {
    case 0:
        if (m_pieceMask == 0xFF && m_lastPiece == 7) {
            // A forward cycle completed: it described the frame before last.
            m_code = m_assembling;
            m_hasCode = true;
            // Four quarter frames make a frame, so the eight pieces took two frames to arrive.
            report(2, false, false, event);
            emitted = true;
            m_pieceMask = 0;
        }
        // Stored after the forward check, because going forwards this nibble belongs to the next
        // code, and before the backward check, because going backwards it is the last one missing.
        setLow(m_assembling.frames, nibble);
        m_pieceMask |= 0x01;
        if (m_pieceMask == 0xFF && m_lastPiece == 1) {
            m_code = m_assembling;
            m_hasCode = true;
            report(0, false, true, event);
            emitted = true;
            m_pieceMask = 0;
        }
        break;
    case 1:
        setHigh(m_assembling.frames, nibble);
        m_pieceMask |= 0x02;
        break;
    case 2:
        setLow(m_assembling.seconds, nibble);
        m_pieceMask |= 0x04;
        break;
    case 3:
        setHigh(m_assembling.seconds, nibble);
        m_pieceMask |= 0x08;
        break;
    case 4:
        // Half a cycle on: the last code, moved on by the frame that has passed since.
        if (m_pieceMask == 0x0F && m_hasCode) {
            report(3, false, false, event);
            emitted = true;
        } else if (m_pieceMask == 0xE0 && m_hasCode) {
            report(-1, false, true, event);
            emitted = true;
        }
        setLow(m_assembling.minutes, nibble);
        m_pieceMask |= 0x10;
        break;
    case 5:
        setHigh(m_assembling.minutes, nibble);
        m_pieceMask |= 0x20;
        break;
    case 6:
        setLow(m_assembling.hours, nibble);
        m_pieceMask |= 0x40;
        break;
    case 7:
        // Bit 0 is bit 4 of the hours and bits 1-2 become rate bits 5-6: nibble 7 after a low
        // nibble of 7 gives hours 0x17 (23) and rateBits 0x60.
        m_assembling.hours = static_cast<uint8_t>((m_assembling.hours & 0x0F) | ((nibble & 0x01) << 4));
        m_assembling.rateBits = static_cast<uint8_t>((nibble & 0x06) << 4);
        m_pieceMask |= 0x80;
        break;
    default:
        break; // a data byte with bit 7 set: no piece
    }
    m_lastPiece = piece;
    return emitted;
}

bool MtcReader::sysEx(const uint8_t* bytes, size_t size, Event& event)
{
    if (!bytes || size < 10 || bytes[0] != 0xF0 || bytes[1] != 0x7F ||
        (bytes[2] != 0x7F && bytes[2] != 0x00) || bytes[3] != 0x01)
        return false;
    if (bytes[4] == 0x01 && size == 10) {
        // The hours byte holds both values: 0x61 is hour 1 with rateBits 0x60.
        m_code.hours = bytes[5] & 0x1F;
        m_code.rateBits = bytes[5] & 0x60;
        m_code.minutes = bytes[6];
        m_code.seconds = bytes[7];
        m_code.frames = bytes[8];
        // A locate voids the pieces collected so far; with 7 as the last piece, a following piece
        // 0 counts as the next in order.
        m_assembling = m_code;
        m_pieceMask = 0;
        m_lastPiece = 7;
        m_hasCode = true;
        report(0, true, false, event);
        return true;
    }
    if (bytes[4] == 0x02 && size == 15) {
        // The first nibble ends up highest: 1, 2, 3 up to 8 gives 0x12345678.
        uint32_t bits = 0;
        for (size_t i = 0; i < 8; ++i)
            bits = (bits << 4) | (bytes[5 + i] & 0x0F);
        m_code.userBits = bits;
        m_code.bgf = bytes[13] & 0x03;
        // The message carries no time: without a code read before it there is nothing to tell.
        if (!m_hasCode)
            return false;
        report(0, false, false, event);
        return true;
    }
    return false;
}

} // namespace KX

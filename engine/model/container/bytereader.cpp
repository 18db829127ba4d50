/*
 * Turns raw bytes into checked values: each read first compares its length with what is left, then
 * copies or decodes and moves the cursor. The fixed-width readers go through take() and write
 * their output argument only after it succeeds, so a short read changes neither the position nor
 * the value. Nothing here clears the failure flag, so a caller can make several reads and test
 * failed() once. The stream helper is separate and gathers a file in memory for such a cursor.
 */
#include "engine/model/container/bytereader.h"

#include <cstring>
#include <istream>

namespace KX {

bool ByteReader::seek(size_t pos)
{
    // A position equal to the size is accepted and leaves the cursor at the end.
    if (pos > m_size) {
        m_failed = true;
        return false;
    }
    m_pos = pos;
    return true;
}

bool ByteReader::skip(uint64_t n)
{
    if (n > left()) {
        m_failed = true;
        return false;
    }
    m_pos += static_cast<size_t>(n);
    return true;
}

const uint8_t* ByteReader::take(uint64_t n)
{
    // Only the length decides here, not an earlier failure: with 3 bytes left, a failed u32le()
    // can be followed by a u8() that succeeds. bytes() is stricter, since has() also refuses after
    // a failure.
    if (n > left()) {
        m_failed = true;
        return nullptr;
    }
    const uint8_t* p = m_data + m_pos;
    m_pos += static_cast<size_t>(n);
    return p;
}

bool ByteReader::bytes(uint64_t n, std::string& out)
{
    if (!has(n)) {
        m_failed = true;
        return false;
    }
    out.assign(reinterpret_cast<const char*>(m_data + m_pos), static_cast<size_t>(n));
    m_pos += static_cast<size_t>(n);
    return true;
}

bool ByteReader::u8(uint8_t& v)
{
    const uint8_t* p = take(1);
    if (!p)
        return false;
    v = p[0];
    return true;
}

bool ByteReader::u16le(uint16_t& v)
{
    const uint8_t* p = take(2);
    if (!p)
        return false;
    v = loadU16le(p);
    return true;
}

bool ByteReader::u32le(uint32_t& v)
{
    const uint8_t* p = take(4);
    if (!p)
        return false;
    v = loadU32le(p);
    return true;
}

bool ByteReader::u16be(uint16_t& v)
{
    const uint8_t* p = take(2);
    if (!p)
        return false;
    v = loadU16be(p);
    return true;
}

bool ByteReader::u32be(uint32_t& v)
{
    const uint8_t* p = take(4);
    if (!p)
        return false;
    v = loadU32be(p);
    return true;
}

bool ByteReader::f32le(float& v)
{
    uint32_t bits;
    if (!u32le(bits))
        return false;
    // Copying the bits avoids the aliasing and alignment trouble of a pointer cast.
    std::memcpy(&v, &bits, sizeof v);
    return true;
}

bool ByteReader::f64le(double& v)
{
    const uint8_t* p = take(8);
    if (!p)
        return false;
    const uint64_t bits =
        static_cast<uint64_t>(loadU32le(p)) | (static_cast<uint64_t>(loadU32le(p + 4)) << 32);
    std::memcpy(&v, &bits, sizeof v);
    return true;
}

bool readStreamBytes(std::istream& in, std::string& bytes, uint64_t maxBytes)
{
    bytes.clear();
    if (!in)
        return false;
    char chunk[65536];
    while (in) {
        in.read(chunk, sizeof chunk);
        // The last chunk is usually short and ends the stream, yet gcount() still reports its
        // bytes, so they are appended before the loop condition stops.
        const std::streamsize got = in.gcount();
        if (got <= 0)
            break;
        // Tested before appending, so the string never exceeds maxBytes; exactly maxBytes passes.
        // On refusal the earlier chunks stay in the string.
        if (bytes.size() + static_cast<uint64_t>(got) > maxBytes)
            return false;
        bytes.append(chunk, static_cast<size_t>(got));
    }
    return true;
}

} // namespace KX

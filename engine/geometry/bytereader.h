/*
 * Decodes little-endian and big-endian numbers, floats and byte runs from a memory buffer. The
 * reads pass through has() before touching the buffer and move the position forward only on
 * success; otherwise fail() sets a flag that nothing here clears. A caller can therefore chain
 * several reads and test failed() once at the end, as long as it uses none of the values before
 * that test.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace KX {

// Bounds-checked reads over a byte view. A read past the end fails, leaves the value untouched
// and puts the reader into its failed state, as a stream would; every later read fails too.
class ByteReader
{
public:
    // A start beyond the end is clamped to the size, so m_pos never exceeds m_size and remaining()
    // cannot wrap.
    ByteReader(const uint8_t* data, size_t size, size_t position = 0)
        : m_data(data), m_size(size), m_pos(position > size ? size : position), m_failed(position > size)
    {
    }

    bool failed() const { return m_failed; }
    size_t position() const { return m_pos; }
    uint64_t remaining() const { return m_failed ? 0 : m_size - m_pos; }
    // True when count items of itemSize bytes are still there (64-bit arithmetic).
    bool has(uint64_t count, uint64_t itemSize = 1) const
    {
        // Dividing avoids the overflow that count * itemSize could have: with 10 bytes left and
        // items of 4, 10 / 4 = 2, so a count of 2 passes and 3 fails.
        return !m_failed && (itemSize == 0 || count <= remaining() / itemSize);
    }

    bool skip(uint64_t n)
    {
        if (!has(n))
            return fail();
        m_pos += static_cast<size_t>(n);
        return true;
    }
    bool u8(uint8_t& v)
    {
        if (!has(1))
            return fail();
        v = m_data[m_pos++];
        return true;
    }
    bool u16le(uint16_t& v)
    {
        if (!has(2))
            return fail();
        v = static_cast<uint16_t>(m_data[m_pos] | (m_data[m_pos + 1] << 8));
        m_pos += 2;
        return true;
    }
    bool u16be(uint16_t& v)
    {
        if (!has(2))
            return fail();
        v = static_cast<uint16_t>((m_data[m_pos] << 8) | m_data[m_pos + 1]);
        m_pos += 2;
        return true;
    }
    bool u32le(uint32_t& v)
    {
        if (!has(4))
            return fail();
        // Each byte is widened before its shift, because a byte of 0x80 or more shifted by 24
        // would not fit a signed int.
        v = static_cast<uint32_t>(m_data[m_pos]) | static_cast<uint32_t>(m_data[m_pos + 1]) << 8 |
            static_cast<uint32_t>(m_data[m_pos + 2]) << 16 | static_cast<uint32_t>(m_data[m_pos + 3]) << 24;
        m_pos += 4;
        return true;
    }
    bool f32le(float& v)
    {
        uint32_t bits;
        if (!u32le(bits))
            return false;
        std::memcpy(&v, &bits, 4);
        return true;
    }
    bool f64le(double& v)
    {
        uint32_t lo, hi;
        // With 6 bytes left the low half succeeds and the high half fails; going back to the start
        // keeps a failed read from consuming anything.
        const size_t start = m_pos;
        if (!u32le(lo) || !u32le(hi)) {
            m_pos = start;
            return false;
        }
        const uint64_t bits = static_cast<uint64_t>(hi) << 32 | lo;
        std::memcpy(&v, &bits, 8);
        return true;
    }
    bool bytes(uint64_t n, std::string& out)
    {
        if (!has(n))
            return fail();
        out.assign(reinterpret_cast<const char*>(m_data + m_pos), static_cast<size_t>(n));
        m_pos += static_cast<size_t>(n);
        return true;
    }

private:
    bool fail()
    {
        m_failed = true;
        return false;
    }

    // Borrowed, not copied: the buffer must outlive the reader.
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos;
    bool m_failed;
};

}  // namespace KX

#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

namespace KX {

// A length-checked cursor over the bytes of a foreign file. Every read either takes the whole
// value or fails without moving; once a read failed, failed() stays set, like a stream's fail
// bit. Counts taken from the data are checked with fits() in 64-bit arithmetic before anything
// is allocated for them.
class ByteReader
{
  public:
    ByteReader(const uint8_t* data, size_t size, size_t position = 0)
        : m_data(data), m_size(size), m_pos(position > size ? size : position), m_failed(position > size)
    {
    }
    explicit ByteReader(const std::string& bytes)
        : m_data(reinterpret_cast<const uint8_t*>(bytes.data())), m_size(bytes.size())
    {
    }

    size_t size() const { return m_size; }
    size_t pos() const { return m_pos; }
    size_t left() const { return m_size - m_pos; }
    bool atEnd() const { return m_pos >= m_size; }
    bool failed() const { return m_failed; }
    const uint8_t* data() const { return m_data; }
    const uint8_t* here() const { return m_data + m_pos; }

    // Whether count records of recordSize bytes are still there.
    bool fits(uint64_t count, uint64_t recordSize) const
    {
        if (recordSize == 0)
            return true;
        return count <= left() / recordSize;
    }

    // What is left for reading; 0 once a read failed.
    size_t position() const { return m_pos; }
    uint64_t remaining() const { return m_failed ? 0 : m_size - m_pos; }
    // True when count items of itemSize bytes are still there and no read has failed.
    bool has(uint64_t count, uint64_t itemSize = 1) const { return !m_failed && fits(count, itemSize); }
    // Copies the next n bytes; false (and failed) when fewer are left.
    bool bytes(uint64_t n, std::string& out);

    // Moves to an absolute position; false (and failed) past the end.
    bool seek(size_t pos);
    // false (and failed) when fewer than n bytes are left; then the position stays.
    bool skip(uint64_t n);
    // The next n bytes, or null (and failed) when fewer are left.
    const uint8_t* take(uint64_t n);

    bool u8(uint8_t& v);
    bool u16le(uint16_t& v);
    bool u32le(uint32_t& v);
    bool u16be(uint16_t& v);
    bool u32be(uint32_t& v);
    bool f32le(float& v);
    bool f64le(double& v);

  private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
    bool m_failed = false;
};

// Little- and big-endian loads from a byte pointer the caller has checked.
inline uint16_t loadU16le(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
inline uint16_t loadU16be(const uint8_t* p)
{
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}
inline uint32_t loadU32le(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline uint32_t loadU32be(const uint8_t* p)
{
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}
inline int16_t loadI16le(const uint8_t* p)
{
    return static_cast<int16_t>(loadU16le(p));
}
inline int16_t loadI16be(const uint8_t* p)
{
    return static_cast<int16_t>(loadU16be(p));
}

// Reads what is left of a binary stream (a stream that failed to open gives nothing). Stops
// with false at maxBytes, so a device that never ends cannot exhaust memory.
bool readStreamBytes(std::istream& in, std::string& bytes, uint64_t maxBytes = uint64_t(1) << 31);

} // namespace KX

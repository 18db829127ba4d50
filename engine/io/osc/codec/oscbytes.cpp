/*
 * Reads strings and big-endian integers from a byte range, checking offsets against m_size before
 * touching data. The string methods answer m_size when no terminator is found, while the integer
 * reads return false and leave out unchanged.
 */
#include "engine/io/osc/codec/oscbytes.h"

#include <cstring>

namespace KX {
namespace OSC {

OscBytes OscBytes::mid(uint64_t offset, uint64_t length) const
{
    if (offset >= m_size)
        return OscBytes(m_data + m_size, 0);
    // Comparing length with what is left avoids offset + length, which could wrap around.
    const uint64_t left = m_size - offset;
    return OscBytes(m_data + offset, static_cast<size_t>(length < left ? length : left));
}

bool OscBytes::startsWith(const char* prefix, size_t length) const
{
    return m_size >= length && std::memcmp(m_data, prefix, length) == 0;
}

uint64_t OscBytes::stringEnd(uint64_t offset) const
{
    if (offset >= m_size)
        return m_size;
    const void* zero = std::memchr(m_data + offset, 0, m_size - offset);
    return zero ? static_cast<uint64_t>(static_cast<const char*>(zero) - m_data) : m_size;
}

uint64_t OscBytes::afterString(uint64_t offset) const
{
    const uint64_t zero = stringEnd(offset);
    if (zero >= m_size)
        return m_size;
    // Steps past the terminator to the next multiple of four, counted from the start of this
    // range: a zero at 3 gives 4, a zero at 4 gives 8.
    const uint64_t next = (zero + 4) & ~uint64_t(3);
    return next < m_size ? next : m_size;
}

bool OscBytes::readUInt32(uint64_t offset, uint32_t& out) const
{
    // The first test keeps the unsigned subtraction from wrapping.
    if (offset > m_size || m_size - offset < 4)
        return false;
    const auto* p = reinterpret_cast<const unsigned char*>(m_data + offset);
    out = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
    return true;
}

bool OscBytes::readUInt64(uint64_t offset, uint64_t& out) const
{
    uint32_t high = 0, low = 0;
    if (offset > m_size || m_size - offset < 8 || !readUInt32(offset, high) || !readUInt32(offset + 4, low))
        return false;
    out = (uint64_t(high) << 32) | low;
    return true;
}

} // namespace OSC
} // namespace KX

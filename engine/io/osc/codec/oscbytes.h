#pragma once

#include <cstddef>
#include <cstdint>

namespace KX {
namespace OSC {

// A length-checked view of received bytes. Offsets may lie past the end (a blob's padding can carry
// the read position there); every read checks against the size in 64-bit arithmetic and fails
// rather than reading outside the view.
class OscBytes
{
public:
    OscBytes() = default;
    OscBytes(const char* data, size_t size) : m_data(data), m_size(size) {}

    const char* data() const { return m_data; }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    // The byte at i; 0 when i is at or past the end.
    char at(uint64_t i) const { return i < m_size ? m_data[i] : 0; }
    // The bytes from offset, at most length of them; empty when offset is at or past the end.
    OscBytes mid(uint64_t offset, uint64_t length) const;
    // True when the view begins with the given bytes.
    bool startsWith(const char* prefix, size_t length) const;

    // Index of the first zero byte at or after offset, or size() when there is none.
    uint64_t stringEnd(uint64_t offset) const;
    // Where the item after an OSC string that begins at offset begins: the first multiple of four
    // after its zero byte, or the end when the data ends first.
    uint64_t afterString(uint64_t offset) const;

    // Big-endian reads; false (and out untouched) when the bytes would run past the end.
    bool readUInt32(uint64_t offset, uint32_t& out) const;
    bool readUInt64(uint64_t offset, uint64_t& out) const;

private:
    const char* m_data = nullptr;
    size_t m_size = 0;
};

} // namespace OSC
} // namespace KX

#pragma once

#include <cstdint>
#include <string>

namespace KX {

class BlockFile;

// A time in signed microseconds: the unit of the timeline, the transport clock and every track item.
// Negative values are times before the show start.
class TCTime
{
public:
    TCTime() = default;
    constexpr TCTime(int64_t us) : m_us(us) {}

    int64_t value() const { return m_us; }
    operator int64_t() const { return m_us; }

    // " H:MM:SS.mmm" with '-' in place of the blank for negative times; hours are not wrapped.
    // At most 13 characters: longer texts (100 hours and more) are cut.
    static std::string toString(const int64_t& us);
    std::string toString() const { return toString(m_us); }

    // Wall-clock time of the operating system, microseconds since the epoch.
    static int64_t now();

    // One little-endian 64-bit integer, the container's int64 primitive.
    static void writeData(BlockFile& file, const int64_t& us);
    static void readData(BlockFile& file, int64_t& us);
    void writeData(BlockFile& file) const { writeData(file, m_us); }
    void readData(BlockFile& file) { readData(file, m_us); }

private:
    int64_t m_us = 0;
};

}  // namespace KX

using KX::TCTime;

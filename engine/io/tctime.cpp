#include "engine/io/tctime.h"

#include "engine/model/container/blockfile.h"

#include <cstdio>
#include <sys/time.h>

namespace KX {

std::string TCTime::toString(const int64_t& us)
{
    const bool negative = us < 0;
    // Magnitude in unsigned arithmetic, so the most negative value has one too.
    const uint64_t magnitude = negative ? 0u - static_cast<uint64_t>(us) : static_cast<uint64_t>(us);
    const uint64_t ms = magnitude / 1000u;
    const unsigned long long hours = ms / 3600000u;
    const unsigned minutes = static_cast<unsigned>(ms / 60000u % 60u);
    const unsigned seconds = static_cast<unsigned>(ms / 1000u % 60u);
    const unsigned millis = static_cast<unsigned>(ms % 1000u);
    char text[48];
    std::snprintf(text, sizeof text, "%c%2llu:%02u:%02u.%03u", negative ? '-' : ' ', hours, minutes, seconds,
                  millis);
    std::string s(text);
    if (s.size() > 13)
        s.resize(13);
    return s;
}

int64_t TCTime::now()
{
    timeval tv;
    gettimeofday(&tv, nullptr);
    return static_cast<int64_t>(tv.tv_sec) * 1000000 + tv.tv_usec;
}

void TCTime::writeData(BlockFile& file, const int64_t& us)
{
    file.writeInt64(us);
}

void TCTime::readData(BlockFile& file, int64_t& us)
{
    // A closed file leaves the value alone, as the primitive's reader does.
    if (!file.isReading())
        return;
    us = file.readInt64();
}

}  // namespace KX

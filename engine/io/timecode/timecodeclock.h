#pragma once

#include <cstdint>

namespace KX {

// The three clocks the timecode controller reads: a monotonic one for the pace of its tick, the
// wall clock for the age of received codes, and the local time of day for the system-clock
// source. Tests hand in a fake that moves only when told.
class TimeCodeClock
{
  public:
    virtual ~TimeCodeClock() = default;
    // Monotonic nanoseconds from an arbitrary start.
    virtual int64_t elapsedNs() = 0;
    // Wall-clock microseconds since the epoch, as TCTime::now gives them.
    virtual int64_t now() = 0;
    // Milliseconds since local midnight, 0..86399999.
    virtual int64_t msecsSinceMidnight() = 0;

    // The operating system's clocks; never deleted.
    static TimeCodeClock* system();
};

} // namespace KX

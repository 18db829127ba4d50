#pragma once

#include <cstdint>

namespace KX {

// Where output code reads the time and waits: a steady clock in microseconds, so that play
// positions and device consumption do not jump when the system time of day is corrected.
// Tests hand in a fake that advances only when told.
class TimeSource
{
public:
    virtual ~TimeSource() = default;
    virtual int64_t now() = 0;
    // Waits about `us` microseconds from now; 0 or less returns at once.
    virtual void sleepFor(int64_t us) = 0;

    // The process's steady clock; never deleted.
    static TimeSource* steady();
};

}  // namespace KX

/*
 * Backs the clock interface with the operating system: steady_clock, which setting the system time
 * does not disturb, TCTime::now for wall-clock time and QTime for the local time of day, through
 * one shared static instance.
 */
#include "engine/io/timecode/timecodeclock.h"

#include "engine/io/tctime.h"

#include <QTime>

#include <chrono>

namespace KX {

namespace {

class SystemTimeCodeClock : public TimeCodeClock
{
  public:
    int64_t elapsedNs() override
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    int64_t now() override { return TCTime::now(); }
    int64_t msecsSinceMidnight() override { return QTime::currentTime().msecsSinceStartOfDay(); }
};

} // namespace

TimeCodeClock* TimeCodeClock::system()
{
    static SystemTimeCodeClock clock;
    return &clock;
}

} // namespace KX

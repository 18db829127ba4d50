/*
 * Provides the process-wide time source on the standard steady clock, in whole microseconds.
 */
#include "engine/output/devices/timesource.h"

#include <chrono>
#include <thread>

namespace KX {

namespace {

class SteadyTimeSource : public TimeSource
{
public:
    int64_t now() override
    {
        using namespace std::chrono;
        return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
    }
    void sleepFor(int64_t us) override
    {
        if (us > 0)
            std::this_thread::sleep_for(std::chrono::microseconds(us));
    }
};

}  // namespace

TimeSource* TimeSource::steady()
{
    // Built on the first call, which the language makes safe between threads, then shared by later
    // callers.
    static SteadyTimeSource source;
    return &source;
}

}  // namespace KX

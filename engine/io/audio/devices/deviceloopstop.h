#pragma once

// Ending a thread whose loop blocks on an audio device (the audio output and the LTC threads).

#include "engine/io/audio/devices/audiodevice.h"

#include <QThread>

#include <atomic>
#include <cstdio>

namespace KX {

// How long a stop waits for the loop: a loop blocks on its device for one buffer at the most.
constexpr unsigned long kDeviceLoopStopWaitMs = 10000;

// Sets `stopRequested`, wakes the loop's wait on `device` (when it has one) and its other waits
// through `wakeOthers`, then waits for `thread` to finish. False, with `message` on stderr, when
// it did not finish in time: the loop still uses its device, and ends later as the flag stays set.
template <typename WakeOthers>
bool stopDeviceLoop(QThread& thread, std::atomic<bool>& stopRequested, AudioDevice* device, const char* message,
                    WakeOthers wakeOthers)
{
    stopRequested = true;
    if (device)
        device->wakeWaiters();
    wakeOthers();
    if (thread.wait(kDeviceLoopStopWaitMs))
        return true;
    std::fputs(message, stderr);
    return false;
}

inline bool stopDeviceLoop(QThread& thread, std::atomic<bool>& stopRequested, AudioDevice* device, const char* message)
{
    return stopDeviceLoop(thread, stopRequested, device, message, [] {});
}

}  // namespace KX

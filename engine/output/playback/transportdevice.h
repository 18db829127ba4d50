#pragma once

#include <cstdint>

namespace KX {

class TransportClock;

// A listener of the transport clock: told of every start, stop, hold, release and locate, on
// the thread that changed the clock. The clock does not own its listeners.
class TransportDevice
{
public:
    virtual ~TransportDevice() = default;
    virtual void transportStarted() = 0;
    virtual void transportStopped() = 0;
    virtual void transportHold(bool held) = 0;
    // The pointer is valid during the call only.
    virtual void positionChanged(const int64_t* position) = 0;
    // Answers 0 in every listener; the clock never asks it.
    virtual int64_t reservedQuery() = 0;
    // The clock now listened to; null when it is destroyed.
    virtual void attach(TransportClock* clock) = 0;
};

}  // namespace KX

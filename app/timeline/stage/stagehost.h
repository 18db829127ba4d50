#pragma once

#include <cstdint>

namespace KX {
class ProjectionBus;
} // namespace KX

namespace TimeLine {

// What the stage scene reads from the window that holds it: the projection bus chosen in the
// window and the clock position the stage shows. The window implements it. Main thread only.
class StageHost
{
  public:
    virtual ~StageHost() = default;

    // The window's current projection bus; may be null.
    virtual KX::ProjectionBus* currentBus() const = 0;
    // The playhead position in microseconds.
    virtual int64_t playheadPosition() const = 0;
};

} // namespace TimeLine

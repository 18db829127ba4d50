#pragma once

#include <cstdint>

namespace TimeLine {

// What the transport asks of the window that hosts it: the items view, the parameter panels,
// the stage scene and the window's focus rules. Main thread only.
class TransportHost
{
  public:
    virtual ~TransportHost() = default;
    // No current item in the items view (the parameter panels follow).
    virtual void clearCurrentItem() = 0;
    // The selection of the view that has the keyboard focus is cleared, if any.
    virtual void editClearSelection() = 0;
    virtual void movePlayhead(int64_t position) = 0;
    // Every parameter panel, in list order.
    virtual void playheadChanged(int64_t position) = 0;
    virtual void repaintScene() = 0;
};

} // namespace TimeLine

#pragma once

#include <cstdint>

namespace KX {
class ShowFileItem;
} // namespace KX

namespace TimeLine {

// What the parameter panels read from the window that holds them. The timeline window
// implements it. Main thread only.
class PanelHost
{
  public:
    virtual ~PanelHost() = default;

    // The clip or effect that is current in the items view; null when there is none.
    virtual KX::ShowFileItem* currentItem() const = 0;
    // The playhead position in microseconds.
    virtual int64_t playheadPosition() const = 0;
};

} // namespace TimeLine

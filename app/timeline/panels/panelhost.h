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

    // --- Key frames at the playhead (the colour key frames and path motion panels) ---
    // The time rounded by the items view's snapping; unchanged when snapping is off.
    virtual int64_t snapTime(int64_t time) const { return time; }
    // The duration that 3 pixels of the items view cover at its zoom.
    virtual int64_t pickTolerance() const { return 0; }
    // Moves the playhead as the transport's locate does; the window then calls playheadChanged
    // on every panel. Const: the request changes the clock, not the window's view of the panels.
    virtual void seekPlayhead(int64_t) const {}
};

} // namespace TimeLine

#pragma once

#include <cstdint>

namespace KX {
class ShowFileItem;
} // namespace KX

namespace TimeLine {

class TimeLineScene;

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

    // For the key framer; the defaults stand for a host without an items view or a stage.
    // A time rounded to the items view's grid while snapping is on.
    virtual int64_t snapTime(int64_t time) const { return time; }
    // The duration that `pixels` of the items view cover at its zoom.
    virtual int64_t widthToDuration(int /*pixels*/) const { return 0; }
    // Moves the playhead; the host ignores it while it holds seeking.
    virtual void seekPlayhead(int64_t /*time*/) const {}
    // The duration that 3 pixels of the items view cover at its zoom (picking a key frame).
    virtual int64_t pickTolerance() const { return 0; }
    // The stage scene on which key frames are shown; null for none.
    virtual TimeLineScene* stageScene() const { return nullptr; }
};

} // namespace TimeLine

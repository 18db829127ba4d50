#pragma once

#include "engine/model/showfileitem.h"

namespace KX {

// Holds a frame's change notifications while an effect changes all its objects with one value:
// on release the frame reports the change that became pending, if any, and then one more, so a
// pass over every object reports at most twice instead of once per object.
class FrameChangeHold
{
  public:
    explicit FrameChangeHold(ShowFileItem& frame) : m_frame(frame) { m_frame.beginBatch(); }
    ~FrameChangeHold()
    {
        m_frame.endBatch();
        m_frame.changed();
    }
    FrameChangeHold(const FrameChangeHold&) = delete;
    FrameChangeHold& operator=(const FrameChangeHold&) = delete;

  private:
    ShowFileItem& m_frame;
};

} // namespace KX

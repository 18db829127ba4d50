#pragma once

#include "engine/effects/keyframestate.h"

#include <cstdint>

class QPoint;
class QString;

namespace KX {
class TrackItem;
struct Vector;
} // namespace KX

namespace TimeLine {

// What the key-frame items on the stage ask of the key framer that made them: every change of
// the clip goes through it, and it places the items anew after each one. Indices are key-frame
// indices of the clip's track; operations on an index that does not exist change nothing.
// Main thread only.
class KeyFrameItemHost
{
  public:
    virtual ~KeyFrameItemHost() = default;

    // The clip or media clip whose key frames are shown; null for none.
    virtual KX::TrackItem* keyFrameClip() const = 0;
    // Whether the clip's frame turns along its path.
    virtual bool rotateAlongPath() const = 0;
    // The duration the pick width of the items view covers.
    virtual int64_t pickDuration() const = 0;
    // The key frame within `window` of the snapped playhead, or a new one inserted there; -1
    // without a clip. With `seek` the playhead moves onto it.
    virtual int keyFrameAtPlayhead(int64_t window, bool seek) = 0;
    // The state of key frame `index` (the default state for an index that does not exist).
    virtual KX::KeyFrameState keyFrameState(int index) const = 0;

    virtual void beginKeyFrameChange() = 0;
    virtual void commitKeyFrameChange(const QString& text) = 0;
    virtual void seekToKeyFrame(int index) = 0;
    virtual void storeKeyFrame(int index) = 0;
    virtual void moveKeyFrameBy(int index, const KX::Vector& offset) = 0;
    virtual void moveTangentBy(int index, bool in, const KX::Vector& offset) = 0;
    virtual void setKeyFrame(int index, const KX::KeyFrameState& state) = 0;
    virtual void keyFrameMenu(int index, const QPoint& screenPosition) = 0;
};

} // namespace TimeLine

#pragma once

#include "engine/effects/keyframe.h"
#include "engine/geometry/kernel/matrix4.h"

#include <cstdint>
#include <vector>

namespace KX {

class BlockFile;

// The key frames of a clip or media clip, sorted by position, and whether the clip turns to
// follow its direction of motion. Between two key frames the clip moves along a straight line
// or a quadratic or cubic curve at constant speed, while rotation, scale and intensity change
// linearly.
//
// A plain member of its clip, copied and stored with it. stateAt, transformAt and
// composeTransform only read the track: projector threads call them under the show tree's read
// lock while the user-interface thread edits clones.
class KeyFrameTrack
{
  public:
    static constexpr int32_t formatVersion = 3;

    KeyFrameTrack() = default;

    // Direct access for the owning clip and the editors, which keep the order by position.
    const std::vector<KeyFrame>& keyFrames() const { return m_keyFrames; }
    std::vector<KeyFrame>& keyFrames() { return m_keyFrames; }
    int count() const { return static_cast<int>(m_keyFrames.size()); }
    bool rotateAlongPath() const { return m_rotateAlongPath; }
    void setRotateAlongPath(bool rotate) { m_rotateAlongPath = rotate; }

    // The interpolated state at a position; the default state for an empty track.
    KeyFrameState stateAt(double position) const;
    // The transform and intensity at a position; identity and 1 for an empty track.
    Matrix4 transformAt(double position, double& intensity) const;
    // Translation x rotation about z x scale: the frame is scaled, then turned, then moved. With
    // rotateAlongPath the direction's angle is added to the rotation.
    static Matrix4 composeTransform(const KeyFrameState& state, bool rotateAlongPath);

    // The key frame within `tolerance` of `time` (microseconds; the span [start, end) of the
    // owning item gives the positions), or a new one inserted there whose state is the track's
    // state at that moment. A curve that the new key frame splits keeps its shape.
    int insertKeyFrameAt(int64_t start, int64_t end, int64_t time, int64_t tolerance);
    // The position of key frame `index`; 0.0 when out of range.
    double positionAt(int index) const;
    // Moves key frame `index` to the position limited to 0..1 (not a number counts as 0) and
    // re-sorts stably; false (nothing changed) for an index out of range.
    bool setPositionAt(int index, double position);
    // The moment of key frame `index` within [start, end): the end for an index out of range or a
    // position of exactly 1, the start for exactly 0, else start + trunc(position x (end - start)).
    int64_t timeAt(int index, int64_t start, int64_t end) const;
    // Both ignore an index out of range.
    void removeAt(int index);
    void setStateAt(int index, const KeyFrameState& state);
    // Replaces the key frames by the given ones, stable-sorted by position.
    void copySorted(const std::vector<KeyFrame>& keyFrames);

    // Format version, flag byte, count, then each key frame.
    void write(BlockFile& file) const;
    // Older versions get defaults (no flag byte before 2, intensity 1 before 3). A count that is
    // negative or larger than the data left leaves the track empty and answers false; positions
    // that are not numbers become 0, others are limited to 0..1, and the frames are sorted.
    bool read(BlockFile& file);

    bool operator==(const KeyFrameTrack& other) const;
    bool operator!=(const KeyFrameTrack& other) const { return !(*this == other); }

  private:
    std::vector<KeyFrame> m_keyFrames;
    bool m_rotateAlongPath = false;
};

} // namespace KX

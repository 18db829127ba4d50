#pragma once

#include "engine/effects/keyframetrack.h"
#include "engine/model/timeline/busreferences.h"
#include "engine/model/timeline/randomkey.h"
#include "engine/model/timeline/trackitem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace KX {

class Frame;
class Frames;
class ProjectionBus;
class Sequence;

// Plays frames of an animation over its span: stepping through them, or morphing from the start
// frame to the end frame or from frame to frame, moved and faded by its key frames, optionally
// only on some projection busses. Accepts parameter children, which it only carries.
//
// The animation and the busses are links while the tree is live and names in files. render
// reads the animation's frames under the show tree's read lock and builds new frames only; it
// clamps its own copies of the frame numbers and never changes the stored ones.
class Clip : public TrackItem
{
  public:
    static constexpr int kTypeId = 0xB479A5;
    static constexpr int kClassVersion = 3;
    enum MorphType : int32_t { StepFrames = 0, MorphStartToEnd = 1, MorphFrameToFrame = 2 };

    Clip();
    ~Clip() override;

    // --- Fields ---
    const KeyFrameTrack& keyFrames() const { return m_keyFrames; }
    // Replaces the key frames and the track's flag; one change.
    void setKeyFrames(const KeyFrameTrack& keyFrames);
    int32_t morphType() const { return m_morphType; }
    void setMorphType(int32_t type);
    // A waveform number; 2 is linear.
    int32_t morphTransition() const { return m_morphTransition; }
    void setMorphTransition(int32_t waveform);
    const RandomKey& randomKey() const { return m_randomKey; }
    void setRandomKey(const RandomKey& key);
    int32_t startFrame() const { return m_startFrame; }
    int32_t endFrame() const { return m_endFrame; }
    Sequence* animation() const { return m_animation; }
    const std::string& animationName() const { return m_animationName; }
    const std::vector<ProjectionBus*>& busses() const { return m_busses.busses(); }
    const std::vector<std::string>& busNames() const { return m_busses.names(); }

    // Replaces the animation link and both frame numbers (negative ones become 0); one change.
    void setSequence(Sequence* animation, int startFrame, int endFrame);
    // Replaces the bus list by links to the given busses; one change.
    void setReferences(const std::vector<ProjectionBus*>& busses);

    // The frame shown at a time by stepping or by the morph rules; 0 without animation.
    int frameIndexAt(const int64_t& time) const;
    // The end time for an index out of range or a position of exactly 1, the start time for
    // exactly 0, else start + trunc(position x (end - start)).
    int64_t keyFrameTime(int index) const;

    // --- Item operations ---
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    void linkChanged(ShowFileItem* target) override;
    void linkRemoved(ShowFileItem* target) override;
    void resolveLinks() override;
    void unresolveLinks() override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

    // --- Timeline operations ---
    bool render(Frame& frame, const int64_t& time, const RenderSettings& settings,
                const RenderContext& context) const override;
    // True when the bus is among the clip's busses. A clip without busses answers false,
    // although it renders on every bus.
    bool isOnBus(const ShowFileItem* bus) const override;
    bool hasKeyFrames() const override;
    int keyFrameCount() const override;
    double keyFramePosition(int index) const override;
    // Clamps the position into 0..1 and keeps the key frames sorted; one change.
    void setKeyFramePosition(int index, double position) override;
    void removeKeyFrame(int index) override;

    // Rule of stepping through frames s..e (either order) at fraction f: each of the |e - s| + 1
    // frames gets an equal share of the span, and f = 1 gives e.
    static int steppedFrameIndex(double f, int32_t s, int32_t e);

  private:
    std::unique_ptr<Frame> clipFrame(const Frames& frames, double f) const;
    double ease(double x) const;

    KeyFrameTrack m_keyFrames;
    int32_t m_morphType = StepFrames;
    int32_t m_morphTransition = 2;
    RandomKey m_randomKey{};
    int32_t m_startFrame = 0;
    int32_t m_endFrame = 0;
    Sequence* m_animation = nullptr;
    std::string m_animationName;
    BusReferences m_busses;
};

} // namespace KX

#pragma once

#include "engine/effects/kinds/effect.h"
#include "engine/geometry/kernel/vector.h"

#include <string>

namespace KX {

class Sequence;
struct Matrix4;

// Moves the frame's objects along a path: frame `frameIndex` of a linked animation, at the
// fraction "Path Position" / 100 of its drawn length (the raw progress without the parameter),
// optionally turned with the path's direction and coloured with its colour there. The
// animation is a link while the tree is live and its name in files.
class PathMotionEffect : public Effect
{
  public:
    static constexpr int kTypeId = 0xB479C4;
    static constexpr int kClassVersion = 2;
    static const char* const parameterName;
    static const ParameterDescriptor& parameterDescriptor();

    PathMotionEffect();
    ~PathMotionEffect() override;

    // --- Fields ---
    Sequence* pathSequence() const { return m_pathSequence; }
    // The name read from a file, until the links are resolved.
    const std::string& pathSequenceName() const { return m_pathSequenceName; }
    int32_t frameIndex() const { return m_frameIndex; }
    void setFrameIndex(int32_t index) { setField(m_frameIndex, index); }
    // Drops the old link, stores the frame index, links the animation (none for null).
    void setPathSequence(Sequence* animation, int32_t frameIndex);
    bool colorFromPath() const { return m_colorFromPath; }
    void setColorFromPath(bool on) { setField(m_colorFromPath, on); }
    bool rotateAlongPath() const { return m_rotateAlongPath; }
    void setRotateAlongPath(bool on) { setField(m_rotateAlongPath, on); }
    bool rotateAlongPath3D() const { return m_rotateAlongPath3D; }
    void setRotateAlongPath3D(bool on) { setField(m_rotateAlongPath3D, on); }

    // The motion for object i on layer l at the progress; `colour` receives the path colour, and
    // `hasColour` whether there is one (none without an animation or frame).
    Matrix4 matrixAt(const RenderContext& context, double progress, int64_t objectIndex, int64_t layerId,
                     uint32_t& colour, bool& hasColour) const;
    // Where the origin goes at the time, with the path colour (opaque black when none).
    Vector pointAt(const int64_t& time) const;

    // --- Item operations ---
    // After the track-item part: string animation name, uint32 frameIndex, bool rotateAlongPath,
    // bool rotateAlongPath3D, bool colorFromPath (version 1 ends after frameIndex).
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    void linkChanged(ShowFileItem* target) override;
    void linkRemoved(ShowFileItem* target) override;
    void resolveLinks() override;
    void unresolveLinks() override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

    // --- Effect operations ---
    // Always true.
    bool apply(Frame& frame, const int64_t& time, const RenderSettings& settings,
               const RenderContext& context) const override;
    void applyAtProgress(Frame& frame, double progress) const override;
    void progressChanged(double progress) const override;

  private:
    Sequence* m_pathSequence = nullptr;
    std::string m_pathSequenceName;
    int32_t m_frameIndex = -1;
    bool m_colorFromPath = false;
    bool m_rotateAlongPath = false;
    bool m_rotateAlongPath3D = false;
};

} // namespace KX

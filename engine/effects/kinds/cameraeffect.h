#pragma once

#include "engine/effects/kinds/effect.h"

#include <string>

namespace KX {

class Sequence;

// Views the frame from a moving eye: the eye travels along frame `pathFrame` of one animation
// while it looks at a point travelling along frame `lookAtFrame` of another (or the same), at
// the same fraction "Path Position" / 100, with a "Roll Angle" in degrees. Both parameters are
// found by name. The animations are links while the tree is live and names in files.
class CameraEffect : public Effect
{
  public:
    static constexpr int kTypeId = 0xB47A01;
    static constexpr int kClassVersion = 1;
    static const char* const positionName;
    static const char* const rollName;
    static const ParameterDescriptor& positionDescriptor();
    static const ParameterDescriptor& rollDescriptor();

    CameraEffect();
    ~CameraEffect() override;

    // --- Fields ---
    Sequence* pathSequence() const { return m_pathSequence; }
    const std::string& pathSequenceName() const { return m_pathSequenceName; }
    int32_t pathFrame() const { return m_pathFrame; }
    void setPathFrame(int32_t index) { setField(m_pathFrame, index); }
    Sequence* lookAtSequence() const { return m_lookAtSequence; }
    const std::string& lookAtSequenceName() const { return m_lookAtSequenceName; }
    int32_t lookAtFrame() const { return m_lookAtFrame; }
    void setLookAtFrame(int32_t index) { setField(m_lookAtFrame, index); }
    // Each drops its old link, sets its frame number to 0 and links the animation (none for null).
    void setPathSequence(Sequence* animation);
    void setLookAtSequence(Sequence* animation);

    // --- Item operations ---
    // After the track-item part: string path animation, uint32 pathFrame, string look-at
    // animation, uint32 lookAtFrame.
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
    void relink(Sequence*& link, std::string& name, int32_t& frame, Sequence* animation);

    Sequence* m_pathSequence = nullptr;
    std::string m_pathSequenceName;
    int32_t m_pathFrame = -1;
    Sequence* m_lookAtSequence = nullptr;
    std::string m_lookAtSequenceName;
    int32_t m_lookAtFrame = -1;
};

} // namespace KX

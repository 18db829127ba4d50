#pragma once

#include "engine/effects/kinds/effect.h"

namespace KX {

// Repeats the frame's objects a whole number of times ("Multiplication", the nearest integer of
// the value), or removes them all below one: as a whole sequence (A B C A B C) or, with
// `eachObject` or a fan per object, object by object (A A B B C C) with a count per object.
// Counts are capped at kMaxCopyCount; copying stops at kMaxFrameObjects objects or
// kMaxFrameNodes nodes in the frame (CopyBudget).
class MultiplyEffect : public Effect
{
  public:
    static constexpr int kTypeId = 0xB479DF;
    static constexpr int kClassVersion = 3;
    static const char* const parameterName;
    static const ParameterDescriptor& parameterDescriptor();

    MultiplyEffect();
    ~MultiplyEffect() override;

    bool eachObject() const { return m_eachObject; }
    void setEachObject(bool on) { setField(m_eachObject, on); }

    // --- Item operations ---
    // After the track-item part: bool eachObject (read from version 3 on).
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

    // --- Effect operations ---
    // False without the parameter, else true.
    bool apply(Frame& frame, const int64_t& time, const RenderSettings& settings,
               const RenderContext& context) const override;
    void applyAtProgress(Frame& frame, double progress) const override;
    void progressChanged(double progress) const override;

  private:
    bool m_eachObject = false;
};

} // namespace KX

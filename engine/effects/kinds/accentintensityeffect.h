#pragma once

#include "engine/effects/kinds/effect.h"

namespace KX {

// Scales the accent intensity of every node of the frame's objects by the parameter's
// percentage ("Accent Intensity Scale"), or with `replaceAccent` sets every non-zero one to it;
// colours and geometry stay. The colour functor is built on the stack of each call.
class AccentIntensityEffect : public Effect
{
  public:
    static constexpr int kTypeId = 0xB479DA;
    static constexpr int kClassVersion = 1;
    static const char* const parameterName;
    static const ParameterDescriptor& parameterDescriptor();

    AccentIntensityEffect();
    ~AccentIntensityEffect() override;

    bool replaceAccent() const { return m_replaceAccent; }
    void setReplaceAccent(bool on) { setField(m_replaceAccent, on); }

    // --- Item operations ---
    // After the track-item part: bool replaceAccent.
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

    // --- Effect operations ---
    // False without the parameter, else true; a fan per object or layer gives each object its
    // own factor.
    bool apply(Frame& frame, const int64_t& time, const RenderSettings& settings,
               const RenderContext& context) const override;
    void applyAtProgress(Frame& frame, double progress) const override;
    void progressChanged(double progress) const override;

  protected:
    // For the second kind: its own descriptor.
    explicit AccentIntensityEffect(const ParameterDescriptor& descriptor);
    // Every object of the frame through the operation with one factor, under one hold.
    void scaleAllAccents(Frame& frame, double factor) const;

  private:
    bool m_replaceAccent = false;
};

} // namespace KX

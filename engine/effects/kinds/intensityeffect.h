#pragma once

#include "engine/effects/kinds/coloreffect.h"

namespace KX {

// Dims the colours towards black by the parameter's percentage ("Intensity"): black with alpha
// 255 - k (k = trunc(f x 255), f = value / 100 held to 0..1) laid over them, scales them by
// k / 255; at 0 % the objects are removed. It dims the "Dimmer" attribute of the lighting state
// of the same moment as well.
class IntensityEffect : public ColorEffect
{
  public:
    static constexpr int kTypeId = 0xB479DE;
    static constexpr int kClassVersion = 2;
    static const char* const parameterName;
    static const ParameterDescriptor& parameterDescriptor();

    IntensityEffect();
    ~IntensityEffect() override;

    // Set by reading a block of version 1, whose ramp ran the other way; postLoad turns it
    // round once and clears the flag. Not copied.
    bool legacyValues() const { return m_legacyValues; }

    // --- Item operations ---
    void readData(BlockFile& file) override;
    void postLoad() override;
    int typeId() const override;

    // --- Effect operations ---
    // False without the parameter, else true.
    bool apply(Frame& frame, const int64_t& time, const RenderSettings& settings,
               const RenderContext& context) const override;
    // Below full intensity, multiplies the "Dimmer" of every fixture and group entry by f: true;
    // at full intensity or without the parameter: false.
    bool applyToLighting(Lighting::Preset& preset, const int64_t& time, const RenderSettings& settings,
                         const RenderContext& context) const override;

  private:
    bool m_legacyValues = false;
};

} // namespace KX

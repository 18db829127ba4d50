#pragma once

#include "engine/effects/kinds/effect.h"

#include <utility>

namespace KX {

// Keeps only a stretch of the frame's drawn length, from "Start" to "End" (percent), so that a
// drawing can be traced in or out: of the whole frame in drawing order, or with `eachObject` of
// each vector object by itself.
class SubPathEffect : public Effect
{
  public:
    static constexpr int kTypeId = 0xB479C3;
    static constexpr int kClassVersion = 2;
    static const char* const startName;
    static const char* const endName;
    static const ParameterDescriptor& startDescriptor();
    static const ParameterDescriptor& endDescriptor();

    SubPathEffect();
    ~SubPathEffect() override;

    bool eachObject() const { return m_eachObject; }
    void setEachObject(bool on) { setField(m_eachObject, on); }

    // The two parameter values for an object at the time, as fractions of the drawn length;
    // (0, 1) without both parameters.
    std::pair<double, double> rangeAt(const int64_t& time, const RenderContext& context, int64_t objectIndex,
                                      int64_t layerId) const;

    // --- Item operations ---
    // After the track-item part: bool eachObject (version 1 has none: false).
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

    // --- Effect operations ---
    // True whenever both parameters are there.
    bool apply(Frame& frame, const int64_t& time, const RenderSettings& settings,
               const RenderContext& context) const override;
    void applyAtProgress(Frame& frame, double progress) const override;
    void progressChanged(double progress) const override;

  private:
    bool m_eachObject = false;
};

} // namespace KX

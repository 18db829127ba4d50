#pragma once

#include "engine/effects/kinds/effect.h"
#include "engine/geometry/kernel/gradientfill.h"
#include "engine/geometry/kernel/vector.h"

namespace KX {

// Lays a gradient fill across the frame (or across each object) and runs its phase with the
// "Gradient Phase" parameter: one full turn (360) moves the bands by one gradient length.
// apply places a fresh copy of the fill per call (and per object when needed), so the effect
// itself never changes while it is applied.
class GradientEffect : public Effect
{
  public:
    static constexpr int kTypeId = 0xB479A1;
    static constexpr int kClassVersion = 2;
    static const char* const parameterName;
    static const ParameterDescriptor& parameterDescriptor();

    GradientEffect();
    GradientEffect(const GradientEffect& other);
    ~GradientEffect() override;

    bool eachObject() const { return m_eachObject; }
    void setEachObject(bool on) { setField(m_eachObject, on); }
    bool colorEachObject() const { return m_colorEachObject; }
    void setColorEachObject(bool on) { setField(m_colorEachObject, on); }
    bool applyToPaths() const { return m_applyToPaths; }
    void setApplyToPaths(bool on) { setField(m_applyToPaths, on); }
    bool applyToAccents() const { return m_applyToAccents; }
    void setApplyToAccents(bool on) { setField(m_applyToAccents, on); }
    const Vector& start() const { return m_start; }
    void setStartPoint(const Vector& v) { setField(m_start, v); }
    const Vector& end() const { return m_end; }
    void setEndPoint(const Vector& v) { setField(m_end, v); }
    const GradientFill& fill() const { return m_fill; }
    // Takes the fill's gradient, mode, spread, matrix and phase offset.
    void setGradient(const GradientFill& fill);

    // The fill as placed for that time (and object, when the parameter fans).
    GradientFill fillAt(const int64_t& time, const RenderContext& context, int64_t objectIndex,
                        int64_t layerId) const;

    // --- Item operations ---
    // After the track-item part: the four flags, start, end, then the fill.
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    ShowFileItem* clone() const override;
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
    bool m_colorEachObject = false;
    bool m_applyToPaths = true;
    bool m_applyToAccents = true;
    GradientFill m_fill;
    Vector m_start{0.0, 0.0, 0.0, 0xFF000000u, 0};
    Vector m_end{32768.0, 32768.0, 0.0, 0xFF000000u, 0};
};

} // namespace KX

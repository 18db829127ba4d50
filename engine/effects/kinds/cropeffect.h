#pragma once

#include "engine/effects/kinds/effect.h"

#include <atomic>

namespace KX {

struct BoundingBox;

// Cuts the frame's vector objects to a box that shrinks from the chosen sides as the value
// ("Crop Value", 0 .. 65535) grows; at exactly 65535 the frame is emptied, at 0 left alone.
// Objects of other classes cannot be cut and are removed whenever a crop is made.
class CropEffect : public Effect
{
  public:
    static constexpr int kTypeId = 0xB479DD;
    static constexpr int kClassVersion = 2;
    static const char* const parameterName;
    static const ParameterDescriptor& parameterDescriptor();

    CropEffect();
    ~CropEffect() override;

    // --- Fields (each setter reports a change) ---
    bool cropTop() const { return m_cropTop; }
    void setCropTop(bool on) { setField(m_cropTop, on); }
    bool cropBottom() const { return m_cropBottom; }
    void setCropBottom(bool on) { setField(m_cropBottom, on); }
    bool cropLeft() const { return m_cropLeft; }
    void setCropLeft(bool on) { setField(m_cropLeft, on); }
    bool cropRight() const { return m_cropRight; }
    void setCropRight(bool on) { setField(m_cropRight, on); }
    // The crop value of the latest apply (1.0 before the first); neither stored nor copied.
    // Atomic: applies on several threads write it.
    double lastValue() const { return m_lastValue.load(std::memory_order_relaxed); }

    // The kept box for a crop value with the effect's sides.
    BoundingBox keptBox(double value) const;

    // --- Item operations ---
    // After the track-item part: bool cropLeft, cropRight, cropTop, cropBottom.
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

    // --- Effect operations ---
    // Always false (the frame is changed all the same).
    bool apply(Frame& frame, const int64_t& time, const RenderSettings& settings,
               const RenderContext& context) const override;
    void applyAtProgress(Frame& frame, double progress) const override;
    void progressChanged(double progress) const override;

  private:
    bool m_cropTop = false;
    bool m_cropBottom = false;
    bool m_cropLeft = false;
    bool m_cropRight = false;
    mutable std::atomic<double> m_lastValue{1.0};
};

} // namespace KX

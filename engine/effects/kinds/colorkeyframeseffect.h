#pragma once

#include "engine/effects/kinds/effect.h"
#include "engine/geometry/kernel/colorstop.h"

#include <vector>

namespace KX {

// Colours the frame through a list of colour key frames over the span, each a colour at a
// position 0..1 of the span. The stops stay sorted by position after every change; apply only
// reads them.
class ColorKeyFramesEffect : public Effect
{
  public:
    static constexpr int kTypeId = 0xB479C2;
    static constexpr int kClassVersion = 2;

    ColorKeyFramesEffect();
    ~ColorKeyFramesEffect() override;

    bool applyToPaths() const { return m_applyToPaths; }
    void setApplyToPaths(bool on) { setField(m_applyToPaths, on); }
    bool applyToAccents() const { return m_applyToAccents; }
    void setApplyToAccents(bool on) { setField(m_applyToAccents, on); }
    const std::vector<ColorStop>& stops() const { return m_stops; }
    // Stably sorted by position.
    void setStops(const std::vector<ColorStop>& stops);
    // An index out of range does nothing.
    void setStopColor(unsigned index, uint32_t colour);
    // Transparent black without stops.
    uint32_t colorAt(double position) const;
    // The index of the key frame within the tolerance of the time, inserting one when none is.
    unsigned insertKeyAt(int64_t time, int64_t tolerance);

    // --- Track-item key frames ---
    bool hasKeyFrames() const override;
    int keyFrameCount() const override;
    double keyFramePosition(int index) const override;
    void setKeyFramePosition(int index, double position) override;
    void removeKeyFrame(int index) override;

    // --- Item operations ---
    // After the track-item part: bool applyToPaths, bool applyToAccents, int32 n, n stops.
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    // Older files kept the colours as palette-colour children: they become evenly spread stops.
    void postLoad() override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

    // --- Effect operations ---
    // Always true.
    bool apply(Frame& frame, const int64_t& time, const RenderSettings& settings,
               const RenderContext& context) const override;
    void applyAtProgress(Frame& frame, double progress) const override;
    void progressChanged(double progress) const override;

  private:
    bool m_applyToPaths = true;
    bool m_applyToAccents = true;
    std::vector<ColorStop> m_stops;
};

} // namespace KX

#pragma once

#include "engine/effects/kinds/effect.h"
#include "engine/effects/kinds/framechangehold.h"
#include "engine/effects/parameter.h"
#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/laserobject.h"

#include <cstdint>

namespace KX {

// What the colour effects (Saturation, Hue Shift, Complementary Color, Intensity, Color
// Parameters) share: whether they change the path colours, the accent colours or both, stored
// as two bools after the track-item part, and their two application procedures.
class ColorEffect : public Effect
{
  public:
    ~ColorEffect() override;

    // --- Fields (each setter reports a change) ---
    // The nodes' colourIn and colourOut ("Path" under "Apply to").
    bool applyToPaths() const { return m_applyToPaths; }
    void setApplyToPaths(bool on) { setField(m_applyToPaths, on); }
    // The accent colours ("Accents").
    bool applyToAccents() const { return m_applyToAccents; }
    void setApplyToAccents(bool on) { setField(m_applyToAccents, on); }

    // --- Item operations ---
    // After the track-item part: bool applyToPaths, bool applyToAccents (every version).
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    // Parameters only.
    bool acceptsChild(int typeId) const override;

    void applyAtProgress(Frame& frame, double progress) const override;
    void progressChanged(double progress) const override;

  protected:
    // Both flags set.
    explicit ColorEffect(int version);

    // Passes every object through the colour functor `op` (a local of the caller, so that calls
    // on several threads never share it), after `setValue(op, value)` filled its data: per
    // object when the parameter fans per object or layer, else once for all under one hold of
    // the frame's notifications. The functor's two flags come from the effect's. True.
    template <class Operation, class SetValue>
    bool recolorObjects(Frame& frame, const Parameter& parameter, const RenderContext& context,
                        double progress, Operation& op, const SetValue& setValue) const
    {
        op.applyToColors = m_applyToPaths;
        op.applyToAccent = m_applyToAccents;
        if (parameter.isFannedPerObject()) {
            int64_t index = 0;
            for (ShowFileItem* child : frame.children()) {
                LaserObject* object = laserObject(child);
                if (!object)
                    continue;
                setValue(op, valueFor(parameter, context, index++, object->layerId(), progress));
                object->recolor(op);
            }
            return true;
        }
        setValue(op, valueFor(parameter, context, 0, 0, progress));
        FrameChangeHold hold(frame);
        for (ShowFileItem* child : frame.children()) {
            if (LaserObject* object = laserObject(child))
                object->recolor(op);
        }
        return true;
    }

    // Lays the ARGB colour over one object's path colours and/or accent colours, by the flags.
    void overlayObject(LaserObject& object, uint32_t colour) const;
    // The same for every object of the frame: the path colours under one hold, then the accent
    // colours under another.
    void overlayAllObjects(Frame& frame, uint32_t colour) const;

  private:
    bool m_applyToPaths = true;
    bool m_applyToAccents = true;
};

} // namespace KX

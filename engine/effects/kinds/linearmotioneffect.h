#pragma once

#include "engine/effects/kinds/effect.h"
#include "engine/geometry/kernel/vector.h"

namespace KX {

// Moves the frame's objects by the parameter's value ("Position", frame units) along a unit
// `direction`. With the defaults (-32768 -> 32767 on a linear curve) the objects cross the whole
// frame over the span.
class LinearMotionEffect : public Effect
{
  public:
    static constexpr int kTypeId = 0xB479D7;
    static constexpr int kClassVersion = 1;
    static const char* const parameterName;
    static const ParameterDescriptor& parameterDescriptor();

    LinearMotionEffect();
    ~LinearMotionEffect() override;

    const Vector& direction() const { return m_direction; }
    // Stores the vector normalised (colour and flags as given) and reports a change; a vector of
    // length 0 (or one whose length is not a finite number) is refused: false.
    bool setDirection(const Vector& direction);

    // --- Item operations ---
    // After the track-item part: Vector direction.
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
    Vector m_direction{1.0, 0.0, 0.0};
};

} // namespace KX

#pragma once

#include "engine/effects/kinds/axistransformeffect.h"

#include <cstdint>

namespace KX {

struct Matrix4;

// Shears the frame's objects about `origin`: one coordinate gains f times another, f the
// parameter's percentage / 100 (the parameter is called "Shear Angle" but holds a factor).
// `shearType` picks the pair; modes as the Rotate effect's.
class ShearEffect : public AxisTransformEffect
{
  public:
    static constexpr int kTypeId = 0xB479FF;
    static constexpr int kClassVersion = 2;
    static const char* const parameterName;
    static const ParameterDescriptor& parameterDescriptor();

    // Which coordinate is shifted by which; any other number shears as XByY.
    enum ShearType : uint32_t { XByY = 0, YByX = 1, XByZ = 2, ZByX = 3, YByZ = 4, ZByY = 5 };

    ShearEffect();
    ~ShearEffect() override;

    // --- Fields (each setter reports a change) ---
    // The axis is stored and copied; the shear does not use it.
    uint32_t shearType() const { return m_shearType; }
    void setShearType(uint32_t type) { setField(m_shearType, type); }

    // T(origin) x H x T(-origin), H the identity with the one element of the shear type.
    Matrix4 matrixFor(double value) const;

    // --- Item operations ---
    // After the track-item part: Vector origin, Vector axis, bool eachObject, bool moveOrigins,
    // uint32 shearType.
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    int typeId() const override;

    // --- Effect operations ---
    // False without the parameter, else true.
    bool apply(Frame& frame, const int64_t& time, const RenderSettings& settings,
               const RenderContext& context) const override;
    void applyAtProgress(Frame& frame, double progress) const override;
    void progressChanged(double progress) const override;

  private:
    uint32_t m_shearType = XByY;
};

} // namespace KX

#pragma once

#include "engine/effects/kinds/effect.h"
#include "engine/geometry/kernel/vector.h"

#include <cstdint>

namespace KX {

struct Matrix4;

// Shears the frame's objects about `origin`: one coordinate gains f times another, f the
// parameter's percentage / 100 (the parameter is called "Shear Angle" but holds a factor).
// `shearType` picks the pair; modes as the Rotate effect's.
class ShearEffect : public Effect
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
    const Vector& origin() const { return m_origin; }
    void setOrigin(const Vector& origin) { setField(m_origin, origin); }
    // Stored and copied; the shear does not use it.
    const Vector& axis() const { return m_axis; }
    void setAxis(const Vector& axis) { setField(m_axis, axis); }
    bool eachObject() const { return m_eachObject; }
    void setEachObject(bool on) { setField(m_eachObject, on); }
    bool moveOrigins() const { return m_moveOrigins; }
    void setMoveOrigins(bool on) { setField(m_moveOrigins, on); }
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
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

    // --- Effect operations ---
    // False without the parameter, else true.
    bool apply(Frame& frame, const int64_t& time, const RenderSettings& settings,
               const RenderContext& context) const override;
    void applyAtProgress(Frame& frame, double progress) const override;
    void progressChanged(double progress) const override;

  private:
    Vector m_origin;
    Vector m_axis{0.0, 0.0, 1.0};
    bool m_eachObject = false;
    bool m_moveOrigins = false;
    uint32_t m_shearType = XByY;
};

} // namespace KX

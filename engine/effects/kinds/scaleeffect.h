#pragma once

#include "engine/effects/kinds/effect.h"
#include "engine/geometry/kernel/vector.h"

namespace KX {

struct Matrix4;

// Scales the frame's objects about `origin` by the percentage of its parameter ("Scale") along
// the flagged axes (the others keep factor 1; negative values mirror). Modes as the Rotate
// effect's.
class ScaleEffect : public Effect
{
  public:
    static constexpr int kTypeId = 0xB479B4;
    static constexpr int kClassVersion = 2;
    static const char* const parameterName;
    static const ParameterDescriptor& parameterDescriptor();

    ScaleEffect();
    ~ScaleEffect() override;

    // --- Fields (each setter reports a change) ---
    const Vector& origin() const { return m_origin; }
    void setOrigin(const Vector& origin) { setField(m_origin, origin); }
    bool eachObject() const { return m_eachObject; }
    void setEachObject(bool on) { setField(m_eachObject, on); }
    bool moveOrigins() const { return m_moveOrigins; }
    void setMoveOrigins(bool on) { setField(m_moveOrigins, on); }
    bool scaleX() const { return m_scaleX; }
    void setScaleX(bool on) { setField(m_scaleX, on); }
    bool scaleY() const { return m_scaleY; }
    void setScaleY(bool on) { setField(m_scaleY, on); }
    bool scaleZ() const { return m_scaleZ; }
    void setScaleZ(bool on) { setField(m_scaleZ, on); }

    // T(origin) x diag(sx, sy, sz, 1) x T(-origin), s = value / 100 on a flagged axis, else 1.
    Matrix4 matrixFor(double value) const;
    // The same matrix from the fields given (shared with the 3D scale).
    static Matrix4 scaleMatrix(const Vector& origin, double value, bool scaleX, bool scaleY, bool scaleZ);

    // --- Item operations ---
    // After the track-item part: Vector origin, bools eachObject, moveOrigins, scaleX, scaleY,
    // scaleZ.
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

    // --- Effect operations ---
    // False without the parameter, else true (also with no axis flagged).
    bool apply(Frame& frame, const int64_t& time, const RenderSettings& settings,
               const RenderContext& context) const override;
    void applyAtProgress(Frame& frame, double progress) const override;
    void progressChanged(double progress) const override;

  protected:
    // For the older 3D scale: the same fields and body with its own parameter descriptor.
    explicit ScaleEffect(const ParameterDescriptor& descriptor);

  private:
    Vector m_origin;
    bool m_eachObject = false;
    bool m_moveOrigins = false;
    bool m_scaleX = false;
    bool m_scaleY = false;
    bool m_scaleZ = false;
};

} // namespace KX

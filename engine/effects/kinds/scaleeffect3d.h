#pragma once

#include "engine/effects/kinds/effect.h"
#include "engine/geometry/kernel/vector.h"

namespace KX {

struct Matrix4;

// An older scale with the Scale effect's fields and matrix (its own descriptor, -100..100),
// applied by the older procedure: the parameter is evaluated at the progress itself, so fan
// settings have no effect, and apply always answers false.
class ScaleEffect3D : public Effect
{
  public:
    static constexpr int kTypeId = 0xB47A03;
    static constexpr int kClassVersion = 2;
    static const char* const parameterName;
    static const ParameterDescriptor& parameterDescriptor();

    ScaleEffect3D();
    ~ScaleEffect3D() override;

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

    // As the Scale effect's matrix.
    Matrix4 matrixFor(double value) const;

    // --- Item operations (the Scale effect's body) ---
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

    // --- Effect operations ---
    // Always false. Each object mode: every object moved by minus its centroid c, then either
    // transformed and moved back by c, or (move origins) moved by the image of c; the frame
    // reports nothing. Otherwise every object transformed under one hold.
    bool apply(Frame& frame, const int64_t& time, const RenderSettings& settings,
               const RenderContext& context) const override;
    void applyAtProgress(Frame& frame, double progress) const override;
    void progressChanged(double progress) const override;

  private:
    Vector m_origin;
    bool m_eachObject = false;
    bool m_moveOrigins = false;
    bool m_scaleX = false;
    bool m_scaleY = false;
    bool m_scaleZ = false;
};

} // namespace KX

#pragma once

#include "engine/effects/kinds/effect.h"
#include "engine/geometry/kernel/vector.h"

namespace KX {

struct Matrix4;

// Turns the frame's objects about an axis through `origin` by the angle of its parameter
// ("Rotation Angle", degrees; positive turns clockwise about (0,0,1) in the y-up frame). The
// modes: normal (all about `origin`), each object (about each object's centroid, `origin` an
// offset from it) and move origins (only the centroids travel, the shapes keep their
// orientation).
class RotateEffect : public Effect
{
  public:
    static constexpr int kTypeId = 0xB479B3;
    static constexpr int kClassVersion = 2;
    static const char* const parameterName;
    static const ParameterDescriptor& parameterDescriptor();

    RotateEffect();
    ~RotateEffect() override;

    // --- Fields (each setter reports a change) ---
    const Vector& origin() const { return m_origin; }
    void setOrigin(const Vector& origin) { setField(m_origin, origin); }
    // Used as stored; the editors store unit vectors.
    const Vector& axis() const { return m_axis; }
    void setAxis(const Vector& axis) { setField(m_axis, axis); }
    bool eachObject() const { return m_eachObject; }
    void setEachObject(bool on) { setField(m_eachObject, on); }
    bool moveOrigins() const { return m_moveOrigins; }
    void setMoveOrigins(bool on) { setField(m_moveOrigins, on); }

    // T(origin) x R(axis, value x pi / -180) x T(-origin).
    Matrix4 matrixFor(double value) const;

    // --- Item operations ---
    // After the track-item part: Vector origin, Vector axis, bool eachObject, bool moveOrigins.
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
};

} // namespace KX

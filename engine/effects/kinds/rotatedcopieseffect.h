#pragma once

#include "engine/effects/kinds/effect.h"
#include "engine/geometry/kernel/vector.h"

namespace KX {

struct Matrix4;

// Replaces the frame's objects by ceil(n) copies on a circle of radius 16384 about the frame
// centre ("Number of Copies" n, a real number), the first at the top, the others clockwise at
// steps of 2 pi / n, each turned by the angle of its place. The count is capped at
// kMaxCopyCount and the frame at kMaxFrameObjects objects. `origin`, `axis`, `eachObject` and
// `moveOrigins` are stored and copied for the editors; the copying does not use them.
class RotatedCopiesEffect : public Effect
{
  public:
    static constexpr int kTypeId = 0xB479DC;
    static constexpr int kClassVersion = 2;
    static const char* const parameterName;
    static const ParameterDescriptor& parameterDescriptor();

    RotatedCopiesEffect();
    ~RotatedCopiesEffect() override;

    // --- Fields (each setter reports a change) ---
    const Vector& origin() const { return m_origin; }
    void setOrigin(const Vector& origin) { setField(m_origin, origin); }
    const Vector& axis() const { return m_axis; }
    void setAxis(const Vector& axis) { setField(m_axis, axis); }
    bool eachObject() const { return m_eachObject; }
    void setEachObject(bool on) { setField(m_eachObject, on); }
    bool moveOrigins() const { return m_moveOrigins; }
    void setMoveOrigins(bool on) { setField(m_moveOrigins, on); }

    // Copy k of n: T(16384 sin h, 16384 cos h, 0) x Rz(-h) with h = k x 2 pi / n.
    static Matrix4 copyMatrix(int64_t k, double n);

    // --- Item operations ---
    // After the track-item part: Vector origin, Vector axis, bool eachObject, bool moveOrigins.
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

    // --- Effect operations ---
    // Always false.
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

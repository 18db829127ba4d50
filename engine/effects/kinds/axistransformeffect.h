#pragma once

#include "engine/effects/kinds/effect.h"
#include "engine/geometry/kernel/vector.h"

namespace KX {

// The fields the Rotate, Shear and Rotated Copies effects share: an origin, an axis and the two
// mode flags (each object: about each object's centroid, `origin` an offset from it; move
// origins: only the centroids travel). They are stored in this order after the track-item part,
// before the fields of each kind, and accept only their parameter as a child.
class AxisTransformEffect : public Effect
{
  public:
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

    // --- Item operations ---
    // After the track-item part: Vector origin, Vector axis, bool eachObject, bool moveOrigins.
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    // Copies the shared fields only from an effect of the same kind.
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;

  protected:
    AxisTransformEffect(int version, bool propagate);

    Vector m_origin;
    Vector m_axis{0.0, 0.0, 1.0};
    bool m_eachObject = false;
    bool m_moveOrigins = false;
};

} // namespace KX

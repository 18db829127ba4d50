#pragma once

#include "engine/geometry/kernel/boundingbox.h"
#include "engine/model/showfileitem.h"

#include <cmath>
#include <cstdint>

namespace KX {

class Frame;

// One attenuation zone: a rectangle or the ellipse inscribed in it, in output coordinates,
// inside which the intensity is scaled by a fixed factor or by one that fades linearly or
// radially from `fadeTo` to `amount`. Zones act on points before the scanner matrix. The
// projector thread prepares the zones once per frame under the tree's read lock; the setters
// store under the tree's write lock.
class AttenuationArea : public ShowFileItem
{
public:
    static constexpr int kTypeId = 0xB479CA;
    static constexpr int kClassVersion = 1;

    enum Kind : int32_t {
        None = 0,
        RectangleSolid = 1,
        RectangleLinearFade = 2,
        RectangleRadialFade = 3,
        EllipseSolid = 4,
        EllipseLinearFade = 5,
        EllipseRadialFade = 6,
    };

    // A zone's values made ready for a frame: the box, its centre and size, and the sine and
    // cosine of the fade direction, so the per-point test is a few comparisons.
    struct Zone
    {
        int32_t kind = None;
        double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
        double centerX = 0.0, centerY = 0.0, width = 0.0, height = 0.0;
        double amount = 0.0, fadeTo = 0.0;
        double sinDirection = 0.0, cosDirection = 1.0;
    };

    AttenuationArea();

    // --- Item operations ---
    void writeData(BlockFile& file) const override;
    void readData(BlockFile& file) override;
    ShowFileItem* clone() const override;
    void copyData(const ShowFileItem& other) override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;

    // --- Settings; each setter reports a change, also of an equal value ---
    int32_t kind() const { return m_kind; }
    const BoundingBox& shape() const { return m_shape; }
    bool disabled() const { return m_disabled; }
    double amount() const { return m_amount; }
    double fadeTo() const { return m_fadeTo; }
    double direction() const { return m_direction; }
    void setKind(int kind);
    // Both corners and the valid flag as given.
    void setShape(const BoundingBox& shape);
    // Factors are fractions, limited to 0..1.
    void setAmount(double amount);
    void setFadeTo(double fadeTo);
    // Degrees: 0 fades from the bottom edge to the top, 90 from the left edge to the right.
    void setDirection(double degrees);
    void setDisabled(bool disabled);

    // --- Output ---
    // Scales the intensity when the position lies inside the zone.
    void apply(int16_t x, int16_t y, uint16_t* intensity) const;
    // False when the zone has no effect: disabled, no valid shape, a box without width or
    // height, or a kind other than 1..6.
    bool prepare(Zone& zone) const;
    static void applyZone(const Zone& zone, int16_t x, int16_t y, uint16_t* intensity);

    // Appends the zone's outline in opaque white: a rectangle for kinds 1..3, the inscribed
    // ellipse for kinds 4..6, nothing for other kinds.
    void addOutline(Frame& frame) const;

private:
    int32_t m_kind = None;
    BoundingBox m_shape;
    bool m_disabled = false;
    double m_amount = 0.0;
    double m_fadeTo = 0.0;
    double m_direction = 0.0;
};

inline void AttenuationArea::applyZone(const Zone& zone, int16_t x, int16_t y, uint16_t* intensity)
{
    const double px = x;
    const double py = y;
    if (px < zone.minX || px > zone.maxX || py < zone.minY || py > zone.maxY)
        return;
    const double dx = px - zone.centerX;
    const double dy = py - zone.centerY;
    double f;
    switch (zone.kind) {
    case RectangleSolid:
        f = zone.amount;
        break;
    case EllipseSolid: {
        const double a = 2.0 * dx / zone.width;
        const double b = 2.0 * dy / zone.height;
        if (a * a + b * b > 1.0)
            return;
        f = zone.amount;
        break;
    }
    case EllipseLinearFade: {
        const double a = dx / zone.width;
        const double b = dy / zone.height;
        if (a * a + b * b > 0.25)
            return;
    }
        [[fallthrough]];
    case RectangleLinearFade: {
        double t = dx / zone.width * zone.sinDirection + dy / zone.height * zone.cosDirection + 0.5;
        t = t > 0.0 ? (t < 1.0 ? t : 1.0) : 0.0;
        f = (zone.amount - zone.fadeTo) * t + zone.fadeTo;
        break;
    }
    case RectangleRadialFade:
    case EllipseRadialFade: {
        const double a = 2.0 * dx / zone.width;
        const double b = 2.0 * dy / zone.height;
        double r = std::sqrt(a * a + b * b);
        if (!(r <= 1.0)) {
            if (zone.kind == EllipseRadialFade)
                return;
            r = 1.0;
        }
        f = (zone.amount - zone.fadeTo) * r + zone.fadeTo;
        break;
    }
    default:
        return;
    }
    *intensity = static_cast<uint16_t>(f * *intensity);
}

}  // namespace KX

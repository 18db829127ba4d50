/*
 * Stores, edits, saves and loads one attenuation zone and turns it into the numbers that scale a
 * point's intensity. Setters and readData() put raw settings into the members, and prepare()
 * decides whether they describe a usable zone and derives centre, size and fade direction from
 * them. apply() joins prepare() and applyZone() for a single point. prepare() and addOutline()
 * take no lock themselves, so a caller on another thread has to keep the setters out while they
 * run.
 */
#include "engine/output/projector/attenuationarea.h"

#include "engine/geometry/frames/frame.h"
#include "engine/geometry/frames/kernelblocks.h"
#include "engine/geometry/frames/path.h"
#include "engine/geometry/frames/vectorobject.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/container/storedvalue.h"
#include "engine/output/projector/settingvalues.h"

#include <cmath>

namespace KX {

namespace {

using SettingValues::clamped;

constexpr double Pi = 3.14159265358979323846;
constexpr uint32_t OutlineColor = 0xffffffffu;

}  // namespace

AttenuationArea::AttenuationArea() : ShowFileItem(kClassVersion, true) {}

// --- Item operations ---------------------------------------------------------------------------

void AttenuationArea::writeData(BlockFile& file) const
{
    // The order of these writes is the stored layout; readData() has to take the values back in
    // the same sequence.
    file.writeInt32(m_kind);
    writeVector(file, m_shape.min);
    writeVector(file, m_shape.max);
    file.writeBool(m_disabled);
    file.writeDouble(m_amount);
    file.writeDouble(m_fadeTo);
    file.writeDouble(m_direction);
}

namespace {

// A corner of the zone's box within the output square, as the attenuation page drags it.
Vector checkedCorner(BlockFile& file, Vector corner)
{
    // The limits are the signed 16-bit range of the coordinates that applyZone() compares with the
    // box. z is checked too, although prepare() uses just x and y.
    corner.x = checkedStored(file, corner.x, -32768.0, 32767.0, 0.0, "attenuation zone corner");
    corner.y = checkedStored(file, corner.y, -32768.0, 32767.0, 0.0, "attenuation zone corner");
    corner.z = checkedStored(file, corner.z, -32768.0, 32767.0, 0.0, "attenuation zone corner");
    return corner;
}

}  // namespace

void AttenuationArea::readData(BlockFile& file)
{
    int32_t kind = file.readInt32();
    // A kind the page does not list has no effect; it is read as "None" rather than as the
    // nearest kind, which would add a zone that was not there.
    if (kind < None || kind > EllipseRadialFade) {
        kind = None;
        file.countCorrectedValue("attenuation kind");
    }
    const Vector a = checkedCorner(file, readVector(file));
    const Vector b = checkedCorner(file, readVector(file));
    const bool disabled = file.readBool();
    const double amount = readDoubleInRange(file, 0.0, 1.0, 0.0, "attenuation intensity");
    const double fadeTo = readDoubleInRange(file, 0.0, 1.0, 0.0, "attenuation fade to");
    const double direction = readDoubleInRange(file, 0.0, 360.0, 0.0, "attenuation direction");
    // Everything up to here went into locals, so a failed read leaves the zone exactly as it was
    // instead of half replaced.
    if (file.failed())
        return;
    m_kind = kind;
    // The box spans both corners whatever order they were stored in.
    m_shape = BoundingBox();
    // The fresh box above matters: include() on the old one would merge the previous area into the
    // new. Corners (40, 20) and (10, 50) give x 10..40 and y 20..50.
    m_shape.include(a);
    m_shape.include(b);
    m_disabled = disabled;
    m_amount = amount;
    m_fadeTo = fadeTo;
    m_direction = direction;
}

ShowFileItem* AttenuationArea::clone() const
{
    auto* copy = new AttenuationArea;
    copy->assign(*this);
    return copy;
}

void AttenuationArea::copyData(const ShowFileItem& other)
{
    // An item of another class gives null here and leaves this zone unchanged.
    const auto* o = dynamic_cast<const AttenuationArea*>(&other);
    if (!o)
        return;
    m_kind = o->m_kind;
    m_shape = o->m_shape;
    m_disabled = o->m_disabled;
    m_amount = o->m_amount;
    m_fadeTo = o->m_fadeTo;
    m_direction = o->m_direction;
}

bool AttenuationArea::acceptsChild(int) const
{
    return false;
}

int AttenuationArea::typeId() const
{
    return kTypeId;
}

// --- Settings ----------------------------------------------------------------------------------

void AttenuationArea::setKind(int kind)
{
    {
        // Any number is stored as given; prepare() and addOutline() are where kinds outside 1..6
        // drop out.
        WriteLocker lock(this);
        m_kind = kind;
    }
    changed();
}

void AttenuationArea::setShape(const BoundingBox& shape)
{
    {
        WriteLocker lock(this);
        m_shape = shape;
    }
    changed();
}

void AttenuationArea::setAmount(double amount)
{
    {
        WriteLocker lock(this);
        m_amount = clamped(amount, 0.0, 1.0, m_amount);
    }
    changed();
}

void AttenuationArea::setFadeTo(double fadeTo)
{
    {
        WriteLocker lock(this);
        m_fadeTo = clamped(fadeTo, 0.0, 1.0, m_fadeTo);
    }
    changed();
}

void AttenuationArea::setDirection(double degrees)
{
    // False for NaN alone, which keeps the old angle but still reports a change. Other angles are
    // stored without a limit, and prepare() reads an infinite one as 0 degrees.
    if (degrees == degrees) {
        WriteLocker lock(this);
        m_direction = degrees;
    }
    changed();
}

void AttenuationArea::setDisabled(bool disabled)
{
    {
        WriteLocker lock(this);
        m_disabled = disabled;
    }
    changed();
}

// --- Output ------------------------------------------------------------------------------------

bool AttenuationArea::prepare(Zone& zone) const
{
    // Callers must check the result: after false, the zone may be untouched or only partly filled.
    if (!m_shape.valid || m_disabled || m_kind < RectangleSolid || m_kind > EllipseRadialFade)
        return false;
    zone.kind = m_kind;
    zone.minX = m_shape.min.x;
    zone.minY = m_shape.min.y;
    zone.maxX = m_shape.max.x;
    zone.maxY = m_shape.max.y;
    zone.width = zone.maxX - zone.minX;
    zone.height = zone.maxY - zone.minY;
    // The fades divide by the box's size; a box without area or with corners that are no
    // finite numbers is skipped.
    if (!std::isfinite(zone.minX) || !std::isfinite(zone.minY) || !std::isfinite(zone.maxX) ||
        !std::isfinite(zone.maxY) || !(zone.width > 0.0) || !(zone.height > 0.0))
        return false;
    zone.centerX = (zone.minX + zone.maxX) / 2.0;
    zone.centerY = (zone.minY + zone.maxY) / 2.0;
    zone.amount = m_amount;
    zone.fadeTo = m_fadeTo;
    // With direction 90 the sine is 1 and the cosine practically 0, so the fade follows x. In a
    // box from x = 0 to 100, a point at 75 gets t = 25 / 100 + 0.5 = 0.75; with fadeTo 0.2 and
    // amount 1 its factor is 0.8 * 0.75 + 0.2 = 0.8.
    const double d = std::isfinite(m_direction) ? m_direction * Pi / 180.0 : 0.0;
    zone.sinDirection = std::sin(d);
    zone.cosDirection = std::cos(d);
    return true;
}

void AttenuationArea::apply(int16_t x, int16_t y, uint16_t* intensity) const
{
    // Prepares the zone anew on each call, sine and cosine included; for many points, call
    // prepare() once and applyZone() per point.
    Zone zone;
    if (intensity && prepare(zone))
        applyZone(zone, x, y, intensity);
}

void AttenuationArea::addOutline(Frame& frame) const
{
    std::unique_ptr<Path> path;
    if (m_kind >= RectangleSolid && m_kind <= RectangleRadialFade)
        path = Path::fromBox(m_shape, OutlineColor);
    else if (m_kind >= EllipseSolid && m_kind <= EllipseRadialFade)
        path = Path::ellipseInBox(m_shape, OutlineColor);
    // Still null for a kind without an outline, so the frame gets no empty object. The disabled
    // flag is not consulted: a disabled zone is outlined as well.
    if (!path)
        return;
    auto* object = new VectorObject;
    object->appendChild(path.release());
    frame.appendChild(object);
}

}  // namespace KX

/*
 * Edits and copies a gradient item by passing the work to its colour ramp. The setters here change
 * the ramp first and call changed() afterwards, so whoever is notified finds the new colours.
 */
#include "engine/geometry/frames/gradient.h"

namespace KX {

Gradient::Gradient() : ShowFileItem(ClassVersion, false) {}

Gradient::Gradient(const Gradient& other) : ShowFileItem(other), m_ramp(other.m_ramp) {}

Gradient& Gradient::operator=(const Gradient& other)
{
    assign(other);
    return *this;
}

Gradient::~Gradient() = default;

ShowFileItem* Gradient::clone() const
{
    return new Gradient(*this);
}

void Gradient::copyData(const ShowFileItem& other)
{
    if (const Gradient* g = dynamic_cast<const Gradient*>(&other))
        m_ramp = g->m_ramp;
}

void Gradient::setRamp(const ColorRamp& ramp)
{
    m_ramp = ramp;
    changed();
}

int Gradient::setStops(const std::vector<ColorStop>& stops)
{
    // A refused list returns its error code without a notification.
    const int result = m_ramp.setStops(stops);
    if (result == 0)
        changed();
    return result;
}

void Gradient::appendColor(uint32_t colour)
{
    m_ramp.appendColor(colour);
    changed();
}

} // namespace KX

/*
 * Keeps a projector's zones as child items and hands each operation on to them in child order. The
 * zones can act on one colour directly, be prepared into a reusable list, or be drawn as outlines
 * into a frame.
 */
#include "engine/output/projector/attenuation.h"

#include "engine/geometry/frames/frame.h"
#include "engine/output/projector/samplecolor.h"

namespace KX {

Attenuation::Attenuation() : ShowFileItem(kClassVersion, true)
{
    clear();
}

void Attenuation::writeData(BlockFile&) const {}

void Attenuation::readData(BlockFile&)
{
    clear();
}

ShowFileItem* Attenuation::clone() const
{
    auto* copy = new Attenuation;
    copy->assign(*this);
    return copy;
}

// The class has no data fields of its own to copy; its zones are children.
void Attenuation::copyData(const ShowFileItem&) {}

bool Attenuation::acceptsChild(int typeId) const
{
    return typeId == AttenuationArea::kTypeId;
}

int Attenuation::typeId() const
{
    return kTypeId;
}

void Attenuation::clear()
{
    clearChildren();
    changed();
}

AttenuationArea* Attenuation::zone(unsigned i) const
{
    ShowFileItem* c = child(i);
    if (!c || c->typeId() != AttenuationArea::kTypeId)
        return nullptr;
    return dynamic_cast<AttenuationArea*>(c);
}

void Attenuation::applyToPoints(int16_t x, int16_t y, SampleColor& color) const
{
    for (unsigned i = 0; i < childCount(); ++i) {
        // Each zone gets the intensity the one before it left, so two halving zones leave a
        // quarter.
        if (const AttenuationArea* z = zone(i))
            z->apply(x, y, &color.intensity);
    }
}

void Attenuation::prepareZones(std::vector<AttenuationArea::Zone>& zones) const
{
    zones.clear();
    for (unsigned i = 0; i < childCount(); ++i) {
        const AttenuationArea* z = zone(i);
        AttenuationArea::Zone prepared;
        // Zones whose prepare fails are left out, so list indices need not match child indices.
        if (z && z->prepare(prepared))
            zones.push_back(prepared);
    }
}

std::unique_ptr<Frame> Attenuation::createMaskFrame() const
{
    auto frame = std::make_unique<Frame>();
    for (unsigned i = 0; i < childCount(); ++i) {
        if (const AttenuationArea* z = zone(i))
            z->addOutline(*frame);
    }
    // Without zones the frame is empty, not null.
    return frame;
}

}  // namespace KX

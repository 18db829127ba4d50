/*
 * Holds what effects that recolour a frame have in common: two flags that choose path colours,
 * accent colours or both, and the routines that lay one colour over objects accordingly. A derived
 * kind works out the colour in its own apply and passes it to overlayObject for a single object or
 * to overlayAllObjects for the frame. The flags are saved after the base part and must be read
 * back in the same order.
 */
#include "engine/effects/kinds/coloreffect.h"

#include "engine/geometry/kernel/boundingbox.h"
#include "engine/model/container/blockfile.h"
#include "engine/model/typeids.h"

namespace KX {

ColorEffect::ColorEffect(int version) : Effect(version, true) {}

ColorEffect::~ColorEffect() = default;

void ColorEffect::writeData(BlockFile& file) const
{
    Effect::writeData(file);
    file.writeBool(m_applyToPaths);
    file.writeBool(m_applyToAccents);
}

void ColorEffect::readData(BlockFile& file)
{
    Effect::readData(file);
    m_applyToPaths = file.readBool();
    m_applyToAccents = file.readBool();
}

void ColorEffect::copyData(const ShowFileItem& other)
{
    Effect::copyData(other);
    // Any colour effect serves as the source, not just one of the same kind, so the flags carry
    // over between kinds.
    if (const auto* source = dynamic_cast<const ColorEffect*>(&other)) {
        m_applyToPaths = source->m_applyToPaths;
        m_applyToAccents = source->m_applyToAccents;
    }
}

bool ColorEffect::acceptsChild(int typeId) const
{
    return typeId == static_cast<int>(TypeId::Parameter);
}

// Does nothing here, so a derived kind does its work in apply.
void ColorEffect::applyAtProgress(Frame&, double) const {}

void ColorEffect::progressChanged(double) const {}

void ColorEffect::overlayObject(LaserObject& object, uint32_t colour) const
{
    // An invalid box restricts nothing.
    const BoundingBox everywhere;
    if (m_applyToPaths)
        object.applyColor(colour, everywhere, true);
    if (m_applyToAccents)
        object.applyAccentColor(colour, everywhere, true);
}

void ColorEffect::overlayAllObjects(Frame& frame, uint32_t colour) const
{
    const BoundingBox everywhere;
    if (m_applyToPaths) {
        // The hold lives until the end of this block, so the path pass is finished before the
        // accent pass takes its own hold.
        FrameChangeHold hold(frame);
        for (ShowFileItem* child : frame.children()) {
            if (LaserObject* object = laserObject(child))
                object->applyColor(colour, everywhere, true);
        }
    }
    if (m_applyToAccents) {
        FrameChangeHold hold(frame);
        for (ShowFileItem* child : frame.children()) {
            if (LaserObject* object = laserObject(child))
                object->applyAccentColor(colour, everywhere, true);
        }
    }
}

} // namespace KX

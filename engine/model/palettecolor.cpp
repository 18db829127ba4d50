/*
 * Wraps one 32-bit ARGB value as a childless item. setColor locks and reports the change, while
 * readData and copyData just assign the value.
 */
#include "engine/model/palettecolor.h"

#include "engine/model/container/blockfile.h"
#include "engine/model/typeids.h"

namespace KX {

PaletteColor::PaletteColor(uint32_t argb) : ShowFileItem(1, false), m_color(argb) {}

void PaletteColor::setColor(uint32_t argb)
{
    WriteLocker lock(this);
    m_color = argb;
    // Reported while the write lock is still held, even when the colour is the same.
    changed();
}

void PaletteColor::writeData(BlockFile& file) const
{
    file.writeColor(m_color);
}

void PaletteColor::readData(BlockFile& file)
{
    m_color = file.readColor();
}

void PaletteColor::copyData(const ShowFileItem& other)
{
    if (const auto* c = dynamic_cast<const PaletteColor*>(&other))
        m_color = c->m_color;
}

bool PaletteColor::acceptsChild(int) const
{
    return false;
}

int PaletteColor::typeId() const
{
    return TypeId::PaletteColor;
}

}  // namespace KX

/*
 * Holds two flags and an id, and changes, stores and copies them. The setters lock and report a
 * change, while readData and copyData assign the fields directly and do neither.
 */
#include "engine/model/layer.h"

#include "engine/model/container/blockfile.h"
#include "engine/model/typeids.h"

namespace KX {

Layer::Layer(int32_t layerId) : ShowFileItem(1, false), m_layerId(layerId) {}

void Layer::setVisible(bool visible)
{
    WriteLocker lock(this);
    m_visible = visible;
    changed();
}

void Layer::setEnabled(bool enabled)
{
    WriteLocker lock(this);
    m_enabled = enabled;
    changed();
}

void Layer::setLayerId(int32_t layerId)
{
    WriteLocker lock(this);
    m_layerId = layerId;
    changed();
}

// The order and widths here are the stored format: readData must read the same two bools and int32
// in step.
void Layer::writeData(BlockFile& file) const
{
    file.writeBool(m_visible);
    file.writeBool(m_enabled);
    file.writeInt32(m_layerId);
}

void Layer::readData(BlockFile& file)
{
    m_visible = file.readBool();
    m_enabled = file.readBool();
    m_layerId = file.readInt32();
}

void Layer::copyData(const ShowFileItem& other)
{
    // An item of another class leaves all three fields as they were.
    if (const auto* layer = dynamic_cast<const Layer*>(&other)) {
        m_visible = layer->m_visible;
        m_enabled = layer->m_enabled;
        m_layerId = layer->m_layerId;
    }
}

bool Layer::acceptsChild(int) const
{
    return false;
}

int Layer::typeId() const
{
    return TypeId::Layer;
}

}  // namespace KX

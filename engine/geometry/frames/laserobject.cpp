/*
 * Ties a frame object to one layer in two forms: a live item link inside a resolved tree, and a
 * saved id otherwise. Reading stores just the id; resolveLinks searches the animation's layers for
 * it and links the match, and unresolveLinks turns the link back into an id. The item's links can
 * vanish while the pointer still stands, so the methods that move the link first compare the
 * pointer with the link list.
 */
#include "engine/geometry/frames/laserobject.h"

#include "engine/model/container/blockfile.h"
#include "engine/model/layer.h"
#include "engine/model/typeids.h"

#include <algorithm>

namespace KX {

LaserObject::LaserObject(int version, bool propagate) : ShowFileItem(version, propagate) {}

LaserObject::LaserObject(const LaserObject& other) : ShowFileItem(other) {}

LaserObject::~LaserObject() = default;

void LaserObject::writeData(BlockFile& file) const
{
    file.writeInt32(layerId());
}

void LaserObject::readData(BlockFile& file)
{
    forgetStaleLayer();
    if (m_layer)
        removeLink(m_layer);
    m_layer = nullptr;
    // Blocks of version 1 and below carry no layer id, so nothing is read from them and the saved
    // id becomes 0.
    m_savedLayerId = file.blockVersion() > 1 ? file.readInt32() : 0;
}

void LaserObject::copyData(const ShowFileItem& other)
{
    const auto* source = dynamic_cast<const LaserObject*>(&other);
    if (!source)
        return;
    forgetStaleLayer();
    // When both objects already share a layer the link is left alone; the saved id is copied
    // either way.
    if (m_layer != source->m_layer) {
        if (m_layer)
            removeLink(m_layer);
        m_layer = nullptr;
        if (source->m_layer) {
            m_layer = source->m_layer;
            addLink(m_layer);
        }
    }
    m_savedLayerId = source->m_savedLayerId;
}

void LaserObject::linkRemoved(ShowFileItem* target)
{
    if (target == m_layer)
        m_layer = nullptr;
    ShowFileItem::linkRemoved(target);
}

void LaserObject::forgetStaleLayer()
{
    // Compares addresses without reading through m_layer, so it also works when the layer is
    // already gone.
    if (m_layer && std::find(links().begin(), links().end(), m_layer) == links().end())
        m_layer = nullptr;
}

void LaserObject::setLayer(Layer* layer)
{
    forgetStaleLayer();
    beginBatch();
    if (m_layer)
        removeLink(m_layer);
    m_layer = nullptr;
    if (layer) {
        m_layer = layer;
        addLink(layer);
    }
    changed();
    endBatch();
}

int32_t LaserObject::layerId() const
{
    return m_layer ? m_layer->layerId() : m_savedLayerId;
}

bool LaserObject::isOnHiddenLayer() const
{
    return m_layer && !m_layer->isVisible();
}

void LaserObject::relinkLayer(const ShowFileItem& layers)
{
    forgetStaleLayer();
    if (!m_layer)
        return;
    auto* target = dynamic_cast<Layer*>(layers.child(m_layer->index()));
    if (target == m_layer)
        return;
    Layer* old = m_layer;
    // Must come before the pointer is cleared: afterwards layerId() would answer with the older
    // saved id.
    if (!target)
        m_savedLayerId = old->layerId();
    m_quiet = true;
    removeLink(old);
    m_layer = nullptr;
    if (target) {
        m_layer = target;
        addLink(target);
    }
    m_quiet = false;
}

void LaserObject::changed()
{
    if (!m_quiet)
        ShowFileItem::changed();
}

void LaserObject::resolveLinks()
{
    forgetStaleLayer();
    if (!m_layer) {
        // frame -> Frames folder -> animation
        const ShowFileItem* frame = parent();
        const ShowFileItem* frames = frame ? frame->parent() : nullptr;
        const ShowFileItem* animation = frames ? frames->parent() : nullptr;
        const ShowFileItem* layers = animation ? animation->firstChildOfType(TypeId::Layers) : nullptr;
        if (layers) {
            Layer* found = nullptr;
            for (ShowFileItem* child : layers->children()) {
                auto* layer = dynamic_cast<Layer*>(child);
                if (layer && layer->layerId() == m_savedLayerId) {
                    // If several layers carry the same id, the first in child order wins.
                    found = layer;
                    break;
                }
            }
            if (found) {
                m_layer = found;
                addLink(found);
            } else {
                // A Layers folder without the saved id reports a change and leaves the object
                // unlinked; a missing folder reports nothing.
                changed();
            }
        }
    }
    ShowFileItem::resolveLinks();
}

void LaserObject::unresolveLinks()
{
    forgetStaleLayer();
    if (m_layer) {
        // Saved before the link goes, so layerId() gives the same answer before and after.
        m_savedLayerId = m_layer->layerId();
        Layer* old = m_layer;
        m_layer = nullptr;
        removeLink(old);
    }
    ShowFileItem::unresolveLinks();
}

bool LaserObject::acceptsChild(int) const
{
    return false;
}

}  // namespace KX

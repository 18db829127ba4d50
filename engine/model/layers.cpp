#include "engine/model/layers.h"

#include "engine/model/layer.h"
#include "engine/model/typeids.h"

namespace KX {

Layers::Layers() : FolderItem(TypeId::Layers, TypeId::Layer, false) {}

void Layers::postLoad()
{
    if (firstChildOfType(TypeId::Layer))
        return;
    auto* layer = new Layer(0);
    layer->setName("Default Layer");
    insertChild(0, layer);
}

}  // namespace KX

/*
 * Keeps a layer folder from being empty by adding a named default layer after loading.
 */
#include "engine/model/layers.h"

#include "engine/model/layer.h"
#include "engine/model/typeids.h"

#include <QCoreApplication>

namespace KX {

Layers::Layers() : FolderItem(TypeId::Layers, TypeId::Layer, false) {}

void Layers::postLoad()
{
    // An existing layer ends the call, so running postLoad again adds no second default.
    if (firstChildOfType(TypeId::Layer))
        return;
    auto* layer = new Layer(0);
    layer->setName(defaultLayerName());
    insertChild(0, layer);
}

std::string Layers::defaultLayerName()
{
    // Context and source text together form the translation key; without a match Qt returns the
    // English text.
    return QCoreApplication::translate("KX::Layers", "Default Layer").toStdString();
}

}  // namespace KX

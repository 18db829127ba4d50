/*
 * Sets up a folder whose acceptsChild admits only TypeId::Gradient children.
 */
#include "engine/model/gradientcollection.h"

#include "engine/model/typeids.h"

namespace KX {

GradientCollection::GradientCollection() : FolderItem(TypeId::GradientCollection, TypeId::Gradient, false)
{}

}  // namespace KX

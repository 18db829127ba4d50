/*
 * Sets up a FolderItem with its own id and Show as content type.
 */
#include "engine/model/patterns.h"

#include "engine/model/typeids.h"

namespace KX {

Patterns::Patterns() : FolderItem(TypeId::Patterns, TypeId::Show, false)
{}

}  // namespace KX

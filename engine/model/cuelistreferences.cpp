/*
 * Sets up a folder whose acceptsChild admits only TypeId::CueListReference children.
 */
#include "engine/model/cuelistreferences.h"

#include "engine/model/typeids.h"

namespace KX {

CueListReferences::CueListReferences() : FolderItem(TypeId::CueListReferences, TypeId::CueListReference, false)
{}

}  // namespace KX

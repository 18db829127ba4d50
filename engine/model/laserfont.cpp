/*
 * Sets up a folder whose acceptsChild admits only TypeId::Sequence children.
 */
#include "engine/model/laserfont.h"

#include "engine/model/typeids.h"

namespace KX {

LaserFont::LaserFont() : FolderItem(TypeId::LaserFont, TypeId::Sequence, false)
{}

}  // namespace KX

/*
 * Sets up a FolderItem with its own id and ColorPalette as content type.
 */
#include "engine/model/palettefolder.h"

#include "engine/model/typeids.h"

namespace KX {

PaletteFolder::PaletteFolder() : FolderItem(TypeId::PaletteFolder, TypeId::ColorPalette, false)
{}

}  // namespace KX

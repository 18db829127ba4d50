/*
 * Sets up a FolderItem with its own id and MediaObject as content type.
 */
#include "engine/model/mediafolder.h"

#include "engine/model/typeids.h"

namespace KX {

MediaFolder::MediaFolder() : FolderItem(TypeId::MediaFolder, TypeId::MediaObject, false)
{}

}  // namespace KX

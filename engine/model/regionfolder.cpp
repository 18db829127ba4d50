/*
 * Sets up a folder of projection regions that names itself on construction.
 */
#include "engine/model/regionfolder.h"

#include "engine/model/typeids.h"

namespace KX {

RegionFolder::RegionFolder() : FolderItem(TypeId::RegionFolder, TypeId::ProjectionRegion, true)
{
    setName("Bus Mappings");
}

}  // namespace KX

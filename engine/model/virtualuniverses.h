#pragma once

#include "engine/model/folderitem.h"

namespace KX {
namespace Lighting {

// Folder of the lighting patch's DMX universes.
class VirtualUniverses : public FolderItem
{
public:
    VirtualUniverses();
};

}  // namespace Lighting
}  // namespace KX

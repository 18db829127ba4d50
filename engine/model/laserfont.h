#pragma once

#include "engine/model/folderitem.h"

namespace KX {

// Folder of the animations that serve as laser stroke fonts.
class LaserFont : public FolderItem
{
public:
    LaserFont();
};

}  // namespace KX

#pragma once

#include "engine/model/folderitem.h"

namespace KX {

// Folder of colour palettes.
class PaletteFolder : public FolderItem
{
public:
    PaletteFolder();
};

}  // namespace KX

#pragma once

#include "engine/model/folderitem.h"

namespace KX {

// Folder of shows: "Shows" in the workspace root, "Patterns" in a show.
class Patterns : public FolderItem
{
public:
    Patterns();
};

}  // namespace KX

#pragma once

#include "engine/model/folderitem.h"

namespace KX {

// Folder of gradients ("Gradients" in an animation).
class GradientCollection : public FolderItem
{
public:
    GradientCollection();
};

}  // namespace KX

#pragma once

#include "engine/model/folderitem.h"

namespace KX {

// A show's variables ("Variables").
class Variables : public FolderItem
{
public:
    Variables();
};

}  // namespace KX

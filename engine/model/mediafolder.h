#pragma once

#include "engine/model/folderitem.h"

namespace KX {

// A show's media footage ("Footage").
class MediaFolder : public FolderItem
{
public:
    MediaFolder();
};

}  // namespace KX

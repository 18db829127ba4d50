#pragma once

#include "engine/model/folderitem.h"

namespace KX {

// A projector's "Bus Mappings": one projection region per bus it shows.
class RegionFolder : public FolderItem
{
public:
    RegionFolder();
};

}  // namespace KX

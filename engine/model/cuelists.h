#pragma once

#include "engine/model/folderitem.h"

namespace KX {
namespace Lighting {

// Folder of cue lists of a lighting setup.
class CueLists : public FolderItem
{
public:
    CueLists();
};

}  // namespace Lighting
}  // namespace KX

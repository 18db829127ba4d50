#pragma once

#include "engine/model/folderitem.h"

namespace KX {
namespace Lighting {

// Folder of presets of a lighting setup.
class Presets : public FolderItem
{
public:
    Presets();
};

}  // namespace Lighting
}  // namespace KX

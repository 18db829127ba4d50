#pragma once

#include "engine/model/folderitem.h"

namespace KX {
namespace Lighting {

// Folder of fixture groups of a lighting setup.
class FixtureGroups : public FolderItem
{
public:
    FixtureGroups();
};

}  // namespace Lighting
}  // namespace KX

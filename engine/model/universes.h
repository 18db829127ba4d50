#pragma once

#include "engine/model/folderitem.h"

namespace KX {
namespace Lighting {

// A projector's DMX ports; a fixed item of the show tree.
class Universes : public FolderItem
{
public:
    Universes();
};

}  // namespace Lighting
}  // namespace KX

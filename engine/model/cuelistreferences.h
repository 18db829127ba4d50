#pragma once

#include "engine/model/folderitem.h"

namespace KX {

// A show's named cue-list references.
class CueListReferences : public FolderItem
{
public:
    CueListReferences();
};

}  // namespace KX

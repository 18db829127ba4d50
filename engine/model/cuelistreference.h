#pragma once

#include "engine/model/folderitem.h"

namespace KX {

// A named reference to a cue list; its name is its only content.
class CueListReference : public FolderItem
{
public:
    CueListReference();
};

}  // namespace KX

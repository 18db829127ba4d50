#pragma once

#include "engine/model/folderitem.h"

namespace KX {

// A projector's placements in the stage preview ("Previews").
class PreviewProjectors : public FolderItem
{
public:
    PreviewProjectors();
};

}  // namespace KX

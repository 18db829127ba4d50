#pragma once

#include "engine/model/folderitem.h"

namespace KX {

// Third pattern bank of a live set.
class LiveSetPatterns3 : public FolderItem
{
public:
    LiveSetPatterns3();
};

}  // namespace KX

#pragma once

#include "engine/model/folderitem.h"

namespace KX {

// Second pattern bank of a live set.
class LiveSetPatterns2 : public FolderItem
{
public:
    LiveSetPatterns2();
};

}  // namespace KX

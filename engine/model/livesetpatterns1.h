#pragma once

#include "engine/model/folderitem.h"

namespace KX {

// First pattern bank of a live set.
class LiveSetPatterns1 : public FolderItem
{
public:
    LiveSetPatterns1();
};

}  // namespace KX

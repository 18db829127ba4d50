#pragma once

#include "engine/model/folderitem.h"

namespace KX {

// Collection of animations (a show's "Animations", an animation file's root).
class SequenceFolder : public FolderItem
{
public:
    SequenceFolder();
};

}  // namespace KX

#pragma once

#include "engine/model/folderitem.h"

namespace KX {

// A show's projection busses. A new folder holds the bus "Main".
class ProjectionBusses : public FolderItem
{
public:
    ProjectionBusses();

    // The built-in bus list offered when busses are added to a mapping; owned by the caller.
    static ProjectionBusses* makeStandardBusses();
};

}  // namespace KX

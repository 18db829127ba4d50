#pragma once

#include "engine/model/folderitem.h"

#include <string>

namespace KX {

// An animation's layers in display order; never left without a layer after reading or copying.
// The factory runs postLoad on a new folder, so it starts with "Default Layer" (in the interface
// language).
class Layers : public FolderItem
{
public:
    Layers();

    // Adds "Default Layer" (id 0) at index 0 when no child is a layer.
    void postLoad() override;

    // "Default Layer" in the installed interface language: the folder makes the layer for its user.
    static std::string defaultLayerName();
};

}  // namespace KX

#pragma once

#include "engine/model/folderitem.h"

#include <memory>

namespace KX {

// Folder of gradients ("Gradients" in an animation, and the Gradient Collection document).
class GradientCollection : public FolderItem
{
public:
    static constexpr int kTypeId = 0xB479BD;

    GradientCollection();

    // A new collection named "Gradients" holding the 20 built-in gradients, each a linear ramp
    // through its colours at even spacing.
    static std::unique_ptr<GradientCollection> createDefaults();
};

}  // namespace KX

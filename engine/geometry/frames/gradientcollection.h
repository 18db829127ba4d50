#pragma once

#include "engine/model/folderitem.h"

#include <memory>
#include "engine/model/typeids.h"

namespace KX {

// Folder of gradients ("Gradients" in an animation, and the Gradient Collection document).
class GradientCollection : public FolderItem
{
public:
    static constexpr int kTypeId = TypeId::GradientCollection;

    GradientCollection();

    // A new collection named "Gradients" holding the 20 built-in gradients, each a linear ramp
    // through its colours at even spacing.
    static std::unique_ptr<GradientCollection> createDefaults();
};

}  // namespace KX

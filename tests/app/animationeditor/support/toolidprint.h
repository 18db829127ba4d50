#pragma once

#include "app/animationeditor/view/toolid.h"

#include <ostream>

namespace AnimationEditor {

// Test messages and failed expectations show a tool id as its number.
inline std::ostream& operator<<(std::ostream& out, ToolId id)
{
    return out << int(id);
}

} // namespace AnimationEditor

#pragma once

#include "app/animationeditor/tools/toolhost.h"

namespace AnimationEditor {

class Tool;

// The tool of a tool id (1 to 23), owned by the caller; null for an id that names no tool or
// one not built into this program.
Tool* createTool(ToolHost& host, int id);
// Whether `createTool` builds a tool for the id.
bool toolIsBuilt(int id);

} // namespace AnimationEditor

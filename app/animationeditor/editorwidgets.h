#pragma once

// The widget classes of the editor's docks that the form builds by name.
#include "app/animationeditor/lists/filteredlistview.h"
#include "app/animationeditor/widgets/colorpanel.h"
#include "app/animationeditor/widgets/qtcolortriangle.h"

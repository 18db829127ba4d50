#pragma once

#include "engine/geometry/kernel/pathnode.h"

#include <vector>

namespace KX {

using PathNodeList = std::vector<PathNode>;

} // namespace KX

#include "engine/model/presets.h"

#include "engine/model/typeids.h"

namespace KX {
namespace Lighting {

Presets::Presets() : FolderItem(TypeId::Presets, TypeId::Preset, false)
{}

}  // namespace Lighting
}  // namespace KX

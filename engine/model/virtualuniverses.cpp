/*
 * Ties the folder base to the VirtualUniverses and Universe type ids.
 */
#include "engine/model/virtualuniverses.h"

#include "engine/model/typeids.h"

namespace KX {
namespace Lighting {

VirtualUniverses::VirtualUniverses() : FolderItem(TypeId::VirtualUniverses, TypeId::Universe, true)
{}

}  // namespace Lighting
}  // namespace KX

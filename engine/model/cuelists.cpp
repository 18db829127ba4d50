/*
 * Sets up a folder whose acceptsChild admits only TypeId::CueList children.
 */
#include "engine/model/cuelists.h"

#include "engine/model/typeids.h"

namespace KX {
namespace Lighting {

CueLists::CueLists() : FolderItem(TypeId::CueLists, TypeId::CueList, false)
{}

}  // namespace Lighting
}  // namespace KX

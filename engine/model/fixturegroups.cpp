/*
 * Sets up a folder whose acceptsChild admits only TypeId::FixtureGroup children, without
 * propagation.
 */
#include "engine/model/fixturegroups.h"

#include "engine/model/typeids.h"

namespace KX {
namespace Lighting {

FixtureGroups::FixtureGroups() : FolderItem(TypeId::FixtureGroups, TypeId::FixtureGroup, false)
{}

}  // namespace Lighting
}  // namespace KX

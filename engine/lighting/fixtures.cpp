/*
 * Lets such a folder hold fixtures and further folders of its own kind, so the tree can nest
 * freely.
 */
#include "engine/lighting/fixtures.h"

#include "engine/model/typeids.h"

namespace KX {
namespace Lighting {

Fixtures::Fixtures() : ShowFileItem(1, false) {}

bool Fixtures::acceptsChild(int typeId) const
{
    return typeId == TypeId::Fixtures || typeId == TypeId::Fixture;
}

int Fixtures::typeId() const
{
    return TypeId::Fixtures;
}

}  // namespace Lighting
}  // namespace KX

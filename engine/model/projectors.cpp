/*
 * Has no data of its own: its block holds what the base class writes, followed by the children.
 */
#include "engine/model/projectors.h"

#include "engine/model/typeids.h"

namespace KX {

Projectors::Projectors() : ShowFileItem(1, true) {}

bool Projectors::acceptsChild(int typeId) const
{
    return typeId == TypeId::UniverseInfo || typeId == TypeId::Projector;
}

int Projectors::typeId() const
{
    return TypeId::Projectors;
}

}  // namespace KX

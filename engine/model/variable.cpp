/*
 * A childless show item that adds only its type id to the base.
 */
#include "engine/model/variable.h"

#include "engine/model/typeids.h"

namespace KX {

Variable::Variable() : ShowFileItem(1, true) {}

bool Variable::acceptsChild(int) const
{
    return false;
}

int Variable::typeId() const
{
    return TypeId::Variable;
}

}  // namespace KX

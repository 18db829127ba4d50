/*
 * Ties the folder base to the Variables and Variable type ids.
 */
#include "engine/model/variables.h"

#include "engine/model/typeids.h"

namespace KX {

Variables::Variables() : FolderItem(TypeId::Variables, TypeId::Variable, false)
{}

}  // namespace KX

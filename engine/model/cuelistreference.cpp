/*
 * Sets up a childless item: accepted type 0 makes acceptsChild refuse everything.
 */
#include "engine/model/cuelistreference.h"

#include "engine/model/typeids.h"

namespace KX {

CueListReference::CueListReference() : FolderItem(TypeId::CueListReference, 0, true)
{}

}  // namespace KX

/*
 * Ties the base folder to its own type id and to sequences as children.
 */
#include "engine/model/sequencefolder.h"

#include "engine/model/typeids.h"

namespace KX {

SequenceFolder::SequenceFolder() : FolderItem(TypeId::SequenceFolder, TypeId::Sequence, false)
{}

}  // namespace KX

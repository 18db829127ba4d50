/*
 * Sets up a FolderItem with bank 1's id and Patterns as content type.
 */
#include "engine/model/livesetpatterns1.h"

#include "engine/model/typeids.h"

namespace KX {

LiveSetPatterns1::LiveSetPatterns1() : FolderItem(TypeId::LiveSetPatterns1, TypeId::Patterns, false)
{}

}  // namespace KX

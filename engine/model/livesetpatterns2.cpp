/*
 * Sets up a FolderItem with bank 2's id and Patterns as content type.
 */
#include "engine/model/livesetpatterns2.h"

#include "engine/model/typeids.h"

namespace KX {

LiveSetPatterns2::LiveSetPatterns2() : FolderItem(TypeId::LiveSetPatterns2, TypeId::Patterns, false)
{}

}  // namespace KX

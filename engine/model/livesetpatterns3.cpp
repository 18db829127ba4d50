/*
 * Sets up a FolderItem with bank 3's id and Patterns as content type.
 */
#include "engine/model/livesetpatterns3.h"

#include "engine/model/typeids.h"

namespace KX {

LiveSetPatterns3::LiveSetPatterns3() : FolderItem(TypeId::LiveSetPatterns3, TypeId::Patterns, false)
{}

}  // namespace KX

/*
 * Ties the base folder to its own type id and its children's.
 */
#include "engine/model/previewprojectors.h"

#include "engine/model/typeids.h"

namespace KX {

PreviewProjectors::PreviewProjectors() : FolderItem(TypeId::PreviewProjectors, TypeId::PreviewProjector, true)
{}

}  // namespace KX

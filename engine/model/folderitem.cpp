/*
 * Answers type and child queries from two ids set at construction.
 */
#include "engine/model/folderitem.h"

namespace KX {

FolderItem::FolderItem(uint32_t typeId, uint32_t acceptedType, bool propagate)
    : ShowFileItem(1, propagate), m_typeId(typeId), m_acceptedType(acceptedType)
{
}

bool FolderItem::acceptsChild(int typeId) const
{
    // Without the zero test, a folder that takes no children would accept type id 0.
    return m_acceptedType != 0 && static_cast<uint32_t>(typeId) == m_acceptedType;
}

int FolderItem::typeId() const
{
    return static_cast<int>(m_typeId);
}

}  // namespace KX

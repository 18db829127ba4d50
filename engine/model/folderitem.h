#pragma once

#include "engine/model/showfileitem.h"

namespace KX {

// Common shape of the folder classes: no data of their own, children of one type (or none),
// version 1. Cloning goes through the factory like every class.
class FolderItem : public ShowFileItem
{
public:
    // acceptedType 0: the folder accepts no child.
    FolderItem(uint32_t typeId, uint32_t acceptedType, bool propagate);

    bool acceptsChild(int typeId) const override;
    int typeId() const override;

private:
    uint32_t m_typeId;
    uint32_t m_acceptedType;
};

}  // namespace KX

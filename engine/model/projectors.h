#pragma once

#include "engine/model/showfileitem.h"

namespace KX {

// Root of a projector setup: projectors and DMX port records.
class Projectors : public ShowFileItem
{
public:
    Projectors();

    bool acceptsChild(int typeId) const override;
    int typeId() const override;
};

}  // namespace KX

#pragma once

#include "engine/model/showfileitem.h"

namespace KX {

// A show variable: only its name, referred to from effect parameters and OSC.
class Variable : public ShowFileItem
{
public:
    Variable();

    bool acceptsChild(int typeId) const override;
    int typeId() const override;
};

}  // namespace KX

#pragma once

#include "engine/model/showfileitem.h"

namespace KX {

// Root of a live set document: three pattern banks and the busses they play on.
class LiveSet : public ShowFileItem
{
public:
    LiveSet();

    // Adds any missing bank or bus folder; a new set ends as banks 3, 2, 1, then the busses.
    void postLoad() override;
    bool acceptsChild(int typeId) const override;
    int typeId() const override;
};

}  // namespace KX

#pragma once

#include "engine/model/showfileitem.h"

namespace KX {

// Root of the workspace: the folder of shows ("Shows", fixed), the projector setup
// ("Projectors" with "Projector 1" and its preview), the live set and the lighting setup.
class ShowFile : public ShowFileItem
{
public:
    ShowFile();

    bool acceptsChild(int typeId) const override;
    int typeId() const override;
};

}  // namespace KX

#pragma once

#include "engine/model/showfileitem.h"

namespace KX {
namespace Lighting {

// A folder of fixtures and of further such folders: the setup's "Fixtures", and in the fixture
// library the holder, the library root, manufacturer folders and fixture definitions (whose
// children are the personalities). No data of its own.
class Fixtures : public ShowFileItem
{
public:
    Fixtures();

    bool acceptsChild(int typeId) const override;
    int typeId() const override;
};

}  // namespace Lighting
}  // namespace KX
